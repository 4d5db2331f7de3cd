#pragma once

/// Where a battle stands. MSG_BATTLE_OVER carries one of the last two.
enum ePlatfromState : int {
    PLATFORM_STATE_NEW = 0,
    PLATFORM_STATE_START = 1,
    PLATFORM_STATE_RUNNING = 2,
    PLATFORM_STATE_PAUSED = 3,
    PLATFORM_STATE_WON = 4,
    PLATFORM_STATE_LOST = 5,
};

/// Which kind of target has just fallen. A battle starts as if a boss had.
enum eDiedObjType : int {
    DIED_OBJ_BOSS = 0,
    DIED_OBJ_BUILDING = 1,
};
