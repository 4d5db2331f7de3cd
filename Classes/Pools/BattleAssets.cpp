/*
 * Loads the pictures and animations of a battle ahead of time and keeps them for as long as a
 * BattleAssets object lives. What to load follows from the current stage, the squad and the
 * selected hero, so these have to be set before the object is made. Armature files are held by the
 * shared ResHelper until the destructor lets them go, the pictures by m_pictures.
 */
#include "Classes/Pools/BattleAssets.h"

#include "Classes/Core/BaseClass/Obj/DamageNumbers.h"
#include "Classes/Core/Utils/ResHelper.h"
#include "Classes/Core/Utils/XMLReader.h"
#include "Classes/GameObject/DropGold.h"
#include "Classes/Model/GameData.h"
#include "Classes/Model/PlatformModel.h"
#include "Classes/Model/PlayerRequests.h"
#include "Classes/Skill/StatusSkills.h"
#include "engine/render/SpriteFrameCache.h"

namespace ZQ_Game {
namespace {

ResHelper& resources()
{
    return *ResHelper::getInstance();
}

void loadBullet(int id)
{
    // An id of 0 means that the monster or soldier has no bullet.
    if (id != 0)
        resources().keepArmatureFile(ANIM_TYPE_BULLET, id);
}

void loadMonster(int id)
{
    // An id without a table row is skipped, so callers may pass ids that they have not checked.
    if (const auto* row = XMLReader::row<XmlInfo_MonsterInfo>(id)) {
        resources().createSpineAnim(id > BOSS_ID_BASE ? ANIM_TYPE_BOSS : ANIM_TYPE_MONSTER, id);
        loadBullet(row->getBulletID());
    }
}

void loadEnemies()
{
    std::vector<int> counts;
    for (const int id : gameData().getAppearMonsterIdListForBattle(counts))
        loadMonster(id);
    // A boss may be listed with or without the base. A plain 5 becomes BOSS_ID_BASE + 5, which
    // makes loadMonster() choose the boss animation.
    for (const int id : gameData().getAppearBossIdListForBattle())
        loadMonster(id > BOSS_ID_BASE ? id : id + BOSS_ID_BASE);
    // The endless mode draws its background by lot, and puts its building up before the first running frame.
    if (gameData().getCurGameType() != GAME_TYPE_ENDLESS)
        resources().keepArmatureFile(ANIM_TYPE_BUILDING, battle().getCurBackgroundId());
}

void loadOwnSide()
{
    for (const int id : gameData().getSquad()) {
        const auto* row = XMLReader::row<XmlInfo_SoldierInfo>(id);
        if (!row)
            continue;
        loadBullet(row->getBulletID());
        if (row->getSkillID() != SM_SKILL_NONE && row->getSkillID() != SM_SKILL_POWER)
            resources().keepArmatureFile(ANIM_TYPE_SMALL_SKILL, row->getSkillID());
    }
    for (const XmlInfo_SkillInfo* skill : getCastableSkills()) {
        // A skill can bring a monster of its own, whose animation and bullet are needed as well.
        loadMonster(skill->getMonsterID());
        if (skill->getNextAnim() > 0)
            resources().createSpineAnim(ANIM_TYPE_EFFECT, skill->getID());
    }
}

} // namespace

// Gives the selected hero's first and third skills, in that order, where their level is above 0.
// The list is empty when the hero is not owned or has no table row.
std::vector<const XmlInfo_SkillInfo*> getCastableSkills()
{
    std::vector<const XmlInfo_SkillInfo*> skills;
    const int heroId = gameData().getSelectHeroId();
    const HeroDataInfo* record = requests::heroInfo(heroId);
    const auto* hero = XMLReader::row<XmlInfo_HeroInfo>(heroId);
    if (!record || !hero)
        return skills;
    if (record->getSkillLv1() > 0)
        skills.push_back(XMLReader::row<XmlInfo_SkillInfo>(hero->getSkill1()));
    if (record->getSkillLv3() > 0)
        skills.push_back(XMLReader::row<XmlInfo_SkillInfo>(hero->getSkill3()));
    // A skill id without a row was added as null. Removing it here lets callers use the pointers
    // unchecked.
    std::erase(skills, nullptr);
    return skills;
}

BattleAssets::BattleAssets()
{
    for (const std::string_view name :
         {DamageNumbers::ENEMY_DIGITS, DamageNumbers::OWN_DIGITS, DamageNumbers::HEAL_DIGITS,
          DamageNumbers::CRITICAL_BADGE, PersisitChangeBody::PICTURE})
        m_pictures.emplace_back(SpriteFrameCache::instance().getPicture(name));
    for (const int effect : {EFFECT_HIT, EFFECT_DEATH, EFFECT_BOOM})
        resources().keepArmatureFile(ANIM_TYPE_EFFECT, effect);
    // Coins are loaded just for a battle that drops gold.
    if (battle().getIsGoldBattle())
        resources().keepArmatureFile(ANIM_TYPE_BATTLE_GOLD, DropGold::COIN_ID);
    loadEnemies();
    loadOwnSide();
}

BattleAssets::~BattleAssets()
{
    resources().stopKeepingArmatureFiles();
}

} // namespace ZQ_Game
