/*
 * Ends the battle and settles what it brings. handleGameWin() and handleGameFailed() quiet the
 * pools and set the final state, and becoming a win leads to grantWin(), which writes the record,
 * opens the next stage, pays experience, gold and items and advances the tasks. The stars and the
 * collected gold are read there, so both must be settled before the state becomes a win. A loss
 * pays nothing but the refund of vitality.
 */
#include "Classes/Control/MissionNames.h"
#include "Classes/Core/Utils/MsgHelper.h"
#include "Classes/Core/Utils/SqliteHelper/SqliteHelper.h"
#include "Classes/Core/Utils/Tools.h"
#include "Classes/Core/Utils/XMLReader.h"
#include "Classes/Model/GameData.h"
#include "Classes/Model/PlatformModel.h"
#include "Classes/Model/PlayerRequests.h"
#include "Classes/Pools/BulletPool.h"
#include "Classes/Pools/DropGoldPool.h"
#include "Classes/Pools/MonsterPool.h"
#include "Classes/Pools/SoldierPool.h"
#include "platform/services/Analytics.h"

#include <algorithm>

namespace ZQ_Game {
namespace {

/// The notice of a new level comes just after the settlement.
constexpr int LEVEL_UP_NOTICE_FRAMES = 46;
constexpr int LEVEL_UP_VITALITY = 15;

/// The tasks that count wins. Each has an achievement, LAST_DAILY_TASK ids further on.
enum DailyTask { TASK_STAGES = 1, TASK_BOSSES = 2, TASK_BOUNTIES = 4, TASK_ENDLESS = 5 };

// Any type without a case of its own counts as a normal stage.
DailyTask taskFor(eGameType type)
{
    switch (type) {
    case GAME_TYPE_BOSS: return TASK_BOSSES;
    case GAME_TYPE_ENDLESS: return TASK_ENDLESS;
    case GAME_TYPE_BOUNTY: return TASK_BOUNTIES;
    default: return TASK_STAGES;
    }
}

// The last row whose building count has been reached, or null below the first. The rows must
// ascend, as the search stops at the first one out of reach: with rows for 5, 10 and 20, index 12
// gives the row for 10 and index 3 gives null.
const XmlInfo_BattleForever* endlessReward(int targetIndex)
{
    const XmlInfo_BattleForever* reached = nullptr;
    for (const XmlInfo_BattleForever* row : XMLReader::rows<XmlInfo_BattleForever>()) {
        if (targetIndex < row->getMaxBuilding())
            break;
        reached = row;
    }
    return reached;
}

// Only a win of the furthest open stage opens another one. Replaying an earlier stage clears the
// flag and changes nothing else.
void openNextStage()
{
    GameData& player = gameData();
    const int stage = player.getCurStageId();
    player.setAddNoPassLv(stage == player.getNotPassLevelId());
    if (!player.getAddNoPassLv())
        return;
    player.setNotPassLevelId(stage + 1);
    for (const XmlInfo_Task* task : XMLReader::rows<XmlInfo_Task>()) {
        const std::vector<int>& targets = task->getNumber();
        // Reports the tasks that begin with the stage just won; a task without target numbers is
        // reported with 0.
        if (task->getStartBattle() == stage)
            platform::TDCCMission::onBegin(missions::task(task->getID(), targets.empty() ? 0 : targets[0]));
    }
}

void grantPlayerExp(int exp)
{
    // Read before the experience is added, because the notice carries the level that the player
    // had until now.
    const int oldLevel = gameData().getCurPlayerLv();
    if (!gameData().addPlayerExp(exp))
        return;
    MsgHelper::getInstance()->delayPostNotification(LEVEL_UP_NOTICE_FRAMES, MSG_PLAYER_LEVEL_UP, oldLevel);
    gameData().addConsume(CONSUME_VITALITY, LEVEL_UP_VITALITY);
}

void advanceTasks()
{
    const eGameType type = gameData().getCurGameType();
    const int stage = gameData().getCurStageId();
    requests::advanceTask(taskFor(type), 1);
    // The achievements of stages and bosses keep the furthest one won; those of bounties and endless runs
    // count the wins.
    const bool countsWins = type == GAME_TYPE_BOUNTY || type == GAME_TYPE_ENDLESS;
    // The daily task above advances after any win, but a normal stage beyond LAST_NORMAL_STAGE
    // leaves the achievement alone.
    if (type != GAME_TYPE_NORMAL || stage <= LAST_NORMAL_STAGE)
        requests::advanceTask(LAST_DAILY_TASK + taskFor(type), countsWins ? 1 : stage);
}

} // namespace

// Appends to the won items and does not clear them. With a stage, the call at the end finds no
// source and adds nothing, so the drops rolled at the start are neither rolled again nor doubled.
void PlatformModel::initGetItemsData(bool atEnd)
{
    std::vector<int> ids;
    std::vector<int> counts;
    std::vector<int> chances;
    if (const XmlInfo_BattleForever* row = atEnd && isEndless() ? endlessReward(m_targetIndex) : nullptr) {
        ids = row->getItemID();
        counts = row->getItemNum();
        chances = row->getDropProbability();
    } else if (!atEnd && m_stage) {
        ids = m_stage->getDropItemID();
        counts = m_stage->getDropItemCount();
        chances = m_stage->getDropProbability();
    }
    for (std::size_t i = 0; i < ids.size(); ++i) {
        log::check(XMLReader::row<XmlInfo_ItemInfo>(ids[i]) != nullptr);
        // The three lists run in parallel but may differ in length: an item without a chance
        // always drops, and one without a count drops once.
        if (i < chances.size() && !Tools::getProbability(chances[i] * 10))
            continue;
        m_wonItemIds.push_back(ids[i]);
        m_wonItemCounts.push_back(i < counts.size() ? counts[i] : 1);
    }
}

// Needs the state to be lost already if the battle was lost; otherwise it rates the battle as a
// win. The endless mode gets full stars for anything but a loss.
void PlatformModel::setStarForGameEnd(float remainingSeconds)
{
    const XmlInfo_GameConfig* config = gameData().getGameConfigInfo();
    m_stars = m_state == PLATFORM_STATE_LOST ? 0 : MAX_STARS;
    if (m_state == PLATFORM_STATE_LOST || isEndless() || !config)
        return;

    // Two buildings at 60 seconds allow 120. With percentages of 20 and 50, the limits are 24 and
    // 60 seconds: 40 seconds left miss the higher one and meet the lower, which makes two stars.
    // The list must ascend, since the walk goes from its end and stops at the first limit met.
    const int allowed = countBuildings() * config->getBattleBaseTime();
    const std::vector<int>& percentages = config->getBattleStarLevel();
    for (auto percent = percentages.rbegin(); percent != percentages.rend(); ++percent) {
        const int needed = *percent * allowed / 100;
        if (remainingSeconds >= static_cast<float>(needed))
            break;
        --m_stars;
    }
    // A poorer replay does not fall below the stars that the stage already has.
    m_stars = std::max(m_stars, static_cast<float>(requests::stageStars(gameData().getCurStageId())));
}

// Gold battles and the endless mode have the collected coins as their gold; the VIP bonus applies
// only to a stage's fixed gold.
int PlatformModel::getGoldForWin() const
{
    if (m_goldBattle || !m_stage)
        return m_collectedGold;
    return gameData().getVipBattleGold(m_stage->getDropGold());
}

void PlatformModel::handleGameWin()
{
    if (isOver())
        return;
    SoldierPool::getInstance()->setAllObjWait();
    BulletPool::getInstance()->setAllBulletIdle();
    // The coins are called in before the state changes, because that change pays the rewards. The
    // flag below is cleared before it too, since openNextStage() sets it during the payout.
    DropGoldPool::getInstance()->addAllGold();
    gameData().setAddNoPassLv(false);
    setPlatformState(PLATFORM_STATE_WON);
}

void PlatformModel::handleGameFailed()
{
    if (isOver())
        return;
    // True asks for the refund of the vitality that this stage cost.
    gameData().setPlayerVitForPlayGame(gameData().getCurStageId(), true);
    gameData().setAddNoPassLv(false);
    setPlatformState(PLATFORM_STATE_LOST);
    BulletPool::getInstance()->setAllBulletIdle();
    MonsterPool::getInstance()->setAllObjWait();
    SoldierPool::getInstance()->setAllObjWait();
    DropGoldPool::getInstance()->addAllGold();
    // The refund is the result, and is written as a win's are.
    gameData().realFlushData();
}

void PlatformModel::grantWin()
{
    GameData& player = gameData();
    // The results are one change of the database and then one write of the record, in that order.
    SqliteHelper::Transaction transaction;
    // Without a record the win still pays everything below. The number of buildings matters only
    // to the endless mode, so a stage passes 0.
    if (m_keepsRecord)
        requests::recordBattle(player.getCurStageId(), static_cast<int>(m_stars),
                               isEndless() ? m_buildingsSeen : 0);
    if (player.getCurGameType() == GAME_TYPE_BOUNTY)
        player.setBountyData();
    openNextStage();

    if (m_stage) {
        // The player's experience equals the vitality that the stage costs; the endless mode takes
        // its amount from the game's configuration.
        grantPlayerExp(m_stage->getVitality());
        requests::addHeroExp(player.getSelectHeroId(), m_stage->getHeroEXP());
        const int gold = getGoldForWin();
        player.addConsume(CONSUME_GOLD, gold);
        platform::TDCCVirtualCurrency::onReward(gold, "关卡获得金币");
    } else if (const XmlInfo_GameConfig* config = player.getGameConfigInfo()) {
        grantPlayerExp(config->getForeverFood());
    }

    // Adds the endless mode's items; a stage's are in the lists already.
    initGetItemsData(true);
    for (std::size_t i = 0; i < m_wonItemIds.size(); ++i)
        requests::addItem(m_wonItemIds[i], m_wonItemCounts[i]);
    advanceTasks();
    transaction.commit();
    player.realFlushData();
}

} // namespace ZQ_Game
