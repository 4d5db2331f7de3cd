# Public development values. A publisher copies this file, changes every value and configures with
# -DTOBREL_CONFIG=/path/to/the/copy.

# The player database.
set(TOBREL_DATABASE_KEY "tobrel-dev-db-01")

# The save copy: 16 characters each. Upload is client to server.
set(TOBREL_UPLOAD_KEY "tobrel-up-key-01")
set(TOBREL_UPLOAD_IV "tobrel-up-iv-001")
set(TOBREL_DOWNLOAD_KEY "tobrel-dn-key-01")
set(TOBREL_DOWNLOAD_IV "tobrel-dn-iv-001")
