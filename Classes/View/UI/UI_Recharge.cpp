/*
 * Sells the charge points that Ht2pHp currently holds and shows how far the player is towards the
 * next VIP level. A tap on a panel starts doPay, and the outcome returns as MSG_PAY_SUCCESS, which
 * handleMsg turns into a panel index and a price for doRecharge. That sets the stored total and
 * schedules update, which raises m_shownMoney to m_targetMoney and redraws the bar on the way. The
 * privilege pages take turns with the offers on the screen.
 */
#include "Classes/View/UI/UI_Recharge.h"

#include "Classes/Core/Utils/HttpHelper/Ht2pHp.h"
#include "Classes/Core/Utils/XMLReader.h"
#include "Classes/Model/GameData.h"
#include "Classes/View/Common/Controls.h"
#include "Classes/View/Common/Items.h"
#include "engine/ui/ScrollView.h"
#include "protocol/Messages.h"

#include <algorithm>

namespace ZQ_Game {
namespace {

constexpr int PANEL_COUNT = 6;
constexpr float GAP_AFTER_COST = 4;
constexpr float GAP_AFTER_BONUS = 10;

constexpr std::string_view OFFERS = "ScrollView_1";
constexpr std::string_view PRIVILEGES = "C_Panel_TQ";

} // namespace

void UI_Recharge::onInitFinish()
{
    addGeneralBackGround();
    setIsHandleMsg(true);
    log::check(findWidget<ui::ScrollView>(OFFERS) != nullptr);
    setVipInfo(false);
    initRecharge();
    bindTouchEventListener("C_Button_TQ", [this] { togglePrivileges(); });
    bindTouchEventListener({PRIVILEGES, "C_Button_Left"}, [this] { setPrivilegeInfo(m_privilegePage - 1); });
    bindTouchEventListener({PRIVILEGES, "C_Button_Right"}, [this] { setPrivilegeInfo(m_privilegePage + 1); });
    showServiceLine(*this);
}

Widget* UI_Recharge::offerPanel(int index) const
{
    // Widget names count from 1, so index 0 is C_Panel_1.
    return findWidget({OFFERS, fmt::format("C_Panel_{}", index + 1)});
}

void UI_Recharge::initRecharge()
{
    const std::vector<proto::ChargePoint>& offers = Ht2pHp::getInstance()->getCurChargePoint();
    for (int index = 0; index < PANEL_COUNT; ++index) {
        // The index is tested first, so a list shorter than the panels hides the rest. An offer
        // without items is hidden too, because showOffer reads items(0).
        const bool offered =
            index < std::ssize(offers) && offers[index].has_id() && offers[index].items_size() > 0;
        setWidgetVisible(offerPanel(index), offered);
        if (offered)
            showOffer(index, offers[index]);
    }
}

void UI_Recharge::showOffer(int index, const proto::ChargePoint& offer)
{
    Widget* panel = offerPanel(index);
    const proto::Item& item = offer.items(0);
    // The handler keeps its own copy of the id, so it does not depend on the offer after this
    // call.
    bindTouchEventListener(panel, [id = offer.id()] { Ht2pHp::getInstance()->doPay(GAME_CHARGE_THIRD, id); });
    setText(panel, "C_Label_Name", offer.desc());
    showItem(*this, panel, item.id());
    setTextAtlas(panel, "C_AtlasLabel_Prize", offer.price());
    // The first panel has a layout of its own: its Num2 is the amount bought, while on the other
    // panels Num2 is the gift and Num1 the amount.
    if (index == 0) {
        setTextAtlas(panel, "C_AtlasLabel_Num2", item.num());
        return;
    }
    setTextAtlas(panel, "C_AtlasLabel_Num1", item.num());
    setWidgetVisible(panel, "C_Panel_First", offer.first());
    setTextAtlas(panel, "C_AtlasLabel_Num2", item.gift_num());
}

bool UI_Recharge::handleMsg(MsgData* msg)
{
    if (msg->getType() != MSG_PAY_SUCCESS)
        return false;
    // The message's parameter is the id of the paid offer. An id that is not in the list changes
    // nothing, yet the message is still handled.
    const std::vector<proto::ChargePoint>& offers = Ht2pHp::getInstance()->getCurChargePoint();
    const auto paid = std::find_if(offers.begin(), offers.end(), [msg](const proto::ChargePoint& offer) {
        return offer.id() == msg->getParam();
    });
    if (paid != offers.end())
        doRecharge(static_cast<int>(paid - offers.begin()), paid->price());
    return true;
}

void UI_Recharge::doRecharge(int index, int price)
{
    // The stored total is taken to include this payment already, so the bar starts one price below
    // it: a total of 100 and a price of 30 fill from 70 to 100. If the total is still smaller than
    // the price, the price becomes the total, which keeps the start from going below 0.
    m_targetMoney = std::max(gameData().getTotalMoney(), price);
    gameData().setTotalMoney(m_targetMoney);
    m_shownMoney = static_cast<float>(m_targetMoney - price);
    // With the price as the speed, the bar takes about one second to fill, whatever was paid.
    m_fillSpeed = price;
    if (price > 0) {
        scheduleUpdate();
        initRecharge();
    }
    // This must follow initRecharge, which sets the same mark again from the offer's own flag.
    // Panel 0 is left out, as showOffer never sets the mark there.
    if (index > 0 && index < PANEL_COUNT)
        setWidgetVisible(offerPanel(index), "C_Panel_First", false);
}

void UI_Recharge::update(float dt)
{
    m_shownMoney += static_cast<float>(m_fillSpeed) * dt;
    // The last step usually overshoots, so the sum is set to the target exactly before the final
    // redraw.
    if (m_shownMoney >= static_cast<float>(m_targetMoney)) {
        m_shownMoney = static_cast<float>(m_targetMoney);
        unscheduleUpdate();
    }
    setVipInfo(true);
}

void UI_Recharge::setVipInfo(bool animated)
{
    if (!animated)
        m_shownMoney = static_cast<float>(gameData().getTotalMoney());
    const int money = static_cast<int>(m_shownMoney);
    int threshold = 0;
    // To the rules, 0 would mean the paid total, which a bar that fills from nothing has yet to reach.
    const int level = gameData().getPlayerVipLv(&threshold, animated ? std::max(money, 1) : money);
    setTextAtlas("C_AtlasLabel_Viplevel", level);
    // With 30 of 120 the bar stands at 25. Money at or above the threshold gives 100 without
    // dividing, which also covers a threshold of 0.
    setSliderPercent("C_Slider_VipEXP",
                     money < threshold ? static_cast<int>(m_shownMoney * 100 / static_cast<float>(threshold))
                                       : 100);
    setTextAtlasCustom("C_Slider_VipEXP", {DIGITAL_LABEL_NUM2}, money, threshold, TEXT_LAYOUT_CENTERED);
}

void UI_Recharge::togglePrivileges()
{
    const Widget* pages = findWidget(PRIVILEGES);
    // Pages and offers are never both made visible here, and the pages reopen at level 0 each
    // time.
    const bool show = pages && !pages->isVisible();
    const std::string_view picture = show ? "Recharge_Btn_Privilege_02.png" : "Recharge_Btn_Privilege.png";
    setButtonImage("C_Button_TQ", picture, picture);
    setWidgetVisible(PRIVILEGES, show);
    setWidgetVisible(OFFERS, !show);
    if (show)
        setPrivilegeInfo(0);
}

void UI_Recharge::setPrivilegeInfo(int level)
{
    // A level without a row returns before m_privilegePage changes, so a step past either end
    // keeps the current page.
    const auto* vip = XMLReader::row<XmlInfo_Vip>(level);
    if (!vip)
        return;
    m_privilegePage = level;
    Widget* page = findWidget(PRIVILEGES);
    setWidgetVisible(page, "C_Button_Left", level > 0);
    setWidgetVisible(page, "C_Button_Right", level + 1 < std::ssize(XMLReader::rows<XmlInfo_Vip>()));
    // Level 0 would put -1 on the left button, which is hidden there anyway.
    setTextAtlas(page, "C_Button_Left/C_AtlasLabel_VIP", std::max(level - 1, 0));
    setTextAtlas(page, "C_Button_Right/C_AtlasLabel_VIP", level + 1);
    setTextAtlas(page, "C_AtlasLabel_Page", level);
    setTextAtlas(page, "C_AtlasLabel_1", vip->getCost());
    setTextAtlas(page, "C_AtlasLabel_2", vip->getBattleGold());
    setTextAtlas(page, "C_AtlasLabel_3", vip->getFoodTime());
    setTextAtlas(page, "C_AtlasLabel_4", vip->getRewardTime());
    setTextAtlas(page, "C_AtlasLabel_5", vip->getGoldTime());
    // The numbers have to be set first, since the pictures are placed by the right edges of the
    // labels.
    placeAfter({page, "Image_24"}, {page, "C_AtlasLabel_1"}, GAP_AFTER_COST);
    placeAfter({page, "Image_30"}, {page, "C_AtlasLabel_2"}, GAP_AFTER_BONUS);
}

void UI_Recharge::placeAfter(Where follower, Where leader, float gap)
{
    Widget* moved = findOptionalWidget(follower);
    const Widget* before = findOptionalWidget(leader);
    // Only x changes: a leader that ends at 100 with a gap of 4 puts the follower at 104.
    if (moved && before)
        moved->setPosition({before->getBoundingBox().maxX() + gap, moved->getPosition().y});
}

} // namespace ZQ_Game
