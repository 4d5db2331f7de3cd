/*
 * Builds a soldier and returns it to its starting state. An id from SUMMONED_ID_BASE up is that
 * base plus a monster's id; init() then keeps the monster's row, and resetObjInfo() goes by that
 * row to choose between the two sources of figures. Both set the maximum hit points, so resetHp()
 * has to come after them. Outside a battle there is neither a hit point bar nor a halo, and m_halo
 * stays null.
 */
#include "Classes/GameObject/Soldier.h"

#include "Classes/Core/Saturate.h"
#include "Classes/Core/Utils/XMLReader.h"
#include "Classes/GameObject/Hero.h"
#include "Classes/Model/GameData.h"
#include "Classes/Model/PlatformModel.h"
#include "engine/action/Actions.h"
#include "engine/scene/Sprite.h"

namespace ZQ_Game {
namespace {

constexpr int FLYING_SOLDIER_ID = 2;
constexpr float FLYING_BAR_RISE = 40;
/// Until it is told otherwise.
constexpr int DEFAULT_HP = 100;
constexpr float HALO_SCALE = 0.3f;
constexpr float HALO_PULSE = 0.015f;
constexpr float APPEAR_SECONDS = 1;

} // namespace

bool Soldier::init(int id)
{
    if (id >= SUMMONED_ID_BASE) {
        const int monsterId = id - SUMMONED_ID_BASE;
        m_summonedRow = XMLReader::row<XmlInfo_MonsterInfo>(monsterId);
        if (!m_summonedRow)
            return false;
        ISpineObject::init(monsterId < BOSS_ID_BASE ? ANIM_TYPE_MONSTER : ANIM_TYPE_BOSS, monsterId,
                           ACTION_MOVE);
        // The call above took the bare monster id for the figure; from here on the full id tells
        // that it was summoned.
        setObjId(id);
    } else {
        ISpineObject::init(ANIM_TYPE_SOLDIER, id, ACTION_MOVE);
    }

    if (gameData().getCurGameType() != GAME_TYPE_NONE) {
        initHpInfo("Soldier_Hp_1.png", "Soldier_Hp_2.png", DEFAULT_HP);
        if (id == FLYING_SOLDIER_ID)
            changeHpPos(FLYING_BAR_RISE);
        m_halo = Sprite::create(battle().getHaloImageName());
        addFixture(m_halo, -1);
    }
    addShadow(0.5f);
    return true;
}

void Soldier::resetObjInfo()
{
    ISpineObject::resetObjInfo();
    m_life = {};
    if (m_summonedRow)
        resetAsSummoned();
    else
        resetAsSquadMember();
    resetHp();
    resetHalo();
    walkOn();
    setDelegate(this);
}

void Soldier::resetAsSummoned()
{
    // Its attack and level stay 0 here and its hit points are a default, until whoever summons it
    // sets them.
    m_life.range = m_summonedRow->getAttackRange();
    m_life.attackFrames = m_summonedRow->getAttackSpeed();
    m_life.bulletId = m_summonedRow->getBulletID();
    m_life.hitDelay = m_summonedRow->getDamageTime();
    setMaxHp(DEFAULT_HP);
    setWalkingSpeed(m_summonedRow->getMoveSpeed());
    setScale(static_cast<float>(m_summonedRow->getAnimScale()) / 100);
    // Mirrored, because as a monster it walks left and here it walks right.
    setSpineFlipX(true);
}

void Soldier::resetAsSquadMember()
{
    const sBattleSoldierInfo& info = battle().getSoldierInfo(getObjId());
    m_life.level = info.level;
    m_life.attack = info.attack;
    m_life.range = info.attackRange;
    m_life.attackFrames = info.attackSpeed;
    m_life.bulletId = info.bulletId;
    m_life.hitDelay = info.damageTime;
    m_life.onlyBlocks = info.attack == 0;
    setMaxHp(info.blood);
    setWalkingSpeed(info.moveSpeed);
    setScale(info.scale / 100);

    const auto* row = XMLReader::row<XmlInfo_SoldierInfo>(getObjId());
    if (row && info.level >= row->getOpenSkillLv()) {
        setCurSkillInfo(XMLReader::row<XmlInfo_SmSkill>(row->getSkillID()));
        triggerSkill(SM_TRIGGER_ALWAYS);
    }
}

void Soldier::resetHalo()
{
    // Copied once per reset, so a later change of the hero's bonuses does not reach this soldier
    // before the next one.
    if (const Hero* hero = battle().getCurHero()) {
        m_life.haloAtkAdd = hero->getHaloAtkAdd();
        m_life.haloAtkSpeedAdd = hero->getHaloAtkSpeedAdd();
    }
    if (!m_halo)
        return;
    m_halo->setPositionX(getBodySize().width / 2);
    m_halo->setScale(HALO_SCALE);
    m_halo->setVisible(false);
    // Without this a reused soldier would run two pulses at once. The scale swings between 0.315
    // and 0.285.
    m_halo->stopAllActions();
    m_halo->runAction(act::forever(
        act::sequence(act::scaleTo(1, HALO_SCALE + HALO_PULSE), act::scaleTo(1, HALO_SCALE - HALO_PULSE))));
}

void Soldier::resetForSuperSkill()
{
    // While this is set, onMove() and addObjHp() return at once. The callback after the fade
    // clears it and sets the soldier walking.
    m_life.appearing = true;
    setOpacity(0);
    startWaiting();
    runAction(act::sequence(act::fadeIn(APPEAR_SECONDS), act::call([this] {
                                m_life.appearing = false;
                                walkOn();
                            })));
}

bool Soldier::mergedWithObj(IObject* other)
{
    auto* soldier = dynamic_cast<Soldier*>(other);
    if (!soldier)
        return false;
    // The sum stops at the limit of its type instead of overflowing.
    m_life.attack = saturatingAdd(m_life.attack, soldier->getAtk());
    addUpHp(*soldier);
    absorb(*soldier);
    return true;
}

} // namespace ZQ_Game
