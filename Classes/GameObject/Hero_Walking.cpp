/*
 * Moves the hero a step a frame and keeps it in view. A step past the free region also scrolls the
 * field the other way. If the hero is found off the screen, getFocusSpeed stores a scrolling
 * speed, and walk does nothing but followFocus until that has brought the hero back and cleared
 * the speed.
 */
#include "Classes/Core/Utils/MsgHelper.h"
#include "Classes/GameObject/Hero.h"
#include "Classes/Model/GameData.h"
#include "Classes/Model/PlatformModel.h"
#include "engine/scene/Sprite.h"

namespace ZQ_Game {
namespace {

/// Where on the screen a hero ends up that was beyond its right edge.
constexpr float RIGHT_FOCUS_X = 800;
constexpr float FOCUS_FRAMES = 10;

bool isOnScreen(Vec2 scenePosition)
{
    return gameData().isVisiblePosition(scenePosition, 0);
}

} // namespace

void Hero::setPosition(float x, float y)
{
    Node::setPosition(x, y);
    if (gameData().getCurGameType() != GAME_TYPE_NONE && battle().getHeroHalo())
        battle().getHeroHalo()->setPosition(x, y);
}

void Hero::walk()
{
    if (!getParent())
        return;
    if (m_focusSpeed) {
        followFocus(*m_focusSpeed);
        return;
    }
    const bool right = m_state == HERO_STATE_WALK_RIGHT;
    if (!right && m_state != HERO_STATE_WALK_LEFT)
        return;
    // Whichever is further left stops the hero: the building or the monsters' exit.
    const float barrier = std::min(battle().getBuildingLeftX(), battle().getMonsterExitPos().x);
    if (right && static_cast<float>(getMaxX()) > barrier)
        return;
    const Vec2 onScreen = getViewPosition();
    if (!isOnScreen(onScreen)) {
        // Only the stored speed matters here; the scrolling begins with the next call.
        getFocusSpeed(onScreen);
        return;
    }
    if (!right && getLeftEdge() < 0)
        return;

    const float step = right ? getMoveSpeed().x : -getMoveSpeed().x;
    setSpineFlipX(!right);
    setPosition(getPositionX() + step, getPositionY());
    const auto freeRegion = static_cast<float>(m_freeRegion);
    // The screen position was taken before the step. A step of 4 to the right scrolls the field by
    // -4, which holds the hero still on the screen.
    if (right ? onScreen.x > freeRegion : onScreen.x < freeRegion)
        postMessage(MSG_SCROLL_FIELD, -static_cast<int>(step));
}

float Hero::getFocusSpeed(Vec2 scenePosition)
{
    // A hero at 1000 gives (800 - 1000) / 10, so the field moves by -20 a frame.
    const float from = scenePosition.x < 0 ? battle().getHeroStartPos().x : RIGHT_FOCUS_X;
    return m_focusSpeed.emplace((from - scenePosition.x) / FOCUS_FRAMES);
}

void Hero::followFocus(float speed)
{
    const Node& field = *getParent();
    if (!isOnScreen(getViewPosition())) {
        // Comparing positions relies on the field having handled the message by the time
        // postMessage returns.
        const float before = field.getPositionX();
        postMessage(MSG_SCROLL_FIELD, static_cast<int>(speed));
        // A field at its limit will never bring the hero into view. One that scrolls by itself is only busy.
        if (field.getPositionX() != before || battle().getIsBuildingDie())
            return;
    }
    // A positive speed belongs to a hero that was beyond the left edge. The target is a point on
    // the screen, so it is converted to the field's space before use.
    const Vec2 target = speed > 0 ? battle().getHeroStartPos() : Vec2(RIGHT_FOCUS_X, getPositionY());
    setPosition(field.convertToNodeSpace(target));
    m_focusSpeed.reset();
}

} // namespace ZQ_Game
