#include "Classes/Core/BaseClass/View/GuideOverlay.h"

#include "Classes/Core/BaseClass/View/BaseWidgetLayer.h"
#include "Classes/Core/Utils/AnimSprite.h"
#include "Classes/Core/Utils/MsgHelper.h"
#include "Classes/Model/GameData.h"

namespace ZQ_Game {
namespace {

constexpr Color DIMMING{0, 0, 0, 150};
constexpr int FINGER_Z = 100;
/// How far the hand reaches to the right of its fingertip, in points of the unscaled picture.
constexpr float FINGER_REACH = 72;

// Rows of the guidance table that are shown in a way of their own.
constexpr int GUIDE_FIRST_STAGE = 2;
constexpr int GUIDE_SECOND_STAGE = 10;

} // namespace

GuideOverlay::GuideOverlay(BaseWidgetLayer* owner, ui::Widget& target, int guideId, bool compulsory)
    : m_owner(owner), m_target(target.clone())
{
    showTarget(target, guideId);

    // Without its story, the finger on the soldier's card is only a reminder in a running battle.
    if (guideId != GUIDE_CALL_SOLDIER || gameData().getIntoStory()) {
        setFill(DIMMING);
        setTouchEnabled(true);
    }
    if (!compulsory) {
        setSwallowTouches(false);
        setTouchHandler([this](ui::Widget*, ui::TouchPhase phase) {
            if (phase == ui::TouchPhase::Ended)
                skip();
        });
    }
}

BaseWidgetLayer* GuideOverlay::getOwner() const
{
    return m_owner;
}

void GuideOverlay::showTarget(const ui::Widget& original, int guideId)
{
    const Affine ancestors = original.getParent() ? original.getParent()->getWorldTransform() : Affine();
    m_target->setPosition(original.getWorldPosition());
    m_target->setScale(original.getScaleX() * ancestors.xAxis.length(),
                       original.getScaleY() * ancestors.yAxis.length());
    addChild(m_target);

    AnimSprite* finger = AnimSprite::create(nullptr, ANIM_TYPE_GUIDANCE, 0);
    const bool onStage = guideId == GUIDE_FIRST_STAGE || guideId == GUIDE_SECOND_STAGE;
    finger->setPosition(onStage ? m_target->getAnchorPointInPoints() : m_target->getContentSize().center());
    m_target->addChild(finger, FINGER_Z);
    // On a button at the right edge the hand would lie beyond the screen: there it comes from the left.
    const float rightEdge = gameData().getScreenOrigin().x + gameData().getScreenSize().width;
    if (finger->getWorldPosition().x + FINGER_REACH * m_target->getScaleX() > rightEdge)
        finger->setScaleX(-finger->getScaleX());
    finger->playAction();
}

void GuideOverlay::skip()
{
    if (m_owner)
        m_owner->closeStory();
    postMessage(MSG_END_GUIDE);
}

} // namespace ZQ_Game
