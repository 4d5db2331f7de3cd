#pragma once

/// The record's counters. The numbers are also the item ids of gold and vitality.
enum eConsumeType : int {
    CONSUME_GOLD = 1,
    CONSUME_VITALITY = 6,
};

enum eGameType : int {
    GAME_TYPE_NONE = 0, ///< no battle is running
    GAME_TYPE_NORMAL = 1,
    GAME_TYPE_BOSS = 2,
    GAME_TYPE_ENDLESS = 3,
    GAME_TYPE_BOUNTY = 4,
};

/// The Type column of the equipment table, named after the figure that it raises.
enum eEquipType : int {
    EQUIP_MAX_ENERGY = 1,
    EQUIP_MAX_MANA = 2,
    EQUIP_ENERGY_RECOVER = 3,
    EQUIP_MANA_RECOVER = 4,
};

enum eBuyGoldFoodType : int {
    BUY_GOLD_DATE = 1,
    BUY_GOLD_COUNT = 2,
    BUY_FOOD_DATE = 3,
    BUY_FOOD_COUNT = 4,
};

/// The two halves of the time from which vitality regenerates.
enum eVitStampPart : int {
    VIT_STAMP_DAY = 1,
    VIT_STAMP_SECOND = 2,
};

/// How far the gift that meets a wish to leave the game has come.
enum eExitGiftState : int {
    EXIT_GIFT_DUE = 0,
    EXIT_GIFT_SHOWING = 1,
    EXIT_GIFT_TAKEN = 2,
};

enum eUserLevel : int {
    USER_LEVEL_NONE = 0,
};

namespace ZQ_Game {

inline constexpr int ITEM_GOLD = CONSUME_GOLD;
inline constexpr int ITEM_SOLDIER_CHIP = 3;
inline constexpr int ITEM_SWEEP_CARD = 4;
inline constexpr int ITEM_VITALITY = CONSUME_VITALITY;
inline constexpr int ITEM_EXP_SMALL = 11;
inline constexpr int ITEM_EXP_MEDIUM = 12;
inline constexpr int ITEM_EXP_LARGE = 13;
/// Equipment materials lie between this id and the fragments.
inline constexpr int ITEM_MATERIAL_BASE = 100;
inline constexpr int ITEM_FRAGMENT_BASE = 1000;

constexpr int fragmentItemOf(int heroId)
{
    return ITEM_FRAGMENT_BASE + heroId;
}

/// Gold and vitality are counters of the record; every other item lies in the backpack.
constexpr bool isCounterItem(int itemId)
{
    return itemId == ITEM_GOLD || itemId == ITEM_VITALITY;
}

inline constexpr int STAGE_ENDLESS = 0;
inline constexpr int LAST_NORMAL_STAGE = 1000;
inline constexpr int FIRST_BOSS_STAGE = 1001;
inline constexpr int LAST_BOSS_STAGE = 3000;
inline constexpr int FIRST_BOUNTY_STAGE = 3001;
inline constexpr int STAGES_PER_CHAPTER = 15;
/// Every third stage is a star stage, which can be fought again.
inline constexpr int STAR_STAGE_INTERVAL = 3;
inline constexpr int MAX_STAGE_STARS = 3;

constexpr eGameType gameTypeOf(int stageId)
{
    if (stageId == STAGE_ENDLESS)
        return GAME_TYPE_ENDLESS;
    if (stageId <= LAST_NORMAL_STAGE)
        return GAME_TYPE_NORMAL;
    return stageId <= LAST_BOSS_STAGE ? GAME_TYPE_BOSS : GAME_TYPE_BOUNTY;
}

/// Of a normal or boss stage, counted from 0.
constexpr int chapterOf(int stageId)
{
    return stageId <= LAST_NORMAL_STAGE ? (stageId - 1) / STAGES_PER_CHAPTER : stageId - FIRST_BOSS_STAGE;
}

/// The rows of the task table that the game reports progress to.
enum eTaskId : int {
    TASK_STAGES = 1,
    TASK_BOSS = 2,
    TASK_SUMMON = 3,
    TASK_BOUNTY = 4,
    TASK_ENDLESS = 5,
    ACHIEVEMENT_STAGE = 101,
    ACHIEVEMENT_BOSS = 102,
    ACHIEVEMENT_SUMMON = 103,
    ACHIEVEMENT_BOUNTY = 104,
    ACHIEVEMENT_ENDLESS = 105,
};

enum eTaskType : int {
    TASK_TYPE_BEST_VALUE = 1,
    TASK_TYPE_EVENT_COUNT = 2,
};

/// The first stage that is not passed when the sign-in calendar opens by itself, ahead of the next story.
inline constexpr int SIGN_IN_INTRODUCED_AT = 2;

/// Higher task ids are achievements.
inline constexpr int LAST_DAILY_TASK = 100;

inline constexpr int DEFAULT_HERO = 1;
inline constexpr int DEFAULT_SOLDIER = 1;
inline constexpr int FLYING_SOLDIER = 2;
inline constexpr int SQUAD_SLOTS = 4;
inline constexpr int HERO_SKILLS = 3;
inline constexpr int HERO_EQUIPMENT_PIECES = 4;
inline constexpr int MAX_HERO_STAR = 5;
inline constexpr int STORE_SLOTS = 6;
/// What a spin of the lucky wheel costs, in monsters killed.
inline constexpr int DRAW_POINTS = 100;

/// What GameData::getShowAorB() answers.
inline constexpr int VARIANT_A = 1;
inline constexpr int VARIANT_B = 2;

} // namespace ZQ_Game
