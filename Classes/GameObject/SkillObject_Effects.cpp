/*
 * Turns a cast's row and level into what happens to the enemies. releaseSkill() picks the targets
 * and hands them to applyTo(), which goes through the bits of the effect mask, so one skill can do
 * several things at once. The level sets how far atLevel() raises a figure, and atRhythm() fits
 * durations to the pace of the game. doRelease() adds the summons, which need no target.
 */
#include "Classes/Core/Saturate.h"
#include "Classes/Core/Utils/SoundHelper.h"
#include "Classes/Core/Utils/XmlTables/BattleTables.h"
#include "Classes/GameObject/Hero.h"
#include "Classes/GameObject/SkillObject.h"
#include "Classes/Model/GameData.h"
#include "Classes/Model/PlatformModel.h"
#include "Classes/Pools/MonsterPool.h"
#include "Classes/Pools/SpineEffectPool.h"
#include "Classes/Skill/StatusSkills.h"

namespace ZQ_Game {
namespace {

constexpr int EFFECTS_ON_TARGETS = SKILL_EFFECT_DAMAGE | SKILL_EFFECT_SLOW | SKILL_EFFECT_LASTING_DAMAGE |
                                   SKILL_EFFECT_STONE | SKILL_EFFECT_KNOCK_BACK;
constexpr int MAX_AREA_TARGETS = 1000;
constexpr int HIT_SOUND_PAUSE_FRAMES = 5;
constexpr float LEAST_WALKING_SPEED = 0.01f;

/// A summoned unit's figures are these for each skill level, and for five more.
constexpr int SUMMONED_HP = 4;
constexpr int SUMMONED_ATTACK = 2;
constexpr int SUMMONED_EXTRA_LEVELS = 5;
constexpr int SUMMONED_BOSS_FACTOR = 5;

// The fraction is cut off: with a delta of 0.25, 100 frames become 75 and 1 becomes 0, so the
// callers guard against 0.
int atRhythm(int frames)
{
    return static_cast<int>(static_cast<float>(frames) * (1 - gameData().getGameRhythmDelta()));
}

eSoundId hitSound(int skillId)
{
    // The sounds have to stand in the same order as the skill ids, as the offset from the first id
    // picks the sound.
    return eSoundId(skillId < FIRST_THIRD_SKILL_ID ? SOUND_SKILL_1011 + skillId - FIRST_HERO_SKILL_ID
                                                   : SOUND_SKILL_3011 + skillId - FIRST_THIRD_SKILL_ID);
}

} // namespace

int SkillObject::atLevel(int base, int increment) const
{
    // Level 1 gives no steps of growth and level 4 gives three.
    return grownBy(base, increment, m_life.level - 1);
}

void SkillObject::doRelease()
{
    releaseSkillToMonster();
    if (!(m_row->getEffectMask() & SKILL_EFFECT_SUMMON))
        return;
    const int monsterId = m_row->getMonsterID();
    // At level 3 a monster has a strength of 8, so 32 hit points and an attack of 16; a boss has
    // 40, so 160 and 80.
    const int strength =
        (m_life.level + SUMMONED_EXTRA_LEVELS) * (monsterId < BOSS_ID_BASE ? 1 : SUMMONED_BOSS_FACTOR);
    battle().callMonster(monsterId, strength * SUMMONED_HP, strength * SUMMONED_ATTACK, getPosition());
}

void SkillObject::releaseSkillToMonster()
{
    releaseSkill(MonsterPool::getInstance()->getAllSortObj());
}

void SkillObject::releaseSkill(std::span<const RefPtr<IObject>> targets)
{
    const Hero* hero = battle().getCurHero();
    if (!hero || !(m_row->getEffectMask() & EFFECTS_ON_TARGETS))
        return;
    const int width = atLevel(m_row->getDamageRange(), m_row->getDamageRangeIncrement());
    // A width of 0 means a single target, no further off than the body's own right edge.
    const float end = width != 0 ? getPositionX() + static_cast<float>(width) : static_cast<float>(getMaxX());
    const int limit = width != 0 ? MAX_AREA_TARGETS : 1;

    int hits = 0;
    for (IObject* target : targets) {
        if (!target->isAlive() || target->getPositionX() < hero->getPositionX())
            continue;
        if (target->getLeftEdge() > end || hits == limit)
            break;
        applyTo(*target);
        ++hits;
    }
    if (hits > 0)
        SoundHelper::getInstance()->playEffAsync(hitSound(getObjId()), HIT_SOUND_PAUSE_FRAMES);
}

void SkillObject::applyTo(IObject& target)
{
    const int mask = m_row->getEffectMask();
    // The effect is made first because the lasting damage below turns it into its mark.
    SpineEffect* effect = showEffectOn(target);

    const int damage = atLevel(m_row->getDamage1(), m_row->getDamageIncrement1());
    if ((mask & SKILL_EFFECT_DAMAGE) && log::check(damage >= 1))
        target.addObjHp(static_cast<float>(-damage));
    if (mask & SKILL_EFFECT_SLOW)
        slowDown(target);
    if (mask & SKILL_EFFECT_LASTING_DAMAGE)
        addLastingDamage(target, effect);
    if ((mask & SKILL_EFFECT_STONE) && target.getCanChangeBody()) {
        const int frames = atRhythm(atLevel(m_row->getVariantTime(), m_row->getVariantTimeIncrement()));
        target.addSkill(make<PersisitChangeBody>(std::max(frames, 1)));
    }
    if ((mask & SKILL_EFFECT_KNOCK_BACK) && target.getOriginMoveSpeed().length() > LEAST_WALKING_SPEED &&
        log::check(m_row->getRepulse() > 0)) {
        // The landing point is worked out before the target moves: from 400 a repulse of 50 gives
        // 450.
        battle().handleMonsterRepulsed(target.getPositionX() + static_cast<float>(m_row->getRepulse()));
        target.knockBack(m_row->getRepulse());
    }
}

SpineEffect* SkillObject::showEffectOn(IObject& target)
{
    if (m_row->getNextAnim() <= 0 || target.getChildByTag(TAG_SKILL_EFFECT))
        return nullptr;
    SpineEffect* effect = SpineEffectPool::getInstance()->getSpineEffect(getObjId());
    effect->setPosition(target.getBodySize().center());
    target.addChild(effect, 1, TAG_SKILL_EFFECT);
    return effect;
}

void SkillObject::slowDown(IObject& target)
{
    const int frames = atRhythm(atLevel(m_row->getSlowDownTime(), m_row->getSlowDownTimeIncrement()));
    if (!log::check(frames >= 1))
        return;
    target.addSkill(make<PersisitReduceSpeed>(frames));
    // Taken from the original speed, so a renewed slowing does not add up: -2 at 30 percent is
    // -1.4 each time.
    const float speed = target.getOriginMoveSpeed().x;
    target.setMoveSpeed({speed - speed * static_cast<float>(m_row->getSlowDown()) / 100, 0});
}

void SkillObject::addLastingDamage(IObject& target, SpineEffect* effect)
{
    const int total = atLevel(m_row->getDamage2(), m_row->getDamageIncrement2());
    const int frames = atRhythm(m_row->getDamageTime());
    if (!log::check(frames >= 1 && total > 0))
        return;
    // A total of 90 over 60 frames is 1.5 for each frame.
    target.addSkill(make<PersisitDamage>(frames, static_cast<float>(total) / static_cast<float>(frames)));
    if (!effect)
        return;
    // The end of the status removes one mark, so a renewed one must not leave two.
    target.removeChildByTag(TAG_LASTING_DAMAGE);
    // The new tag also frees the old one, so the next skill can show its effect on this target.
    effect->setTag(TAG_LASTING_DAMAGE);
    effect->setIsPersisit(true);
}

} // namespace ZQ_Game
