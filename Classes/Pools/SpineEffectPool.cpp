/*
 * Preloads ten effects in step 1 for each castable skill without a monster id, as skills with one
 * are left out; step 2 reports the end.
 */
#include "Classes/Pools/SpineEffectPool.h"

#include "Classes/Core/Utils/XmlTables/BattleTables.h"
#include "Classes/Pools/BattleAssets.h"

namespace ZQ_Game {
namespace {

constexpr int PRELOADED_PER_SKILL = 10;

} // namespace

bool SpineEffectPool::preloadByStep(int step)
{
    if (step > 1)
        return true;
    for (const XmlInfo_SkillInfo* skill : getCastableSkills()) {
        if (skill->getMonsterID() < 1)
            preload(skill->getID(), PRELOADED_PER_SKILL);
    }
    return false;
}

} // namespace ZQ_Game
