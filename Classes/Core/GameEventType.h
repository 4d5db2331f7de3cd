#pragma once

/// What a layer asks of its delegate. The comments give the parameter and the object.
enum eGameEventType : int {
    EVENT_NONE = 0,

    // To the root scene
    EVENT_UI_LOADED = 1,
    EVENT_BATTLE_LOADED = 2,

    // To either control
    EVENT_CLOSE_TOP = 3, ///< the object is the layer to close; without one, the top layer
    EVENT_CLOSE_STORY = 4,
    EVENT_BUY_RESOURCE = 5, ///< eConsumeType
    EVENT_OPEN_RECHARGE = 6,
    EVENT_OPEN_GIFT = 7, ///< eChargeID

    // To the menu control
    EVENT_START_BATTLE = 1001, ///< battle id
    EVENT_OPEN_STORE = 1002,
    EVENT_OPEN_HERO = 1003,      ///< hero id
    EVENT_OPEN_EQUIPMENT = 1004, ///< hero id
    EVENT_OPEN_SOLDIER = 1005,
    EVENT_OPEN_BATTLE_STATE = 1006, ///< battle id
    EVENT_OPEN_BATTLE_MAP = 1007,   ///< battle id
    EVENT_OPEN_BATTLE_INFO = 1008,  ///< battle id
    EVENT_OPEN_WAVE_EDITOR = 1009,
    EVENT_EQUIP_LEVEL_UP = 1010, ///< hero id; the equipment id as an Integer
    EVENT_OPEN_SUMMON = 1011,
    EVENT_FETCH_MAIL = 1012,
    EVENT_OPEN_PLAYER_INFO = 1013,
    EVENT_OPEN_CHECKINS = 1015,
    EVENT_OPEN_BACKPACK = 1016,
    EVENT_OPEN_TASK = 1017,
    EVENT_OPEN_BOUNTY = 1018,
    EVENT_OPEN_DRAW = 1019,
    EVENT_OPEN_EXCHANGE_CODE = 1020,
    EVENT_RECEIVE_DRAW_AWARD = 1021,

    // To the battle control
    EVENT_PAUSE = 2001,
    EVENT_RESUME = 2002,
    EVENT_QUIT_BATTLE = 2003,
    EVENT_LEAVE_BATTLE = 2004, ///< eEnterUIParam
    EVENT_HERO_FORWARD = 2005,
    EVENT_HERO_BACK = 2006,
    EVENT_HERO_STOP = 2007,
    EVENT_CALL_SOLDIER = 2008, ///< squad slot; a Bool, true when it is free
    EVENT_USE_ENERGY = 2009,   ///< amount
    EVENT_USE_SKILL = 2010,    ///< skill
    EVENT_USE_MANA = 2011,     ///< amount
    EVENT_BUY_REVIVE = 2012,
    EVENT_GIVE_UP = 2013,
};

/// The parameter of EVENT_OPEN_CHECKINS when the game itself opens the calendar, after the first win.
inline constexpr int CHECKINS_AFTER_BATTLE = 1;

/// The screen to open when the menus come back after a battle.
enum eEnterUIParam : int {
    ENTER_UI_MAIN = 0,
    ENTER_UI_EQUIPMENT = 1,
    ENTER_UI_BATTLE_MAP = 2,
    ENTER_UI_BOUNTY = 3,
    ENTER_UI_ENDLESS = 4,
    ENTER_UI_HERO = 5,
    ENTER_UI_SOLDIER = 6,
};
