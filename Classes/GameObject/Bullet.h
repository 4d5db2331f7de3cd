#pragma once

#include "Classes/Core/BaseClass/Obj/IAnimObject.h"

class XmlInfo_BulletInfo;

namespace ZQ_Game {

/// A ranged unit's shot. It flies along the field and hits what it overlaps until its hits are used up; one
/// that starts with none explodes at first contact.
class Bullet final : public IAnimObject
{
public:
    /// Null when it has no row.
    static Bullet* create(int id) { return makeInitialised<Bullet>(id); }
    bool init(int id);
    void resetObjInfo() override;
    /// Puts it on the field at the shooter's middle, from where it flies towards the other side.
    void fire(const IObject& shooter, float attack, bool heroSide);
    void onMove(float dt) override;

    /// The small skill that it carries: the power or the area one.
    eSmSkillID getCurSkillId() const { return m_life.skill; }
    void setCurSkillId(eSmSkillID id) { m_life.skill = id; }
    /// How much further an area bullet reaches.
    int getCurAddRange() const { return m_life.addedRange; }
    void setCurAddRange(int range) { m_life.addedRange = range; }
    float getAtk() const { return m_life.attack; }
    void setAtk(float attack) { m_life.attack = attack; }
    bool getIsHeroBullet() const { return m_life.heroSide; }
    void setIsHeroBullet(bool heroSide) { m_life.heroSide = heroSide; }
    int getRemainAtkCount() const { return m_life.hitsLeft; }
    void setRemainAtkCount(int hits) { m_life.hitsLeft = hits; }

private:
    struct Life
    {
        eSmSkillID skill = SM_SKILL_NONE;
        int addedRange = 0;
        float attack = 0;
        bool heroSide = false;
        int hitsLeft = -1;
    };

    void initObjType() override { setObjType(OBJ_TYPE_ITEM); }
    void onEnter() override;
    /// Gives the number of targets hit.
    int strike() const;

    Life m_life;
    const XmlInfo_BulletInfo* m_row = nullptr;
};

} // namespace ZQ_Game
