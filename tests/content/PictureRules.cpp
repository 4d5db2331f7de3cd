/*
 * Looks for the pictures and sounds that the game's tables and sound ids call for, and reports the
 * names it cannot find. The row checkers build file names from ids and column values and hand most
 * of them to requirePicture, which accepts a loose file or a frame of a loaded sprite sheet. For
 * that reason checkPictures has to load the sheets before it checks a row. checkSounds has no rows
 * to go through, so it walks a range of sound ids and writes its findings directly.
 */
#include "Classes/Core/Utils/SoundHelper.h"
#include "Classes/Model/GameData.h"
#include "engine/io/Files.h"
#include "engine/render/SpriteFrameCache.h"
#include "tests/content/Findings.h"
#include "tests/content/SkillKinds.h"

#include <physfs.h>

#include <memory>

namespace content {
namespace {

// Skills with a halo bit share this icon number, so no Skill_Img_ picture is asked for under their
// own id.
constexpr int SHARED_HALO_ICON = 201;

/// The PNG of each prefix, followed by `number`.
void requireNumbered(const RowReport& report, std::string_view column, int number,
                     std::initializer_list<std::string_view> prefixes)
{
    for (const std::string_view prefix : prefixes)
        requirePicture(report, column, fmt::format("{}{}.png", prefix, number));
}

void checkItem(const XmlInfo_ItemInfo& item, const RowReport& report)
{
    requireNumbered(report, "Icon", item.getIcon(), {"Image_Item_"});
    requireNumbered(report, "GroundType", item.getGroundType(), {"Equip_Img_Under"});
    for (int part = 1; part <= 3; ++part)
        requirePicture(report, "Name", gameData().getShowItemName(item.getID(), part));
}

void checkTier(const XmlInfo_EquipInfo& tier, const RowReport& report)
{
    requireNumbered(report, "Icon", tier.getIcon(), {"Equipment_"});
    requireNumbered(report, "GroundType", tier.getGroundType(), {"Equip_Img_Under"});
}

void checkHero(const XmlInfo_HeroInfo& hero, const RowReport& report)
{
    requireNumbered(report, "ID", hero.getID(), {"Hero_Img_Avatar_", "Hero_Txt_Name_", "Hero_Desc_"});
}

void checkSkill(const XmlInfo_SkillInfo& skill, const RowReport& report)
{
    const int mask = skill.getEffectMask();
    // The icon may be shared but the name is not: a halo with ID 203 needs Skill_Img_201.png and
    // Hero_Txt_Skill_Name_203.png.
    requireNumbered(report, "ID", mask & HALOS ? SHARED_HALO_ICON : skill.getID(), {"Skill_Img_"});
    requireNumbered(report, "Name", skill.getID(), {"Hero_Txt_Skill_Name_"});

    // Each halo effect has two entries because it needs both an animation and an icon. Bits
    // without an entry call for no picture here.
    const std::pair<Effect, const char*> pictures[] = {
        {STONE, "Game_Img_Stone.png"},         {HALO_ATTACK, "Anim_Halo_Attack.png"},
        {HALO_ATTACK, "Hero_Img_Skill1.png"},  {HALO_DEFENCE, "Anim_Halo_Defense.png"},
        {HALO_DEFENCE, "Hero_Img_Skill2.png"}, {HALO_SPEED, "Anim_Halo_Speed.png"},
        {HALO_SPEED, "Hero_Img_Skill3.png"}};
    for (const auto& [effect, picture] : pictures) {
        if (mask & effect)
            requirePicture(report, "EffectMask", picture);
    }
}

void checkSoldier(const XmlInfo_SoldierInfo& soldier, const RowReport& report)
{
    requireNumbered(report, "ID", soldier.getID(),
                    {"Dolls_Img_Dolls_", "Dolls_Txt_Dolls_", "Dolls_BtnTxt_Dolls_", "Dolls_Txt_Dolls_Desc_"});
    requireNumbered(report, "Type", soldier.getType(), {"Com_Img_SoliderType"});
    requireNumbered(report, "SkillID", soldier.getSkillID(), {"Dolls_Img_Skill_"});
}

/// The wave editor offers every ordinary monster by its face.
void checkMonster(const XmlInfo_MonsterInfo& monster, const RowReport& report)
{
    // Ids from BOSS_ID_BASE up are bosses, whose title pictures checkStage asks for.
    if (monster.getID() < BOSS_ID_BASE)
        requireNumbered(report, "ID", monster.getID(), {"Image_Monster_Avatar_"});
}

void checkChapter(const XmlInfo_SectionInfo& chapter, const RowReport& report)
{
    const int id = chapter.getID();
    requireNumbered(report, "Name", id, {"Battle_Img_Title_"});
    requirePicture(report, "ID", fmt::format("Battle_Background{}.jpg", id));
    // The layers must be loose files; a sheet frame of the same name does not count. Chapter 2
    // needs Background_2_1.jpg, Background_2_2.png and Background_2_3.png.
    for (const char* layer : {"1.jpg", "2.png", "3.png"}) {
        const std::string file = fmt::format("Background_{}_{}", id, layer);
        report.require(files::exists(file), "ID", "missing " + file);
    }
}

void checkStage(const XmlInfo_BattleInfo& stage, const RowReport& report)
{
    const int id = stage.getID();
    const bool isBossStage = id >= FIRST_BOSS_STAGE && id <= LAST_BOSS_STAGE;
    // Among the normal stages only those divisible by 3 need button pictures: stage 6 is checked,
    // stage 7 is not. Boss stages need them whatever their id.
    if (isBossStage || (id <= LAST_NORMAL_STAGE && id % 3 == 0)) {
        for (const int open : {0, 1})
            requirePicture(report, "IconID", fmt::format("Battle_Btn_1_{}_{}.png", stage.getIconID(), open));
    }
    for (const int boss : stage.getBossID()) {
        if (isBossStage && boss != 0)
            requireNumbered(report, "BossID", boss, {"Boss_Img_Title_"});
    }
}

void checkTask(const XmlInfo_Task& task, const RowReport& report)
{
    // The remainder gives a daily task and the achievement LAST_DAILY_TASK above it the same
    // title, while each keeps its own description.
    requireNumbered(report, "Title", task.getID() % LAST_DAILY_TASK, {"Task_Img_Title_"});
    requireNumbered(report, "Desc", task.getID(), {"Task_Img_Desc_"});
}

void checkStory(const XmlInfo_Story& story, const RowReport& report)
{
    int line = 0;
    for (const int speaker : {story.getRoleID1(), story.getRoleID2(), story.getRoleID3()}) {
        // The count goes up even for an empty slot, so a missing second speaker does not make the
        // third one report as RoleID2.
        const std::string column = fmt::format("RoleID{}", ++line);
        if (speaker != 0)
            requireNumbered(report, column, speaker, {"Guide_Img_Npc_"});
    }
}

} // namespace

void requirePicture(const RowReport& report, std::string_view column, const std::string& name)
{
    report.require(files::exists(name) || SpriteFrameCache::instance().findFrame(name), column,
                   "missing " + name);
}

void loadSheetsBelow(const std::string& directory)
{
    // PhysFS allocates this list and ends it with a null pointer. The deleter hands it back
    // through PHYSFS_freeList however the function is left.
    const auto names = std::shared_ptr<char*>(PHYSFS_enumerateFiles(directory.c_str()), PHYSFS_freeList);
    for (char** name = names.get(); name && *name; ++name) {
        const std::string path = directory + "/" + *name;
        // Whatever is neither a .plist nor an existing file is taken for a directory and searched
        // in turn.
        if (path.ends_with(".plist"))
            SpriteFrameCache::instance().addSheet(path);
        else if (!files::exists(path))
            loadSheetsBelow(path);
    }
}

void checkPictures(Findings& findings)
{
    // Has to come first: a picture that exists only inside a sheet would otherwise be reported as
    // missing.
    loadSheetsBelow("res");
    checkRows(findings, checkItem);
    checkRows(findings, checkTier);
    checkRows(findings, checkHero);
    checkRows(findings, checkSkill);
    checkRows(findings, checkSoldier);
    checkRows(findings, checkMonster);
    checkRows(findings, checkChapter);
    checkRows(findings, checkStage);
    checkRows(findings, checkTask);
    checkRows(findings, checkStory);
}

void checkSounds(Findings& findings)
{
    // Both ends are included, and each number between them must lead to a file, so the ids have to
    // stay consecutive.
    for (int id = SOUND_BACKGROUND_MAIN; id <= SOUND_SKILL_3101; ++id) {
        const std::string file = SoundHelper::getSoundNameById(static_cast<eSoundId>(id));
        if (!files::exists(file))
            findings.insert(fmt::format("Sound {}: missing {}", id, file));
    }
}

} // namespace content
