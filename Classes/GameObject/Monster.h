#pragma once

#include "Classes/Core/BaseClass/Obj/HpBehavior.h"
#include "Classes/Core/BaseClass/Obj/ISpineObject.h"

class XmlInfo_MonsterInfo;

namespace ZQ_Game {

/// An enemy unit. It walks left until a soldier or the hero is within reach and then attacks on a
/// cool-down. Its strength is a percentage of the stage's.
class Monster : public ISpineObject, public HpBehavior, public SpineObjectDelegate
{
public:
    Monster() : HpBehavior(static_cast<IObject&>(*this)) {}

    /// Null when it has no row.
    static Monster* create(int id) { return makeInitialised<Monster>(id); }
    bool init(int id);
    void resetObjInfo() override;
    /// After resetObjInfo(): a big one is larger, tougher and stronger.
    void setBigMonsterAttribute(bool big);

    void onMove(float dt) override;
    void atk();
    /// The walk in the wave editor's preview, which it leaves at the left edge.
    void MonsterMove(float dt);

    void addObjHp(float delta) override;
    void onDied() override;
    bool mergedWithObj(IObject* other) override;
    void onAnimationStateEvent(RigEvent event, int loopCount) override;

    bool isBoss() const { return getAnimId() > BOSS_ID_BASE; }
    bool getIsBigMonster() const { return m_life.big; }
    void setIsBigMonster(bool big) { m_life.big = big; }
    float getAtk() const { return m_life.attack; }
    void setAtk(float attack) { m_life.attack = attack; }
    void setNewAtk(float attack) override { setAtk(attack); }
    /// The frames between two attacks.
    int getAtkSpeed() const { return m_life.attackFrames; }
    void setNewAtkSpeed(int frames) override { m_life.attackFrames = frames; }
    float getAttackCD() const { return m_life.coolDown; }
    /// The frames from the start of an attack to its hit.
    int getDamageTime() const { return m_life.hitDelay; }
    float getDamageTimeCD() const { return m_life.hitCountdown; }

protected:
    void initObjType() override { setObjType(OBJ_TYPE_ENEMY); }
    bool initAs(eAnimTypeID type, int id);
    /// What a death brings about, besides its animation.
    virtual void onKilled();
    virtual void onDeathEvent(RigEvent event);

private:
    struct Life
    {
        float attack = 0;
        int attackFrames = 0;
        int range = 0;
        int hitDelay = -1;
        float coolDown = -1;
        float hitCountdown = -1;
        bool big = false;
    };

    bool leaveIfWalkedOff();
    bool canReachTarget() const;
    void walkOn();
    void landHit();

    Life m_life;
    const XmlInfo_MonsterInfo* m_row = nullptr;
};

} // namespace ZQ_Game
