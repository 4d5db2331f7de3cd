#pragma once

#include "Classes/Core/BaseClass/Obj/ISpineObject.h"

#include <span>

class XmlInfo_SkillInfo;

namespace ZQ_Game {

class SpineEffect;

/// The body of a hero's cast. It stands or travels, and releases the skill's effects on the enemies in its
/// area: on contact, after a time, at the end of its way or at the end of its animation.
class SkillObject final : public ISpineObject, public SpineObjectDelegate
{
public:
    /// Null when the skill has no row.
    static SkillObject* create(int skillId) { return makeInitialised<SkillObject>(skillId); }
    bool init(int skillId);
    void resetObjInfo() override;
    void onMove(float dt) override;
    void onAnimationStateEvent(RigEvent event, int loopCount) override;

    /// A skill that releases on contact also ends there.
    bool isCollisionWithMosnter();
    /// The effects, and then the summons.
    void doRelease();
    void releaseSkillToMonster();
    /// `targets` are sorted by their left edges.
    void releaseSkill(std::span<const RefPtr<IObject>> targets);
    /// Plays the ending, if it has one, and turns idle.
    void die();

    const XmlInfo_SkillInfo* getSkillXmlInfo() const { return m_row; }
    int getSkillLv() const { return m_life.level; }
    void setSkillLv(int level) { m_life.level = level; }
    float getSkillDamage() const { return 0; }
    /// The way that it has left to travel.
    float getRemainAtkRange() const { return m_life.wayLeft; }
    void setRemainAtkRange(float distance) { m_life.wayLeft = distance; }

private:
    struct Life
    {
        int level = 0;
        float wayLeft = -1;
        int releaseCountdown = -1;
        bool bodyPlayed = false;
    };

    void initObjType() override { setObjType(OBJ_TYPE_SKILL); }
    bool stands() const { return getMoveSpeed().x == 0; }
    /// True at the end of the way.
    bool travel(float distance);
    void endIfPlayed();

    int atLevel(int base, int increment) const;
    void applyTo(IObject& target);
    SpineEffect* showEffectOn(IObject& target);
    void slowDown(IObject& target);
    void addLastingDamage(IObject& target, SpineEffect* effect);

    Life m_life;
    const XmlInfo_SkillInfo* m_row = nullptr;
};

} // namespace ZQ_Game
