/*
 * Runs the shop screen: it draws the offers, counts down to the next restock and handles purchases
 * for gold and the paid restock. Opening it first brings the stock up to date from the stored
 * restock time; after that update() adds up the elapsed seconds and restocks when the period is
 * over. A tap stores the slot in m_buyIndex, and MSG_STORE_BOUGHT marks that slot as sold.
 */
#include "Classes/View/UI/UI_Store.h"

#include "Classes/Core/Utils/HttpHelper/Ht2pHp.h"
#include "Classes/Core/Utils/MsgHelper.h"
#include "Classes/Core/Utils/Tools.h"
#include "Classes/Core/Utils/XMLReader.h"
#include "Classes/Model/GameData.h"
#include "Classes/Model/PlayerRequests.h"
#include "Classes/View/Common/Items.h"

#include <fmt/core.h>

#include <algorithm>

namespace ZQ_Game {
namespace {

constexpr int SECONDS_PER_MINUTE = 60;
constexpr int SECONDS_PER_HOUR = 3600;

// At least one second, even without a config, because InitRefreshTime() takes a remainder by this
// value.
int refreshPeriod()
{
    const XmlInfo_GameConfig* config = gameData().getGameConfigInfo();
    return std::max(1, config ? config->getShopCD() : 0);
}

void refreshNow(bool paid)
{
    requests::refreshStore(Tools::getCurrentDate_long(), paid);
}

/// Buys the offers that are unsold now, even if they have been replaced by the time the payment arrives.
Grant buyOut()
{
    // Offers and restock time are copied when the payment starts and compared with the shop when
    // it arrives. No screen is captured, so the grant can run after the shop has closed.
    return [offers = requests::storeSlots(), stocked = requests::storeRefreshTime()] {
        if (requests::storeRefreshTime() == stocked) {
            refreshNow(true);
            return;
        }
        for (const requests::StoreSlot& slot : offers) {
            if (const auto* offer = XMLReader::row<XmlInfo_ItemGroup>(slot.groupId); offer && !slot.sold)
                requests::addItem(offer->getItemID(), offer->getShopCount());
        }
        // Not paid, because the items have been handed out above. The message lets an open shop
        // redraw itself.
        refreshNow(false);
        postMessage(MSG_STORE_REFRESHED);
    };
}

} // namespace

void UI_Store::onInitFinish()
{
    addGeneralBackGround();
    setIsHandleMsg(true);
    scheduleUpdate();
    // May replace the offers, so it runs before they are drawn.
    InitRefreshTime();
    setStoreItems();
    bindRefreshButton();
    bindDialogs();
    setWidgetVisible("C_Label_ClientNum", false);
}

void UI_Store::bindRefreshButton()
{
    const bool variantA = gameData().getShowAorB() == VARIANT_A;
    setWidgetVisible("C_Button_Reload_A", variantA);
    setWidgetVisible("C_Button_Reload_B", !variantA);
    if (const std::optional<int> price = Ht2pHp::getInstance()->getChargePrice(CHARGE_STORE_REFRESH))
        setTextAtlas("C_Button_Reload_A/C_AtlasLabel_RMB", *price);
    // buyOut() is called on the tap, not on binding, so it copies the offers that are there at
    // that moment.
    bindTouchEventListener(variantA ? "C_Button_Reload_A" : "C_Button_Reload_B", [] {
        Ht2pHp::getInstance()->doPay(GAME_CHARGE_SP, CHARGE_STORE_REFRESH, buyOut());
    });
}

void UI_Store::bindDialogs()
{
    bindTouchEventListener("C_Panel_BuyItem/C_Button_Buy", [this] {
        if (m_buyIndex >= 1)
            requests::buyStoreSlot(m_buyIndex);
    });
    // At time 1000 the request carries "1000,1". An answer of integer 0 leads to the recharge
    // screen; a null answer or one of another type fails the cast and changes nothing here.
    bindTouchEventListener("C_Panel_Reload/C_Button_Buy", [this] {
        Ref* answer = nullptr;
        gameData().sendDataRequest(
            REQ_STORE_REFRESH, String::create(fmt::format("{},1", Tools::getCurrentDate_long())), &answer);
        if (const auto* accepted = dynamic_cast<Integer*>(answer); accepted && accepted->getValue() == 0) {
            closeDialog();
            sendEvent(EVENT_OPEN_RECHARGE);
        }
    });
    for (const char* dialog : {"C_Panel_BuyItem", "C_Panel_Reload"})
        bindTouchEventListener({dialog, "C_Button_Close"}, [this] { closeDialog(); });
}

bool UI_Store::handleMsg(MsgData* msg)
{
    switch (msg->getType()) {
    case MSG_STORE_BOUGHT:
        if (m_buyIndex >= 1)
            setSellState(m_buyIndex, true);
        closeDialog();
        return true;
    case MSG_STORE_REFRESHED: onRestocked(); return true;
    case MSG_PAY_SUCCESS:
        // A payment that comes with a receipt has been delivered already.
        if (!msg->getObj() && msg->getParam() == CHARGE_STORE_REFRESH)
            refreshNow(true);
        return true;
    default: return false;
    }
}

// With a period of 3600, stock from 1000 and the time 8300, 7300 seconds have passed: two periods
// and 100 seconds. The count starts at 100 and the new stock is dated 8200, so restocks keep their
// rhythm however long the shop was closed. A stored time of 0 or less brings fresh stock at once.
void UI_Store::InitRefreshTime()
{
    const std::int64_t stocked = requests::storeRefreshTime();
    const std::int64_t now = Tools::getCurrentDate_long();
    m_intoTime = 0;
    if (stocked <= 0) {
        refreshNow(false);
    } else if (stocked < now) {
        const std::int64_t intoPeriod = (now - stocked) % refreshPeriod();
        m_intoTime = static_cast<double>(intoPeriod);
        if (now - stocked >= refreshPeriod())
            requests::refreshStore(now - intoPeriod, false);
    }
}

// onRestocked() sets the count back to 0, without which the next frame would restock again. The
// count is then at most one period, so the time left is not negative: 3725 seconds show as 01, 02
// and 05.
void UI_Store::update(float dt)
{
    m_intoTime += dt;
    if (m_intoTime > refreshPeriod()) {
        refreshNow(false);
        onRestocked();
    }
    const int left = static_cast<int>(refreshPeriod() - m_intoTime);
    setShowTime(left / SECONDS_PER_HOUR, left % SECONDS_PER_HOUR / SECONDS_PER_MINUTE,
                left % SECONDS_PER_MINUTE);
}

void UI_Store::onRestocked()
{
    m_intoTime = 0;
    setStoreItems();
    // An open confirmation is about an offer that has gone.
    closeDialog();
}

void UI_Store::setShowTime(int hours, int minutes, int seconds)
{
    setTextAtlas_Format("C_AtlasLabel_Hour", "%02d", hours);
    setTextAtlas_Format("C_AtlasLabel_Minute", "%02d", minutes);
    setTextAtlas_Format("C_AtlasLabel_Seconds", "%02d", seconds);
}

void UI_Store::setStoreItems()
{
    // Slots count from 1, like the names of the cells, because 0 in m_buyIndex stands for none.
    int slot = 0;
    for (const requests::StoreSlot& offer : requests::storeSlots())
        showSlot(++slot, offer.groupId, offer.sold);
}

void UI_Store::showSlot(int slot, int groupId, bool sold)
{
    Widget* cell = slotWidget(slot);
    const auto* offer = XMLReader::row<XmlInfo_ItemGroup>(groupId);
    const bool stocked =
        offer && showItem(*this, cell, offer->getItemID(), offer->getShopCount(), "C_Image_Item");
    setWidgetVisible(cell, stocked);
    if (!stocked)
        return;
    showItemName(*this, cell, offer->getItemID());
    setTextAtlas(cell, "C_AtlasLabel_Price", offer->getShopGold());
    // The group is captured by value, so the cell is bound again whenever the offers are redrawn.
    bindTouchEventListener(cell, [this, slot, groupId] { onSlotTapped(slot, groupId); });
    setSellState(slot, sold);
}

void UI_Store::setSellState(int slot, bool sold)
{
    Widget* cell = slotWidget(slot);
    setWidgetTouchEnabled(cell, !sold);
    setWidgetVisible(cell, "C_Image_SoudOut", sold);
}

Widget* UI_Store::slotWidget(int slot) const
{
    return findWidget(fmt::format("C_Image_Bg{}", slot));
}

void UI_Store::onSlotTapped(int slot, int groupId)
{
    // Stored before either way of buying, as the dialog's button and MSG_STORE_BOUGHT both use it.
    // Variant B buys without asking.
    m_buyIndex = slot;
    if (gameData().getShowAorB() == VARIANT_B)
        requests::buyStoreSlot(slot);
    else if (const auto* offer = XMLReader::row<XmlInfo_ItemGroup>(groupId))
        setShowBuyItemInfo(offer->getItemID(), groupId);
}

void UI_Store::setShowBuyItemInfo(int itemId, int groupId)
{
    const auto* item = XMLReader::row<XmlInfo_ItemInfo>(itemId);
    const auto* offer = XMLReader::row<XmlInfo_ItemGroup>(groupId);
    if (!item || !offer)
        return;
    Widget* dialog = findWidget("C_Panel_BuyItem");
    showItem(*this, dialog, itemId, offer->getShopCount());
    showItemName(*this, dialog, itemId);
    setText(dialog, "C_Label_Desc", item->getDesc());
    setTextAtlas(dialog, "C_AtlasLabel_Price", offer->getShopGold());
    showDialog(true);
}

// Both dialogs share one backdrop. closeDialog() acts on the backdrop alone, so each opening has
// to choose between the two again.
void UI_Store::showDialog(bool purchase)
{
    showChildDialog("C_Panel_Black", true);
    setWidgetVisible("C_Panel_BuyItem", purchase);
    setWidgetVisible("C_Panel_Reload", !purchase);
    playActionByName("Animation0");
}

void UI_Store::closeDialog()
{
    showChildDialog("C_Panel_Black", false);
}

} // namespace ZQ_Game
