/*
 * Builds, loads, saves and previews the waves of monsters in the level editor. A wave is text such
 * as 11205, which is monster 1 with 12 normal and 05 big ones; commas join groups within a wave,
 * and # separates waves in the file. The tests choose a monster and its numbers, edit the list
 * through the buttons, and then compare the list, the notices or the file. Most edits need a
 * selected row or monster, so the order of the taps matters.
 */
#include "Classes/Core/BaseClass/Ctl/BaseControl.h"
#include "Classes/View/UI/UI_SetLevelMonster.h"
#include "tests/account/AccountTest.h"

using namespace ZQ_Game;
using namespace testing;

namespace {

constexpr std::string_view FILE_NAME = "AppearMonster.xml";

class WaveEditorTest : public AccountTest
{
protected:
    void SetUp() override
    {
        startInMenus();
        run("event {}", int{EVENT_OPEN_WAVE_EDITOR});
    }

    static UI_SetLevelMonster& editor()
    {
        // Looked up by its tag at each call, which works only after SetUp() has opened the editor.
        return *BaseControl::running()->getChildByTag<UI_SetLevelMonster>(TAG_UI_SET_LEVEL_MONSTER);
    }

    static std::vector<std::string> waves() { return texts("C_Label_EnemyDispatch"); }
    static int monstersInPreview()
    {
        return driver::findWidgets("Image_Show").at(0).widget->getChildrenCount();
    }

    void choose(int monsterId, int normal, int big)
    {
        tap("C_Button_ChouseMonster");
        // Monster ids start at 1 and rows at 0.
        tapRow("C_Button_Monster", static_cast<std::size_t>(monsterId - 1));
        editor().SetMonsterNum(normal);
        editor().SetBigMonsterNum(big);
    }

    void load(std::string_view attributes)
    {
        // The tests give the attributes after ID arbitrary names, because they are read by their
        // place: the waves, then the start interval, the minimum and the attenuation.
        directory.write(FILE_NAME, fmt::format(R"(<items><item ID="4" {}/></items>)", attributes));
        editor().SetShowId(4);
        tap("C_Button_Load");
    }

