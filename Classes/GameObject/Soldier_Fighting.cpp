/*
 * Takes a soldier through the battle: it walks right, stops for an enemy or the building, strikes
 * and is struck. onMove() settles insideHalo first, because the cool-down, the damage dealt and
 * the damage taken go by it. atk() only starts the swing; landHit() deals it when the hit
 * countdown ends, by bullet, by area skill or directly. Animation events then choose the next
 * action, with separate rules for a soldier that only blocks.
 */
#include "Classes/Core/Utils/XmlTables/BattleTables.h"
#include "Classes/GameObject/DieEffect.h"
#include "Classes/GameObject/Hero.h"
#include "Classes/GameObject/Soldier.h"
#include "Classes/Model/PlatformModel.h"
#include "Classes/Pools/BulletPool.h"
#include "Classes/Pools/MonsterPool.h"
#include "Classes/Pools/SoldierPool.h"
#include "engine/anim/Rig.h"

namespace ZQ_Game {
namespace {

/// What the halo takes off a cool-down is a fraction, and its rounding must not cost a frame.
constexpr float COOL_DOWN_TOLERANCE = 0.001f;

} // namespace

void Soldier::onMove(float dt)
{
    const PlatformModel& model = battle();
    if (!model.isRunning() || getIsDying() || m_life.appearing)
        return;
    m_life.insideHalo = model.isInsideOfHalo(getPosition());
    if (m_halo)
        m_halo->setVisible(m_life.insideHalo);

    const bool inReach = canAtk(static_cast<float>(MonsterPool::getInstance()->getLeftMostMonsterPosX())) ||
                         canAtk(model.getBuildingLeftX());
    const bool staggers = m_life.onlyBlocks && getActionId() == ACTION_GET_HIT;
    if (getIsCanMove() && !inReach && !staggers) {
        ISpineObject::onMove(dt);
        if (SoldierPool::getInstance()->tryMergeObj(this))
            return;
    }

    // With a tempo of 1 and a halo bonus of 0.2, a cool-down of 60 is over in 50 frames.
    m_life.coolDown -= tempo() + (m_life.insideHalo ? m_life.haloAtkSpeedAdd : 0);
    if (inReach) {
        // A walking soldier has to enter atk() at any cool-down, as that is what stops it.
        if (getIsCanMove() || m_life.coolDown <= COOL_DOWN_TOLERANCE)
            atk();
    } else if (!getIsCanMove() && (!getIsPlaying() || getActionId() == ACTION_WAIT)) {
        walkOn();
    }
    if (countDown(m_life.hitCountdown))
        landHit();
}

bool Soldier::canAtk(float x) const
{
    // From 100 with a range of 50, 149 is in reach and 150 is not.
    return x < static_cast<float>(battle().getPlatormEndPosX()) &&
           getPositionX() + static_cast<float>(m_life.range) > x;
}

void Soldier::atk()
{
    // Either skill takes the place of the swing, and this method then leaves the cool-down as it
    // is.
    if (exeSmallSkillForAtk(SM_SKILL_CHARGE) || exeSmallSkillForAtk(SM_SKILL_HEAL))
        return;
    // No animation event turns a blocker's finished attack into waiting, so it must not start
    // another while that action stands.
    if (m_life.onlyBlocks && getActionId() == ACTION_ATTACK)
        return;
    if (m_life.coolDown > COOL_DOWN_TOLERANCE) {
        startWaiting();
        return;
    }
    setIsCanMove(false);
    playOnce(ACTION_ATTACK);
    m_life.coolDown = static_cast<float>(m_life.attackFrames);
    m_life.hitCountdown = static_cast<float>(m_life.hitDelay);
    triggerSkill(SM_TRIGGER_AFTER_ATTACKS);
}

float Soldier::getDamage() const
{
    const auto attack = static_cast<float>(m_life.attack);
    // landHit() asks for this at the moment of the hit, not at the start of the swing: 40 with a
    // bonus of 0.25 is 50 if the soldier stands in the halo by then.
    return m_life.insideHalo ? attack + attack * m_life.haloAtkAdd : attack;
}

void Soldier::landHit()
{
    const float damage = getDamage();
    if (m_life.bulletId != 0) {
        shoot(damage);
    } else if (!exeSmallSkillForDamage(true, SM_SKILL_AREA, damage)) {
        // One point further than the reach, which goes by truncated edges.
        const int farEnd = static_cast<int>(getPositionX() + static_cast<float>(m_life.range)) + 1;
        MonsterPool::getInstance()->pushOneAtk(static_cast<int>(getPositionX()), farEnd, damage,
                                               getIsHaveSkillById(SM_SKILL_POWER));
    }
}

void Soldier::shoot(float damage)
{
    Bullet* bullet = BulletPool::getInstance()->getBullet(m_life.bulletId);
    if (!bullet)
        return;
    // Power goes before area, and only area is used up by the shot.
    if (getIsHaveSkillById(SM_SKILL_POWER)) {
        bullet->setCurSkillId(SM_SKILL_POWER);
    } else if (getIsHaveSkillById(SM_SKILL_AREA)) {
        bullet->setCurSkillId(SM_SKILL_AREA);
        bullet->setCurAddRange(getCurSkillInfo() ? getCurSkillInfo()->getAttackRange() : 0);
        removeSmallSkillById(SM_SKILL_AREA);
    }
    bullet->fire(*this, damage, true);
}

void Soldier::walkOn()
{
    setIsCanMove(true);
    playLooping(ACTION_MOVE);
}

void Soldier::startWalking()
{
    if (getActionId() != ACTION_MOVE)
        walkOn();
}

void Soldier::startWaiting()
{
    if (getActionId() != ACTION_WAIT) {
        setIsCanMove(false);
        playLooping(ACTION_WAIT);
    }
}

void Soldier::addObjHp(float delta)
{
    if (getIsDying() || m_life.appearing)
        return;
    // A delta of -100 with a halo reduction of 0.2 gives -80, and the heal skill halves that to
    // -40.
    float change = delta;
    if (const Hero* hero = battle().getCurHero(); hero && m_life.insideHalo)
        change -= delta * hero->getHaloDamageSub();
    if (getIsHaveSkillById(SM_SKILL_INVINCIBLE))
        change = 0;
    if (change < 0 && getIsHaveSkillById(SM_SKILL_HEAL))
        change /= 2;

    triggerSkill(SM_TRIGGER_FIRST_HIT);
    addHp(change);
    IObject::setCurHp(change, true);
    addHitAnim();
    triggerSkill(SM_TRIGGER_LOW_HP);
    // This goes by delta, so a hit that was cut to 0 still shows and sounds.
    if (getIsDying() || delta > 0)
        return;
    if (m_life.onlyBlocks && getActionId() == ACTION_WAIT)
        playOnce(ACTION_GET_HIT);
    showAtkedAction();
    playHitSound();
}

void Soldier::onDied()
{
    if (getIsDying())
        return;
    setIsDying(true);
    playOnce(ACTION_DEATH);
    DieEffect::playOn(*this);
}

void Soldier::onAnimationStateEvent(RigEvent event, int /*loopCount*/)
{
    if (event != RigEvent::Complete)
        return;
    const int action = getActionId();
    // Unlike a monster, it starts to fade only when the fall has played out.
    if (action == ACTION_DEATH)
        fadeAway();
    else if (!m_life.onlyBlocks && (action == ACTION_GET_HIT || action == ACTION_ATTACK))
        playLooping(ACTION_WAIT);
    else if (action == ACTION_GET_HIT)
        walkOn();
}

} // namespace ZQ_Game
