/*
 * Checks the stage screen: which rewards it previews, when a sweep is offered or refused, and what
 * a sweep pays. One prepared stage supplies known costs, drops and attempts, so that the expected
 * amounts can be worked out by hand from its row. The sweep tests share it and vary stars, cards
 * and vitality, while the preview and endless tests open the screen with the ordinary data.
 */
#include "Classes/Core/Utils/XMLReader.h"
#include "tests/map/CampaignTest.h"

namespace ZQ_Game {
namespace {

using testing::ElementsAre;

class StageDetailTest : public CampaignTest
{
protected:
    /// Stage 3 costs 6, and its first attempt of today won that many stars. Item 99 does not exist.
    void prepareStage(int stars, int cards)
    {
        startAtStage(4);
        // The three drop lists are matched by position. Item 3 drops 7 times, 99 is skipped as
        // unknown, 11 has probability 0, and 12 drops twice. The count list ends there, so 13, 101
        // and 102 give one each.
        XMLReader::loadFromText<XmlInfo_BattleInfo>(
            R"(<Row ID="3" Vitality="6" DailyCount="3" DropGold="55" DropItemID="3,99,11,12,13,101,102"
                    DropItemCount="7,1,1,2" DropProbability="100,100,0,100,100,100,100"/>)");
        // Adds 20 percent to the stage's gold: 55 becomes 66.
        XMLReader::loadFromText<XmlInfo_Vip>(R"(<Row ID="0" BattleGold="20"/>)");
        // Uses up one of the three daily attempts, which leaves two for the tests.
        requests::recordBattle(3, stars, 0);
        if (cards > 0)
            requests::addItem(ITEM_SWEEP_CARD, cards);
        set("level", 20);
        open(EVENT_OPEN_BATTLE_STATE, 3);
    }

