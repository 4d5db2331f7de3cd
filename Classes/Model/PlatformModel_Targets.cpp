/*
 * Leads the battle from one target to the next. readTargets() loads parallel lists of buildings,
 * bosses and waves, and m_targetIndex points into all of them. When a target falls,
 * setAppearBossOrBuildingToNext() moves the index and the exit on and shows a building or a boss,
 * or ends the row. One Building object serves every target in turn, while bosses come from
 * MonsterPool. In the endless mode m_buildingCount decides the kind of building and the strength
 * of the enemies.
 */
#include "Classes/Core/Utils/AnimSprite.h"
#include "Classes/Core/Utils/MsgHelper.h"
#include "Classes/Core/Utils/SoundHelper.h"
#include "Classes/Core/Utils/XMLReader.h"
#include "Classes/GameObject/Building.h"
#include "Classes/GameObject/Hero.h"
#include "Classes/GameObject/Monster.h"
#include "Classes/Model/GameData.h"
#include "Classes/Model/PlatformModel.h"
#include "Classes/Pools/MonsterPool.h"
#include "Classes/View/Game/GameMainScene.h"

#include <algorithm>
#include <cmath>

namespace ZQ_Game {
namespace {

// The kinds count from 1, since 0 in a stage's list means that the target has no building.
enum BuildingKind { BUILDING_DEN = 1, BUILDING_TOWER = 2, BUILDING_FORTRESS = 3, BUILDING_VAULT = 4 };

constexpr int FIRST_ENDLESS_TOWER = 31;
constexpr int FIRST_ENDLESS_FORTRESS = 61;
/// The endless mode keeps the field of this many fallen targets.
constexpr int TARGETS_KEPT_BEHIND = 2;
constexpr int DEFAULT_DISPATCH = 1;
constexpr int BOOM_Z = 1000;

/// 0 outside the list.
int entryAt(const std::vector<int>& list, int index)
{
    return index >= 0 && index < std::ssize(list) ? list[index] : 0;
}

// Grows a little faster than the count itself. Count 1 gives about 118.1, so a base blood of 118
// and an attack of 29; count 31 gives about 272.2, so 272 and 68.
double endlessStrength(int buildingCount)
{
    return std::pow(buildingCount + 30, 1.35) + 15;
}

} // namespace

// The endless mode leaves m_stage null, and other methods take that as its sign. A stage without a
// row leaves the lists empty, so the first step to a target already finds the row finished.
void PlatformModel::readTargets()
{
    if (isEndless()) {
        m_buildingIds = {BUILDING_DEN, BUILDING_TOWER, BUILDING_FORTRESS};
        for (const XmlInfo_AppearMInfo* row : XMLReader::rows<XmlInfo_AppearMInfo>())
            m_dispatchIds.push_back(row->getID());
        return;
    }
    m_stage = XMLReader::row<XmlInfo_BattleInfo>(gameData().getCurStageId());
    if (!log::check(m_stage != nullptr))
        return;
    m_bossIds = m_stage->getBossID();
    m_buildingIds = m_stage->getBuildingID();
    m_dispatchIds = m_stage->getEnemyDispatchID();
    // A single vault makes the whole battle a gold battle, which pays the collected coins in place
    // of the stage's gold.
    m_goldBattle = std::count(m_buildingIds.begin(), m_buildingIds.end(), BUILDING_VAULT) > 0;
}

int PlatformModel::countBuildings() const
{
    return static_cast<int>(
        std::count_if(m_buildingIds.begin(), m_buildingIds.end(), [](int kind) { return kind > 0; }));
}

// The lists may differ in length, and the row ends only past the longer one. With two buildings
// and three bosses, index 2 is still a target and 3 is not.
bool PlatformModel::isAppearAllBossBuilding(int index) const
{
    return !isEndless() && index >= std::ssize(m_bossIds) && index >= std::ssize(m_buildingIds);
}

int PlatformModel::getNowBossId() const
{
    return entryAt(m_bossIds, m_targetIndex);
}

int PlatformModel::getNowBuildingId() const
{
    if (!isEndless())
        return entryAt(m_buildingIds, m_targetIndex);
    // The count starts at 1 and showBuilding() raises it after choosing, so the first 30 buildings
    // are dens, the next 30 towers and the rest fortresses.
    if (m_buildingCount < FIRST_ENDLESS_TOWER)
        return BUILDING_DEN;
    return m_buildingCount < FIRST_ENDLESS_FORTRESS ? BUILDING_TOWER : BUILDING_FORTRESS;
}

int PlatformModel::getNowEnemyDispatchID() const
{
    // Past the last row the endless mode stays with that row.
    if (isEndless())
        return entryAt(m_dispatchIds, std::min(m_targetIndex, static_cast<int>(m_dispatchIds.size()) - 1));
    const int id = entryAt(m_dispatchIds, m_targetIndex);
    return id != 0 ? id : DEFAULT_DISPATCH;
}

// With buildings {1, 2} and bosses {0, 7}, the fall of building 0 leads to building 1. When that
// falls, boss 7 comes at the same index; when the boss dies, index 2 lies past both lists and the
// result is false. Targets with neither a building nor a boss are passed over.
bool PlatformModel::setAppearBossOrBuildingToNext(eDiedObjType fallen)
{
    const bool afterBuilding = fallen == DIED_OBJ_BUILDING;
    if (!afterBuilding && fallen != DIED_OBJ_BOSS)
        return false;
    // The boss of a target comes after its building, at the same place.
    bool bossIsDue = afterBuilding && getNowBossId() != 0;
    while (!bossIsDue) {
        const bool finished = isAppearAllBossBuilding(++m_targetIndex);
        // When the last target was a building, the exit stays where it is; after a last boss it
        // still moves on by one spacing.
        if (!finished || !afterBuilding)
            moveExitToTarget();
        if (finished) {
            finishTargets();
            return false;
        }
        if (getNowBuildingId() != 0)
            return showBuilding(afterBuilding);
        bossIsDue = getNowBossId() != 0;
    }
    showBoss();
    return true;
}

void PlatformModel::moveExitToTarget()
{
    // With the hero starting at 100 and a spacing of 500, target 0 puts the exit at 600 and target
    // 2 at 1600.
    setMonsterExitX(m_heroStart.x + static_cast<float>(m_targetSpacing * (m_targetIndex + 1)));
    setSceneNewPos();
}

int PlatformModel::getSoldierSpawnX() const
{
    // With a spacing of 500, target 5 gives 1500, and targets up to the second index give 0.
    return isEndless() ? m_targetSpacing * std::max(0, m_targetIndex - TARGETS_KEPT_BEHIND) : 0;
}

void PlatformModel::setSceneNewPos()
{
    if (!isEndless() || m_targetIndex < TARGETS_KEPT_BEHIND)
        return;
    const int shift = getSoldierSpawnX();
    if (m_field)
        m_field->setStarPosition(-shift);
    // A hero who has fallen behind the new left end is brought up to it; one further ahead keeps
    // his place.
    if (const float start = m_heroStart.x + shift; m_hero && m_hero->getPositionX() < start)
        m_hero->setPosition(start, m_hero->getPositionY());
}

// The building is created and added to the scene once, then shown again for later targets.
// Creating it needs the field, so without one the first call returns false.
bool PlatformModel::showBuilding(bool withArrow)
{
    const bool first = !m_building;
    if (first && m_field)
        m_building = Building::create(m_field->getBgId());
    if (!m_building)
        return false;
    m_building->setPosition(m_monsterExit.x - 2 * m_heroStart.x, m_monsterExit.y);
    m_building->changeAction(getNowBuildingId() - 1);
    m_building->setNewHp(m_targetIndex, first);
    if (first) {
        addGameObject(m_building);
    } else {
        // getCurBuilding() wants both an active state and visibility, so both are restored.
        m_building->setObjState(OBJ_STATE_ACTIVE);
        m_building->setVisible(true);
    }

    // The exchange posts the message once; it is not repeated until the flag is reset.
    if (withArrow && !std::exchange(m_showsArrow, true))
        postMessage(MSG_SHOW_ARROW);
    // Raised only after the kind has been chosen, because getNowBuildingId() reads this count in
    // the endless mode and would change kind one building early.
    ++m_buildingCount;
    resetAppearMonster();
    postMessage(MSG_NEXT_TARGET);
    return true;
}

void PlatformModel::showBoss()
{
    generateBoss(getNowBossId(), Vec2(m_monsterExit.x, getCenterY()));
    // Drops what is still queued from the building's waves.
    m_waitingMonsters.clear();
    m_waves.clear();
    MonsterPool::getInstance()->setAllMonsterDie();
    postMessage(MSG_NEXT_TARGET, NEXT_TARGET_BOSS);
}

void PlatformModel::finishTargets()
{
    postMessage(MSG_NEXT_TARGET);
    MonsterPool::getInstance()->setAllMonsterDie();
    // Only marks the end; the state of play is not changed here.
    m_ending = true;
}

void PlatformModel::generateBoss(int id, const Vec2& pos)
{
    // Takes a boss id with or without the base: 5 becomes BOSS_ID_BASE + 5, and a full id is used
    // as it is.
    Monster* boss = MonsterPool::getInstance()->getMonster(id > BOSS_ID_BASE ? id : BOSS_ID_BASE + id);
    if (!boss)
        return;
    boss->setPosition(pos);
    boss->setTag(TAG_BOSS);
    addGameObject(boss);
}

Building* PlatformModel::getCurBuilding() const
{
    const bool stands =
        m_building && m_building->getObjState() == OBJ_STATE_ACTIVE && m_building->isVisible();
    return stands ? m_building.get() : nullptr;
}

float PlatformModel::getBuildingLeftX() const
{
    const Building* building = getCurBuilding();
    // With no building, the far value lets a test for standing left of the building hold for any
    // place on the field.
    return building ? static_cast<float>(building->getMinX()) : NO_BUILDING_X;
}

void PlatformModel::moveBgForBuildingDie()
{
    if (m_field)
        m_field->setRunMoveToRight();
}

void PlatformModel::setAnimBoom(AnimSprite* boom)
{
    m_boom = boom;
}

// The effect is created at the first blast and kept, so later ones only replay it. It is centred
// at half the building's height above the building's position.
void PlatformModel::setShowBoom()
{
    if (!m_boom) {
        m_boom = AnimSprite::create(nullptr, ANIM_TYPE_EFFECT, EFFECT_BOOM);
        if (m_field)
            m_field->addChild(m_boom, BOOM_Z);
    }
    m_boom->setVisible(true);
    m_boom->playAction();
    SoundHelper::getInstance()->playEffAsync(SOUND_BUILDING_BOOM);
    if (m_building)
        m_boom->setPosition(m_building->getPosition() + Vec2(0, m_building->getContentSize().height / 2));
}

int PlatformModel::getBaseBloodForChangeToWer() const
{
    return static_cast<int>(endlessStrength(m_buildingCount));
}

int PlatformModel::getBaseAttackForChangeToWer() const
{
    // The quarter is taken before rounding down, so it can differ from a quarter of the base
    // blood.
    return static_cast<int>(endlessStrength(m_buildingCount) * 0.25);
}

} // namespace ZQ_Game