    /// The notice that a tap on that button brings.
    std::string refusalOf(std::string_view button)
    {
        tap(button);
        return text("C_Label_Tips");
    }
};

TEST_F(WaveEditorTest, WavesAreBuiltSortedAndSavedInPlaceOfTheOldRecord)
{
    directory.write(FILE_NAME,
                    R"(<items><item ID="4" a="old" b="0" c="0" d="0"/><item ID="5" a="kept"/></items>)");
    choose(7, 3, 0);
    tap("C_Button_InsertWave");
    // Numbers are kept within two digits: 150 becomes 99 and -3 becomes 0, which gives 29900.
    choose(2, 150, -3);
    tap("C_Button_InsertWave");
    tap("C_Button_InsertWave");
    tapRow("C_Button_List", 1);
    choose(1, 12, 5);
    tap("C_Button_AddWave");
    tap("C_Button_Up");
    // The list was 70300, 29900, 29900. Monster 1 joined the wave in the middle, which then moved
    // up past 70300.
    EXPECT_THAT(waves(), ElementsAre("29900,11205", "70300", "29900"));
    tapRow("C_Button_List", 1);
    // Moves 70300 to the end, so that the following tap selects the spare 29900 for deletion.
    tap("C_Button_Down");
    tapRow("C_Button_List", 1);
    tap("C_Button_DeleWave");

    type("C_TextField_WaveID", "4");
    type("C_TextField_StartInterval", "300");
    type("C_TextField_MinInterval", "200");
    type("C_TextField_IntervalAttenuation", "50");
    tap("C_Button_Save");
    // The old record with ID 4 is gone and the new one stands at the end, while record 5 keeps an
    // attribute that the editor does not know.
    EXPECT_EQ(directory.read(FILE_NAME), R"(<items>
    <item ID="5" a="kept"/>
    <item ID="4" EnemyDispatch="29900,11205#70300" StartInterva="300" MinInterval="200" IntervalAttenuation="50"/>
</items>
)");
}

TEST_F(WaveEditorTest, AnEditThatLacksItsSelectionChangesNothing)
{
    EXPECT_EQ(refusalOf("C_Button_Load"), "读取失败，输入正确ID");
    EXPECT_EQ(refusalOf("C_Button_Save"), "保存失败，输入正确ID");
    EXPECT_FALSE(directory.has(FILE_NAME));
    load(R"(w="10100#20100" a="0" b="0" c="0")");
    EXPECT_EQ(refusalOf("C_Button_InsertWave"), "插入失败，请选择怪物");
    EXPECT_EQ(refusalOf("C_Button_AddWave"), "叠加失败，请选择波次");
    // The first row cannot move up, and with a row selected the next thing that adding lacks is a
    // monster.
    tapRow("C_Button_List", 0);
    EXPECT_EQ(refusalOf("C_Button_Up"), "上移失败，请选择正确波次");
    EXPECT_EQ(refusalOf("C_Button_AddWave"), "插入失败，请选择怪物");
    tapRow("C_Button_List", 1);
    EXPECT_EQ(refusalOf("C_Button_Down"), "下移失败，请选择正确波次");
    EXPECT_THAT(waves(), ElementsAre("10100", "20100"));

    // The selected row goes with its record.
    editor().SetShowId(9);
    // The file has no record 9, so loading it empties the list.
    tap("C_Button_Load");
    EXPECT_THAT(waves(), IsEmpty());
    EXPECT_EQ(refusalOf("C_Button_DeleWave"), "删除失败，请选择正确波次");
}

TEST_F(WaveEditorTest, ADamagedFileIsReportedAndLeftAlone)
{
    choose(1, 1, 0);
    tap("C_Button_InsertWave");
    editor().SetShowId(4);
    tap("C_Button_Save");
    EXPECT_THAT(directory.read(FILE_NAME), StartsWith("<items>\n    <item ID=\"4\" EnemyDispatch=\"10100\""));

    // One file breaks off inside an attribute, the other has no root element. Neither may be
    // overwritten, and the wave already in the list has to survive the failed load.
    for (const std::string_view damaged : {R"(<items><item ID="4" EnemyDispatch="1)", "<!-- no root -->"}) {
        directory.write(FILE_NAME, damaged);
        EXPECT_EQ(refusalOf("C_Button_Load"), "读取失败，输入正确ID");
        EXPECT_EQ(refusalOf("C_Button_Save"), "保存失败，输入正确ID");
        EXPECT_EQ(directory.read(FILE_NAME), damaged);
        EXPECT_THAT(waves(), ElementsAre("10100"));
    }
}

TEST_F(WaveEditorTest, TheLastMonsterCanBeScrolledToAndChosen)
{
    tap("C_Button_ChouseMonster");
    const engine::Vec2 list = centre("C_ScrollView_Monster");
    drag(list, list - engine::Vec2{0, 200});
    step(60);
    // Row 15 holds monster 16.
    tapRow("C_Button_Monster", 15);
    EXPECT_EQ(image("C_Button_ChouseMonster"), "Image_Monster_Avatar_16.png");
}

TEST_F(WaveEditorTest, ThePreviewSpacesTheWavesAsABattleWould)
{
    tap("C_Button_AllWave");
    load(R"(w="10100#10100#10001#10100#9990100,10100" start="30" least="20" fewer="5")");
    tap("C_Button_AllWave");
    std::vector<std::int64_t> gaps;
    stepUntil([] { return monstersInPreview() == 1; });
    for (int count = 2; count <= 4; ++count) {
        const std::int64_t since = game().getFrame();
        stepUntil([count] { return monstersInPreview() == count; });
        gaps.push_back(game().getFrame() - since);
    }
    // The gap starts at 30 and shrinks by 5 with each wave until it reaches the minimum of 20.
    EXPECT_THAT(gaps, ElementsAre(30, 25, 20));
    step(30);
    // The last wave names monster 999, which is skipped, and monster 1, which still appears. That
    // makes five from five waves.
    EXPECT_EQ(monstersInPreview(), 5) << "a monster that the table lacks is left out";

    // This wave is 10001, a single big monster without normal ones. It replaces the five of the
    // full preview and later leaves the picture again.
    tapRow("C_Button_List", 2);
    tap("C_Button_OneWave");
    step(5);
    EXPECT_EQ(monstersInPreview(), 1);
    stepUntil([] { return monstersInPreview() == 0; });
}

} // namespace
