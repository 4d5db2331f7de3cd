/*
 * Runs the content checks on the mounted archive, one test for each group of checks, and then
 * tests the checks themselves. SetUp launches the application, mounts the archive and reads the
 * tables, in that order, before a test body starts. The first tests expect no findings, while the
 * last one changes one cell at a time and expects the matching complaint. Both ways go through
 * run, which joins the findings into one string.
 */
#include "Classes/Control/Context.h"
#include "Classes/Core/Utils/SensitiveWordHelper.h"
#include "engine/io/Files.h"
#include "engine/scene/Director.h"
#include "tests/content/Findings.h"
#include "tests/support/TempDir.h"

#include <gmock/gmock.h>

namespace content {
namespace {

using Check = void (*)(Findings&);

/// The built archive, found the way the game finds it.
class Content : public testing::Test
{
protected:
    void SetUp() override
    {
        files::setResourceDirectory(PROGRAM_DIRECTORY);
        files::setWritablePath(m_saves.path());
        ASSERT_TRUE(Context::handleApplicationDidFinishLaunching());
        // The archive must be mounted before the tables are read from it.
        ASSERT_TRUE(files::mountArchive("QN.mp3"));
        XMLReader::getInstance()->initData();
        // config() uses this row without testing it, so a missing one has to end the test here. A
        // fatal failure in SetUp keeps the body from running.
        ASSERT_NE(XMLReader::row<XmlInfo_GameConfig>(1), nullptr);
    }

    // Every test has a fixture of its own and launches again in SetUp, so each launch is matched
    // by a shutdown.
    void TearDown() override { Director::instance().shutdown(); }

    /// One finding a line.
    static std::string run(std::initializer_list<Check> checks)
    {
        // A set, so the lines come out sorted and a fault that two checks report in the same words
        // appears once.
        Findings findings;
        for (const Check check : checks)
            check(findings);
        std::string lines;
        // The line break comes first, so that no findings give an empty string, which is what
        // expectSound tests for.
        for (const std::string& finding : findings)
            lines += "\n  " + finding;
        return lines;
    }

    static void expectSound(std::initializer_list<Check> checks)
    {
        if (const std::string findings = run(checks); !findings.empty())
            ADD_FAILURE() << "The content has faults:" << findings;
    }

