/*
 * Turns the wave texts of an enemy dispatch into monsters on the field, and drops coins.
 * resetAppearMonster() loads the waves and has to run before the others. From then on
 * updateAppearMonsterCD() counts down to the next wave and puts its ids at the end of
 * m_waitingMonsters, while tryAppearMonster() takes them from the front one by one. The two keep
 * separate counters, so a wave can be queued while the one before it is still coming out.
 */
#include "Classes/Core/Utils/MsgHelper.h"
#include "Classes/Core/Utils/Tools.h"
#include "Classes/Core/Utils/XMLReader.h"
#include "Classes/GameObject/DropGold.h"
#include "Classes/GameObject/Monster.h"
#include "Classes/Model/GameData.h"
#include "Classes/Model/PlatformModel.h"
#include "Classes/Model/WaveGroup.h"
#include "Classes/Pools/DropGoldPool.h"
#include "Classes/Pools/MonsterPool.h"

#include <algorithm>
#include <cstdlib>

namespace ZQ_Game {
namespace {

/// Monsters appear this far behind the exit, at most.
constexpr float SPAWN_DEPTH = 300;
constexpr int MIN_SPAWN_GAP = 3;
constexpr int MAX_SPAWN_GAP = 6;
/// A monster's coins are worth one part in this many of the stage's gold.
constexpr int GOLD_SHARES = 50;

} // namespace

void PlatformModel::resetAppearMonster()
{
    m_waitingMonsters.clear();
    m_waves.clear();
    m_waveIndex = 0;
    // One frame, so that the first update after a reset already sends a wave; a count of 0 would
    // stop the countdown.
    m_framesToWave = 1;
    m_waveTotal = 0;
    m_dispatch = XMLReader::row<XmlInfo_AppearMInfo>(getNowEnemyDispatchID());
    if (log::check(m_dispatch != nullptr))
        m_waves = Tools::splitStringByChar(m_dispatch->getEnemyDispatch(), '#');
}

void PlatformModel::updateAppearMonsterCD()
{
    if (m_framesToWave < 1 || --m_framesToWave > 0 || m_waves.empty())
        return;
    if (m_waveIndex >= std::ssize(m_waves))
        m_waveIndex = 0;
    const int interval =
        std::max(m_dispatch->getStartInterva() - m_waveIndex * m_dispatch->getIntervalAttenuation(),
                 m_dispatch->getMinInterval());
    // The interval does not grow again when the list starts over. With a start of 100, a step of
    // 10 and a floor of 50, the fourth wave gives 70; back at the first wave the formula says 100,
    // and 70 stays.
    m_waveInterval = m_waveInterval == 0 ? interval : std::min(m_waveInterval, interval);
    // At least 1, because the check at the top returns for good once the count is 0.
    m_framesToWave = std::max(1, static_cast<int>(m_waveInterval * (1 - gameData().getGameRhythmDelta())));
    insertWaveToAppearList(m_waves[m_waveIndex++]);
}

void PlatformModel::insertWaveToAppearList(const std::string& wave)
{
    const std::vector<int> monsters = WaveGroup::monstersOf(wave);
    m_waitingMonsters.insert(m_waitingMonsters.end(), monsters.begin(), monsters.end());
}

bool PlatformModel::tryAppearMonster()
{
    // A delay of 3 refuses two calls and lets the third through. It does not run down while the
    // queue is empty.
    if (m_waitingMonsters.empty() || (m_spawnDelay > 0 && --m_spawnDelay > 0))
        return false;
    const int next = m_waitingMonsters.front();
    m_waitingMonsters.pop_front();
    const float behind = Tools::getRandomUnit() * SPAWN_DEPTH;
    const float across = laneWidth() * (Tools::getRandomUnit() - 0.5f);
    generateMonster(std::abs(next), m_monsterExit + Vec2(behind, across), next < 0);
    m_spawnDelay = Tools::getRandom(MIN_SPAWN_GAP, MAX_SPAWN_GAP);
    return true;
}

void PlatformModel::generateMonster(int id, const Vec2& pos, bool big)
{
    Monster* monster = MonsterPool::getInstance()->getMonster(id);
    if (!monster)
        return;
    monster->setPosition(pos);
    monster->setBigMonsterAttribute(big);
    addGameObject(monster);
}

void PlatformModel::callDropGold(int count, Vec2 pos, int gold)
{
    if (!isRunning() || count < 1)
        return;
    // Whole-number division drops the remainders: 1000 gold and 3 coins make 1000 / 50 / 3 = 6
    // each.
    if (gold == GOLD_SHARE)
        gold = m_stage ? m_stage->getDropGold() / GOLD_SHARES / count : 0;
    for (int i = 0; i < count; ++i) {
        DropGold* coin = DropGoldPool::getInstance()->getDropGold();
        if (!coin)
            return;
        coin->setPosition(pos);
        coin->setGoldCount(gold);
        addGameObject(coin);
        postMessage(MSG_GOLD_ICON_POS);
        coin->setMoveAction();
    }
}

} // namespace ZQ_Game
