#pragma once

/// The heroes' first and third skills are numbered on from these, as are their sounds.
inline constexpr int FIRST_HERO_SKILL_ID = 101;
inline constexpr int FIRST_THIRD_SKILL_ID = 301;

/// The bits of a hero skill's EffectMask.
enum eSkillEffect : int {
    SKILL_EFFECT_DAMAGE = 0x01,
    SKILL_EFFECT_SLOW = 0x02,
    SKILL_EFFECT_LASTING_DAMAGE = 0x04,
    SKILL_EFFECT_STONE = 0x08,
    SKILL_EFFECT_SUMMON = 0x10,
    SKILL_EFFECT_KNOCK_BACK = 0x20,
    SKILL_EFFECT_HALO_ATTACK = 0x40,
    SKILL_EFFECT_HALO_DEFENSE = 0x80,
    SKILL_EFFECT_HALO_SPEED = 0x100,
};

/// What a hero skill can leave on its target.
enum eSkillType : int {
    SKILL_TYPE_DAMAGE = 1,
    SKILL_TYPE_SLOW = 2,
    SKILL_TYPE_CHANGE_BODY = 3,
};

/// The soldiers' own abilities.
enum eSmSkillID : int {
    SM_SKILL_NONE = 0,
    SM_SKILL_CHARGE = 1,
    SM_SKILL_POWER = 2,
    SM_SKILL_INVINCIBLE = 3,
    SM_SKILL_HASTE = 4,
    SM_SKILL_AREA = 5,
    SM_SKILL_HEAL = 6,
    SM_SKILL_FLASH = 7,
};

/// What sets a small skill off.
enum eSmallSkillType : int {
    SM_TRIGGER_ALWAYS = 1,
    SM_TRIGGER_AFTER_ATTACKS = 2,
    SM_TRIGGER_LOW_HP = 3,    ///< once
    SM_TRIGGER_FIRST_HIT = 4, ///< once
};
