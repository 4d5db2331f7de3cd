/*
 * Shows a floating notice and decides when it goes away. setShowTipInfo fills in the picture and
 * the number, lays them out and starts the animation. A fading tip closes through the last step of
 * the plate's action; a staying one closes on MSG_HIDE_TIP or when update has counted its time
 * down.
 */
#include "Classes/View/UI/UI_DynamicTips.h"

#include "engine/action/Actions.h"

namespace ZQ_Game {
namespace {

constexpr float PLATE_MARGIN = 100;
constexpr float FADE_IN = 0.8f;
constexpr float HOLD = 0.7f;
constexpr float FADE_OUT = 0.5f;
constexpr float LONGEST_STAY = 30;

} // namespace

void UI_DynamicTips::onInitFinish()
{
    setIsHandleMsg(true);
    m_plate = findWidget("Image_1");
    m_picture = findWidget("C_Image_Tips");
    m_label = findWidget("C_AtlasLabel_Num");
}

bool UI_DynamicTips::handleMsg(MsgData* msg)
{
    if (msg->getType() != MSG_HIDE_TIP)
        return false;
    // A request to hide some other tip is consumed but leaves this one open.
    if (msg->getParam() == m_tip)
        closeSelf();
    return true;
}

void UI_DynamicTips::update(float dt)
{
    setWaitTime(getWaitTime() - dt);
    if (getWaitTime() < 0)
        closeSelf();
}

void UI_DynamicTips::setShowTipInfo(int tip, int number, Tips_Action_Effect effect)
{
    setTipsImg(tip);
    setTipsNumber(number);
    setTipState(effect);
    // The layout needs the new widths, so it comes after the picture and the number are set.
    if (m_plate && m_picture && m_label) {
        arrange();
        showAction();
    }
}

void UI_DynamicTips::setTipsImg(int tip)
{
    m_tip = tip;
    setImage(m_picture, fmt::format("Tips_{}.png", tip));
}

void UI_DynamicTips::setTipsNumber(int number)
{
    m_number = number;
    setTextAtlas(m_label, number);
    setWidgetVisible(m_label, number != 0);
}

void UI_DynamicTips::arrange()
{
    const float words = m_picture->getContentSize().width;
    // With words 200 wide and digits 40, the plate is 340 wide, the picture moves 20 to the left
    // and the label sits 100 to the right of the plate's middle. For middle-anchored widgets the
    // pair then spans 120 on either side.
    const float digits = m_number != 0 ? m_label->getContentSize().width : 0;
    m_plate->setContentSize({words + digits + PLATE_MARGIN, m_plate->getContentSize().height});
    m_picture->setPositionX(m_plate->getPositionX() - digits / 2);
    m_label->setPositionX(m_plate->getPositionX() + words / 2);
}

void UI_DynamicTips::showAction()
{
    const bool stays = m_effect == TIPS_EFFECT_STAY;
    setWidgetVisible("C_Panel_Touch", stays);
    // A notice that is shown again may have been a staying one, whose countdown would otherwise
    // close a fading tip. For a staying tip the full 30 seconds start anew.
    unscheduleUpdate();
    if (stays) {
        setWaitTime(LONGEST_STAY);
        scheduleUpdate();
    }
    for (Widget* widget : {m_plate, m_picture, m_label})
        setUiAction(*widget, widget == m_plate);
}

void UI_DynamicTips::setUiAction(Widget& widget, bool endsLayer)
{
    std::vector<Action*> steps{act::fadeIn(FADE_IN)};
    if (m_effect == TIPS_EFFECT_FADE) {
        steps.push_back(act::delay(HOLD));
        steps.push_back(act::fadeOut(FADE_OUT));
        // Just the plate closes the layer, after 0.8 + 0.7 + 0.5 = 2 seconds, so three parallel
        // actions lead to one closing.
        if (endsLayer)
            steps.push_back(act::call([this] { closeSelf(); }));
    }
    // Also drops a closing step left from an earlier tip, which would cut the new one short.
    widget.stopAllActions();
    widget.setOpacity(0);
    widget.runAction(act::sequence(steps));
}

} // namespace ZQ_Game
