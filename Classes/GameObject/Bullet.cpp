/*
 * Carries a shot from its shooter to its targets. fire copies what it needs from the shooter,
 * onEnter takes the speed and the hit count from the table row, and onMove then moves and strikes
 * in each frame of the running battle. The bullet turns idle when it leaves the field or has used
 * up its hits.
 */
#include "Classes/GameObject/Bullet.h"

#include "Classes/Core/Utils/XMLReader.h"
#include "Classes/Model/PlatformModel.h"
#include "Classes/Pools/MonsterPool.h"
#include "Classes/Pools/SoldierPool.h"

namespace ZQ_Game {

bool Bullet::init(int id)
{
    m_row = XMLReader::row<XmlInfo_BulletInfo>(id);
    return m_row && IAnimObject::init(ANIM_TYPE_BULLET, id);
}

void Bullet::resetObjInfo()
{
    IAnimObject::resetObjInfo();
    m_life = {};
}

void Bullet::fire(const IObject& shooter, float attack, bool heroSide)
{
    // The side must be set before the bullet joins the field, because onEnter picks the direction
    // from it.
    m_life.attack = attack;
    m_life.heroSide = heroSide;
    setLocalZOrder(shooter.getLocalZOrder());
    setDepthOffset(shooter.getDepthOffset());
    setPosition(shooter.getPosition() + Vec2(0, shooter.getContentSize().height / 2));
    battle().addOtherObject(this);
}

void Bullet::onEnter()
{
    IAnimObject::onEnter();
    setIsCanMove(true);
    setMoveSpeed({m_life.heroSide ? m_row->getBulletSpeed() : -m_row->getBulletSpeed(), 0});
    m_life.hitsLeft = m_row->getAttackCount();
}

void Bullet::onMove(float dt)
{
    if (!battle().isRunning())
        return;
    IAnimObject::onMove(dt);
    if (battle().isOutOfPlatform(static_cast<int>(getPositionX()))) {
        setObjState(OBJ_STATE_IDLE);
        return;
    }
    log::check(m_life.attack > 0);
    const int hits = strike();
    m_life.hitsLeft -= hits;
    // With 3 hits left, striking 2 leaves 1 and the bullet flies on. An exploding one is at 0 from
    // the start, so the first test keeps it flying until something is hit.
    if (hits > 0 && m_life.hitsLeft < 1)
        setObjState(OBJ_STATE_IDLE);
}

int Bullet::strike() const
{
    // The blast replaces the body as the area that is tested: at x 500 with a range of 80 it
    // reaches from 420 to 580.
    const bool explodes = m_life.hitsLeft == 0;
    const auto blast = static_cast<float>(m_row->getAttackRange());
    const int left = explodes ? static_cast<int>(getPositionX() - blast) : getMinX();
    int right = explodes ? static_cast<int>(getPositionX() + blast) : getMaxX();
    int limit = explodes ? MonsterPool::ALL_IN_RANGE : m_life.hitsLeft;
    if (!m_life.heroSide)
        return SoldierPool::getInstance()->getAtkedObjNum(limit, left, right, m_life.attack);

    if (m_life.skill == SM_SKILL_AREA) {
        limit = MonsterPool::ALL_IN_RANGE;
        right += m_life.addedRange;
    }
    return MonsterPool::getInstance()->getAtkedMonsterNum(limit, left, right, m_life.attack, m_life.skill, 0);
}

} // namespace ZQ_Game
