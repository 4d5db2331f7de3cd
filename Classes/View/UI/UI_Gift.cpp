/*
 * Decides whether a gift offer appears, shows its price and ends it by payment, refusal or the
 * back key. init() returns false when nothing is to be shown, and then lets a waiting story and
 * battle go on itself. A shown offer does the same through handlePay(), decline() or
 * handleKeyBack(), so a new way out has to do it too.
 */
#include "Classes/View/UI/UI_Gift.h"

#include "Classes/Core/Utils/HttpHelper/Ht2pHp.h"
#include "Classes/Core/Utils/KDJniHelper/JniMsg.h"
#include "Classes/Core/Utils/KDJniHelper/KDJH.h"
#include "Classes/Model/GameData.h"
#include "Classes/Model/PlatformModel.h"
#include "Classes/View/Common/Controls.h"
#include "Classes/View/Common/Items.h"
#include "protocol/Messages.h"

namespace ZQ_Game {
namespace {

constexpr Color CLOSE_TINT_B{240, 140, 30};

void continueStory()
{
    if (!gameData().getToNextStory())
        return;
    // Cleared before the trigger, so that a second call does not start the story again.
    gameData().setToNextStory(false);
    gameData().triggerGotoStory(GUIDE_MASK_06);
}

} // namespace

bool UI_Gift::init(LayerDelegate* delegate, std::string_view name, int chargeId)
{
    setDelegate(delegate);
    m_chargeId = chargeId;
    const std::optional<int> price = Ht2pHp::getInstance()->getChargePrice(chargeId);
    if (!price) {
        // The requested list can serve a later offer; this one still ends unshown.
        Ht2pHp::getInstance()->doGetChargeList();
    } else if (*price > 0 || chargeId == CHARGE_DAILY_GOLD) {
        m_price = *price;
        // handlePay() continues the story and the battle itself, so this path returns before the
        // calls at the end.
        if (JniMsg::SendMsg_Long(JNI_MSG_GIFT_DIRECT_PAY) == 1) {
            handlePay();
            return false;
        }
        if (!KDJH::getInstance()->getIsCharging() && BaseWidgetLayer::init(delegate, name, NO_PARAM))
            return true;
    }
    continueStory();
    releaseBattle();
    return false;
}

void UI_Gift::onInitFinish()
{
    showServiceLine(*this);
    // Hidden first, then the panel of this pack is shown. For charge id 2007 both calls name the
    // same panel, and the other order would leave it hidden.
    setWidgetVisible("C_Panel_2007", false);
    setWidgetVisible(fmt::format("C_Panel_{}", m_chargeId), true);
    showPrice();
    bindTouchEventListener(
        "C_Button_Close", [this] { decline(); }, SOUND_NONE);
    if (m_chargeId == CHARGE_GIFT_NEWBIE)
        showNewbieItems();
}

void UI_Gift::showPrice()
{
    const bool variantA = gameData().getShowAorB() == VARIANT_A;
    setWidgetVisible("C_Image_A", variantA);
    setWidgetVisible("C_Image_B", !variantA);
    Widget* group = findWidget(variantA ? "C_Image_A" : "C_Image_B");
    bindTouchEventListener(group, "C_Button_Buy", [this] { handlePay(); });
    if (!variantA) {
        bindWdgAction({group, "C_Button_Buy1"}, pulseForever(0.4f, 1.6f, 1.5f));
        setWidgetColor("C_Button_Close", CLOSE_TINT_B);
        setText(group, "C_Label_Num", fmt::format("{}元", m_price));
    }
    setTextAtlas("C_Image_A/C_AtlasLabel_Prize", m_price);
    if (m_chargeId == CHARGE_DAILY_GOLD) {
        // What is charged takes the place of the listed price, which the daily pack never costs.
        setTextAtlas(group, "C_AtlasLabel_Prize2", DAILY_GOLD_FEN);
        setWidgetVisible(group, "C_AtlasLabel_Prize2", true);
        // The variants keep the listed price in different widgets, so each branch hides its own.
        if (variantA) {
            setWidgetVisible(group, "C_Button_Buy/C_Label_Buy", false);
            setWidgetVisible(group, "C_Button_Buy/C_AtlasLabel_Prize", false);
        } else {
            setWidgetVisible(group, "C_Label_Num", false);
        }
    }
}

void UI_Gift::showNewbieItems()
{
    int number = 0;
    for (const proto::Item& item : Ht2pHp::getInstance()->findChargePoint(m_chargeId)->items()) {
        // The number is raised before use, so the slots count from Image_1.
        Widget* slot = findWidget({"C_Panel_2007", fmt::format("Image_{}", ++number)});
        // Widened before the addition, so that two large counts cannot overflow an int.
        setTextAtlas(slot, "C_AtlasLabel_Num", std::int64_t{item.num()} + item.gift_num());
        if (number > 1)
            setImage(slot, "Image_41", itemPicture(item.id()));
    }
}

void UI_Gift::handlePay()
{
    Ht2pHp& client = *Ht2pHp::getInstance();
    client.doPay(client.getGiftPayType(), m_chargeId);
    continueStory();
    // Once the state is EXIT_GIFT_TAKEN, isExitOffer() is false.
    if (isExitOffer())
        gameData().setBuyGiftForExitState(EXIT_GIFT_TAKEN);
    // Resumes without looking for a pause node, which releaseBattle() does on the other ways out.
    if (holdsBattle())
        sendEvent(EVENT_RESUME);
    closeSelf();
}

void UI_Gift::decline()
{
    continueStory();
    if (isExitOffer())
        JniMsg::SendMsg(JNI_MSG_EXIT_DIALOG);
    releaseBattle();
    closeSelf();
}

void UI_Gift::handleKeyBack()
{
    BaseWidgetLayer::handleKeyBack();
    continueStory();
    releaseBattle();
}

bool UI_Gift::isExitOffer() const
{
    return m_chargeId == CHARGE_GIFT_GOLD && gameData().getBuyGiftForExitState() == EXIT_GIFT_SHOWING;
}

bool UI_Gift::holdsBattle() const
{
    // The game type is tested first, so battle() is not asked while no game runs.
    return m_chargeId == CHARGE_GIFT_GOLD && gameData().getCurGameType() != GAME_TYPE_NONE &&
           battle().getPlatformState() == PLATFORM_STATE_PAUSED;
}

void UI_Gift::releaseBattle()
{
    // A delegate that is not a Node gives null here, and then no resume is sent.
    const auto* scene = dynamic_cast<Node*>(getDelegate());
    if (holdsBattle() && scene && !scene->getChildByTag(TAG_GAME_PAUSE))
        sendEvent(EVENT_RESUME);
}

} // namespace ZQ_Game