    /// What `check` finds while one cell of the shipped tables is changed.
    std::string runWithCell(Check check, eXMLFileIndex table, int id, const std::string& column,
                            const std::string& value) const
    {
        // The same relative path is read here and written below the writable directory, so the
        // changed copy takes the place of the shipped table on reload.
        const std::string file = "XML/" + XMLReader::getInstance()->getXmlName(table) + ".xml";
        std::string xml = files::read(file).value_or("");
        // The closing quote belongs to the search text, so id 10 does not match row 101. The row
        // must write its ID first.
        const std::size_t row = xml.find(fmt::format(R"(<Row ID="{}")", id));
        // Searching from the row on skips the same column in earlier rows. The 3 added to the
        // column's length covers the space, the equals sign and the opening quote, so `start` is
        // the value's first character. The row must spell the column out.
        const std::size_t start = xml.find(" " + column + "=\"", row) + column.size() + 3;
        xml.replace(start, xml.find('"', start) - start, value);

        const std::string replacement = m_saves.write(file, xml);
        XMLReader::getInstance()->reload(table);
        std::string findings = run({check});
        // The copy has to go before the second reload, or the next fault would be planted on top
        // of this one.
        files::remove(replacement);
        XMLReader::getInstance()->reload(table);
        return findings;
    }

private:
    TempDir m_saves;
};

TEST_F(Content, TheTablesKeepTheirRules)
{
    expectSound({checkCells, checkStages, checkUnits, checkSkills, checkItems, checkProgress});
}

TEST_F(Content, EveryPictureExists)
{
    expectSound({checkPictures});
}

TEST_F(Content, EveryAnimationExistsAndFitsItsRow)
{
    expectSound({checkAnimations});
}

TEST_F(Content, EverySoundExists)
{
    expectSound({checkSounds});
}

TEST_F(Content, TheLayoutsHoldWhatTheTablesPointAt)
{
    expectSound({checkLayouts});
}

TEST_F(Content, TheWordListLetsOurOwnNamesPass)
{
    SensitiveWordHelper& words = *SensitiveWordHelper::getInstance();
    words.parseForbiddenWords();

    // Shows that the list was read: with an empty one, the heroes' names below would pass as well.
    EXPECT_TRUE(words.isSensitiveWord("admin"));
    for (const auto* hero : XMLReader::rows<XmlInfo_HeroInfo>())
        EXPECT_FALSE(words.isSensitiveWord(hero->getName())) << hero->getName();
}

TEST_F(Content, PlantedFaultsAreCaughtAndNamed)
{
    // Each entry is one cell to change and the start of the complaint expected for it. In the
    // Battle entry of item 101, 60 is divisible by 3, so the complaint has to come from the
    // stage's drops.
    const struct
    {
        Check check;
        eXMLFileIndex table;
        int id;
        const char *column, *value, *complaint;
    } faults[] = {
        {checkCells, XML_VIP, 2, "Cost", "3O", "unknown column or malformed value \"3O\""},
        {checkStages, XML_BATTLE_INFO, 1001, "BossID", "0,9", "MonsterInfo has no row 1009"},
        {checkStages, XML_BATTLE_INFO, 5, "EnemyDispatchID", "777", "AppearMonster has no row 777"},
        {checkStages, XML_APPEAR_MONSTER, 3, "EnemyDispatch", "10100#990100", "MonsterInfo has no row 99"},
        {checkStages, XML_GAME_CONFIG, 1, "BattleStarLevel", "10,20,30", "needs two"},
        {checkUnits, XML_SOLIDER_INFO, 3, "BulletID", "77", "BulletInfo has no row 77"},
        {checkUnits, XML_SOLIDER_INFO, 3, "DamageTime", "30", "must be 1 to"},
        {checkUnits, XML_SM_SKILL_INFO, 6, "Time", "100", "this skill cannot last"},
        {checkSkills, XML_HERO_INFO, 2, "Skill2", "299", "SkillInfo has no row 299"},
        {checkSkills, XML_SKILL_INFO, 202, "Defense", "60", "must stay below 100"},
        {checkItems, XML_DAILY_INFO, 30, "ItemID", "77", "ItemInfo has no row 77"},
        {checkItems, XML_ITEM_INFO, 101, "Battle", "60", "must be a star stage that drops"},
        {checkProgress, XML_EQUIP_INFO, 201, "EvolutionID", "302", "must be the next id"},
        {checkProgress, XML_EQUIP_INFO, 101, "Icon", "115", "its last digit counts half stars"},
        {checkProgress, XML_STORY, 16, "GuidanceID", "24", "Guidance has no row 24"},
        {checkProgress, XML_BATTLE_INFO, 20, "Vitality", "90", "a new player runs out"},
        {checkPictures, XML_ITEM_INFO, 3, "Icon", "77", "missing Image_Item_77.png"},
        {checkAnimations, XML_SKILL_INFO, 101, "NextAnim", "77", "missing Anim_Skill_77.json"},
        {checkLayouts, XML_GUIDANCE, 1, "SenceID", "1013", "that screen shows no guide"},
    };
    for (const auto& fault : faults) {
        const std::string table = XMLReader::getInstance()->getXmlName(fault.table);
        // A changed cell may upset other rules too, so only this one line is looked for. Its place
        // is spelled as RowReport and checkCells spell it.
        EXPECT_THAT(runWithCell(fault.check, fault.table, fault.id, fault.column, fault.value),
                    testing::HasSubstr(
                        fmt::format("{} row {}, {}: {}", table, fault.id, fault.column, fault.complaint)));
    }
}

} // namespace
} // namespace content