    void sweep()
    {
        // The wait matters: a tap on the panel while the rewards are still appearing does not
        // close it.
        tap("C_Button_Sweep");
        step(30);
        tap("C_Panel_SD");
    }
};

TEST_F(StageDetailTest, TwoStarsOfferNoSweep)
{
    prepareStage(2, 5);
    // Two stars are too few even with five cards in hand.
    EXPECT_FALSE(isShown("C_Button_Sweep"));
    EXPECT_EQ(image("C_Image_Type1/C_Image_Icon"), "Image_Item_3.png");
    // The second drop is the item that does not exist, so its cell stays hidden instead of showing
    // a broken picture.
    EXPECT_FALSE(isShown("C_Image_Type2"));

    run("press C_Image_Type3");
    EXPECT_TRUE(isShown("C_Image_Name1"));
    run("release");
    EXPECT_FALSE(isShown("C_Image_Name1"));
}

TEST_F(StageDetailTest, ASweepPaysTheStagesRewardsForGood)
{
    // The sweep happens in an earlier run, so the checks after the restart prove that its results
    // were saved and not just shown.
    earlierRun([&] {
        prepareStage(3, 5);
        tap("C_Button_Sweep");
        EXPECT_EQ(text("C_Panel_SD/C_AtlasLabel_Gold"), "66");
        tap("C_Panel_SD");
        EXPECT_TRUE(isShown("C_Panel_SD")) << "the rewards are still appearing";
        step(30);
        // The second reward shown is item 12, because 99 and 11 gave nothing and take no cell.
        EXPECT_EQ(image("C_Image_BG2/C_Image_Item"), "Image_Item_12.png");
        EXPECT_EQ(text("C_Image_BG2/C_AtlasLabel_Num"), "2");
        EXPECT_THAT(messages(MSG_SWEEP_ITEMS), ElementsAre(3, 12, 13, 101, 102));
        tap("C_Panel_SD");
        EXPECT_FALSE(isShown("C_Panel_SD"));
        // One card of five is gone, and one attempt is left: three a day, less the recorded battle
        // and this sweep.
        EXPECT_EQ(text("C_AtlasLabel_SweepNum"), "4");
        EXPECT_EQ(text("C_AtlasLabel_Time1"), "1");
        return Json();
    });

    startInMenus();
    EXPECT_EQ(player("gold"), 66);
    EXPECT_EQ(player("vitality"), 94);
    EXPECT_EQ(player("exp"), 6);
    // The recorded battle and the sweep both count as attempts.
    EXPECT_EQ(requests::attemptsToday(3), 2);
    EXPECT_EQ(requests::stageStars(3), 3);
    // The stack {4, 4} is what remains of the five sweep cards; the others are the drops.
    EXPECT_THAT(requests::allItems(), testing::UnorderedElementsAreArray(std::vector<requests::ItemStack>{
                                          {3, 7}, {4, 4}, {12, 2}, {13, 1}, {101, 1}, {102, 1}}));
}

TEST_F(StageDetailTest, ARefusedSweepSpendsNothing)
{
    prepareStage(3, 5);
    set("vitality", 5);
    // A vitality of 5 is one short of the stage's cost, so no card may be taken.
    tap("C_Button_Sweep");
    EXPECT_EQ(requests::itemCount(ITEM_SWEEP_CARD), 5);
    dismissGift();

    set("vitality", 50);
    // Two sweeps use the remaining attempts: vitality falls from 50 to 38 and the cards from 5 to
    // 3. The sweep and the fight tapped afterwards are both refused for lack of attempts.
    sweep();
    sweep();
    tap("C_Button_Sweep");
    tap("C_Button_Combat");
    EXPECT_THAT(tips(), ElementsAre(TIP_NO_VITALITY, TIP_NO_CHALLENGE_LEFT, TIP_NO_CHALLENGE_LEFT));
    EXPECT_EQ(requests::itemCount(ITEM_SWEEP_CARD), 3);
    EXPECT_EQ(player("vitality"), 38);
    EXPECT_FALSE(hasLayer("UI_BattleInfo"));
}

TEST_F(StageDetailTest, RunningOutOfCardsOffersMore)
{
    prepareStage(3, 1);
    sweep();
    dismissGift();

    tap("C_Button_Sweep");
    EXPECT_THAT(tips(), ElementsAre(TIP_NO_SWEEP_CARD));
    EXPECT_TRUE(hasLayer("UI_Gift"));
    // A successful payment must refresh the card count on the open screen. The check accepts any
    // count but 0, so it does not depend on the pack's size.
    run("message {} 2006", int{MSG_PAY_SUCCESS});
    step(2);
    EXPECT_NE(text("C_AtlasLabel_SweepNum"), "0");
}

TEST_F(StageDetailTest, ASweepThatGainsALevelGivesVitality)
{
    prepareStage(3, 1);
    set("exp", gameData().getPlayerLvUpNeedExp() - 1);
    tap("C_Button_Sweep");
    // The message carries the level before the gain, 20, while the player is already at 21.
    EXPECT_THAT(messages(MSG_PLAYER_LEVEL_UP), ElementsAre(20));
    EXPECT_EQ(player("level"), 21);
    // The gain of 15 is added after the cost and may lift vitality above 100, here to 109.
    EXPECT_EQ(player("vitality"), 100 - 6 + 15);
}

TEST_F(StageDetailTest, ThePreviewShowsTheChapterTheBossOrTheEndlessMarch)
{
    startAtStage(61);
    const struct
    {
        int stage;
        const char* title;
        const char* preview;
    } cases[] = {
        {2, "Battle_Img_Title_1.png", "Stage_Img_Preview_1.png"},
        {47, "Battle_Img_Title_4.png", "Stage_Img_Preview_4.png"},
        {1002, "Boss_Img_Title_2.png", "Boss_Img_Preview_2.png"},
        {1004, "Boss_Img_Title_4.png", "Boss_Img_Preview_4.png"},
        {STAGE_ENDLESS, "Forever_Img_Title.png", "Forever_Img_Preview.png"},
    };
    for (const auto& stage : cases) {
        open(EVENT_OPEN_BATTLE_STATE, stage.stage);
        EXPECT_EQ(image("UI_BattleState/C_Image_Title"), stage.title) << stage.stage;
        EXPECT_EQ(image("UI_BattleState/C_Image_Preview"), stage.preview) << stage.stage;
        // Leaves the screen and lets it go, so the next case reads a newly opened one.
        run("back");
        step(20);
    }
}

TEST_F(StageDetailTest, TheEndlessBattleStartsFromTheMainMenu)
{
    startAtStage(22);
    tap("C_Button_Forever");
    step(20);
    EXPECT_EQ(image("UI_BattleState/C_Image_Title"), "Forever_Img_Title.png");
    for (const char* widget : {"UI_BattleState/Image_Star1", "C_Button_Sweep", "C_AtlasLabel_BattleID"})
        EXPECT_FALSE(isShown(widget)) << widget;
    EXPECT_EQ(text("C_AtlasLabel_Time2"), "3");
    EXPECT_TRUE(isShown("C_Image_Type4"));

    tap("C_Button_Combat");
    // The cost comes from the game's configuration, so a change there does not break the test.
    expectBattleToStart(GAME_TYPE_ENDLESS, STAGE_ENDLESS, gameData().getGameConfigInfo()->getForeverFood());
}

} // namespace
} // namespace ZQ_Game
