#pragma once

enum eGameChargeType : int {
    /// Paid through the host at once.
    GAME_CHARGE_SP = 1,
    /// Ordered from the server, paid through the host, then confirmed by the server.
    GAME_CHARGE_THIRD = 2,
};

/// What money buys. The server's list may hold further ids, so these travel as plain integers.
enum eChargeID : int {
    CHARGE_GIFT_GOLD = 2001,
    CHARGE_GIFT_SOLDIER = 2003,
    CHARGE_GIFT_EXP_ITEM = 2004,
    CHARGE_GIFT_VITALITY = 2005,
    CHARGE_GIFT_SWEEP = 2006,
    CHARGE_GIFT_NEWBIE = 2007,
    CHARGE_DAILY_GOLD = 2008,
    /// Plus the id of a soldier from 4 to 9.
    CHARGE_SOLDIER_UNLOCK_BASE = 3000,
    CHARGE_HERO_UNLOCK = 3001,
    CHARGE_STORE_REFRESH = 3002,
    CHARGE_EQUIP_ADVANCE_1 = 4001,
    CHARGE_EQUIP_ADVANCE_2 = 4002,
    CHARGE_EQUIP_ADVANCE_3 = 4003,
    CHARGE_EQUIP_ADVANCE_4 = 4004,
    CHARGE_SUMMON_ONCE = 5001,
    CHARGE_SUMMON_TEN = 5002,
    CHARGE_SUPER_SKILL = 5003,
    CHARGE_REVIVE = 5004,
    CHARGE_SIGN_IN = 5005,
};

/// What CHARGE_DAILY_GOLD costs, whatever its listed price, in hundredths of a yuan.
inline constexpr int DAILY_GOLD_FEN = 10;

/// What advances a piece of equipment of that level without its materials.
constexpr eChargeID equipAdvanceCharge(int level)
{
    if (level <= 24)
        return CHARGE_EQUIP_ADVANCE_1;
    if (level <= 44)
        return CHARGE_EQUIP_ADVANCE_2;
    return level <= 64 ? CHARGE_EQUIP_ADVANCE_3 : CHARGE_EQUIP_ADVANCE_4;
}
