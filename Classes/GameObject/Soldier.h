#pragma once

#include "Classes/Core/BaseClass/Obj/HpBehavior.h"
#include "Classes/Core/BaseClass/Obj/ISpineObject.h"

class XmlInfo_MonsterInfo;

namespace ZQ_Game {

/// A unit on the player's side: one of the squad, or a monster that a hero skill has summoned. It walks
/// right until an enemy is within reach and then attacks on a cool-down. Outside a battle it is only a
/// figure.
class Soldier final : public ISpineObject, public HpBehavior, public SpineObjectDelegate
{
public:
    Soldier() : HpBehavior(static_cast<IObject&>(*this)) {}

    /// Null for a summoned monster that has no row.
    static Soldier* create(int id) { return makeInitialised<Soldier>(id); }
    bool init(int id);
    void resetObjInfo() override;
    /// Has it fade in where it stands, untouchable for that second.
    void resetForSuperSkill();

    void onMove(float dt) override;
    bool canAtk(float x) const;
    void atk();
    /// The damage of a hit from where it stands: more inside the halo.
    float getDamage() const;
    /// These two leave an action alone that is playing already.
    void startWalking();
    void startWaiting();

    void addObjHp(float delta) override;
    void onDied() override;
    bool mergedWithObj(IObject* other) override;
    void onAnimationStateEvent(RigEvent event, int loopCount) override;

    int getCurLevel() const { return m_life.level; }
    void setCurLevel(int level) { m_life.level = level; }
    int getAtk() const { return m_life.attack; }
    void setAtk(int attack) { m_life.attack = attack; }
    void setNewAtk(float attack) override { setAtk(static_cast<int>(attack)); }
    int getAtkRange() const { return m_life.range; }
    /// The frames between two attacks.
    int getAtkSpeed() const { return m_life.attackFrames; }
    void setNewAtkSpeed(int frames) override { m_life.attackFrames = frames; }
    float getAtkCD() const { return m_life.coolDown; }
    void setAtkCD(float frames) { m_life.coolDown = frames; }
    int getBulletId() const { return m_life.bulletId; }
    /// The frames from the start of an attack to its hit.
    int getDamageTime() const { return m_life.hitDelay; }
    float getCurDamageTimeCD() const { return m_life.hitCountdown; }
    bool getIsInsideOfHalo() const { return m_life.insideHalo; }
    float getCurHaloAtkAdd() const { return m_life.haloAtkAdd; }
    bool getisAppearing() const { return m_life.appearing; }
    void setisAppearing(bool appearing) { m_life.appearing = appearing; }
    /// Whether it has no attack and only blocks the way.
    bool getisWg() const { return m_life.onlyBlocks; }
    void setisWg(bool onlyBlocks) { m_life.onlyBlocks = onlyBlocks; }

private:
    struct Life
    {
        int level = 0;
        int attack = 0;
        int range = 0;
        int attackFrames = 0;
        int bulletId = 0;
        int hitDelay = 0;
        float coolDown = -1;
        float hitCountdown = -1;
        float haloAtkAdd = 0;
        float haloAtkSpeedAdd = 0;
        bool insideHalo = false;
        bool appearing = false;
        bool onlyBlocks = false;
    };

    void initObjType() override { setObjType(OBJ_TYPE_SOLDIER); }
    void resetAsSummoned();
    void resetAsSquadMember();
    void resetHalo();
    void walkOn();
    void landHit();
    void shoot(float damage);

    Life m_life;
    const XmlInfo_MonsterInfo* m_summonedRow = nullptr;
    Node* m_halo = nullptr;
};

} // namespace ZQ_Game
