#pragma once

/// What a game message says. The parameter is NO_PARAM and the object null unless noted.
enum eMsgType : int {
    // Everywhere
    MSG_NONE = 0,
    MSG_JNI = 1, ///< eJniMsgId; the JniMsg
    MSG_END_GAME = 3,
    MSG_SHOW_TIP = 7,      ///< eTipId; an optional Integer to show
    MSG_SHOW_TIP_STAY = 8, ///< eTipId; an optional Integer to show
    MSG_HIDE_TIP = 9,      ///< eTipId
    MSG_EXIT_CONFIRMED = 11,
    MSG_PAY_SUCCESS = 12, ///< eChargeID
    MSG_PAY_FAILED = 13,  ///< eChargeID
    MSG_MUSIC_CHANGED = 15,
    MSG_SOUND_CHANGED = 16,
    MSG_STORE_BOUGHT = 17,
    MSG_STORE_REFRESHED = 18,
    MSG_HTTP_SUCCESS = 19, ///< the request's Action
    MSG_HTTP_FAILED = 20,  ///< the request's Action
    MSG_ACCOUNT_FOUND = 21,
    MSG_SIGN_STATE_CHANGED = 24,
    MSG_CHARGE_LIST_UPDATED = 25,
    MSG_MORE_GAME_CHANGED = 26,

    // Menus
    MSG_MAIN_REFRESH = 500,
    MSG_HERO_SKILL_UP = 501, ///< skill index
    MSG_SOLDIER_LEVEL_UP = 502,
    MSG_SOLDIER_UNLOCKED = 505,
    MSG_PLAYER_CHANGED = 506,
    MSG_HERO_LEVEL_UP = 507,
    MSG_HERO_STAR_UP = 508,
    MSG_EQUIP_LEVEL_UP = 509,
    MSG_SIGNED_IN = 510,
    MSG_VITALITY_RESTORED = 511,
    MSG_TASK_CHANGED = 512,
    MSG_TOTAL_MONEY_CHANGED = 513,
    MSG_TASK_REWARDED = 514,
    MSG_HERO_ADDED = 515,
    MSG_MAIN_READY = 516,
    MSG_ITEM_CHANGED = 517, ///< item id
    MSG_SIGN_LOCK = 518,
    MSG_CONSUME_CHANGED = 519, ///< eConsumeType
    MSG_SWEEP_ITEMS = 520,     ///< item id
    MSG_NEXT_TARGET = 521,     ///< -1 or 1
    MSG_NEWBIE_CHECK = 522,

    // Battle and guide
    MSG_SCROLL_FIELD = 1000, ///< horizontal distance
    MSG_BATTLE_OVER = 1001,  ///< ePlatfromState; an Integer when the player quit
    MSG_HERO_DOWN = 1002,
    MSG_PLAYER_LEVEL_UP = 1003, ///< the old level
    MSG_SHOW_ARROW = 1004,
    MSG_HIDE_ARROW = 1005,
    MSG_BUILDING_BOOM = 1006, ///< the building
    MSG_GOLD_COLLECTED = 1007,
    MSG_GOLD_ICON_POS = 1008,
    MSG_HIDE_PAUSE = 1009,
    MSG_START_STORY = 1010, ///< story id
    MSG_START_GUIDE = 1011, ///< guide id
    MSG_END_GUIDE = 1012,
    MSG_FEATURE_OPENED = 1013, ///< eLayerTag of the feature
    MSG_BLOCK_TOUCH = 1014,
    MSG_UNBLOCK_TOUCH = 1015,
    MSG_OFFER_GOLD_GIFT = 1016,
};

/// The parameter of a message, event or layer that needs none.
inline constexpr int NO_PARAM = -1;
