# Public development values. A publisher copies this file, changes every value and configures with
# -DTOBREL_CONFIG=/path/to/the/copy.

# The player database.
set(TOBREL_DATABASE_KEY "tobrel-dev-db-01")

# The save copy: 16 characters each. Upload is client to server.
set(TOBREL_UPLOAD_KEY "tobrel-up-key-01")
set(TOBREL_UPLOAD_IV "tobrel-up-iv-001")
set(TOBREL_DOWNLOAD_KEY "tobrel-dn-key-01")
set(TOBREL_DOWNLOAD_IV "tobrel-dn-iv-001")

# The save record: what its counters are masked with (4 characters), and its digest's key (16).
set(TOBREL_COUNTER_MASK "m4Sk")
set(TOBREL_DIGEST_KEY "tobrel-record-01")

# The byte scrambler of the save record: 63 characters.
set(TOBREL_SCRAMBLER_TABLE "q7Zk2VxN9mRb4TgYw1LcJ8sHd5FpA3uEo6KiXz0BnQvM-eWy_rDaGt+CfUhSjPl")

# The game server's base URLs, in the order they are tried. The desktop programs replace them.
set(TOBREL_SERVER_URL_1 "http://127.0.0.1:8470/")
set(TOBREL_SERVER_URL_2 "http://127.0.0.1:8471/")
set(TOBREL_SERVER_URL_3 "http://127.0.0.1:8472/")

# The members of "comHeader", the host's description of the device and the application.
set(TOBREL_HEADER_CHANNEL_ID "channelId")
set(TOBREL_HEADER_SERVICE_PHONE "servicePhone")
set(TOBREL_HEADER_PAY_USER_ID "payUserId")
set(TOBREL_HEADER_OS_VERSION "osVersionName")
set(TOBREL_HEADER_USER_AGENT "userAgent")
set(TOBREL_HEADER_WIDTH "width")
set(TOBREL_HEADER_HEIGHT "height")
set(TOBREL_HEADER_IMSI "imsi")
set(TOBREL_HEADER_IMEI "imei")
set(TOBREL_HEADER_APP_ID "appId")
set(TOBREL_HEADER_APP_VERSION "appVersion")
set(TOBREL_HEADER_RAM_SIZE "ramSize")
set(TOBREL_HEADER_ROM_SIZE "romSize")
set(TOBREL_HEADER_SDCARD_SIZE "sdcardSize")
set(TOBREL_HEADER_LAC "lac")
set(TOBREL_HEADER_SMS_CENTER "smsCenterNum")
set(TOBREL_HEADER_IS_WIFI "isWifi")
set(TOBREL_HEADER_TIMESTAMP "localTimestamp")
set(TOBREL_HEADER_APP_NAME "appName")
set(TOBREL_HEADER_IS_WX "isWX")
set(TOBREL_HEADER_IS_AP "isAP")
set(TOBREL_HEADER_THIRD_PARTIES "thirdParties")
set(TOBREL_HEADER_USER_NAME "userName")
