/*
 * Checks the tables of soldiers, monsters, bullets, heroes and both kinds of skill. Much of it is
 * about timing: a hit must land before the next attack starts, even under the strongest halo, so
 * the fighter checks depend on values read from the hero skill table. Hero skills are split by
 * their EffectMask, with halos going through one set of rules and the others through another.
 * checkUnits and checkSkills are the two entry points and can be called independently.
 */
#include "tests/content/Findings.h"
#include "tests/content/SkillKinds.h"

#include <algorithm>

namespace content {
namespace {

constexpr int SOLDIERS = 9;
// Serves both as the last hero id and as the width of the skill id ranges that checkHero accepts.
constexpr int HEROES = 10;

int atTopLevel(int base, int increment)
{
    // The base value already belongs to level 1, so one increment fewer than the number of levels
    // is added. For a TOP_LEVEL of 80, base 10 and increment 2 give 10 + 2 * 79 = 168.
    return base + increment * (TOP_LEVEL - 1);
}

/// By how much the best halo speeds attacks up, in percent.
int greatestHaloSpeed()
{
    // Starting at 0 keeps the result from being negative, so the callers divide by 100 or more.
    int greatest = 0;
    for (const auto* skill : XMLReader::rows<XmlInfo_SkillInfo>())
        greatest = std::max(greatest, atTopLevel(skill->getAttackSpeed(), skill->getAttackSpeedIncrement()));
    return greatest;
}

// Works for soldier and monster rows alike, which share these getters. The caller works out the
// shortest interval, as only it knows what can speed the unit up.
template <class Unit>
void checkFighter(const Unit& unit, const RowReport& report, int shortestInterval)
{
    report.require(unit.getDamageTime() >= 1 && unit.getDamageTime() <= shortestInterval, "DamageTime",
                   fmt::format("must be 1 to {}, or the next attack cancels the hit", shortestInterval));
    report.require(unit.getMoveSpeed() > 0, "MoveSpeed", "must be above 0");
    report.require(unit.getAnimScale() > 0, "AnimScale", "must be above 0");
    // 0 stands for a unit without a bullet.
    if (unit.getBulletID() != 0)
        report.refer<XmlInfo_BulletInfo>("BulletID", unit.getBulletID());
}

void checkSoldier(const XmlInfo_SoldierInfo& soldier, const RowReport& report)
{
    report.require(soldier.getOpen() > 0, "Open", "must be above 0");
    report.require(soldier.getBlood() > 0, "Blood", "must be above 0");
    const auto* skill = report.refer<XmlInfo_SmSkill>("SkillID", soldier.getSkillID());
    if (!skill)
        return;

    const int id = skill->getID();
    const bool hastens = id == POWER || id == HASTE;
    // The value is a percentage of the normal interval. It is capped at 100 because the unit also
    // attacks while the skill is idle, so a larger value cannot lengthen the shortest interval.
    const int factor = hastens ? std::min(skill->getAttackSpeedAdd(), 100) : 100;
    // Multiplies before dividing, so that integer division loses little. An interval of 60, a
    // factor of 50 and a halo of 25 give 60 * 50 / 125 = 24, the latest moment at which the hit
    // may land.
    checkFighter(soldier, report, soldier.getAttackSpeed() * factor / (100 + greatestHaloSpeed()));
    // An area skill with a time of 0 does not last, so there is no end that could come before the
    // hit.
    if (hastens || (id == AREA && skill->getTime() != 0))
        report.require(skill->getTime() > soldier.getDamageTime(), "SkillID",
                       "the skill ends before the hit");
}

void checkMonster(const XmlInfo_MonsterInfo& monster, const RowReport& report)
{
    // A summoned monster fights within the hero's halo.
    checkFighter(monster, report, monster.getAttackSpeed() * 100 / (100 + greatestHaloSpeed()));
    report.require(monster.getBloodIncrement() > 0, "BloodIncrement", "must be above 0");
    report.require(monster.getAttackIncrement() > 0, "AttackIncrement", "must be above 0");
}

void checkBullet(const XmlInfo_BulletInfo& bullet, const RowReport& report)
{
    report.require(bullet.getBulletSpeed() > 0, "BulletSpeed", "must be above 0");
    // A bullet with an AttackCount of 0 is the exploding kind; the others pass without a range.
    report.require(bullet.getAttackCount() > 0 || bullet.getAttackRange() > 0, "AttackRange",
                   "an exploding bullet needs a range");
}

bool suitsTrigger(int skill, int trigger)
{
    switch (skill) {
    case CHARGE: return trigger == ALWAYS;
    case POWER:
    // The comparison relies on the order of Trigger: it admits AFTER_ATTACKS, LOW_HEALTH and
    // FIRST_HIT and leaves out ALWAYS.
    case HASTE: return trigger >= AFTER_ATTACKS && trigger <= FIRST_HIT;
    case AREA: return trigger == AFTER_ATTACKS;
    case HEAL: return trigger == LOW_HEALTH;
    // Reached by INVINCIBLE and FLASH. A new skill would also fall in here unless it gets a case
    // of its own.
    default: return trigger == LOW_HEALTH || trigger == FIRST_HIT;
    }
}

bool suitsTime(int skill, int frames)
{
    switch (skill) {
    case CHARGE: return frames == 0;
    case AREA: return frames >= 0;
    // Healing must last whole seconds: at 30 frames a second 60 passes and 45 does not.
    case HEAL: return frames > 0 && frames % FRAMES_PER_SECOND == 0;
    case FLASH: return frames == 0 || frames >= 30;
    default: return frames > 0;
    }
}

void checkSmallSkill(const XmlInfo_SmSkill& skill, const RowReport& report)
{
    report.require(suitsTrigger(skill.getID(), skill.getType()), "Type",
                   "this skill cannot have that trigger");
    report.require(suitsTime(skill.getID(), skill.getTime()), "Time", "this skill cannot last that long");
    report.require(skill.getMoveSpeedAdd() > 0, "MoveSpeedAdd", "is a factor: 100 changes nothing");
    report.require(skill.getAttackAdd() > 0, "AttackAdd", "is a factor: 100 changes nothing");
    report.require(skill.getAttackSpeedAdd() > 0, "AttackSpeedAdd", "is a factor: 100 changes nothing");
    // Looks from the skill back to the soldiers, the opposite direction to checkSoldier, and so
    // finds skills that nobody uses.
    report.require(std::ranges::count(XMLReader::rows<XmlInfo_SoldierInfo>(), skill.getID(),
                                      &XmlInfo_SoldierInfo::getSkillID) > 0,
                   "ID", "no soldier has this skill");
}

void checkHero(const XmlInfo_HeroInfo& hero, const RowReport& report)
{
    const auto checkSlot = [&](std::string_view column, int id, bool halo) {
        // A missing skill has no mask to read, so the halo test is skipped for it.
        if (const auto* skill = report.refer<XmlInfo_SkillInfo>(column, id))
            report.require(((skill->getEffectMask() & HALOS) != 0) == halo, column, "Skill2 alone is a halo");
    };
    checkSlot("Skill1", hero.getSkill1(), false);
    checkSlot("Skill2", hero.getSkill2(), true);
    checkSlot("Skill3", hero.getSkill3(), false);
    // Sounds exist by number: the first skill must lie in 101 to 110 and the third in 301 to 310.
    report.require(hero.getSkill1() > 100 && hero.getSkill1() <= 100 + HEROES, "Skill1", "has no sound");
    report.require(hero.getSkill3() > 300 && hero.getSkill3() <= 300 + HEROES, "Skill3", "has no sound");
}

void checkHalo(const XmlInfo_SkillInfo& halo, const RowReport& report)
{
    const int mask = halo.getEffectMask();
    // Compares the whole mask instead of testing bits, so a halo combined with damage or with a
    // second halo fails. That matters because checkSkill does not send halos through checkEffects.
    report.require(mask == HALO_ATTACK || mask == HALO_DEFENCE || mask == HALO_SPEED, "EffectMask",
                   "a halo has exactly one effect");
    // Measured at the top level, where the value peaks if the increment is positive: for a
    // TOP_LEVEL of 80, base 20 and increment 1 reach 99 and pass, while base 21 reaches 100 and
    // fails.
    report.require(atTopLevel(halo.getDefense(), halo.getDefenseIncrement()) < 100, "Defense",
                   "must stay below 100, or hits would heal");
    report.require(halo.getDamageRange() > 0, "DamageRange", "must be above 0");
}

void checkFlight(const XmlInfo_SkillInfo& skill, const RowReport& report)
{
    // The size must be tested first, as BasePoint[0] is read below. A skill that stands still has
    // no flight to check.
    if (!report.require(skill.getBasePoint().size() == 2, "BasePoint", "needs x and y") ||
        skill.getMoveSpeed() == 0)
        return;
    report.require(skill.getMoveSpeed() > 0 && !(skill.getEffectMask() & SUMMON), "MoveSpeed",
                   "a skill moves forwards, and a summon not at all");
    report.require(skill.getDamageBeginTime() == 0, "DamageBeginTime", "must be 0 for a skill that moves");
    if (skill.getBoxRange() > 0)
        report.require(skill.getBoxRange() <= skill.getDamageRange(), "BoxRange",
                       "must not exceed DamageRange");
    else
        report.require(skill.getAttackRange() > skill.getBasePoint()[0], "AttackRange",
                       "must pass BasePoint");
}

void checkEffects(const XmlInfo_SkillInfo& skill, const RowReport& report)
{
    // The rule binds only when the bit is set. A mask of 0x03, DAMAGE with SLOW, calls for
    // Damage1, SlowDown and SlowDownTime and leaves the other columns free.
    const auto needs = [&](Effect effect, std::string_view column, int value) {
        report.require(!(skill.getEffectMask() & effect) || value > 0, column, "EffectMask calls for it");
    };
    needs(DAMAGE, "Damage1", skill.getDamage1());
    needs(SLOW, "SlowDown", skill.getSlowDown());
    needs(SLOW, "SlowDownTime", skill.getSlowDownTime());
    needs(DAMAGE_OVER_TIME, "Damage2", skill.getDamage2());
    needs(DAMAGE_OVER_TIME, "DamageTime", skill.getDamageTime());
    needs(STONE, "VariantTime", skill.getVariantTime());
    needs(KNOCK_BACK, "Repulse", skill.getRepulse());
    report.require(skill.getMana() > 0, "Mana", "must be above 0");

    const bool summons = skill.getEffectMask() & SUMMON;
    if (summons)
        report.refer<XmlInfo_MonsterInfo>("MonsterID", skill.getMonsterID());
    // Exactly one of the two must hold: a summon with a NextAnim fails, and so does any other
    // skill without one.
    report.require((skill.getNextAnim() > 0) != summons, "NextAnim",
                   "all skills but summons have a hit effect");
}

void checkSkill(const XmlInfo_SkillInfo& skill, const RowReport& report)
{
    if (skill.getEffectMask() & HALOS) {
        checkHalo(skill, report);
    } else {
        checkFlight(skill, report);
        checkEffects(skill, report);
    }
}

} // namespace

void checkUnits(Findings& findings)
{
    requireRows<XmlInfo_SoldierInfo>(findings, 1, SOLDIERS);
    // The rows must match the SmallSkill enum, whose values are used as ids throughout these
    // checks.
    requireRows<XmlInfo_SmSkill>(findings, CHARGE, FLASH);
    checkRows(findings, checkSoldier);
    checkRows(findings, checkMonster);
    checkRows(findings, checkBullet);
    checkRows(findings, checkSmallSkill);
}

void checkSkills(Findings& findings)
{
    requireRows<XmlInfo_HeroInfo>(findings, 1, HEROES);
    checkRows(findings, checkHero);
    checkRows(findings, checkSkill);

    // Twice the highest bit less one sets all nine bits: 2 * 0x100 - 1 = 0x1FF. Each skill clears
    // its own, so if only STONE were never used, 8 would remain. An effect added above HALO_SPEED
    // has to be taken up here as well.
    int unused = 2 * HALO_SPEED - 1;
    for (const auto* skill : XMLReader::rows<XmlInfo_SkillInfo>())
        unused &= ~skill->getEffectMask();
    if (unused != 0)
        findings.insert(fmt::format("SkillInfo, EffectMask: no skill has the effects {}", unused));
}

} // namespace content
