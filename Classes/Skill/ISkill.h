#pragma once

#include "Classes/Core/Prelude.h"
#include "Classes/Skill/SkillIds.h"

namespace ZQ_Game {

class IObject;

/// A status that a hero skill leaves on its target for a number of frames. The target counts them down.
class ISkill : public Ref
{
public:
    /// Once a frame.
    virtual void exeSkillForObj(IObject* object) = 0;
    /// When it runs out or is replaced.
    virtual void onExit(IObject* object) = 0;

    eSkillType getSkillType() const { return m_type; }
    void setSkillType(eSkillType type) { m_type = type; }
    int getEffectTime() const { return m_framesLeft; }
    void setEffectTime(int frames) { m_framesLeft = frames; }

protected:
    ISkill(eSkillType type, int frames) : m_type(type), m_framesLeft(frames) { log::check(frames >= 1); }

private:
    eSkillType m_type;
    int m_framesLeft;
};

} // namespace ZQ_Game
