/*
 * Runs the player's side of a battle as the mirror image of the monsters. Each frame the soldiers
 * move, are sorted from the right, and are joined with the hero as targets before attacks are
 * flushed and the front is read. The hit search and the front search both rely on that order.
 */
#include "Classes/Pools/SoldierPool.h"

#include "Classes/Core/Utils/XmlTables/BattleTables.h"
#include "Classes/GameObject/Hero.h"
#include "Classes/Model/GameData.h"
#include "Classes/Model/PlatformModel.h"
#include "Classes/Pools/BattleAssets.h"

namespace ZQ_Game {
namespace {

constexpr int PRELOADED_PER_SLOT = 29;
constexpr int PRELOADED_PER_SUMMONS = 3;
constexpr int SUMMONS_STEP = SQUAD_SLOTS + 1;

// The sort is ascending, so the edge is negated: right edges 300 and 200 become -300 and -200, and
// 300 comes first.
float byRightEdgeDescending(const IObject& object)
{
    return static_cast<float>(-object.getMaxX());
}

} // namespace

bool SoldierPool::preloadByStep(int step)
{
    if (step < SUMMONS_STEP) {
        // Steps 1 to SQUAD_SLOTS match the squad's slots. A slot without a positive id uses up its
        // step and preloads nothing.
        if (const int id = gameData().getSelectSoldierId(step); id > 0)
            preload(id, PRELOADED_PER_SLOT);
    } else if (step == SUMMONS_STEP) {
        for (const XmlInfo_SkillInfo* skill : getCastableSkills()) {
            // Summoned monsters share this pool with the soldiers, so their ids are shifted by
            // SUMMONED_ID_BASE.
            if ((skill->getEffectMask() & SKILL_EFFECT_SUMMON) && skill->getMonsterID() > 0)
                preload(SUMMONED_ID_BASE + skill->getMonsterID(), PRELOADED_PER_SUMMONS);
        }
    }
    m_frontX = -1;
    return step > SUMMONS_STEP;
}

void SoldierPool::logic(float dt)
{
    if (!isBattleRunning())
        return;
    BaseObjPool::logic(dt);
    sortBusyBy(byRightEdgeDescending);
    // Without a hero the target list is empty, even while soldiers are still on the field.
    if (Hero* hero = battle().getCurHero())
        listTargetsWith(*hero, byRightEdgeDescending);
    else
        setTargets({});
    flushAtkInfo();

    const Objects& soldiers = getBusyList();
    const auto front = std::find_if(soldiers.begin(), soldiers.end(),
                                    [](const IObject* soldier) { return !soldier->getIsDying(); });
    m_frontX = front != soldiers.end() ? (*front)->getMaxX() : -1;
}

int SoldierPool::getAtkedObjNum(int maxCount, int minX, int maxX, float damage)
{
    int hits = 0;
    for (IObject* target : getAllSortObj()) {
        // For a range of 100 to 300, a target positioned at 320 is skipped, while one whose right
        // edge is at 90 ends the search, as those after it reach no further right.
        if (!target->isAlive() || target->getPositionX() > static_cast<float>(maxX))
            continue;
        if (hits >= maxCount || target->getRightEdge() < static_cast<float>(minX))
            break;
        target->addObjHp(-damage);
        ++hits;
    }
    return hits;
}

void SoldierPool::setAllSoldierDie()
{
    forEachActive<Soldier>([](Soldier& soldier) { soldier.playOnce(ACTION_DEATH); });
}

} // namespace ZQ_Game
