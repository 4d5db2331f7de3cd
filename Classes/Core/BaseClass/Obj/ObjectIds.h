#pragma once

enum eGameObjectType : int {
    OBJ_TYPE_NONE = 0,
    OBJ_TYPE_DIE_EFFECT = 101,
    OBJ_TYPE_HERO = 103,
    OBJ_TYPE_SOLDIER = 104,
    OBJ_TYPE_BOSS = 105,
    OBJ_TYPE_ENEMY = 106, ///< a monster or the building
    OBJ_TYPE_ITEM = 107,  ///< a bullet or a coin
    OBJ_TYPE_SKILL = 109, ///< a skill's body, or its effect on a target
};

enum eObjState : int {
    OBJ_STATE_IDLE = 0, ///< its pool takes it back in the next frame
    OBJ_STATE_ACTIVE = 1,
};

/// The animations of a skeletal object.
enum eObjAction : int {
    ACTION_DEATH = 0,
    ACTION_GET_HIT = 1,
    ACTION_MOVE = 2,
    ACTION_ATTACK = 3, ///< a hero's cast
    ACTION_WAIT = 4,

    // Those of a skill and its effects
    ACTION_SKILL_BODY = 0,
    ACTION_SKILL_ENDING = 1,
};

/// The tags of battle objects' children and actions.
enum eObjTag : int {
    TAG_HIT_TINT = 100,
    TAG_BOSS = 2013,
    TAG_STONE = 3006,
    TAG_SKELETON = 3007,
    TAG_KNOCK_BACK = 4001,
    TAG_SKILL_FADE = 4002,
    TAG_SKILL_EFFECT = 4500, ///< a lasting one adds its eSkillType
    TAG_LASTING_DAMAGE = 4501,
    TAG_SMALL_SKILL_MARK = 4700, ///< plus the eSmSkillID
    TAG_AREA_HIT_MARK = 4705,
};

/// A boss's id is this plus its number.
inline constexpr int BOSS_ID_BASE = 1000;
/// A monster that fights for the player is a soldier whose id is this plus the monster's.
inline constexpr int SUMMONED_ID_BASE = 20000;
