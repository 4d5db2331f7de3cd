/*
 * Prepares the bullets of a coming battle in steps. Step 1 lists the bullet ids, and steps 1 to 7
 * each preload the id at their place in that list, if there is one; step 8 reports the end.
 */
#include "Classes/Pools/BulletPool.h"

#include "Classes/Core/Utils/XMLReader.h"
#include "Classes/Model/GameData.h"

namespace ZQ_Game {
namespace {

constexpr int PRELOADED_KINDS = 7;

} // namespace

void BulletPool::initLoadButtleId()
{
    m_ids.clear();
    std::vector<int> counts;
    for (const int monsterId : gameData().getAppearMonsterIdListForBattle(counts)) {
        const auto* row = XMLReader::row<XmlInfo_MonsterInfo>(monsterId);
        if (row && std::find(m_ids.begin(), m_ids.end(), row->getBulletID()) == m_ids.end())
            m_ids.push_back(row->getBulletID());
    }
    // Squad ids skip the duplicate test, so a bullet that two soldiers share takes two shares and
    // two steps.
    for (const int soldierId : gameData().getSquad()) {
        if (const auto* row = XMLReader::row<XmlInfo_SoldierInfo>(soldierId))
            m_ids.push_back(row->getBulletID());
    }
    // Zeros go before the division, or they would take a share. With a capacity of 100 and six ids
    // left, the share is 16.
    std::erase(m_ids, 0);
    m_share = m_ids.empty() ? 0 : getCapacity() / static_cast<int>(m_ids.size());
}

bool BulletPool::preloadByStep(int step)
{
    if (step > PRELOADED_KINDS)
        return true;
    if (step == 1)
        initLoadButtleId();
    if (step <= std::ssize(m_ids))
        preload(m_ids[step - 1], m_share - 1);
    return false;
}

void BulletPool::setBulletIdleForMst()
{
    forEachActive<Bullet>([](Bullet& bullet) {
        if (!bullet.getIsHeroBullet())
            bullet.setObjState(OBJ_STATE_IDLE);
    });
}

} // namespace ZQ_Game
