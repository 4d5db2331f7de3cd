/*
 * Plays the guide for new players: stories read line by line, the finger that points at the next
 * button, and the notices about new features. Tests set the guide's progress and the stage, start
 * a story by launching the game or by a message, and then read and follow it as a player would.
 * Which stories started is read from the message journal, so loops clear it before each round.
 * Progress is held as a bit mask, one bit for each finished step.
 */
#include "Classes/Core/BaseClass/Ctl/BaseControl.h"
#include "Classes/Core/Utils/MsgHelper.h"
#include "Classes/Core/Utils/XMLReader.h"
#include "Classes/Model/GameData.h"
#include "Classes/Model/PlayerRequests.h"
#include "tests/support/GameTest.h"
#include "tools/driver/Stage.h"

using namespace ZQ_Game;
using namespace testing;

namespace {

class GuideTest : public GameTest
{
protected:
    /// As a player who has done the first `steps` of the guide and has not passed `stage`.
    void startAfter(int steps, int stage)
    {
        // Progress goes in between the start and the arrival of the main menu, so the menu finds
        // it in place. Three steps give (1 << 3) - 1 = 7, the lowest three bits; zero steps give
        // an empty mask.
        start();
        set("guide", (1 << steps) - 1);
        set("stage", stage);
        waitFor("UI_Main");
    }
    /// The same, with no story starting by itself.
    void rewindTo(int steps, int stage)
    {
        set("guide", (1 << steps) - 1);
        set("stage", stage);
    }

