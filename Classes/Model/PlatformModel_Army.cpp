/*
 * Builds the table of the squad's stats, passes commands on to the hero and brings friendly units
 * onto the field. readSquad() fills m_squad and m_soldiers, and the soldier getters read that
 * table through getSoldierInfo(). callSoldier() and callMonster() take a unit from SoldierPool,
 * set it up and hand it to addGameObject(). The hero calls do nothing while there is no hero.
 */
#include "Classes/Core/Utils/MsgHelper.h"
#include "Classes/Core/Utils/SoundHelper.h"
#include "Classes/Core/Utils/Tools.h"
#include "Classes/Core/Utils/XMLReader.h"
#include "Classes/GameObject/Hero.h"
#include "Classes/GameObject/Soldier.h"
#include "Classes/Model/GameData.h"
#include "Classes/Model/PlatformModel.h"
#include "Classes/Model/PlayerRequests.h"
#include "Classes/Pools/SoldierPool.h"
#include "Classes/View/Game/GameMainScene.h"

namespace ZQ_Game {
namespace {

/// How far into the view the super skill's soldiers appear.
constexpr int REINFORCEMENT_MIN_X = 50;
constexpr int REINFORCEMENT_MAX_X = 100;

// T is deduced from both arguments, so the pointer's type must match the value's exactly: an int*
// takes an int, a float* a float.
template <class T>
void give(T* output, T value)
{
    if (output)
        *output = value;
}

// Only energy, blood and attack grow with the level. Level 1 has the row's plain values: with
// blood 100 and an increment of 20, level 4 gives 100 + 3 * 20 = 160.
sBattleSoldierInfo soldierAtLevel(const XmlInfo_SoldierInfo& row, int level)
{
    return {.level = level,
            .energy = row.getEnergy() + (level - 1) * row.getEnergyIncrement(),
            .countDown = row.getCountDown(),
            .blood = row.getBlood() + (level - 1) * row.getBloodIncrement(),
            .attack = row.getAttack() + (level - 1) * row.getAttackIncrement(),
            .moveSpeed = row.getMoveSpeed(),
            .attackSpeed = row.getAttackSpeed(),
            .attackRange = row.getAttackRange(),
            .bulletId = row.getBulletID(),
            .damageTime = row.getDamageTime(),
            .scale = static_cast<float>(row.getAnimScale()),
            .type = row.getType()};
}

} // namespace

bool PlatformModel::isInsideOfHalo(const Vec2& point) const
{
    return m_hero && m_hero->isInsideOfHalo(point);
}

void PlatformModel::setHeroState(eHeroState state)
{
    if (m_hero)
        m_hero->setCurHeroState(state);
}

void PlatformModel::useSkill(int skill)
{
    if (m_hero)
        m_hero->useSkill(skill);
}

void PlatformModel::useEnergyOfHero(int amount)
{
    // Callers pass the cost as a positive number; the sign is turned here because the hero's
    // method adds.
    if (m_hero)
        m_hero->addEnergy(-static_cast<float>(amount));
}

void PlatformModel::useManaOfSkill(int amount)
{
    if (m_hero)
        m_hero->addMana(-static_cast<float>(amount));
}

void PlatformModel::readSquad()
{
    for (int slot = 1; slot <= SQUAD_SLOTS; ++slot) {
        const int id = gameData().getSelectSoldierId(slot);
        // Empty slots are skipped, so m_squad can be shorter than SQUAD_SLOTS and an index into it
        // is not a slot number.
        if (id <= 0)
            continue;
        m_squad.push_back(id);
        const auto* row = XMLReader::row<XmlInfo_SoldierInfo>(id);
        // A soldier without a row or a level stays in m_squad but gets no entry here, so its stats
        // read as zeros.
        if (const int level = requests::soldierLevel(id); row && level > 0)
            m_soldiers.emplace(id, soldierAtLevel(*row, level));
    }
}

const sBattleSoldierInfo& PlatformModel::getSoldierInfo(int id) const
{
    // Static, because the caller gets a reference that must outlive this call.
    static constexpr sBattleSoldierInfo NOBODY;
    const auto found = m_soldiers.find(id);
    return found == m_soldiers.end() ? NOBODY : found->second;
}

void PlatformModel::getSoldierBaseInfoById(int id, int* blood, int* attack, int* attackRange, int* moveSpeed,
                                           int* attackSpeed, int* bulletId, int* damageTime, float* scale,
                                           int* level) const
{
    const sBattleSoldierInfo& info = getSoldierInfo(id);
    give(blood, info.blood);
    give(attack, info.attack);
    give(attackRange, info.attackRange);
    give(moveSpeed, info.moveSpeed);
    give(attackSpeed, info.attackSpeed);
    give(bulletId, info.bulletId);
    give(damageTime, info.damageTime);
    give(scale, info.scale);
    give(level, info.level);
}

void PlatformModel::getSoldierEnergyInfoById(int id, int* energy, int* countDown) const
{
    give(energy, getSoldierInfo(id).energy);
    give(countDown, getSoldierInfo(id).countDown);
}

void PlatformModel::getSoldierLevel(int id, int* level) const
{
    give(level, getSoldierInfo(id).level);
}

void PlatformModel::getSoldierType(int id, int* type) const
{
    give(type, getSoldierInfo(id).type);
}

void PlatformModel::callSoldier(int slot, bool fromSuperSkill)
{
    if (!isRunning())
        return;
    // GameData counts its slots from 1, so slot 0 here is its slot 1.
    const int id = gameData().getSelectSoldierId(slot + 1);
    Soldier* soldier = id > 0 ? SoldierPool::getInstance()->getSoldier(id) : nullptr;
    if (!soldier)
        return;

    // A share of the lane's width, measured from its middle. In a lane from 100 to 300, a draw of
    // 0.5 puts an ordinary soldier at 200 and the flying one at 300.
    const float across = Tools::getRandomUnit() - (id == FLYING_SOLDIER ? 0 : 0.5f);
    Vec2 place(getSoldierSpawnX(), getCenterY() + laneWidth() * across);
    if (fromSuperSkill && m_field) {
        // The field scrolls, so the screen's origin is converted into the field's space to land
        // the soldier inside the present view. The height drawn above is kept.
        place.x = m_field->convertToNodeSpace(gameData().getScreenOrigin()).x +
                  Tools::getRandom(REINFORCEMENT_MIN_X, REINFORCEMENT_MAX_X);
        soldier->resetForSuperSkill();
    }
    soldier->setPosition(place);
    addGameObject(soldier);

    // The call sounds follow one another in the order of the soldier ids: id 1 plays
    // SOUND_SOLIDER_1 and id 3 the sound two further on. An id past the last sound is logged and
    // stays silent.
    if (const int sound = SOUND_SOLIDER_1 + id - 1; log::check(sound <= SOUND_SKILL_3101))
        SoundHelper::getInstance()->playEffAsync(static_cast<eSoundId>(sound));
}

void PlatformModel::callMonster(int id, int hp, int atk, const Vec2& pos)
{
    // Summoned units share the pool with the squad's soldiers, and the offset keeps their ids
    // apart. The hp and attack come from the caller, not from the squad's table.
    Soldier* ally = isRunning() ? SoldierPool::getInstance()->getSoldier(SUMMONED_ID_BASE + id) : nullptr;
    if (!ally)
        return;
    ally->setPosition(pos);
    ally->resetHp(hp);
    ally->setAtk(atk);
    addGameObject(ally);
}

} // namespace ZQ_Game
