/*
 * Builds the hero from the player's record and the tables, and runs its states. In battle, logic
 * refills the reserves, walks and advances pending casts once a frame. setCurHeroState picks the
 * animation for a state, and the end of that animation comes back through onAnimationStateEvent,
 * which returns a cast or a hit to standing. Death is final for the setter; revive alone leads out
 * of it.
 */
#include "Classes/GameObject/Hero.h"

#include "Classes/Core/Saturate.h"
#include "Classes/Core/Utils/MsgHelper.h"
#include "Classes/Core/Utils/XMLReader.h"
#include "Classes/GameObject/DieEffect.h"
#include "Classes/Model/GameData.h"
#include "Classes/Model/PlatformModel.h"
#include "Classes/Model/PlayerRequests.h"
#include "Classes/Pools/SoldierPool.h"
#include "engine/anim/Rig.h"

namespace ZQ_Game {
namespace {

constexpr int TALL_HERO_ID = 3;
constexpr float TALL_HERO_BAR_RISE = 60;
constexpr int REVIVE_SHIELD_FRAMES = 150;

// Growth counts the levels above the first: a skill at level 1 has the row's own figures, and one
// at level 3 has grown by two increments.
Hero::SkillSlot readSkill(int skillId, int level)
{
    const auto* row = XMLReader::row<XmlInfo_SkillInfo>(skillId);
    if (!log::check(row != nullptr))
        return {};
    const auto& point = row->getBasePoint();
    // A skill without a range stays without one at every level, since its increment is then
    // ignored.
    const int range = row->getAttackRange();
    return {
        .id = skillId,
        .level = level,
        .mana = grownBy(row->getMana(), row->getManaIncrement(), level - 1),
        .releaseDelay = row->getEmit(),
        .offset = point.size() == 2 ? Vec2(point[0], point[1]) : Vec2(),
        .positionType = row->getPositionType(),
        .range = range > 0 ? grownBy(range, row->getAttackRangeIncrement(), level - 1) : 0,
    };
}

} // namespace

bool Hero::init(int heroId)
{
    if (heroId == SELECTED)
        heroId = gameData().getSelectHeroId();
    ISpineObject::init(ANIM_TYPE_HERO, heroId, ACTION_WAIT);
    if (!log::check(XMLReader::row<XmlInfo_HeroInfo>(heroId) != nullptr))
        return false;
    // Outside a battle the hero needs no record, reserves or health bar, so a menu can show one
    // that the player does not own.
    if (gameData().getCurGameType() != GAME_TYPE_NONE && !initForBattle(heroId))
        return false;
    setDelegate(this);
    addShadow(0.5f);
    return true;
}

bool Hero::initForBattle(int heroId)
{
    const GameData& game = gameData();
    const HeroDataInfo* record = requests::heroInfo(heroId);
    if (!record)
        return false;
    const XmlInfo_GameConfig* config = game.getGameConfigInfo();
    const auto* levelRow = XMLReader::row<XmlInfo_LevelUpInfo>(record->getHeroLv());
    if (!log::check(config && levelRow))
        return false;

    m_freeRegion = config->getHeroFreeRegion();
    setWalkingSpeed(config->getHeroMoveSpeed());
    m_energy = Reserve::halfFull(game.getMaxEnergy(record), game.getEnergyRecoverSpeed(record));
    m_mana = Reserve::halfFull(game.getMaxMana(record), game.getManaRecoverSpeed(record));

    // The row needs no test here, as init has already found it for the same id.
    const auto* row = XMLReader::row<XmlInfo_HeroInfo>(heroId);
    m_slots[0] = readSkill(row->getSkill1(), record->getSkillLv1());
    // An unlearnt third skill leaves its slot with id 0, which useSkill turns away.
    if (record->getSkillLv3() > 0)
        m_slots[1] = readSkill(row->getSkill3(), record->getSkillLv3());
    if (record->getSkillLv2() > 0)
        parseHaloSkill(XMLReader::row<XmlInfo_SkillInfo>(row->getSkill2()), record->getSkillLv2());

    initHpInfo("Hero_Hp_1.png", "Hero_Hp_2.png", levelRow->getHeroHP());
    if (heroId == TALL_HERO_ID)
        changeHpPos(TALL_HERO_BAR_RISE);
    return true;
}

void Hero::parseHaloSkill(const XmlInfo_SkillInfo* row, int level)
{
    if (!row)
        return;
    const auto grown = [level](int base, int increment) {
        return static_cast<float>(grownBy(base, increment, level - 1));
    };
    m_haloSize = grown(row->getDamageRange(), row->getDamageRangeIncrement());
    // The table holds percentages: a grown attack of 25 becomes 0.25.
    m_haloAtkAdd = grown(row->getAttack(), row->getAttackIncrement()) / 100;
    m_haloDamageSub = grown(row->getDefense(), row->getDefenseIncrement()) / 100;
    m_haloAtkSpeedAdd = grown(row->getAttackSpeed(), row->getAttackSpeedIncrement()) / 100;
}

void Hero::logic(float /*dt*/)
{
    recover();
    walk();
    checkSkillCD();
    // Counted in calls of logic and not scaled by the tempo, unlike the recovery.
    if (m_invulnerableFrames > 0)
        --m_invulnerableFrames;
}

void Hero::recover()
{
    addEnergy(m_energy.recovery * tempo());
    addMana(m_mana.recovery * tempo());
}

void Hero::setCurHeroState(eHeroState state)
{
    // revive sets the state directly because this test would refuse it.
    if (m_state == HERO_STATE_DEAD)
        return;
    m_state = state;
    switch (state) {
    case HERO_STATE_STAND:
        // Asking again for a state that is already playing must not restart its loop.
        if (getActionId() != ACTION_WAIT) {
            faceRight();
            playLooping(ACTION_WAIT);
        }
        break;
    case HERO_STATE_WALK_RIGHT:
    case HERO_STATE_WALK_LEFT:
        // A turn while the walk is playing skips this block; walk sets the flip itself with each
        // step.
        if (getActionId() != ACTION_MOVE) {
            setSpineFlipX(state == HERO_STATE_WALK_LEFT);
            playLooping(ACTION_MOVE);
        }
        break;
    case HERO_STATE_CAST:
        faceRight();
        playOnce(ACTION_ATTACK);
        break;
    case HERO_STATE_HIT: playOnce(ACTION_GET_HIT); break;
    case HERO_STATE_DEAD:
        playOnce(ACTION_DEATH);
        SoldierPool::getInstance()->setAllSoldierDie();
        break;
    }
}

void Hero::faceRight()
{
    setSpineFlipX(false);
    if (m_uiMode)
        setScaleY(m_animationScale);
}

void Hero::onAnimationStateEvent(RigEvent event, int /*loopCount*/)
{
    if (event != RigEvent::Complete)
        return;
    // Walking and standing loop, so their completed rounds change nothing here.
    if (m_state == HERO_STATE_CAST || m_state == HERO_STATE_HIT)
        setCurHeroState(HERO_STATE_STAND);
    else if (m_state == HERO_STATE_DEAD && !battle().isOver())
        postMessage(MSG_HERO_DOWN);
}

void Hero::addObjHp(float delta)
{
    // The shield turns away every change, a gain as well as a loss.
    if (m_state == HERO_STATE_DEAD || m_invulnerableFrames > 0)
        return;
    addHp(delta);
    IObject::setCurHp(delta, true);
    addHitAnim();
    // The damage may have led to onDied, and a hero that has just died must not flash or sound as
    // if merely hit.
    if (m_state == HERO_STATE_DEAD)
        return;
    showAtkedAction();
    // A hit does not interrupt a walk. It does replace the animation of a cast, but the cast stays
    // queued and is still launched.
    if (m_state != HERO_STATE_WALK_RIGHT && m_state != HERO_STATE_WALK_LEFT) {
        setCurHeroState(HERO_STATE_HIT);
        playHitSound();
    }
}

void Hero::onDied()
{
    setCurHeroState(HERO_STATE_DEAD);
    postMessage(MSG_HIDE_PAUSE);
    DieEffect::playOn(*this);
}

void Hero::revive()
{
    setIsDying(false);
    resetHp();
    // The looping wait is started by hand as well, since the last animation was the death.
    m_state = HERO_STATE_STAND;
    faceRight();
    playLooping(ACTION_WAIT);
    m_invulnerableFrames = REVIVE_SHIELD_FRAMES;
}

} // namespace ZQ_Game
