#pragma once

/// The messages between the game and its host. The game sends them unless it says otherwise; the notes
/// give the answer.
enum eJniMsgId : int {
    JNI_MSG_NONE = 0,
    JNI_MSG_SOUND_SETTING = 8007, ///< text {"result"}: 1 all sound on, 0 as saved, otherwise off
    JNI_MSG_MORE_GAME = 8011,
    JNI_MSG_MORE_GAME_QUERY = 8012, ///< 1: the host has a more-games page
    JNI_MSG_MEMORY_PURGED = 8015,
    JNI_MSG_IMEI = 8019, ///< text
    JNI_MSG_WX_LOGIN = 8020,
    JNI_MSG_WX_LOGIN_RESULT = 8021, ///< from the host: "Result" (0 is success), "Code"
    JNI_MSG_EXIT_DIALOG = 8023,
    JNI_MSG_EXIT_RESULT = 8024,   ///< from the host: "Result" (true quits)
    JNI_MSG_STORAGE_DIR = 8025,   ///< text: a directory, with its last separator
    JNI_MSG_COMMON_HEADER = 8026, ///< text {"comHeader"}: the device fields of server requests
    JNI_MSG_SCREEN_SHARE = 8027,
    JNI_MSG_TOTAL_MEMORY = 8029, ///< number
    JNI_MSG_USED_MEMORY = 8030,  ///< number
    JNI_MSG_AB_VALUE = 8031,     ///< 255 or more selects variant 1 of the screens
    JNI_MSG_PAY = 8032,          ///< the host sends it back with "Result": 1 paid, 0 cancelled, -1 failed
    JNI_MSG_BACK_KEY = 8033,
    JNI_MSG_MORE_GAME_SUPPORT = 8035, ///< from the host: "more_game_support"
    JNI_MSG_GIFT_DIRECT_PAY = 8036,   ///< 1: a gift offer starts its payment at once
    JNI_MSG_ABOUT_TAG = 8037,         ///< 1: show the channel's badge
    JNI_MSG_WX_SUPPORTED = 8038,      ///< 1: WeChat login is offered
    JNI_MSG_SHOW_BUY_BUTTON = 8039,   ///< 1: yes
    JNI_MSG_TEST_VERSION = 8040,      ///< 1: yes
};
