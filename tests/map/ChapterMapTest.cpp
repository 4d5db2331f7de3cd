/*
 * Opens the battle map at chosen points of the campaign and checks its buttons, marks, avatar and
 * guide. A test sets the player's progress first and opens the map afterwards, since the map is
 * checked as it stands on opening. Helpers look nodes up by name under the running scene, so a
 * lookup reflects whatever chapter is shown at that moment. The guide tests instead let the finger
 * in the game's reported state say where to tap.
 */
#include "Classes/Core/BaseClass/Ctl/BaseControl.h"
#include "Classes/Core/Utils/Tools.h"
#include "tests/map/CampaignTest.h"

namespace ZQ_Game {
namespace {

using testing::ElementsAre;

class ChapterMapTest : public CampaignTest
{
protected:
    static Node* find(const std::string& name) { return Tools::seekNodeByName(BaseControl::running(), name); }
    static Node* stageButton(int stageId) { return find(fmt::format("Button_Stage{}", stageId)); }
    static bool isMarked(const Node* button) { return button->getChildByTag(100004) != nullptr; }

    /// The stage of that chapter that the avatar stands on, or 0.
    static int avatarStage(int chapter = 0)
    {
        // Goes through the chapter's stages and takes the first whose button lies within 11 units
        // of the avatar. A hidden avatar gives 0, and so does one that is between stages or has
        // left the page. Chapters count from 0, so chapter 2 begins at stage 31.
        const Node* avatar = find("Avatar");
        for (int stage = chapter * STAGES_PER_CHAPTER + 1; chapterOf(stage) == chapter; ++stage) {
            if (avatar->isVisible() &&
                (stageButton(stage)->getPosition() - avatar->getPosition()).length() < 11)
                return stage;
        }
        return 0;
    }

    void followFinger()
    {
        // The guide may talk before it points. While its layer is up without a finger, a tap at
        // the middle of the screen's width moves the talk along.
        stepUntil([this] {
            if (state()["finger"].isNull() && hasLayer("UI_NewPlayer"))
                run("tap 480 500");
            return !state()["finger"].isNull();
        });
        step(20);
        // Read again after the pause, as the finger may have moved during those frames.
        const Json finger = state()["finger"];
        run("tap {} {}", finger.at(0).intOr(), finger.at(1).intOr());
    }

