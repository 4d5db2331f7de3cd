/*
 * Runs the enemy side of a battle and settles hits on it. Each frame the base pool moves first,
 * then the monsters are sorted by left edge and joined with the building as targets, and only then
 * are the attacks flushed, the front found and the monsters behind the building dimmed. Both the
 * front search and the hit search stop early, so they depend on that order.
 */
#include "Classes/Pools/MonsterPool.h"

#include "Classes/Core/Utils/AnimSprite.h"
#include "Classes/GameObject/Boss.h"
#include "Classes/GameObject/Building.h"
#include "Classes/Model/GameData.h"
#include "Classes/Model/PlatformModel.h"

namespace ZQ_Game {
namespace {

constexpr int PRELOADED_KINDS = 12;
constexpr int PRELOADED_WAVES = 10;
constexpr int OPACITY_BEHIND_BUILDING = 130;

float byLeftEdge(const IObject& object)
{
    return static_cast<float>(object.getMinX());
}

void showAreaHit(IObject& target)
{
    auto* mark = target.getChildByTag<AnimSprite>(TAG_AREA_HIT_MARK);
    if (!mark)
        mark = target.addAnimAtCentre(ANIM_TYPE_SMALL_SKILL, SM_SKILL_AREA, TAG_AREA_HIT_MARK);
    mark->playAction();
}

} // namespace

IObject* MonsterPool::createObj(int id)
{
    // An id equal to BOSS_ID_BASE still makes a plain Monster; only higher ones make a Boss.
    return id > BOSS_ID_BASE ? Boss::create(id) : Monster::create(id);
}

bool MonsterPool::preloadByStep(int step)
{
    if (step > PRELOADED_KINDS) {
        // Clears the front left from an earlier battle, so the getters give the field's end and -1
        // until a living monster is found.
        resetFront();
        return true;
    }
    if (step == 1) {
        // The two lists run in parallel: m_counts[i] belongs to m_ids[i]. Bosses are created here
        // one by one and take no step of their own.
        m_ids = gameData().getAppearMonsterIdListForBattle(m_counts);
        for (const int bossId : gameData().getAppearBossIdListForBattle())
            pushToIdleList(Boss::create(bossId), true);
    }
    if (step <= std::ssize(m_ids) && log::check(step <= std::ssize(m_counts))) {
        // A count of 4 gives a batch of 40, of which 39 are preloaded. The value is overwritten by
        // each kind, so the last one preloaded remains.
        m_lastBatch = m_counts[step - 1] * PRELOADED_WAVES;
        preload(m_ids[step - 1], m_lastBatch - 1);
    }
    return false;
}

void MonsterPool::logic(float dt)
{
    if (!isBattleRunning())
        return;
    BaseObjPool::logic(dt);
    sortBusyBy(byLeftEdge);
    Building* building = battle().getCurBuilding();
    if (building)
        listTargetsWith(*building, byLeftEdge);
    else
        setTargets(getBusyList());
    flushAtkInfo();
    findFront();
    dimThoseBehind(building);
}

void MonsterPool::resetFront()
{
    m_frontX = battle().getPlatormEndPosX();
    m_frontY = -1;
}

void MonsterPool::findFront()
{
    resetFront();
    // The list is sorted by left edge, so the first monster that is not dying is the foremost.
    for (const IObject* monster : getBusyList()) {
        if (!monster->getIsDying()) {
            m_frontX = monster->getMinX();
            m_frontY = static_cast<int>(monster->getPositionY());
            return;
        }
    }
}

void MonsterPool::dimThoseBehind(const IObject* building)
{
    const Vec2 exit = battle().getMonsterExitPos();
    const Objects& monsters = getBusyList();
    for (std::size_t i = 0; i < monsters.size(); ++i) {
        fetchAhead(i, IObject::fetchPlaceAndState);
        IObject* monster = monsters[i];
        // Dying monsters keep the opacity they had.
        if (monster->getIsDying())
            continue;
        const Vec2 place = monster->getPosition();
        // With the exit at x 900, a building 300 wide and a monster 80 wide, dimming starts at x
        // 680. Without a building the test is false, which brings dimmed monsters back to 255.
        const bool behind =
            building && place.y >= exit.y &&
            place.x >= exit.x - building->getContentSize().width + monster->getContentSize().width;
        monster->setOpacity(behind ? OPACITY_BEHIND_BUILDING : 255);
    }
}

int MonsterPool::getAtkedMonsterNum(int maxCount, int minX, int maxX, float damage, eSmSkillID kind,
                                    int knockBack)
{
    int hits = 0;
    for (IObject* target : getAllSortObj()) {
        // The near limit tests the position, not the sorted left edge, so a target that fails it
        // is skipped and the search goes on.
        if (!target->isAlive() || target->getPositionX() < static_cast<float>(minX))
            continue;
        // Targets come by rising left edge, so once one starts beyond maxX, the rest do too. A
        // maxCount of 0 hits nothing.
        if (hits >= maxCount || target->getLeftEdge() > static_cast<float>(maxX))
            break;
        if (kind == SM_SKILL_AREA)
            showAreaHit(*target);
        else if (kind == SM_SKILL_CHARGE && !dynamic_cast<Building*>(target))
            target->knockBack(knockBack);
        // The flag is raised only around the damage call, so that later damage from another source
        // does not count as critical.
        target->setCurIsHaveCrit(kind == SM_SKILL_POWER);
        target->addObjHp(-damage);
        target->setCurIsHaveCrit(false);
        ++hits;
    }
    return hits;
}

void MonsterPool::setAllMonsterDie()
{
    forEachActive<Monster>([](Monster& monster) {
        if (!monster.isBoss())
            monster.onDied();
    });
}

} // namespace ZQ_Game
