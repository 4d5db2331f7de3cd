/*
 * Builds the sign-in calendar and lets today's reward be taken for free or exchanged for a paid
 * one. Both ways pass through countToday, which clears the can-sign flag, so a day is counted once
 * even if a free touch and a payment overlap. The free way runs in touchToCheck; the paid way ends
 * in signInPaid, reached from the payment's callback or from MSG_PAY_SUCCESS. The count and the
 * flag live in GameData; the cells are drawn from them when the screen opens, and after that only
 * today's cell changes.
 */
#include "Classes/View/UI/UI_Checkins.h"

#include "Classes/Core/Utils/HttpHelper/Ht2pHp.h"
#include "Classes/Core/Utils/MsgHelper.h"
#include "Classes/Core/Utils/XMLReader.h"
#include "Classes/Model/GameData.h"
#include "Classes/Model/PlayerRequests.h"
#include "Classes/View/Common/Items.h"

namespace ZQ_Game {
namespace {

constexpr int DAYS = 30;
constexpr int COLUMNS = 5;
constexpr float CELL_GAP = 5;
constexpr int FAINT_PRICE = 120;

/// False when the day has been counted already, as when the free reward was taken during a payment.
bool countToday()
{
    GameData& player = gameData();
    if (!player.getCanSign())
        return false;
    // With 4 days signed the count becomes 5, which is also the row number of today's reward.
    player.setCheckDaysFroNow(player.getCurCheckDays() + 1);
    player.setCanSign(false);
    Ht2pHp::getInstance()->doCheckIn();
    return true;
}

/// The server counts the day as soon as it hears of it and will not count it again, so a day counted here
/// must not wait for the record's deferred write: a crash in between would lose the day and its reward.
void keepToday()
{
    gameData().realFlushData();
    postMessage(MSG_SIGNED_IN);
}

/// The reward is the charge point's items, which the payment itself gives.
void signInPaid()
{
    // Uses no widget and no screen, so the payment may complete after the calendar has been
    // closed.
    if (countToday())
        keepToday();
}

void refuse()
{
    showTip(TIP_ALREADY_SIGNED);
}

} // namespace

void UI_Checkins::onInitFinish()
{
    addGeneralBackGround();
    setIsHandleMsg(true);
    // A full calendar stays on show until another day can be signed, and only then starts again.
    // This must come before initUiInfo: with the count still at 30, today would be day 31 and no
    // cell would match it.
    if (gameData().getCanSign() && gameData().getCurCheckDays() >= DAYS)
        gameData().setCheckDaysFroNow(0);
    initSignPanel();
    initUiInfo();
}

void UI_Checkins::initSignPanel()
{
    const bool variantA = gameData().getShowAorB() == VARIANT_A;
    m_signPanel = findWidget(variantA ? "C_Panel_A" : "C_Panel_B");
    setWidgetVisible(m_signPanel, gameData().getCanSign());
    setWidgetVisible(variantA ? "C_Panel_B" : "C_Panel_A", false);
    // Only variant A gets a listener for a free button. In variant B the free reward is taken by
    // touching today's cell.
    if (variantA)
        bindTouchEventListener(m_signPanel, "C_Button_Once", [this] { touchToCheck(); });

    // Without a known price the pay button gets no listener.
    if (const std::optional<int> price = Ht2pHp::getInstance()->getChargePrice(CHARGE_SIGN_IN)) {
        for (const char* part : {"C_Image_RMB", "C_AtlasLabel_RMB"})
            setWidgetOpacity({m_signPanel, part}, variantA ? 255 : FAINT_PRICE);
        setTextAtlas(m_signPanel, "C_AtlasLabel_RMB", *price);
        bindTouchEventListener(m_signPanel, "C_Button_Checkins", [this] { payToCheck(); });
    }
    if (gameData().getShowBuyBtnTag())
        setImage(m_signPanel, "C_Image_Buy", "Com_Txt_Buy.png");
}

void UI_Checkins::initUiInfo()
{
    Widget* calendar = findWidget("C_ScrollView_View");
    Widget* pattern = findWidget(calendar, "C_Button_Item");
    if (!pattern)
        return;
    // The pattern serves only to be cloned. It is hidden itself, so each clone has to be made
    // visible again.
    pattern->setVisible(false);
    const Size size = pattern->getContentSize();
    for (int index = 0; index < DAYS; ++index) {
        // Index 7, which is day 8, gives column 2 and row 1: two steps to the right and one down,
        // the row being negated because y grows upwards.
        const int column = index % COLUMNS;
        const int row = index / COLUMNS;
        Widget* cell = pattern->clone();
        cell->setPosition(pattern->getPosition() +
                          Vec2(column * (size.width + CELL_GAP), -row * (size.height + CELL_GAP)));
        cell->setVisible(true);
        calendar->addChild(cell);
        showDay(cell, index + 1);
    }
}

void UI_Checkins::showDay(Widget* cell, int day)
{
    setTextAtlas(cell, "C_AtlasLabel_Day", day);
    const auto* reward = XMLReader::row<XmlInfo_Daily>(day);
    if (!reward || !showItem(*this, cell, reward->getItemID(), reward->getCount()))
        return;

    const bool taken = day <= gameData().getCurCheckDays();
    // After 4 signed days, day 5 is today's as long as the flag is set. Once it is signed the
    // count is 5, and day 5 falls under the taken ones.
    const bool today = day == gameData().getCurCheckDays() + 1 && gameData().getCanSign();
    setWidgetVisible(cell, "C_Image_Gray", taken);
    setWidgetVisible(cell, "Image_Check", taken);
    setWidgetVisible(cell, "C_Image_Now", today);
    if (today) {
        m_today = cell;
        bindTouchEventListener(cell, [this] { touchToCheck(); });
    } else if (taken) {
        cell->setTouchEnabled(false);
    } else {
        bindTouchEventListener(cell, refuse);
    }
}

void UI_Checkins::touchToCheck()
{
    if (!countToday()) {
        refuse();
        return;
    }
    if (const auto* reward = XMLReader::row<XmlInfo_Daily>(gameData().getCurCheckDays())) {
        // Reaching the threshold is enough: at VIP level 3 with a threshold of 3, a count of 10
        // becomes 20.
        const bool doubled = gameData().getPlayerVipLv() >= reward->getVipDoubleLV();
        requests::addItem(reward->getItemID(), reward->getCount() * (doubled ? 2 : 1));
    }
    setWidgetVisible(m_signPanel, false);
    showTodayTaken();
    // Comes after the reward is added, so that the flush cannot happen with the day counted and
    // the reward still to be given.
    keepToday();
}

void UI_Checkins::payToCheck() const
{
    if (gameData().getCanSign())
        Ht2pHp::getInstance()->doPay(GAME_CHARGE_SP, CHARGE_SIGN_IN, signInPaid);
}

void UI_Checkins::showTodayTaken()
{
    if (!m_today)
        return;
    // Replaces the listener that takes the reward, so a further touch only shows the tip.
    bindTouchEventListener(m_today, refuse);
    setWidgetVisible(m_today, "C_Image_Gray", true);
    setWidgetVisible(m_today, "Image_Check", true);
    setWidgetVisible(m_today, "C_Image_Now", false);
}

bool UI_Checkins::handleMsg(MsgData* msg)
{
    switch (msg->getType()) {
    case MSG_PAY_SUCCESS:
        if (msg->getParam() == CHARGE_SIGN_IN) {
            // With an object, the payment's own callback has counted the day already; without one,
            // it is counted here.
            if (!msg->getObj())
                signInPaid();
            setWidgetVisible(m_signPanel, false);
            showTodayTaken();
        }
        return true;
    case MSG_SIGN_LOCK: showTodayTaken(); return true;
    default: return false;
    }
}

void UI_Checkins::handleKeyBack()
{
    BaseWidgetLayer::handleKeyBack();
    // The next story waits for this, as it does for the close button.
    if (getExtInitParam() == CHECKINS_AFTER_BATTLE)
        postMessage(MSG_MAIN_READY);
}

} // namespace ZQ_Game
