# Public development values. A publisher copies this file, changes every value and configures with
# -DTOBREL_CONFIG=/path/to/the/copy.

# The player database.
set(TOBREL_DATABASE_KEY "tobrel-dev-db-01")

# The save copy: 16 characters each. Upload is client to server.
set(TOBREL_UPLOAD_KEY "tobrel-up-key-01")
set(TOBREL_UPLOAD_IV "tobrel-up-iv-001")
set(TOBREL_DOWNLOAD_KEY "tobrel-dn-key-01")
set(TOBREL_DOWNLOAD_IV "tobrel-dn-iv-001")

# The byte scrambler of the save record: 63 characters.
set(TOBREL_SCRAMBLER_TABLE "q7Zk2VxN9mRb4TgYw1LcJ8sHd5FpA3uEo6KiXz0BnQvM-eWy_rDaGt+CfUhSjPl")
