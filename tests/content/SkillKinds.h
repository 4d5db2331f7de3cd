#pragma once

namespace content {

/// The bits of a hero skill's EffectMask.
enum Effect {
    DAMAGE = 0x01,
    SLOW = 0x02,
    DAMAGE_OVER_TIME = 0x04,
    STONE = 0x08,
    SUMMON = 0x10,
    KNOCK_BACK = 0x20,
    HALO_ATTACK = 0x40,
    HALO_DEFENCE = 0x80,
    HALO_SPEED = 0x100,
    HALOS = HALO_ATTACK | HALO_DEFENCE | HALO_SPEED,
};

/// The rows of the small-skill table.
enum SmallSkill { CHARGE = 1, POWER, INVINCIBLE, HASTE, AREA, HEAL, FLASH };

enum Trigger { ALWAYS = 1, AFTER_ATTACKS, LOW_HEALTH, FIRST_HIT };

} // namespace content
