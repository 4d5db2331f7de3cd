/*
 * Keeps and runs two lists of skills on a battle object; adding to them leaves one skill per type
 * in the first and one per id in the second. onUpdate runs both, and a skill goes when its time is
 * up, when a newcomer of its kind replaces it or when dropSkills empties the lists. Small skills
 * also run by id on attack or damage, and triggerSkill makes one from the object's table row once
 * takeTrigger agrees.
 */
#include "Classes/Core/BaseClass/Obj/HpBehavior.h"
#include "Classes/Core/BaseClass/Obj/IObject.h"
#include "Classes/Core/Utils/XmlTables/BattleTables.h"

namespace ZQ_Game {
namespace {

template <class Skill>
bool isListed(const std::vector<RefPtr<Skill>>& list, const Skill* skill)
{
    return std::find(list.begin(), list.end(), skill) != list.end();
}

/// A skill may add or remove any skill, itself included, so a run walks a copy of the list and skips those
/// that have gone. The skills of every unit run in each frame, and the copy's memory is kept for the next.
template <class Skill, class Run>
void runListed(const std::vector<RefPtr<Skill>>& list, Run run)
{
    static std::vector<RefPtr<Skill>> spare;
    // Taking the spare away leaves a nested run an empty vector of its own, so it cannot overwrite
    // the copy walked here.
    std::vector<RefPtr<Skill>> copy = std::exchange(spare, {});
    copy.assign(list.begin(), list.end());
    for (Skill* skill : copy) {
        if (isListed(list, skill))
            run(*skill);
    }
    copy.clear();
    spare = std::move(copy);
}

int effectTagOf(const ISkill& skill)
{
    // The tag depends on the type alone, so type 3 gives 4503, whichever skill of that type put
    // the effect up.
    return int{TAG_SKILL_EFFECT} + skill.getSkillType();
}

} // namespace

void IObject::onUpdate(float /*dt*/)
{
    if (!m_life.skills.empty())
        runSkills();
    if (!m_life.smallSkills.empty())
        runSmallSkills();
}

void IObject::runSkills()
{
    runListed(m_life.skills, [this](ISkill& skill) {
        skill.exeSkillForObj(this);
        // The time counts runs, not seconds: a skill that starts at 3 runs three times and leaves
        // on the third. If its own run has already taken it off the list, nothing is erased and
        // onExit is not called from here.
        skill.setEffectTime(skill.getEffectTime() - 1);
        if (skill.getEffectTime() <= 0 && std::erase(m_life.skills, &skill) > 0) {
            skill.onExit(this);
            removeChildByTag(effectTagOf(skill));
        }
    });
}

void IObject::runSmallSkills()
{
    runListed(m_life.smallSkills, [this](SmallSkill& skill) {
        skill.exeSkillForObj(this);
        if (skill.isOver())
            std::erase(m_life.smallSkills, &skill);
    });
}

void IObject::dropSkills()
{
    for (const ISkill* skill : std::exchange(m_life.skills, {}))
        removeChildByTag(effectTagOf(*skill));
    for (const SmallSkill* skill : std::exchange(m_life.smallSkills, {}))
        removeChildByTag(skill->getMarkTag());
}

void IObject::addSkill(ISkill* skill)
{
    if (!skill)
        return;
    for (ISkill* old : std::vector(m_life.skills)) {
        if (old->getSkillType() == skill->getSkillType()) {
            std::erase(m_life.skills, old);
            old->onExit(this);
        }
    }
    m_life.skills.emplace_back(skill);
}

SmallSkill* IObject::findSmallSkill(eSmSkillID id) const
{
    for (SmallSkill* skill : m_life.smallSkills) {
        if (skill->getskillId() == id)
            return skill;
    }
    return nullptr;
}

void IObject::addSmallSkill(SmallSkill* skill)
{
    if (!skill)
        return;
    // The argument may be the very skill that the next line removes, and the list may hold its
    // last reference.
    const RefPtr<SmallSkill> held = skill;
    removeSmallSkillById(skill->getskillId());
    m_life.smallSkills.push_back(held);
}

void IObject::removeSmallSkillById(eSmSkillID id)
{
    if (const RefPtr<SmallSkill> skill = findSmallSkill(id)) {
        // Erased first, so that onExit no longer finds the skill on the list; the local reference
        // keeps it alive meanwhile.
        std::erase(m_life.smallSkills, skill.get());
        skill->onExit(this);
    }
}

bool IObject::exeSmallSkillForAtk(eSmSkillID id)
{
    const RefPtr<SmallSkill> skill = findSmallSkill(id);
    if (skill)
        skill->exeSkillForAtk(this);
    return skill != nullptr;
}

bool IObject::exeSmallSkillForDamage(bool hits, eSmSkillID id, float damage)
{
    const RefPtr<SmallSkill> skill = hits ? findSmallSkill(id) : nullptr;
    if (skill)
        skill->exeSkillForDamage(true, this, damage);
    return skill != nullptr;
}

void IObject::triggerSkill(eSmallSkillType trigger)
{
    const XmlInfo_SmSkill* row = m_life.smallSkillRow;
    // takeTrigger comes last because it uses up counts and flags, which a trigger of another type
    // must leave alone.
    if (row && row->getType() == trigger && takeTrigger(trigger, row->getTypeParameter()))
        addSmallSkill(make<SmallSkill>(trigger, row->getTime(), eSmSkillID(row->getID())));
}

bool IObject::takeTrigger(eSmallSkillType trigger, int parameter)
{
    switch (trigger) {
    case SM_TRIGGER_ALWAYS: return true;
    case SM_TRIGGER_AFTER_ATTACKS:
        // With parameter 3 and a count of 0, three calls return false and the fourth returns true.
        // The count then stays at -1, which is tested before the increment so that it cannot climb
        // again.
        if (m_life.attacks < 0 || ++m_life.attacks <= parameter)
            return false;
        m_life.attacks = -1;
        return true;
    case SM_TRIGGER_LOW_HP: {
        const auto* hp = dynamic_cast<const HpBehavior*>(this);
        const bool low = hp && hp->getCurHp() < static_cast<double>(hp->getMaxHp()) * parameter / 100;
        // The flag is set only once the points are low, so earlier calls do not use it up. With a
        // maximum of 200 and parameter 30, 59 triggers and 60 does not.
        return low && !std::exchange(m_life.smallSkillUsed, true);
    }
    case SM_TRIGGER_FIRST_HIT: return !std::exchange(m_life.smallSkillUsed, true);
    }
    return false;
}

} // namespace ZQ_Game
