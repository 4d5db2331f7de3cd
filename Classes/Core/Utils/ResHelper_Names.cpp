/*
 * Builds file names from an animation's kind and id, with a table for effects and a pattern for
 * the other kinds. Armatures and skeletons follow separate schemes: hero 3 is Anim_Hero3 as an
 * armature and Anim_Hero_3 as a skeleton. An unknown kind fails a check and gives an empty string,
 * which getArmatureFile() passes on without an extension, so that callers can test for it.
 */
#include "Classes/Core/Utils/ResHelper.h"
#include "Classes/Core/Utils/XMLReader.h"

#include <array>

namespace ZQ_Game {
namespace {

// The effect id is the index, so the names must keep the order of the ids. A name left out would
// still compile, but would shift those after it and leave the last entry empty.
constexpr std::array<std::string_view, EFFECT_HIT + 1> EFFECT_NAMES = {
    "Guide_Finger",    "Eff_HP_Guide",    "Anim_Skill_1011", "Anim_Skill_1021",   "Anim_Skill_1031",
    "Anim_Skill_1041", "Anim_Skill_1051", "Anim_Skill_1061", "Anim_Skill_1071",   "Anim_Skill_1081",
    "Anim_Skill_1091", "Anim_Skill_1101", "Anim_BattleTip",  "Anim_Death",        "Anim_HeroLevelUp",
    "Anim_GameArrow",  "Anim_Boom",       "Anim_Logo",       "Anim_EquipLevelUp", "Anim_Guidance",
    "Anim_Hit"};

/// A higher effect id is that of a hero skill, and stands for the effect of its hit.
constexpr int LAST_PLAIN_EFFECT = 100;
/// A boss may be named by its row of the monster table, which lies this much above its number.
constexpr int BOSS_ROW_BASE = 1000;

int bossNumber(int id)
{
    // Both 1007 and 7 give 7, so either way of naming a boss leads to the same files.
    return id > BOSS_ROW_BASE ? id - BOSS_ROW_BASE : id;
}

std::string effectName(int id)
{
    return log::check(id >= 0 && id < std::ssize(EFFECT_NAMES)) ? std::string(EFFECT_NAMES[id])
                                                                : std::string();
}

std::string hitEffectName(int skillId)
{
    const auto* skill = XMLReader::row<XmlInfo_SkillInfo>(skillId);
    // A skill with a monster id above 0 has no hit effect. That case and a missing row give an
    // empty name without failing a check.
    return skill && skill->getMonsterID() <= 0 ? fmt::format("Anim_Skill_{}", skill->getNextAnim())
                                               : std::string();
}

} // namespace

std::string ResHelper::getArmatureName(eAnimTypeID type, int id)
{
    switch (type) {
    case ANIM_TYPE_BULLET: return fmt::format("Anim_Bullet{}", id);
    case ANIM_TYPE_EFFECT: return effectName(id);
    case ANIM_TYPE_HERO: return fmt::format("Anim_Hero{}", id);
    case ANIM_TYPE_BOSS: return fmt::format("Anim_Boss{}", bossNumber(id));
    case ANIM_TYPE_MONSTER: return fmt::format("Anim_Mst{}", id);
    case ANIM_TYPE_SOLDIER: return fmt::format("Anim_Soldier{}", id);
    case ANIM_TYPE_BUILDING: return fmt::format("Anim_Building{}", id);
    case ANIM_TYPE_HERO_SKILL: return fmt::format("Anim_Skill_Hero_{}", id);
    case ANIM_TYPE_GUIDANCE: return "Anim_Guidance";
    case ANIM_TYPE_BATTLE_GOLD: return "Anim_BattleGold";
    case ANIM_TYPE_SMALL_SKILL: return fmt::format("Anim_Skill{}", id);
    default: log::check(false); return {};
    }
}

std::string ResHelper::getArmatureFile(eAnimTypeID type, int id)
{
    const std::string name = getArmatureName(type, id);
    return name.empty() ? name : name + ".ExportJson";
}

std::string ResHelper::getSpineName(eAnimTypeID type, int id)
{
    switch (type) {
    // Ids up to 100 are looked up in the table, and those beyond its end fail the check in
    // effectName(). From 101 on, the id is looked up as a skill.
    case ANIM_TYPE_EFFECT: return id <= LAST_PLAIN_EFFECT ? effectName(id) : hitEffectName(id);
    case ANIM_TYPE_HERO: return fmt::format("Anim_Hero_{}", id);
    case ANIM_TYPE_BOSS: return fmt::format("Anim_Boss_{}", bossNumber(id));
    case ANIM_TYPE_MONSTER: return fmt::format("Anim_Monster_{}", id);
    case ANIM_TYPE_SOLDIER: return fmt::format("Anim_Solider_{}", id);
    // This is also the pattern of hitEffectName(), so hero skill 1011 and a hit whose next
    // animation is 1011 share one skeleton file.
    case ANIM_TYPE_HERO_SKILL: return fmt::format("Anim_Skill_{}", id);
    default: log::check(false); return {};
    }
}

} // namespace ZQ_Game
