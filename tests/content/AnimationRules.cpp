/*
 * Checks that the rigs behind the content tables load, hold the animations asked of them and agree
 * with the numbers in their rows. checkAnimations sends the rows of seven tables through
 * checkRows, then checks the effects that no row names. The checkers get their rigs through
 * requireRig, directly or by way of requireSkeleton and requireArmature, which work out the file's
 * name first. A null rig has already been reported, so the checkers skip whatever they would have
 * measured on it. Faults become findings and do not stop the run.
 */
#include "Classes/Core/Utils/ResHelper.h"
#include "engine/anim/RigData.h"
#include "engine/io/Files.h"
#include "tests/content/Findings.h"
#include "tests/content/SkillKinds.h"

#include <algorithm>

namespace content {
namespace {

using RigPtr = std::shared_ptr<const RigData>;

/// The least width of anything that a bullet must not fly through.
constexpr float NARROWEST_TARGET = 40;
/// Where a 4:3 screen begins.
constexpr float LEFTMOST_VISIBLE_X = 160;
// In seconds, as the rigs' durations are, so it is compared without FRAMES_PER_SECOND.
constexpr float DEATH_FADE_SECONDS = 2;

/// Null, and reported, unless it loads with all of `animations`. An empty `sheet` is the file's own.
RigPtr requireRig(const RowReport& report, std::string_view column, const std::string& file,
                  const std::string& sheet, std::initializer_list<std::string_view> animations)
{
    // Tested before loading, so that an absent file and one that does not load get different
    // complaints.
    if (!report.require(files::exists(file), column, "missing " + file))
        return nullptr;
    const RigPtr rig = RigData::load(file, sheet);
    // A rig without animations counts as not loaded. requireArmature and checkEffects rely on this
    // when they take the first animation without asking whether there is one.
    if (!report.require(rig && !rig->getAnimations().empty(), column, file + " does not load"))
        return nullptr;

    // The &= below does not stop at the first false, so a rig that lacks both Move and Wait gets a
    // finding for each.
    bool complete = true;
    for (const std::string_view name : animations)
        complete &= report.require(rig->findAnimation(name), column, fmt::format("{} lacks {}", file, name));
    // A missing length is reported but leaves `complete` alone, so the caller still gets the rig
    // and can check the rest of the row.
    for (const RigData::Animation& animation : rig->getAnimations())
        report.require(animation.duration > 0, column,
                       fmt::format("{} of {} has no length", animation.name, file));
    return complete ? rig : nullptr;
}

RigPtr requireSkeleton(const RowReport& report, std::string_view column, eAnimTypeID type, int id,
                       std::initializer_list<std::string_view> animations)
{
    const std::string name = ResHelper::getSpineName(type, id);
    return requireRig(report, column, name + ".json", name + ".atlas", animations);
}

/// For those whose first animation is played, with its own loop setting, unless others are named.
RigPtr requireArmature(const RowReport& report, eAnimTypeID type, int id, bool loops,
                       std::initializer_list<std::string_view> animations = {})
{
    const std::string file = ResHelper::getArmatureFile(type, id);
    RigPtr rig = requireRig(report, "ID", file, {}, animations);
    // Only the first animation's loop setting is compared, even when `animations` names others.
    if (rig)
        report.require(rig->getAnimations()[0].loops == loops, "ID",
                       file + (loops ? " must loop" : " must not loop"));
    return rig;
}

// The animation must be there, because the result of the search is used unchecked. Callers
// therefore name it in requireSkeleton first and stop on null. An animation of 0.8 seconds gives
// 0.8 * 45 = 36 frames.
float framesOf(const RigData& rig, std::string_view animation)
{
    return rig.findAnimation(animation)->duration * FRAMES_PER_SECOND;
}

// A template because soldiers and monsters are rows of different types with the same getters.
template <class Unit>
void checkFighter(const Unit& unit, const RowReport& report, eAnimTypeID type)
{
    const RigPtr rig =
        requireSkeleton(report, "ID", type, unit.getID(), {"Death", "GetHit", "Move", "Attack", "Wait"});
    if (!rig)
        return;
    // AnimScale is a percentage: a rig 120 wide at 50 gives 60, which is wide enough and asks for
    // an AttackRange of at least 30.
    const float width = rig->getSize().width * unit.getAnimScale() / 100;
    report.require(width >= NARROWEST_TARGET, "AnimScale", "so narrow that bullets would pass through");
    report.require(unit.getAttackRange() >= width / 2, "AttackRange",
                   fmt::format("must be at least half the unit's width of {}", width));
    const float attack = framesOf(*rig, "Attack");
    // Rounded, so that a fraction of a frame does not count: 36.4 frames fit an AttackSpeed of 36,
    // while 36.6 need 37.
    report.require(std::lround(attack) <= unit.getAttackSpeed(), "AttackSpeed",
                   fmt::format("is shorter than the {:.0f} frames of Attack", attack));
    // Strict and not rounded, unlike the speed: with an Attack of exactly 36 frames, a DamageTime
    // of 36 is reported and 35 is not.
    report.require(unit.getDamageTime() < attack, "DamageTime", "comes after the end of Attack");
}

// checkRows takes a function of a row and its report only, so this supplies the rig's type.
void checkSoldier(const XmlInfo_SoldierInfo& soldier, const RowReport& report)
{
    checkFighter(soldier, report, ANIM_TYPE_SOLDIER);
}

// Id 1000 still counts as a monster; bosses begin at 1001.
void checkMonster(const XmlInfo_MonsterInfo& monster, const RowReport& report)
{
    checkFighter(monster, report, monster.getID() > BOSS_ID_BASE ? ANIM_TYPE_BOSS : ANIM_TYPE_MONSTER);
}

// Heroes need Skill where fighters need Attack, so they do not go through checkFighter.
void checkHero(const XmlInfo_HeroInfo& hero, const RowReport& report)
{
    const RigPtr rig = requireSkeleton(report, "ID", ANIM_TYPE_HERO, hero.getID(),
                                       {"Death", "GetHit", "Move", "Skill", "Wait"});
    // Half the rig lies to the left of HeroPos: one 200 wide needs a HeroPos of at least 160 + 100
    // = 260.
    report.require(!rig || config().getHeroPos() >= LEFTMOST_VISIBLE_X + rig->getSize().width / 2, "ID",
                   "too wide to be seen whole at HeroPos");
}

void checkBullet(const XmlInfo_BulletInfo& bullet, const RowReport& report)
{
    const RigPtr rig = requireArmature(report, ANIM_TYPE_BULLET, bullet.getID(), true);
    // Only half of the narrowest target is added to the bullet's own width: one 30 wide must stay
    // below 30 + 20 = 50.
    report.require(!rig || bullet.getBulletSpeed() < rig->getSize().width + NARROWEST_TARGET / 2,
                   "BulletSpeed", "so fast for its width that it could step over a target");
}

void checkSkill(const XmlInfo_SkillInfo& skill, const RowReport& report)
{
    // One bit shared with HALOS is enough to let the skill off everything below, its files
    // included.
    if (skill.getEffectMask() & HALOS)
        return;
    if (skill.getNextAnim() > 0)
        requireSkeleton(report, "NextAnim", ANIM_TYPE_EFFECT, skill.getID(), {"Animation1"});
    const RigPtr body = requireSkeleton(report, "ID", ANIM_TYPE_HERO_SKILL, skill.getID(), {"Animation1"});
    if (!body)
        return;
    // Values below 1 mean that the skill has no second animation to look for.
    report.require(skill.getAnimation2() < 1 || body->findAnimation("Animation2"), "Animation2",
                   body->getName() + " lacks it");
    report.require(skill.getDamageBeginTime() < framesOf(*body, "Animation1"), "DamageBeginTime",
                   "comes after the end of Animation1, so the skill would never strike");
}

void checkSmallSkill(const XmlInfo_SmSkill& skill, const RowReport& report)
{
    // POWER needs no armature, and AREA is the one small skill whose animation must not loop.
    if (skill.getID() != POWER)
        requireArmature(report, ANIM_TYPE_SMALL_SKILL, skill.getID(), skill.getID() != AREA);
}

void checkChapter(const XmlInfo_SectionInfo& chapter, const RowReport& report)
{
    requireRig(report, "ID", ResHelper::getArmatureFile(ANIM_TYPE_BUILDING, chapter.getID()), {},
               {"Anim_Building_1_N", "Anim_Building_2_N", "Anim_Building_3_N", "Anim_Building_4_N"});
}

/// The code names these itself, and waits for the end of those that do not loop.
void checkEffects(const RowReport& report)
{
    for (const eEffectId id :
         {EFFECT_HERO_LEVEL_UP, EFFECT_BOOM, EFFECT_LOGO, EFFECT_EQUIP_LEVEL_UP, EFFECT_HIT})
        requireArmature(report, ANIM_TYPE_EFFECT, id, false);
    for (const eEffectId id : {EFFECT_BATTLE_TIP, EFFECT_GAME_ARROW})
        requireArmature(report, ANIM_TYPE_EFFECT, id, true);
    requireArmature(report, ANIM_TYPE_BATTLE_GOLD, 1, true);
    requireArmature(report, ANIM_TYPE_GUIDANCE, 0, true, {"Animation1", "Animation2", "Animation3"});
    requireSkeleton(report, "ID", ANIM_TYPE_EFFECT, EFFECT_GUIDANCE, {"Move", "Wait"});

    const RigPtr death = requireArmature(report, ANIM_TYPE_EFFECT, EFFECT_DEATH, false);
    // Taking the first animation is allowed here because a rig that is not null has at least one.
    report.require(!death || death->getAnimations()[0].duration < DEATH_FADE_SECONDS, "ID",
                   "the death effect must end before its unit has faded");
}

} // namespace

void checkAnimations(Findings& findings)
{
    checkRows(findings, checkSoldier);
    checkRows(findings, checkMonster);
    checkRows(findings, checkHero);
    checkRows(findings, checkBullet);
    checkRows(findings, checkSkill);
    checkRows(findings, checkSmallSkill);
    checkRows(findings, checkChapter);
    checkEffects(RowReport(findings, "Effects"));
}

} // namespace content
