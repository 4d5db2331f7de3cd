/*
 * Runs the summoning screen, where the player makes a single draw or a set of ten. callHero()
 * turns a tap into an order and sends it down the paid or the free route; both lead to deliver(),
 * which hands the order to the open screen or, if there is none, summons without showing the
 * result. A guided draw sets m_continuesStory, and the destructor then carries the story on.
 */
#include "Classes/View/UI/UI_Summon.h"

#include "Classes/Core/BaseClass/Ctl/BaseControl.h"
#include "Classes/Core/Utils/HttpHelper/Ht2pHp.h"
#include "Classes/Model/GameData.h"
#include "Classes/View/Common/Controls.h"
#include "platform/services/Analytics.h"

namespace ZQ_Game {
namespace {

constexpr int GUIDE_SUMMON_ONCE = 15;
constexpr float GUIDE_DELAY = 0.5f;

// Looks the screen up afresh, as payments and replies can arrive after it has closed. Null if it
// is not open.
UI_Summon* findOpenScreen()
{
    const BaseControl* control = BaseControl::running();
    return control ? control->getChildByTag<UI_Summon>(TAG_UI_SUMMON) : nullptr;
}

std::optional<int> priceOf(bool once)
{
    return Ht2pHp::getInstance()->getChargePrice(SummonOrder{.once = once}.getChargeId());
}

} // namespace

UI_Summon::~UI_Summon()
{
    if (m_continuesStory)
        gameData().triggerGotoStory(GUIDE_MASK_11);
}

void UI_Summon::onInitFinish()
{
    addGeneralBackGround();
    setIsHandleMsg(true);
    initData();
    setUiInfo();
    bindTouchEventListener("C_Button_Once", [this] { onSingleDrawTapped(); });
    bindTouchEventListener("C_Button_Tentimes", [this] { callHero(false); });
    bindTouchEventListener("C_Button_Get", [this] {
        if (!m_revealing)
            closeResult();
    });
    playActionByName("Idle");
}

bool UI_Summon::handleMsg(MsgData* msg)
{
    const int param = msg->getParam();
    switch (msg->getType()) {
    case MSG_PAY_SUCCESS:
        // A payment that comes with a receipt has been delivered already.
        if (!msg->getObj() && (param == CHARGE_SUMMON_ONCE || param == CHARGE_SUMMON_TEN))
            callEnd({.once = param == CHARGE_SUMMON_ONCE});
        return true;
    case MSG_START_GUIDE:
        if (param == GUIDE_SUMMON_ONCE)
            startGuide(param, GUIDE_DELAY);
        return true;
    case MSG_NONE: return true;
    default: return false;
    }
}

void UI_Summon::setUiInfo()
{
    const bool variantA = gameData().getShowAorB() == VARIANT_A;
    for (const bool once : {true, false}) {
        Widget* button = findWidget(once ? "C_Button_Once" : "C_Button_Tentimes");
        // Only the single draw can be free. Its button then hides the pictures of both variants.
        const bool free = once && gameData().getCanFreeDraw();
        setWidgetVisible(button, "C_Image_A", variantA && !free);
        setWidgetVisible(button, "C_Image_B", !variantA && !free);
        if (const std::optional<int> price = priceOf(once))
            setTextAtlas(button, "C_AtlasLabel_RMB", free ? 0 : *price);
        if (once) {
            // A free draw reads as one, not as a purchase for nothing.
            setWidgetVisible(button, "Image_Price", !free);
            setWidgetVisible(button, "C_Image_FreeDraw", free);
        }
    }
    showServiceLine(*this);
    setFreeTip();
}

void UI_Summon::setFreeTip()
{
    setImage("Image_Time/C_Image_Free",
             gameData().getCanFreeDraw() ? "Summon_Txt_Free_1.png" : "Summon_Txt_Free_0.png");
}

void UI_Summon::onSingleDrawTapped()
{
    // Goes first, as it reads the running guide into the order. The guide number is reset in
    // callEnd(), not here.
    callHero(true);
    if (getRunningGuide() == 0)
        return;
    gameData().setGuidedByMask(GUIDE_MASK_10);
    removeButtonGuide();
    // The step is on record now, so the story must go on even if the draw never comes.
    m_continuesStory = true;
}

void UI_Summon::callHero(bool once)
{
    // Both prices have to be known, whichever draw was tapped and even if it is free.
    if (!priceOf(true) || !priceOf(false))
        return;
    m_calledOnce = once;
    // The ten draws do not use the free draw, but a price of 0 sends either kind down the free
    // route.
    const SummonOrder order{.once = once,
                            .free = (once && gameData().getCanFreeDraw()) || priceOf(once) == 0,
                            .guided = getRunningGuide() != 0};
    platform::TDCCTalkingDataGA::onEvent("召唤次数", {{"Number", std::to_string(order.getDraws())}});

    if (!order.free) {
        Ht2pHp::getInstance()->doPay(GAME_CHARGE_SP, order.getChargeId(), [order] { deliver(order); });
        return;
    }
    const auto onReply = [order](eHttpErrorCode error) {
        if (error == HTTP_ERROR_NONE)
            deliver(order);
        else if (UI_Summon* screen = findOpenScreen())
            screen->setUiInfo();
    };
    Ht2pHp::getInstance()->doConsumeDiamond(0, 0, once, onReply, true);
}

void UI_Summon::deliver(const SummonOrder& order)
{
    if (UI_Summon* screen = findOpenScreen())
        screen->callEnd(order);
    else
        Summoner().summon(order);
}

// The order is taken by value because a guide that is still running marks it as guided here.
void UI_Summon::callEnd(SummonOrder order)
{
    if (order.once)
        setUiInfo();
    // Set again from the order, as another tap may have changed it while this one was on its way.
    m_calledOnce = order.once;
    if (getRunningGuide() != 0) {
        order.guided = true;
        // Reset so that the next draw does not count as guided.
        setRunningGuide(0);
        m_continuesStory = true;
    }
    showResult(m_summoner->summon(order), order.once);
}

} // namespace ZQ_Game
