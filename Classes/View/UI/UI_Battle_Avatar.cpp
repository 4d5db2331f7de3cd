/*
 * Places an animated figure on the chapter map and walks it from button to button as stages are
 * passed. addAvatar creates it hidden. setAnimMove then compares the first stage not yet passed
 * with the stage the figure last walked to, and either lets it wait there or starts a walk. The
 * stage buttons must exist before it can be shown, since every position comes from them.
 */
#include "Classes/Core/Utils/ResHelper.h"
#include "Classes/Model/GameData.h"
#include "Classes/View/UI/UI_Battle.h"
#include "engine/action/Actions.h"
#include "engine/anim/Skeleton.h"

#include <algorithm>

namespace ZQ_Game {
namespace {

constexpr int AVATAR_Z = 100;
constexpr int LAST_BUTTON = STAGES_PER_CHAPTER - 1;
/// From a button's position to the avatar's feet.
constexpr Vec2 FOOTING{0, -10};

// In seconds.
constexpr float PAUSE_BEFORE_WALK = 1;
constexpr float WALK_TIME = 2.5f;
constexpr float WALK_OFF_TIME = 1.5f;

} // namespace

void UI_Battle::addAvatar()
{
    Widget* map = findWidget("C_Image_Background");
    // Stays null if the map or the animation is missing, and setAnimMove then does nothing.
    m_avatar = map ? ResHelper::getInstance()->createSpineAnim(ANIM_TYPE_EFFECT, EFFECT_GUIDANCE) : nullptr;
    if (!m_avatar)
        return;
    m_avatar->setName("Avatar");
    m_avatar->setScaleX(-1);
    m_avatar->setVisible(false);
    map->addChild(m_avatar, AVATAR_Z);
}

void UI_Battle::setAnimMove()
{
    if (!m_avatar)
        return;
    const int nextStage = gameData().getNotPassLevelId();
    const int walkedTo = gameData().getBattleAnimId();
    const int lastStage = (m_chapter + 1) * STAGES_PER_CHAPTER;
    const bool justLeft = walkedTo == lastStage && lastStage < nextStage;
    m_avatar->stopAllActions();
    // Without buttons, standingPlace would have no position to give, so the figure stays hidden.
    m_avatar->setVisible((chapterOf(nextStage) == m_chapter || justLeft) && !m_stageButtons.empty());
    if (!m_avatar->isVisible())
        return;

    m_avatar->setAnimation("Wait", true);
    // Turns a stage number into a button index from 0. The last stage of a chapter has remainder 0
    // and so gives -1, which is why both uses below replace a negative index.
    const int button = walkedTo % STAGES_PER_CHAPTER - 1;
    if (nextStage <= walkedTo) {
        const int waitingAt = button < 0 ? LAST_BUTTON : button;
        // Looks from the previous button towards this one, so the figure keeps the direction in
        // which it arrived.
        setAnimFace(m_avatar, waitingAt - 1);
        m_avatar->setPosition(standingPlace(waitingAt));
        return;
    }

    Action* walk = nullptr;
    if (walkedTo == STAGES_PER_CHAPTER) {
        m_avatar->setPosition(standingPlace(LAST_BUTTON));
        const float beyond =
            std::max(gameData().getScreenSize().width, m_avatar->getParent()->getContentSize().width);
        walk = act::moveTo(WALK_OFF_TIME, {beyond + m_avatar->getContentSize().width,
                                           (m_avatar->getPosition() - FOOTING).y});
    } else {
        walk = walkOnFrom(std::max(button, 0));
    }
    // The lambda keeps only the pointer, so the name must outlive the action, as a string literal
    // does.
    const auto play = [this](const char* name) {
        return act::call([this, name] { m_avatar->setAnimation(name, true); });
    };
    m_avatar->runAction(act::sequence(act::delay(PAUSE_BEFORE_WALK), play("Move"), walk, play("Wait")));
    // Stored when the walk begins, not when it ends. A later call stops a walk still under way and
    // goes on from its destination.
    gameData().setBattleAnimId(walkedTo + STAR_STAGE_INTERVAL);
}

/// Puts the avatar on that button, and gives its way to the next star stage.
Action* UI_Battle::walkOnFrom(int index)
{
    m_avatar->setPosition(standingPlace(index));
    setAnimFace(m_avatar, index);

    // Button 0 is stage 1, one step nearer to the first star stage. If the interval were 3, the
    // walk from button 0 would take 2 legs to button 2, and the next one 3 legs to button 5.
    const int legs = index == 0 ? STAR_STAGE_INTERVAL - 1 : STAR_STAGE_INTERVAL;
    std::vector<Action*> steps;
    for (int from = index; from < index + legs; ++from) {
        steps.push_back(act::call([this, from] { setAnimFace(m_avatar, from); }));
        // The legs share WALK_TIME, so 2 legs take 1.25 seconds each, and a longer way is walked
        // faster.
        steps.push_back(act::moveTo(WALK_TIME / static_cast<float>(legs), standingPlace(from + 1)));
    }
    return act::sequence(steps);
}

void UI_Battle::setAnimFace(Node* avatar, int index) const
{
    // Unmirrored, it faces left.
    avatar->setScaleX(standingPlace(index).x > standingPlace(index + 1).x ? 1 : -1);
}

Vec2 UI_Battle::standingPlace(int index) const
{
    // A restored save may have the avatar anywhere, not only on a star stage.
    const int last = static_cast<int>(m_stageButtons.size()) - 1;
    return m_stageButtons[std::clamp(index, 0, last)]->getPosition() + FOOTING;
}

} // namespace ZQ_Game
