/*
 * Brings an enemy unit to its strength, walks it left, has it attack and lets it die.
 * resetObjInfo() fills m_life from the unit's row and the stage's base strength, and has to come
 * before the first onMove(). onMove() runs two counters: the cool-down lets atk() start a swing,
 * and the hit countdown has landHit() deal it later. Animation events do the rest: a finished
 * attack or hit reaction turns into waiting, from where onMove() may walk on again, and a death
 * turns into fading.
 */
#include "Classes/GameObject/Monster.h"

#include "Classes/Core/Saturate.h"
#include "Classes/Core/Utils/Tools.h"
#include "Classes/Core/Utils/XMLReader.h"
#include "Classes/GameObject/DieEffect.h"
#include "Classes/GameObject/Hero.h"
#include "Classes/Model/GameData.h"
#include "Classes/Model/PlatformModel.h"
#include "Classes/Pools/BulletPool.h"
#include "Classes/Pools/MonsterPool.h"
#include "Classes/Pools/SoldierPool.h"
#include "engine/anim/Rig.h"

namespace ZQ_Game {
namespace {

/// Until the stage's strength is applied.
constexpr int DEFAULT_HP = 100;
/// A monster has come out of the building when its left edge is this far clear of it.
constexpr float DOORSTEP = 5;
constexpr int MAX_GOLD_DROPPERS = 11;
constexpr int MAX_COINS = 3;
constexpr float PREVIEW_LEFT_EDGE = -20;

struct Strength
{
    int blood = 0;
    int attack = 0;
};

Strength baseStrength()
{
    const PlatformModel& model = battle();
    if (gameData().getCurGameType() == GAME_TYPE_ENDLESS)
        return {model.getBaseBloodForChangeToWer(), model.getBaseAttackForChangeToWer()};
    // Without a stage row both figures are 0, and resetObjInfo() makes of that a monster with 1
    // hit point and no attack.
    const XmlInfo_BattleInfo* stage = model.getCurBattleXmlInfo();
    return log::check(stage != nullptr) ? Strength{stage->getBaseBlood(), stage->getBaseAttack()}
                                        : Strength{};
}

float scaled(float value, int percent)
{
    return value * static_cast<float>(percent) / 100;
}

} // namespace

bool Monster::init(int id)
{
    log::check(id < BOSS_ID_BASE);
    return initAs(ANIM_TYPE_MONSTER, id);
}

bool Monster::initAs(eAnimTypeID type, int id)
{
    // The other methods read m_row unchecked, so a missing row has to fail the creation here.
    m_row = XMLReader::row<XmlInfo_MonsterInfo>(id);
    if (!m_row)
        return false;
    ISpineObject::init(type, id, ACTION_MOVE);
    initHpInfo("Monster_Hp_1.png", "Monster_Hp_2.png", DEFAULT_HP);
    setWalkingSpeed(-m_row->getMoveSpeed());
    addShadow(0.5f);
    return true;
}

void Monster::resetObjInfo()
{
    ISpineObject::resetObjInfo();
    const Strength base = baseStrength();
    // The fields not named here fall back to their defaults, so a reused unit is not big, has no
    // hit under way and, with a cool-down of -1, can attack at once.
    m_life = {
        .attack = scaled(static_cast<float>(base.attack), m_row->getAttackIncrement()),
        .attackFrames = m_row->getAttackSpeed(),
        .range = m_row->getAttackRange(),
        .hitDelay = m_row->getDamageTime(),
    };
    // With no hit points at all it could never die.
    resetHp(std::max(percentOf(base.blood, m_row->getBloodIncrement()), 1));
    setScale(scaled(1, m_row->getAnimScale()));
    setWalkingSpeed(-m_row->getMoveSpeed());
    walkOn();
    setDelegate(this);
}

void Monster::setBigMonsterAttribute(bool big)
{
    m_life.big = big;
    const XmlInfo_GameConfig* config = gameData().getGameConfigInfo();
    if (!big || !log::check(config != nullptr))
        return;
    // Hit points and attack build on the current figures, so a second call would raise them again:
    // an attack of 20 at 150 percent is 30 and then 45. The scale starts from the row and does not
    // add up.
    resetHp(percentOf(getMaxHp(), config->getBigMonsterBloodTimes()));
    m_life.attack = scaled(m_life.attack, config->getBigMonsterAttackTimes());
    setScale(scaled(scaled(1, m_row->getAnimScale()), config->getBigMonsterScaleTimes()));
}

void Monster::onMove(float dt)
{
    const PlatformModel& model = battle();
    // The order counts: a monster can leave the field even without a hero, and canReachTarget()
    // uses the hero unchecked.
    if (!model.isRunning() || getIsDying() || getIsStone() || leaveIfWalkedOff() || !model.getCurHero())
        return;
    const bool inReach = canReachTarget();
    // With the building's left side at 900, a left edge of 896 is still indoors and 895 is not.
    // Indoors it goes on walking even with a target in reach.
    const bool indoors = static_cast<float>(getMinX()) > model.getBuildingLeftX() - DOORSTEP;
    if (!inReach || indoors) {
        ISpineObject::onMove(dt);
        if (MonsterPool::getInstance()->tryMergeObj(this))
            return;
    }

    m_life.coolDown -= tempo();
    if (inReach) {
        // A walking unit calls atk() whatever its cool-down, since that also stops it; a standing
        // one calls only when the cool-down has run out, so that waiting does not cut its swing
        // short.
        if (getIsCanMove() ? !indoors : m_life.coolDown <= 0)
            atk();
    } else if (!getIsCanMove() && (!getIsPlaying() || getActionId() == ACTION_WAIT)) {
        walkOn();
    }
    // This stands outside the reach test, so a swing once begun still lands when its target has
    // gone.
    if (countDown(m_life.hitCountdown))
        landHit();
}

bool Monster::leaveIfWalkedOff()
{
    const PlatformModel& model = battle();
    if (getRightEdge() >= static_cast<float>(model.getSoldierSpawnX()))
        return false;
    if (isBoss())
        setPosition({model.getMonsterExitPos().x, model.getCenterY()});
    else
        setObjState(OBJ_STATE_IDLE);
    return true;
}

bool Monster::canReachTarget() const
{
    // At 500.6 with a range of 80 the reach is 420. A soldier position of 0 or less counts as no
    // soldier, and a hero that the monster has already passed is out of reach.
    const int reach = static_cast<int>(getPositionX() - static_cast<float>(m_life.range));
    const int soldierX = SoldierPool::getInstance()->getRightMostSoldierPosX();
    const float heroX = battle().getCurHero()->getPositionX();
    return (soldierX > 0 && reach <= soldierX) ||
           (getPositionX() >= heroX && static_cast<float>(reach) <= heroX);
}

void Monster::walkOn()
{
    setIsCanMove(true);
    playLooping(ACTION_MOVE);
}

void Monster::atk()
{
    if (m_life.coolDown <= 0) {
        setIsCanMove(false);
        playOnce(ACTION_ATTACK);
        m_life.coolDown = static_cast<float>(m_life.attackFrames);
        m_life.hitCountdown = static_cast<float>(m_life.hitDelay);
    } else if (getActionId() != ACTION_WAIT) {
        setIsCanMove(false);
        playLooping(ACTION_WAIT);
    }
}

void Monster::landHit()
{
    if (m_row->getBulletID() == 0) {
        // One point further than the reach, which goes by truncated edges.
        const int x = static_cast<int>(getPositionX());
        SoldierPool::getInstance()->pushOneAtk(x - m_life.range - 1, x, m_life.attack, false);
    } else if (Bullet* bullet = BulletPool::getInstance()->getBullet(m_row->getBulletID())) {
        bullet->fire(*this, std::trunc(m_life.attack), false);
    }
}

void Monster::MonsterMove(float dt)
{
    ISpineObject::onMove(dt);
    if (getPositionX() < PREVIEW_LEFT_EDGE)
        removeFromParent();
}

void Monster::addObjHp(float delta)
{
    if (getIsDying())
        return;
    addHp(delta);
    IObject::setCurHp(delta, false);
    addHitAnim();
    // Only a waiting unit shows the hit reaction, so a hit breaks off neither a walk nor a swing.
    if (getActionId() == ACTION_WAIT)
        playOnce(ACTION_GET_HIT);
    showAtkedAction();
    playHitSound();
}

bool Monster::mergedWithObj(IObject* other)
{
    auto* monster = dynamic_cast<Monster*>(other);
    if (!monster || monster->getIsBigMonster() != m_life.big)
        return false;
    m_life.attack += monster->getAtk();
    addUpHp(*monster);
    absorb(*monster);
    return true;
}

void Monster::onDied()
{
    // A second call must not count the kill or drop the gold again.
    if (getIsDying())
        return;
    setIsDying(true);
    playOnce(ACTION_DEATH);
    onKilled();
    DieEffect::playOn(*this);
    gameData().addKillMonsterNum();
}

void Monster::onKilled()
{
    PlatformModel& model = battle();
    if (!model.getIsGoldBattle() || model.getdropMstCount() >= MAX_GOLD_DROPPERS)
        return;
    model.setdropMstCount(model.getdropMstCount() + 1);
    model.callDropGold(Tools::getRandom(1, MAX_COINS), getPosition(), PlatformModel::GOLD_SHARE);
}

void Monster::onAnimationStateEvent(RigEvent event, int /*loopCount*/)
{
    const int action = getActionId();
    if (action == ACTION_DEATH)
        onDeathEvent(event);
    else if (event == RigEvent::Complete && (action == ACTION_GET_HIT || action == ACTION_ATTACK))
        playLooping(ACTION_WAIT);
}

// The animation that the death cuts short ends too, so the fading starts with the fall.
void Monster::onDeathEvent(RigEvent event)
{
    if (event == RigEvent::End)
        fadeAway();
}

} // namespace ZQ_Game
