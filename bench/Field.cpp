/*
 * Holds a running battle at a set crowd of soldiers, monsters and bullets, so that frames can be
 * timed under a known load. A Filler, made anew for each fill, reads which units and bullets the
 * stage and squad offer, then adds to each pool until its active count is reached. Thinning works
 * on the same pools the other way. Both count active objects only, and need no state between calls
 * but the pools themselves.
 */
#include "bench/Field.h"

#include "Classes/Core/Utils/XMLReader.h"
#include "Classes/Core/Utils/XmlTables/BattleTables.h"
#include "Classes/Model/GameData.h"
#include "Classes/Model/PlatformModel.h"
#include "Classes/Pools/BulletPool.h"
#include "Classes/Pools/MonsterPool.h"
#include "Classes/Pools/SoldierPool.h"
#include "Classes/View/Game/GameMainScene.h"
#include "bench/Game.h"
#include "engine/scene/Director.h"

#include <fmt/core.h>

#include <random>

namespace bench {
namespace {

using namespace ZQ_Game;

// Objects can be in the busy list without being active; leaving them out here makes the fill put
// in a replacement for each.
int countActive(const BaseObjPool& pool)
{
    return static_cast<int>(std::count_if(pool.getBusyList().begin(), pool.getBusyList().end(),
                                          [](const IObject* object) { return object->isActive(); }));
}

/// The part of the field on screen, in the field's space.
struct View
{
    float left = 0;
    float width = 0;
    float lower = 0;
    float upper = 0;

    static View now()
    {
        // Converting the screen's origin into the scene's space makes the view follow the scene
        // wherever it stands at this moment.
        const float left = battle().getGameMainScene()->convertToNodeSpace(gameData().getScreenOrigin()).x;
        return {left, gameData().getScreenSize().width, static_cast<float>(battle().getMoveLowerLimitY()),
                static_cast<float>(battle().getMoveUpperLimitY())};
    }
};

class Filler
{
public:
    Filler() : m_view(View::now())
    {
        std::vector<int> counts;
        m_monsterIds = gameData().getAppearMonsterIdListForBattle(counts);
        m_soldierIds = gameData().getSquad();
        // Zeros are dropped so that pick never hands one to getSoldier.
        std::erase(m_soldierIds, 0);
        for (const int id : m_monsterIds)
            addBullet(XMLReader::row<XmlInfo_MonsterInfo>(id));
        for (const int id : m_soldierIds)
            addBullet(XMLReader::row<XmlInfo_SoldierInfo>(id));
        // pick takes a remainder by the list's size, so an empty list would divide by zero. All
        // three lists are checked once here.
        if (m_monsterIds.empty() || m_soldierIds.empty() || m_bulletIds.empty())
            fail(fmt::format(
                "the stage lacks monsters ({}), soldiers ({}) or bullets ({}) to fill the field with",
                m_monsterIds.size(), m_soldierIds.size(), m_bulletIds.size()));
    }

    void soldiers(int count)
    {
        for (int i = countActive(*SoldierPool::getInstance()); i < count; ++i) {
            Soldier* soldier = SoldierPool::getInstance()->getSoldier(pick(m_soldierIds));
            if (!soldier)
                fail("a soldier cannot be made");
            // The soldiers hold the left half of the screen, the monsters the right.
            soldier->setPosition(place(0, 0.5f));
            battle().addGameObject(soldier);
        }
    }

    void monsters(int count)
    {
        for (int i = countActive(*MonsterPool::getInstance()); i < count; ++i)
            battle().generateMonster(pick(m_monsterIds), place(0.5f, 1), false);
    }

    void bullets(int count)
    {
        const auto& soldiers = SoldierPool::getInstance()->getBusyList();
        const auto& monsters = MonsterPool::getInstance()->getBusyList();
        for (int i = countActive(*BulletPool::getInstance()); i < count; ++i) {
            Bullet* bullet = BulletPool::getInstance()->getBullet(pick(m_bulletIds));
            if (!bullet)
                fail("a bullet cannot be made");
            // Sides alternate by index: with 40 bullets active, the next is a soldier's and the
            // one after it a monster's.
            const bool heroSide = i % 2 == 0;
            const auto& shooters = heroSide ? soldiers : monsters;
            bullet->fire(*shooters[m_random() % shooters.size()], 1, heroSide);
        }
    }

private:
    template <class Row>
    void addBullet(const Row* row)
    {
        // A missing row or a bullet id of 0 adds nothing. Units that share a bullet add it once
        // each, which makes it likelier to be picked.
        if (row && row->getBulletID() != 0)
            m_bulletIds.push_back(row->getBulletID());
    }

    int pick(const std::vector<int>& ids) { return ids[m_random() % ids.size()]; }

    engine::Vec2 place(float from, float to)
    {
        // The arguments are shares of the screen's width: with left 100 and width 960, place(0.5f,
        // 1) gives x from 580 to 1060.
        std::uniform_real_distribution<float> across(m_view.left + m_view.width * from,
                                                     m_view.left + m_view.width * to);
        std::uniform_real_distribution<float> up(m_view.lower, m_view.upper);
        return {across(m_random), up(m_random)};
    }

    View m_view;
    std::vector<int> m_monsterIds;
    std::vector<int> m_soldierIds;
    std::vector<int> m_bulletIds;
    // The fixed seed starts each Filler on the same sequence of numbers.
    std::minstd_rand m_random{1};
};

/// Takes back all but `count` of the pool's units in play, keeping every so many in the order of the pool.
void thin(BaseObjPool& pool, int count)
{
    // Gathered first, so that nothing is removed while the busy list is being walked.
    std::vector<IObject*> active;
    for (IObject* object : pool.getBusyList())
        if (object->isActive())
            active.push_back(object);
    const auto total = static_cast<int>(active.size());
    // A unit goes when the scaled index does not rise. With 4 active and a count of 2, the
    // quotients run 0, 0, 1, 1, 2, so the first and third go. A count of at least the total
    // removes none, and an empty pool never reaches the division.
    for (int i = 0; i < total; ++i)
        // True for exactly `count` of the indices, evenly spaced.
        if ((i + 1) * count / total == i * count / total)
            pool.deleteObjFromBusyList(active[static_cast<std::size_t>(i)]);
}

} // namespace

void thinField(const Crowd& crowd)
{
    thin(*SoldierPool::getInstance(), Crowd::SOLDIERS * crowd.times);
    thin(*MonsterPool::getInstance(), Crowd::MONSTERS * crowd.times);
    thin(*BulletPool::getInstance(), Crowd::BULLETS * crowd.times);
}

void fillField(const Crowd& crowd)
{
    if (!battle().isRunning())
        fail("the battle stopped while the field was full");
    Filler filler;
    // Soldiers and monsters must come before bullets, which pick their shooters from those two
    // busy lists.
    filler.soldiers(Crowd::SOLDIERS * crowd.times);
    filler.monsters(Crowd::MONSTERS * crowd.times);
    filler.bullets(Crowd::BULLETS * crowd.times);
}

void buildFrame(engine::DrawList& list)
{
    engine::Director& director = engine::Director::instance();
    director.buildDrawList(list, director.getFrameSize());
}

} // namespace bench