    static constexpr int WALK_FRAMES = 120;
};

// Stage 5 is the next to play and stage 3 has a recorded win with two stars, so these two open.
// Stage 4 lies behind the player but has no recorded battle, and it stays shut like the stages
// ahead.
TEST_F(ChapterMapTest, StagesAnswerAccordingToProgress)
{
    startAtStage(5);
    requests::recordBattle(3, 2, 0);
    open(EVENT_OPEN_BATTLE_MAP);
    EXPECT_EQ(image("Button_Stage4"), "Battle_Btn_2_3.png");
    EXPECT_EQ(image("Button_Stage5"), "Battle_Btn_2_2.png");
    EXPECT_EQ(image("Button_Stage6"), "Battle_Btn_1_1_0.png");
    EXPECT_EQ(image("Button_Stage7"), "Battle_Btn_2_1.png");
    EXPECT_TRUE(isShown("Button_Stage3/C_Image_Star2/C_Image_Star"));
    EXPECT_FALSE(isShown("Button_Stage3/C_Image_Star3/C_Image_Star"));
    EXPECT_FALSE(isShown("Button_Stage6/C_Image_Star1"));
    EXPECT_TRUE(isMarked(stageButton(5)));

    // Four taps bring three tips, so one of these buttons refuses without a word.
    for (const char* closed : {"Button_Stage4", "Button_Stage6", "Button_Stage7", "C_Button_Boss"})
        tap(closed);
    EXPECT_THAT(tips(), ElementsAre(TIP_BATTLE_LOCKED, TIP_BATTLE_LOCKED, TIP_BATTLE_LOCKED));
    EXPECT_FALSE(hasLayer("UI_BattleState"));

    for (const std::string stage : {"3", "5"}) {
        tap("Button_Stage" + stage);
        step(20);
        EXPECT_EQ(text("C_AtlasLabel_BattleID"), stage);
        tap("UI_BattleState/C_Button_Close");
    }
}

TEST_F(ChapterMapTest, OnlyReachedChaptersCanBeBrowsed)
{
    // Stage 16 is the first of the second chapter, so the map opens there with a way back but none
    // onward.
    startAtStage(16);
    requests::recordBattle(15, 1, 0);
    open(EVENT_OPEN_BATTLE_MAP);
    EXPECT_EQ(image("C_Image_Background"), "Battle_Background2.jpg");
    EXPECT_FALSE(isShown("C_Button_Right"));

    tap("C_Button_Left");
    EXPECT_FALSE(isShown("C_Button_Left"));
    EXPECT_FALSE(isShown("Button_Stage16"));
    tap("C_Button_Boss");
    step(20);
    EXPECT_EQ(image("UI_BattleState/C_Image_Title"), "Boss_Img_Title_1.png");
    EXPECT_FALSE(isShown("C_AtlasLabel_BattleID"));
}

TEST_F(ChapterMapTest, EveryStageOfAFinishedCampaignIsWithinReach)
{
    // One past the last of the 60 stages, which stands for a campaign with nothing left to play.
    startAtStage(61);
    // The parameter picks the page: FIRST_BOSS_STAGE shows the first chapter although the player
    // is past the last one.
    open(EVENT_OPEN_BATTLE_MAP, FIRST_BOSS_STAGE);
    EXPECT_TRUE(isMarked(find("C_Button_Boss")));
    for (int stage = 1; stage <= 60; ++stage) {
        EXPECT_TRUE(isTappable(fmt::format("Button_Stage{}", stage))) << stage;
        EXPECT_TRUE(isTappable("C_Button_Boss"));
        // Turns the page after a chapter's last stage; the last page is left out because it has no
        // button to the right.
        if (stage % STAGES_PER_CHAPTER == 0 && stage < 60)
            tap("C_Button_Right");
    }
    EXPECT_FALSE(isShown("C_Button_Right"));
    EXPECT_FALSE(isMarked(find("C_Button_Boss")));
}

TEST_F(ChapterMapTest, TheAvatarWalksOnceToTheNextStarStage)
{
    struct Case
    {
        // The first two are set before the map opens and chapter is the page shown. The avatar
        // should stand on from at the opening and on to after the walk, 0 meaning on no stage, and
        // saved is the value kept afterwards.
        int nextStage, walkedTo, chapter, from, to, saved;
    };
    startInMenus();
    // A walk adds 3 to the saved value. With stage 4 next and 3 saved, the avatar goes from 3 to 6
    // and 6 is kept; with stage 1 next it is already far enough and stays. On the page the walk
    // stops at a star stage, so 13 leads to 15 while 16 is saved, and -7 is drawn at 1, walks to 3
    // and leaves -4.
    for (const Case& c : {
             Case{1, 3, 0, 3, 3, 3},
             Case{4, 3, 0, 3, 6, 6},
             Case{15, 15, 0, 15, 15, 15},
             Case{16, 15, 0, 15, 0, 18},
             Case{31, 30, 2, 31, 33, 33},
             Case{20, 21, 0, 0, 0, 21},
             // As a restored save may have it.
             Case{15, 13, 0, 13, 15, 16},
             Case{15, 14, 0, 14, 15, 17},
             Case{1, 1, 0, 1, 1, 1},
             Case{2, -7, 0, 1, 3, -4},
         }) {
        SCOPED_TRACE(fmt::format("stage {}, walked to {}", c.nextStage, c.walkedTo));
        set("stage", c.nextStage);
        gameData().setBattleAnimId(c.walkedTo);
        open(EVENT_OPEN_BATTLE_MAP, FIRST_BOSS_STAGE + c.chapter);
        EXPECT_EQ(avatarStage(c.chapter), c.from);
        // Long enough for the walk to end; the saved value is compared only after it.
        step(WALK_FRAMES);
        EXPECT_EQ(avatarStage(c.chapter), c.to);
        EXPECT_EQ(gameData().getBattleAnimId(), c.saved);
        // Closes the map, so that the next case opens it anew with its own values.
        tap("C_Button_Back");
    }
}

// Uses start() and not startInMenus(), because the guide has to be running from the beginning.
TEST_F(ChapterMapTest, TheGuideLeadsANewPlayerIntoTheFirstBattle)
{
    start();
    waitFor("UI_Main");
    for (const char* screen : {"UI_Battle", "UI_BattleState", "UI_BattleInfo", "Game_UI"}) {
        followFinger();
        waitFor(screen);
    }
    EXPECT_EQ(gameData().getCurStageId(), 1);
}

TEST_F(ChapterMapTest, TheGuideShowsTheFirstBossOnce)
{
    // The guide value is one less than the mask of the step under test. For a mask of a single
    // bit, such as 8, that gives 7: each lower bit is set, so the earlier steps count as done and
    // this one does not.
    startAtStage(16);
    requests::recordBattle(15, 1, 0);
    set("guide", GUIDE_MASK_19 - 1);
    open(EVENT_OPEN_BATTLE_MAP);
    followFinger();
    step(20);
    EXPECT_EQ(image("UI_BattleState/C_Image_Title"), "Boss_Img_Title_1.png");
    // The step is recorded once the boss's screen is up, and the finger and the guide's layer are
    // gone with it.
    EXPECT_TRUE(gameData().getGuideByMask(GUIDE_MASK_19));
    EXPECT_TRUE(state()["finger"].isNull());
    EXPECT_FALSE(hasLayer("UI_NewPlayer"));
}

} // namespace
} // namespace ZQ_Game
