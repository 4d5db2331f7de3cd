/*
 * Carries out a soldier's ability from its first frame to its end. The first exeSkillForObj call
 * applies the change and saves the old attack values, later calls heal and count down, and onExit
 * puts the values back. Charge and heal act in place of an attack through exeSkillForAtk, and the
 * area strike in place of a melee hit through exeSkillForDamage; both strikes go through
 * MonsterPool.
 */
#include "Classes/Skill/SmallSkill.h"

#include "Classes/Core/Saturate.h"
#include "Classes/Core/Utils/AnimSprite.h"
#include "Classes/Core/Utils/XMLReader.h"
#include "Classes/GameObject/Soldier.h"
#include "Classes/Model/PlatformModel.h"
#include "Classes/Pools/MonsterPool.h"
#include "engine/action/Actions.h"
#include "engine/scene/Director.h"

namespace ZQ_Game {
namespace {

constexpr float FLASH_FADE_SECONDS = 0.3f;
constexpr float HEALED_SHARE = 0.5f;

// The percentage is the whole new value, not an addition: 150 gives 1.5, and 100 changes nothing.
float factorOf(int percent)
{
    return static_cast<float>(percent) / 100;
}

int framesPerSecond()
{
    return Director::instance().getFramesPerSecond();
}

/// Hits all that stand within the soldier's skill range of the foremost enemy.
void strikeArea(const Soldier& soldier, float damage, eSmSkillID kind)
{
    MonsterPool& monsters = *MonsterPool::getInstance();
    const XmlInfo_SmSkill* row = soldier.getCurSkillInfo();
    // The building counts as an enemy, so the nearer of the two starts the range. With the front
    // at 500, the building at 800 and a range of 120, the strike covers 500 to 620. Without a row,
    // both range and knock-back are 0.
    const int from =
        std::min(monsters.getLeftMostMonsterPosX(), static_cast<int>(battle().getBuildingLeftX()));
    monsters.getAtkedMonsterNum(MonsterPool::ALL_IN_RANGE, from, from + (row ? row->getAttackRange() : 0),
                                damage, kind, row ? row->getBackRange() : 0);
}

} // namespace

void SmallSkill::exeSkillForObj(IObject* unit)
{
    const bool first = !std::exchange(m_started, true);
    if (first)
        takeHold(*unit);
    // A stance of less than a second heals all at once.
    if (m_healing > 0 && (m_frames < framesPerSecond() ? first : m_framesLeft % framesPerSecond() == 0))
        unit->addObjHp(m_healing);
    if (first && hasMark())
        unit->addAnimAtCentre(ANIM_TYPE_SMALL_SKILL, m_id, getMarkTag())->playAction();

    // Once takeHold has found a row, a time of 0 stops the countdown.
    if ((!m_row || m_frames != 0) && --m_framesLeft < 1)
        onExit(unit);
}

void SmallSkill::takeHold(IObject& unit)
{
    // Being there is all that these two do.
    if (m_id == SM_SKILL_INVINCIBLE || m_id == SM_SKILL_AREA)
        return;
    m_row = XMLReader::row<XmlInfo_SmSkill>(m_id);
    if (!log::check(m_row != nullptr))
        return;
    switch (m_id) {
    case SM_SKILL_CHARGE: unit.setMoveSpeed(unit.getMoveSpeed() * factorOf(m_row->getMoveSpeedAdd())); break;
    case SM_SKILL_POWER:
    case SM_SKILL_HASTE: changeAttack(unit); break;
    case SM_SKILL_HEAL:
        if (const auto* hp = dynamic_cast<const HpBehavior*>(&unit)) {
            // At least 1, since a time below one second would otherwise divide by zero. The
            // healing sums up to half of the full hit points.
            const int seconds = std::max(m_row->getTime() / framesPerSecond(), 1);
            m_healing = static_cast<float>(hp->getMaxHp()) * HEALED_SHARE / static_cast<float>(seconds);
        }
        break;
    case SM_SKILL_FLASH: startFlash(unit); break;
    default: break;
    }
}

void SmallSkill::changeAttack(IObject& unit)
{
    float attack = 0;
    if (const auto* soldier = dynamic_cast<const Soldier*>(&unit)) {
        m_originAtkSpeed = soldier->getAtkSpeed();
        attack = static_cast<float>(soldier->getAtk());
    } else if (const auto* monster = dynamic_cast<const Monster*>(&unit); monster && !monster->isBoss()) {
        m_originAtkSpeed = monster->getAtkSpeed();
        attack = monster->getAtk();
    } else {
        // For bosses and other units the saved values stay 0, which tells onExit that there is
        // nothing to restore.
        return;
    }
    unit.setNewAtkSpeed(percentOf(m_originAtkSpeed, m_row->getAttackSpeedAdd()));
    if (m_id == SM_SKILL_POWER) {
        // The old attack is saved before it is replaced. An attack of 40 at 250 percent becomes
        // 100.
        m_originAtk = attack;
        unit.setNewAtk(attack * static_cast<float>(m_row->getAttackAdd()) / 100);
    }
}

void SmallSkill::startFlash(IObject& unit)
{
    // The hit that sets it off may have been the last.
    if (unit.getIsDying())
        return;
    const float factor = factorOf(m_row->getMoveSpeedAdd());
    unit.scaleMoveSpeed(factor);
    // The original speed is scaled too, so that onExit, which restores the original, leaves the
    // unit at the new pace after the flash.
    unit.setOriginMoveSpeed(unit.getOriginMoveSpeed() * factor);
    if (auto* figure = dynamic_cast<ISpineObject*>(&unit))
        figure->playLooping(ACTION_WAIT);

    // Negative, so a range of 80 moves the unit 80 to the left. The jump falls between the two
    // fades, while the unit is invisible, and the ability is removed only after it has reappeared.
    const auto way = static_cast<float>(-m_row->getFlashRange());
    unit.runAction(act::sequence(
        act::fadeOut(FLASH_FADE_SECONDS), act::call([&unit, way] { flashCallBack(&unit, way); }),
        act::fadeIn(FLASH_FADE_SECONDS), act::call([&unit] { unit.removeSmallSkillById(SM_SKILL_FLASH); })));
}

void SmallSkill::flashCallBack(IObject* unit, float dx)
{
    unit->setPositionX(unit->getPositionX() + dx);
}

void SmallSkill::exeSkillForAtk(IObject* unit)
{
    auto* soldier = dynamic_cast<Soldier*>(unit);
    if (!soldier || (m_id != SM_SKILL_CHARGE && m_id != SM_SKILL_HEAL))
        return;
    if (m_id == SM_SKILL_CHARGE) {
        strikeArea(*soldier, soldier->getDamage(), SM_SKILL_CHARGE);
        // The strike comes before the removal, and no member is read after it, since the removal
        // may release this object.
        soldier->removeSmallSkillById(SM_SKILL_CHARGE);
        soldier->startWalking();
    } else {
        soldier->startWaiting();
    }
    // Both branches stand in for an attack, so both start the full wait until the next one.
    soldier->setAtkCD(static_cast<float>(soldier->getAtkSpeed()));
}

void SmallSkill::exeSkillForDamage(bool hits, IObject* unit, float damage)
{
    auto* soldier = dynamic_cast<Soldier*>(unit);
    // A miss leaves the ability in place for a later hit.
    if (!hits || !soldier || m_id != SM_SKILL_AREA)
        return;
    soldier->removeSmallSkillById(SM_SKILL_AREA);
    strikeArea(*soldier, damage, SM_SKILL_AREA);
}

void SmallSkill::onExit(IObject* unit)
{
    if (!unit)
        return;
    // This drops the charge's factor, but keeps that of the flash, which is already part of the
    // original speed.
    if (m_id == SM_SKILL_CHARGE || m_id == SM_SKILL_FLASH)
        unit->setMoveSpeed(unit->getOriginMoveSpeed());
    if (m_originAtkSpeed != 0)
        unit->setNewAtkSpeed(m_originAtkSpeed);
    if (m_originAtk != 0)
        unit->setNewAtk(m_originAtk);
    // Starts the count of attacks afresh for the next use.
    if (m_trigger == SM_TRIGGER_AFTER_ATTACKS)
        unit->setAtkNums(0);
    // The mark is added in the first frame, so an ability removed before that has none.
    if (m_started && hasMark())
        unit->removeChildByTag(getMarkTag());
}

} // namespace ZQ_Game
