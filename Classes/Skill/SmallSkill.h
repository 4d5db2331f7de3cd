#pragma once

#include "Classes/Core/BaseClass/Obj/ObjectIds.h"
#include "Classes/Core/Prelude.h"
#include "Classes/Skill/SkillIds.h"

class XmlInfo_SmSkill;

namespace ZQ_Game {

class IObject;

/// A soldier's own ability while it is at work. It takes hold in its first frame and undoes that when it
/// ends. With a time of 0 it stays until it is used or removed.
class SmallSkill final : public Ref
{
public:
    SmallSkill(eSmallSkillType trigger, int frames, eSmSkillID id)
        : m_trigger(trigger), m_id(id), m_framesLeft(frames), m_frames(frames)
    {}

    /// Once a frame.
    void exeSkillForObj(IObject* unit);
    /// In place of an attack: the charge's strike, or the healing stance.
    void exeSkillForAtk(IObject* unit);
    /// In place of a melee hit: the area strike.
    void exeSkillForDamage(bool hits, IObject* unit, float damage);
    void onExit(IObject* unit);
    static void flashCallBack(IObject* unit, float dx);

    bool isOver() const { return m_frames != 0 && m_framesLeft <= 0; }
    /// The tag of its mark among the unit's children.
    int getMarkTag() const { return int{TAG_SMALL_SKILL_MARK} + m_id; }
    eSmallSkillType getSkillType() const { return m_trigger; }
    void setSkillType(eSmallSkillType trigger) { m_trigger = trigger; }
    eSmSkillID getskillId() const { return m_id; }
    void setskillId(eSmSkillID id) { m_id = id; }
    int getEffectTime() const { return m_framesLeft; }
    void setEffectTime(int frames) { m_framesLeft = frames; }
    int getOriginTime() const { return m_frames; }
    void setOriginTime(int frames) { m_frames = frames; }
    float getOriginAtk() const { return m_originAtk; }
    void setOriginAtk(float attack) { m_originAtk = attack; }
    int getOriginAtkSpeed() const { return m_originAtkSpeed; }
    void setOriginAtkSpeed(int frames) { m_originAtkSpeed = frames; }
    /// The hit points healed each second.
    float getAddHpTime() const { return m_healing; }
    void setAddHpTime(float hp) { m_healing = hp; }

private:
    void takeHold(IObject& unit);
    void changeAttack(IObject& unit);
    void startFlash(IObject& unit);
    bool hasMark() const { return m_id != SM_SKILL_POWER && m_id != SM_SKILL_AREA; }

    eSmallSkillType m_trigger;
    eSmSkillID m_id;
    int m_framesLeft;
    int m_frames;
    bool m_started = false;
    const XmlInfo_SmSkill* m_row = nullptr;
    float m_originAtk = 0;
    int m_originAtkSpeed = 0;
    float m_healing = 0;
};

} // namespace ZQ_Game
