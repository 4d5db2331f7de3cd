/*
 * Sweeps a stage: pays for it, grants its drops, gold and experience, and shows them in a result
 * panel. useSweepCard runs the whole sequence and stops before any reward if payForSweep refuses.
 * The grant methods use the stage without a check, so they may run only after a payment has
 * succeeded.
 */
#include "Classes/Core/Utils/KDJniHelper/ChargeTypes.h"
#include "Classes/Core/Utils/MsgHelper.h"
#include "Classes/Core/Utils/SoundHelper.h"
#include "Classes/Core/Utils/Tools.h"
#include "Classes/Core/Utils/XMLReader.h"
#include "Classes/Model/GameData.h"
#include "Classes/Model/PlayerRequests.h"
#include "Classes/View/Common/Items.h"
#include "Classes/View/UI/UI_BattleState.h"
#include "platform/services/Analytics.h"

namespace ZQ_Game {
namespace {

constexpr int LEVEL_UP_VITALITY = 15;

// Lets the lists of chances and counts be shorter than the list of items. A missing chance becomes
// 0 and a missing count becomes 1.
int entryOr(const std::vector<int>& list, std::size_t index, int fallback)
{
    return index < list.size() ? list[index] : fallback;
}

std::vector<requests::ItemStack> rollDrops(const XmlInfo_BattleInfo& stage)
{
    std::vector<requests::ItemStack> drops;
    const std::vector<int>& items = stage.getDropItemID();
    for (std::size_t i = 0; i < items.size(); ++i) {
        // Each item has its own roll, so one sweep can give several items or none. A chance of 30
        // wins on rolls 1 to 30, and a chance of 0 never wins, as rolls start at 1. Items without
        // a table row are skipped.
        if (XMLReader::row<XmlInfo_ItemInfo>(items[i]) &&
            entryOr(stage.getDropProbability(), i, 0) >= Tools::getRandom(1, 100))
            drops.push_back({items[i], entryOr(stage.getDropItemCount(), i, 1)});
    }
    return drops;
}

} // namespace

int UI_BattleState::getSweepCardNum()
{
    return requests::itemCount(ITEM_SWEEP_CARD);
}

void UI_BattleState::setSweepNum()
{
    setTextAtlas("C_Image_Sweep/C_AtlasLabel_SweepNum", getSweepCardNum());
}

void UI_BattleState::useSweepCard()
{
    if (!payForSweep())
        return;
    grantSweptItems();
    grantSweptGold();
    grantSweptExp();
    // What the sweep gave from the counters goes to the disk right after its items.
    gameData().saveCountersNow();

    // Also renews m_hasAttempts, so that the next sweep is judged by the attempt just spent.
    setDekaronNum();
    setSweepNum();
    SoundHelper::getInstance()->playEff(SOUND_GAME_SD);
    showChildDialog("C_Panel_SD", true);
    // Raised before the animation starts, since its end callback lowers the flag again. Until then
    // closeSweepResult ignores taps.
    m_revealingSweep = true;
    playActionByName("Animation1", [this] { m_revealingSweep = false; });
}

/// Takes the card, the vitality and one of today's attempts, or none of them.
bool UI_BattleState::payForSweep()
{
    // The card is taken only after every other condition holds, so a refusal costs nothing. The
    // test of stage() is what lets the grant methods dereference it.
    if (getSweepCardNum() <= 0) {
        showTip(TIP_NO_SWEEP_CARD);
        sendEvent(EVENT_OPEN_GIFT, CHARGE_GIFT_SWEEP);
    } else if (!m_hasAttempts || !stage()) {
        showTip(TIP_NO_CHALLENGE_LEFT);
    } else if (gameData().getVitality() < m_cost) {
        showTip(TIP_NO_VITALITY);
    } else if (requests::useItem(ITEM_SWEEP_CARD, 1)) {
        // The vitality follows the card to the disk before anything is given.
        gameData().setPlayerVitForPlayGame(stageId());
        gameData().saveCountersNow();
        requests::setAttempts(stageId(), requests::attemptsToday(stageId()) + 1, Tools::today());
        return true;
    }
    return false;
}

void UI_BattleState::grantSweptItems()
{
    const std::vector<requests::ItemStack> drops = rollDrops(*stage());
    for (const requests::ItemStack& drop : drops) {
        requests::addItem(drop.id, drop.count);
        postMessage(MSG_SWEEP_ITEMS, drop.id);
    }
    // Limits only what is shown. The loop above has already granted every drop, including any
    // beyond the fourth.
    for (int i = 0; i < DROP_SLOTS; ++i) {
        Widget* slot = findWidget({"C_Panel_SD", fmt::format("C_Image_BG{}", i + 1)});
        setWidgetVisible(slot, i < std::ssize(drops));
        if (i < std::ssize(drops))
            showItem(*this, slot, drops[i].id, drops[i].count, "C_Image_Item");
    }
}

void UI_BattleState::grantSweptGold()
{
    // The VIP-adjusted sum is worked out once, so the amount added, reported and shown is the
    // same.
    const int gold = gameData().getVipBattleGold(stage()->getDropGold());
    gameData().addConsume(CONSUME_GOLD, gold);
    platform::TDCCVirtualCurrency::onReward(gold, "扫荡获得金币");
    setTextAtlas("C_Panel_SD/C_AtlasLabel_Gold", gold);
}

void UI_BattleState::grantSweptExp()
{
    // Read before addPlayerExp can change it, because the level-up message carries the old level.
    // The experience equals the vitality cost: a stage that costs 6 gives 6.
    const int oldLevel = gameData().getCurPlayerLv();
    if (gameData().addPlayerExp(m_cost)) {
        postMessage(MSG_PLAYER_LEVEL_UP, oldLevel);
        gameData().addConsume(CONSUME_VITALITY, LEVEL_UP_VITALITY);
    }
}

void UI_BattleState::closeSweepResult()
{
    if (m_revealingSweep)
        return;
    showChildDialog("C_Panel_SD", false);
    if (getSweepCardNum() <= 0)
        sendEvent(EVENT_OPEN_GIFT, CHARGE_GIFT_SWEEP);
}

} // namespace ZQ_Game
