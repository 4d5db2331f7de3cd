/*
 * Splits a cast into two moments. useSkill starts the animation and the sound and queues the cast;
 * checkSkillCD, called from logic, counts its delay down and hands it to launch, which takes a
 * skill object from the pool and puts it on the field. showUIAnimation uses the same animation and
 * sound but queues nothing, so no skill object appears.
 */
#include "Classes/Core/Utils/SoundHelper.h"
#include "Classes/Core/Utils/XMLReader.h"
#include "Classes/GameObject/Hero.h"
#include "Classes/Model/PlatformModel.h"
#include "Classes/Pools/MonsterPool.h"
#include "Classes/Pools/SkillObjectPool.h"

namespace ZQ_Game {
namespace {

/// The PositionType of a skill that is placed on the foremost monster.
constexpr int AIMED = 2;
constexpr int CAST_SOUND_PAUSE_FRAMES = 10;

// The remainder is the distance from the first id of the kind: that id itself gives 0 and so the
// first sound, and the ids after it give the sounds that follow.
eSoundId castSound(int which, int skillId)
{
    return which == Hero::THIRD_SKILL ? eSoundId(SOUND_SKILL_301 + skillId % FIRST_THIRD_SKILL_ID)
                                      : eSoundId(SOUND_SKILL_101 + skillId % FIRST_HERO_SKILL_ID);
}

struct SkillPlace
{
    Vec2 place;
    /// Where the foremost monster stands.
    bool onTheFront = false;
};

// An aimed skill goes to the foremost monster within range, or else to the end of its range. With
// the hero at x 300 and a range of 200, a monster at 450 is struck where it stands, while one at
// 600 leaves the skill at 500.
SkillPlace placeOf(const Hero::SkillSlot& slot, Vec2 hero)
{
    Vec2 place = hero + slot.offset;
    if (slot.positionType != AIMED)
        return {place};
    const MonsterPool& monsters = *MonsterPool::getInstance();
    const Vec2 front(monsters.getLeftMostMonsterPosX(), monsters.getLeftMostMonsterPosY());
    const auto range = static_cast<float>(slot.range);
    // A front whose y is not positive is not aimed at.
    if (front.y > 0 && front.x - hero.x < range)
        return {front, true};
    if (range > 0)
        place.x = hero.x + range;
    return {place};
}

} // namespace

void Hero::useSkill(int which)
{
    const SkillSlot& slot = getSkillSlot(which);
    if (slot.id == 0)
        return;
    setCurHeroState(HERO_STATE_CAST);
    m_casts.push_back({static_cast<float>(slot.releaseDelay), which});
    SoundHelper::getInstance()->playEffAsync(castSound(which, slot.id), CAST_SOUND_PAUSE_FRAMES);
}

void Hero::checkSkillCD()
{
    // The list is emptied first, so that casts still waiting can be put back during the loop. At
    // tempo 2 a delay of 3 falls to 1 and then to -1, which launches it in the second frame.
    for (PendingCast cast : std::exchange(m_casts, {})) {
        cast.delay -= tempo();
        if (cast.delay > 0)
            m_casts.push_back(cast);
        else
            launch(getSkillSlot(cast.which));
    }
}

void Hero::launch(const SkillSlot& slot)
{
    SkillObject* skill = SkillObjectPool::getInstance()->getSkillObject(slot.id);
    if (!skill)
        return;
    skill->setSkillLv(slot.level);
    skill->setLocalZOrder(battle().getMoveUpperLimitY() + 1);
    const SkillPlace place = placeOf(slot, getPosition());
    skill->setPosition(place.place);
    // It is seen where the hero or the monster that it strikes is drawn.
    skill->setDepthOffset(place.onTheFront ? battle().depthOffsetAt(place.place.y) : getDepthOffset());
    battle().addOtherObject(skill);
    // The range is measured from the hero but the skill starts at its offset: a range of 400 with
    // an offset of 100 leaves 300 to travel.
    if (const auto range = static_cast<float>(slot.range); range > 0 && slot.offset.x < range)
        skill->setRemainAtkRange(range - slot.offset.x);
}

void Hero::showUIAnimation(eHeroState /*state*/, float scale)
{
    // Both fields must be set before the state changes, because the cast calls faceRight, which
    // applies the scale.
    m_uiMode = true;
    m_animationScale = scale;
    setCurHeroState(HERO_STATE_CAST);
    if (const auto* row = XMLReader::row<XmlInfo_HeroInfo>(getAnimId()); log::check(row != nullptr))
        SoundHelper::getInstance()->playEff(castSound(FIRST_SKILL, row->getSkill1()),
                                            CAST_SOUND_PAUSE_FRAMES);
}

} // namespace ZQ_Game
