/*
 * Sells gold or vitality for diamonds at a price that rises with each purchase of the day.
 * nextDeal works out the terms from the price table, the VIP row and today's count. touchDoBuy
 * checks them and asks the server to take the diamonds, and only a reply without an error leads to
 * deliver. The count is raised there, so a failed payment changes neither the next price nor the
 * purchases left.
 */
#include "Classes/View/UI/UI_BuyGoldFood.h"

#include "Classes/Core/Utils/HttpHelper/Ht2pHp.h"
#include "Classes/Core/Utils/MsgHelper.h"
#include "Classes/Core/Utils/SoundHelper.h"
#include "Classes/Core/Utils/Tools.h"
#include "Classes/Core/Utils/XMLReader.h"
#include "Classes/Model/GameData.h"
#include "platform/services/Analytics.h"

#include <algorithm>

namespace ZQ_Game {
namespace {

constexpr int PRICE_ROW = 1;

/// The terms of the next purchase.
struct Deal
{
    int amount = 0;
    int price = 0;
    int purchasesLeft = 0;
};

eBuyGoldFoodType countField(bool gold)
{
    return gold ? BUY_GOLD_COUNT : BUY_FOOD_COUNT;
}

/// Starts the count afresh on a new day.
int purchasesToday(bool gold)
{
    const eBuyGoldFoodType day = gold ? BUY_GOLD_DATE : BUY_FOOD_DATE;
    // Only a later day resets the count. A clock set back to an earlier day leaves it as it is.
    if (gameData().getBuyGoldFoodDate(day) < Tools::today()) {
        gameData().setBuyGoldFoodDateForNew(day, Tools::today());
        gameData().setBuyGoldFoodDateForNew(countField(gold), 0);
    }
    return gameData().getBuyGoldFoodDate(countField(gold));
}

Deal nextDeal(bool gold)
{
    const auto* prices = XMLReader::row<XmlInfo_BuyGoldFood>(PRICE_ROW);
    const auto* vip = XMLReader::row<XmlInfo_Vip>(gameData().getPlayerVipLv());
    if (!log::check(prices && vip))
        return {};
    // The price grows by a fixed step: with a base of 10, a step of 5 and 2 purchases made today,
    // the next costs 20.
    const int count = purchasesToday(gold);
    if (gold)
        return {prices->getGold(), prices->getGoldPrice() + prices->getGoldPrizeAdd() * count,
                vip->getGoldTime() - count};
    return {prices->getFood(), prices->getFoodPrize() + prices->getFoodPrizeAdd() * count,
            vip->getFoodTime() - count};
}

void deliver(bool gold, const Deal& deal)
{
    platform::TDCCTalkingDataGA::onEvent(gold ? "点石成金" : "购买体力",
                                         {{"Price", std::to_string(deal.price)}});
    SoundHelper::getInstance()->playEff(SOUND_GAME_GOLD);
    gameData().addConsume(gold ? CONSUME_GOLD : CONSUME_VITALITY, deal.amount);
    // The count is read afresh, so a reply that arrives after midnight is counted as the first
    // purchase of the new day.
    gameData().setBuyGoldFoodDateForNew(countField(gold), purchasesToday(gold) + 1);
    // Comes after both changes, so that the goods and the raised count are saved together.
    gameData().realFlushData();
    if (gold)
        showTip(TIP_GOLD_BOUGHT, deal.amount);
    else
        showTip(TIP_FOOD_BOUGHT);
}

} // namespace

void UI_BuyGoldFood::onInitFinish()
{
    bindCloseEvent("C_Button_Close");
    setbIsBuyGold(getExtInitParam() == CONSUME_GOLD);
    setWidgetVisible("C_Panel_Gold", m_buysGold);
    setWidgetVisible("C_Panel_Food", !m_buysGold);
    setUiNumbers();
    bindTouchEventListener("C_Button_Buy", [this] { touchDoBuy(); });
}

void UI_BuyGoldFood::setUiNumbers()
{
    const Deal deal = nextDeal(m_buysGold);
    Widget* panel = findWidget(m_buysGold ? "C_Panel_Gold" : "C_Panel_Food");
    // A count above the limit gives a negative number, which is shown as 0.
    setTextAtlas(panel, "C_AtlasLabel_Num", std::max(deal.purchasesLeft, 0));
    setTextAtlas(panel, "C_AtlasLabel_Price", deal.price);
    setTextAtlas(panel, m_buysGold ? "C_AtlasLabel_Gold" : "C_AtlasLabel_Food", deal.amount);
}

void UI_BuyGoldFood::touchDoBuy()
{
    // The count rises only with the reply, so a second tap before it would buy at the same price
    // again.
    if (m_awaitsReply)
        return;
    const Deal deal = nextDeal(m_buysGold);
    if (gameData().getLocalDiamondNum() < deal.price) {
        showTip(TIP_NO_DIAMOND);
        return;
    }
    // Also stops the empty deal that nextDeal gives when a table row is missing: its price of 0
    // passes the diamond check, but it has no purchases left.
    if (deal.purchasesLeft <= 0) {
        showTip(m_buysGold ? TIP_GOLD_BUY_LIMIT : TIP_FOOD_BUY_LIMIT);
        return;
    }
    // The deal is copied, so the player gets exactly what was paid for. Delivery does not need the
    // screen, which may be gone by then, and only the repaint depends on the weak reference.
    const auto onReply = [gold = m_buysGold, deal, screen = WeakRef(this)](eHttpErrorCode error) {
        if (error == HTTP_ERROR_NONE)
            deliver(gold, deal);
        if (screen) {
            screen->m_awaitsReply = false;
            screen->setUiNumbers();
        }
    };
    // Set first: a request that cannot be sent calls back at once.
    m_awaitsReply = true;
    if (!Ht2pHp::getInstance()->doConsumeDiamond(0, deal.price, false, onReply, true))
        m_awaitsReply = false;
}

} // namespace ZQ_Game
