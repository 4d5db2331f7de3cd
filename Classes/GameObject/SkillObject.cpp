/*
 * Moves the body of a cast and decides when its effects go off and when it ends. The row's damage
 * begin time makes the choice: a positive one is counted down in running frames, and 0 means
 * contact for a travelling body or the end of the animation for a standing one. Reaching the end
 * of the way releases too. The level and the way have to be set after resetObjInfo(), which clears
 * both.
 */
#include "Classes/GameObject/SkillObject.h"

#include "Classes/Core/Utils/XMLReader.h"
#include "Classes/GameObject/Hero.h"
#include "Classes/Model/PlatformModel.h"
#include "Classes/Pools/MonsterPool.h"
#include "engine/action/Actions.h"
#include "engine/anim/Skeleton.h"

namespace ZQ_Game {
namespace {

/// It starts to fade this far from the end of its way, at a rate that would take it further than that.
constexpr float FADE_FROM = 100;
constexpr float FADE_DISTANCE = 150;
constexpr float FRAMES_PER_SECOND = 45;

} // namespace

bool SkillObject::init(int skillId)
{
    m_row = XMLReader::row<XmlInfo_SkillInfo>(skillId);
    if (!m_row)
        return false;
    ISpineObject::init(ANIM_TYPE_HERO_SKILL, skillId, ACTION_SKILL_BODY);
    setDelegate(this);
    return true;
}

void SkillObject::resetObjInfo()
{
    ISpineObject::resetObjInfo();
    m_life = {.releaseCountdown = m_row->getDamageBeginTime()};
    setIsCanMove(true);
    setMoveSpeed({m_row->getMoveSpeed(), 0});
    playLooping(ACTION_SKILL_BODY);
}

void SkillObject::onMove(float dt)
{
    const bool ending = getActionId() == ACTION_SKILL_ENDING;
    // The picture keeps in step with the countdown, which a pause holds.
    if (getSkeleton())
        getSkeleton()->setTimeScale(!ending && battle().getPlatformState() == PLATFORM_STATE_PAUSED ? 0 : 1);
    if (!battle().isRunning())
        return;

    const float from = getPositionX();
    ISpineObject::onMove(dt);
    if (battle().isOutOfPlatform(static_cast<int>(getPositionX()))) {
        setObjState(OBJ_STATE_IDLE);
        return;
    }
    if (ending)
        return;
    if (travel(std::abs(getPositionX() - from))) {
        doRelease();
        die();
        return;
    }

    if (m_row->getDamageBeginTime() != 0) {
        if (m_life.releaseCountdown > 0 && --m_life.releaseCountdown == 0)
            doRelease();
    } else if (!stands() && isCollisionWithMosnter()) {
        // Contact brings the effects on enemies only; the summons come with doRelease().
        releaseSkillToMonster();
    }
    endIfPlayed();
}

bool SkillObject::travel(float distance)
{
    const float before = m_life.wayLeft;
    // The default of -1 means no limit. Only the step that uses up the way returns true: 8 left
    // and 10 moved leave -2.
    if (before <= 0)
        return false;
    m_life.wayLeft -= distance;
    if (before > FADE_FROM && m_life.wayLeft <= FADE_FROM && !stands()) {
        stopActionByTag(TAG_SKILL_FADE);
        // At a speed of 5 the fade lasts 150 / (5 * 45), about 0.67 seconds.
        runAction(act::fadeOut(std::abs(FADE_DISTANCE / (getMoveSpeed().x * FRAMES_PER_SECOND))),
                  TAG_SKILL_FADE);
    }
    return m_life.wayLeft <= 0;
}

void SkillObject::onAnimationStateEvent(RigEvent event, int /*loopCount*/)
{
    if (event != RigEvent::Complete || !isActive())
        return;
    if (getActionId() == ACTION_SKILL_ENDING) {
        setObjState(OBJ_STATE_IDLE);
    } else if (stands()) {
        m_life.bodyPlayed = true;
        endIfPlayed();
    }
}

// The animation counts seconds and the release running frames, so the one may have to wait for the other.
void SkillObject::endIfPlayed()
{
    // Once the battle is over it no longer waits for the countdown, and a release that was still
    // pending on it does not happen.
    if (!m_life.bodyPlayed || (!battle().isOver() && (!battle().isRunning() || m_life.releaseCountdown > 0)))
        return;
    if (m_row->getDamageBeginTime() < 1)
        doRelease();
    die();
}

bool SkillObject::isCollisionWithMosnter()
{
    const Hero* hero = battle().getCurHero();
    if (!hero || m_row->getBoxRange() < 1)
        return false;
    for (const IObject* target : MonsterPool::getInstance()->getAllSortObj()) {
        if (!target->isActive() || target->getPositionX() < hero->getPositionX())
            continue;
        // The targets are sorted by left edge, so the first one too far ahead ends the search.
        // From 300 with a box range of 20, an edge at 320 is a contact and 321 is not.
        if (target->getLeftEdge() > getPositionX() + static_cast<float>(m_row->getBoxRange()))
            return false;
        if (m_row->getDamageBeginTime() == 0)
            die();
        return true;
    }
    return false;
}

void SkillObject::die()
{
    setIsCanMove(false);
    if (m_row->getAnimation2() < 1)
        setObjState(OBJ_STATE_IDLE);
    else
        playOnce(ACTION_SKILL_ENDING);
}

} // namespace ZQ_Game