    void readStory()
    {
        waitFor("UI_NewPlayer");
        // Stops as soon as the panel is gone; the limit of six taps keeps a story that does not
        // end from hanging the test.
        for (int line = 0; line < 6 && isShown("C_Panel_1"); ++line)
            tap("UI_NewPlayer/C_Panel_1");
    }
    /// Taps the widget under the finger, which must be that one and in plain sight.
    void follow(const std::string& widget)
    {
        // The finger may take a while to appear, so up to 200 steps are allowed.
        stepUntil([] { return driver::guideTarget().has_value(); }, 200);
        for (const char* part : {"C_Image_Talk1", "C_Image_Talk2", "C_Image_Role1", "C_Image_Role2"}) {
            const auto cover = driver::findWidget(part);
            // A part that is not on screen cannot cover anything and passes. One that is shown
            // must not contain the centre of the target.
            EXPECT_FALSE(cover && cover->rect.contains(centre("Guide/" + widget)))
                << part << " hides " << widget;
        }
        tap("Guide/" + widget);
    }
    std::vector<int> stories() { return messages(MSG_START_STORY); }
    static bool isDone(int step) { return gameData().getGuideByMask(guideMaskOf(step)); }
};

TEST_F(GuideTest, TheFirstStoryRunsLineByLineAndHandsOverToTheFinger)
{
    start();
    waitFor("UI_NewPlayer");
    // The expected lines come from the loaded table, so rewording the story does not break the
    // test.
    const auto& story = *XMLReader::row<XmlInfo_Story>(GUIDE_ID_01);
    EXPECT_EQ(text("C_Label_1"), story.getDialogue1());
    EXPECT_EQ(image("C_Image_Role1"), "Guide_Img_Npc_2.png");
    EXPECT_FALSE(isTappable("C_Button_Battle"));
    // Going back must not skip the story: the next tap still leads to its second line.
    run("back");

    tap("C_Panel_1");
    EXPECT_EQ(text("C_Label_1"), story.getDialogue2());
    EXPECT_EQ(image("C_Image_Role2"), "Guide_Img_Npc_1.png");
    EXPECT_FALSE(isShown("C_Image_Role1"));
    // The finger waits until the last line has been read.
    EXPECT_FALSE(driver::guideTarget());

    tap("C_Panel_1");
    // While the finger points at one button, the others are blocked.
    EXPECT_FALSE(isTappable("C_Button_Bag"));
    follow("C_Button_Battle");
    EXPECT_FALSE(hasLayer("UI_NewPlayer"));
    EXPECT_FALSE(driver::guideTarget());
}

TEST_F(GuideTest, StoryEightRunsOnIntoStoryNine)
{
    startInMenus();
    rewindTo(7, 10);
    postMessage(MSG_START_STORY, GUIDE_ID_08);
    readStory();
    EXPECT_TRUE(isDone(8));
    // One reading went through both stories, so the label still holds the last line of the ninth.
    EXPECT_EQ(text("C_Label_1"), XMLReader::row<XmlInfo_Story>(GUIDE_ID_09)->getDialogue2());
    EXPECT_THAT(messages(MSG_START_GUIDE), ElementsAre(13));
}

TEST_F(GuideTest, AWinSavedWithoutItsStepsStillLeadsToTheSoldierLessonAndItsChips)
{
    // No step is recorded although the first stage is passed. The guide must resume at the fourth
    // story and not at the first.
    startAfter(0, 2);
    readStory();
    EXPECT_THAT(stories(), ElementsAre(GUIDE_ID_04));
    follow("C_Button_Solider");
    EXPECT_TRUE(isDone(4));
    // Following the finger hands out exactly the chips that unlocking soldier 2 costs.
    EXPECT_EQ(requests::itemCount(ITEM_SOLDIER_CHIP), XMLReader::row<XmlInfo_SoldierInfo>(2)->getOpen());
}

TEST_F(GuideTest, APlayerAheadOfTheGuideGetsThePendingFeaturesStory)
{
    startAfter(15, 30);
    waitFor("C_Panel_New");
    EXPECT_EQ(image("C_Panel_New/C_Image_Icon"), "Main_Btn_Shop.png");
    // The first tap comes while the panel is still appearing and must not close it; the second one
    // does.
    tap("C_Panel_New");
    EXPECT_TRUE(isShown("C_Panel_New")) << "it is still appearing";
    tap("C_Panel_New");
    readStory();
    EXPECT_THAT(stories(), ElementsAre(GUIDE_ID_16));
    follow("C_Button_Shop");
    EXPECT_TRUE(isDone(16));
}

TEST_F(GuideTest, TheSummonsNoticeReachesAMainMenuThatIsJustBeingBuilt)
{
    startInMenus();
    rewindTo(9, 10);
    // Removes the menu and opens a new one, so the notice has to reach it within the two steps
    // that follow.
    BaseControl::running()->removeChildByTag(TAG_UI_MAIN);
    run("open UI_Main");
    step(2);
    EXPECT_EQ(image("C_Panel_New/C_Image_Icon"), "Main_Btn_Summon.png");
    EXPECT_TRUE(isTappable("C_Panel_New"));
}

TEST_F(GuideTest, TheStoryGoesOnHoweverTheFirstCalendarIsClosed)
{
    startInMenus();
    rewindTo(3, 2);
    for (const char* closing : {"tap Button_9", "back"}) {
        clearJournal();
        run("event {} {}", int(EVENT_OPEN_CHECKINS), CHECKINS_AFTER_BATTLE);
        step(20);
        run(closing);
        step(2);
        EXPECT_THAT(stories(), ElementsAre(GUIDE_ID_04)) << closing;
        // Ends the story unread, so the progress is unchanged and the next way of closing starts
        // the same story again.
        run("event {}", int(EVENT_CLOSE_STORY));
    }
}

TEST_F(GuideTest, TheStoryGoesOnHoweverTheStarterPackEnds)
{
    startInMenus();
    rewindTo(5, 3);
    // The last offer is never shown, because the payment before it is still running.
    for (const char* ending : {"tap C_Button_Close", "back", "tap C_Button_Buy", "step 1"}) {
        clearJournal();
        postMessage(MSG_NEWBIE_CHECK);
        step(20);
        run(ending);
        step(2);
        EXPECT_FALSE(hasLayer("UI_Gift"));
        EXPECT_THAT(stories(), ElementsAre(GUIDE_ID_06)) << ending;
        run("event {}", int(EVENT_CLOSE_STORY));
    }
}

} // namespace
