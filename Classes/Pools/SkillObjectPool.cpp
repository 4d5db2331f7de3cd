/*
 * Preloads three bodies for each skill that the selected hero can cast, all in step 1; step 2 only
 * reports the end.
 */
#include "Classes/Pools/SkillObjectPool.h"

#include "Classes/Core/Utils/XmlTables/BattleTables.h"
#include "Classes/Pools/BattleAssets.h"

namespace ZQ_Game {
namespace {

constexpr int PRELOADED_PER_SKILL = 3;

} // namespace

bool SkillObjectPool::preloadByStep(int step)
{
    if (step > 1)
        return true;
    for (const XmlInfo_SkillInfo* skill : getCastableSkills())
        preload(skill->getID(), PRELOADED_PER_SKILL);
    return false;
}

} // namespace ZQ_Game
