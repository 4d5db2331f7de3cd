/*
 * Plays the summoning screen and the Summoner behind it: free, paid and guided draws, single or
 * ten at a time. A draw is counted through the progress of a task, and its outcome is read from
 * the owned heroes and the backpack. On screen, a draw leads to a panel that can be collected only
 * after its reveal has ended. Several tests close the screen while an answer is outstanding, since
 * the draw must not depend on the screen that asked for it.
 */
#include "Classes/Core/MsgType.h"
#include "Classes/Core/TipId.h"
#include "Classes/Model/Summoner.h"
#include "Classes/View/UI/UI_Summon.h"
#include "tests/shop/ShopTest.h"

using namespace ZQ_Game;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

class SummonTest : public ShopTest
{
protected:
    static constexpr int TASK_TOTAL_SUMMONS = 103;
    static constexpr int GUIDE_SUMMON_ONCE = 15;

    /// A task's first progress counts as 1 whatever its amount, so that one is made beforehand.
    static void startCounting() { requests::advanceTask(TASK_TOTAL_SUMMONS, 1); }
    // Takes off the progress made by startCounting(), which has to run first so that there is a
    // task to read.
    static int drawsMade() { return requests::taskInfo(TASK_TOTAL_SUMMONS)->getConductNum() - 1; }
    static std::size_t heroes() { return requests::ownedHeroes().size(); }
    static std::size_t heroFigures()
    {
        return screen().findWidget("C_Image_GetHero/C_Image_Hero")->getChildrenCount();
    }
    static UI_Summon& screen() { return *BaseControl::running()->getChildByTag<UI_Summon>(TAG_UI_SUMMON); }

    void openSummon()
    {
        startLoggedIn();
        startCounting();
        open(EVENT_OPEN_SUMMON);
    }
    // getShowGet() is true while the reveal runs, and the button that closes the panel has no
    // effect until then.
    void awaitReveal()
    {
        stepUntil([] { return !screen().getShowGet(); });
    }
    void collect()
    {
        awaitReveal();
        tap("C_Button_Get");
        EXPECT_FALSE(isShown("C_Panel_Get"));
    }

    /// Leaves the player before the screen's lesson, with the finger on the single draw.
    void startLesson()
    {
        startCounting();
        set("stage", gameData().getBattleIDForOpen(GUIDE_ID_11) + 1);
        set("guide", GUIDE_MASK_10 - 1);
        // The event and the message are both given before any frame is stepped. Using open() here
        // would let 20 frames pass before the guide starts.
        run("event {}", static_cast<int>(EVENT_OPEN_SUMMON));
        run("message {} {}", static_cast<int>(MSG_START_GUIDE), GUIDE_SUMMON_ONCE);
        step(20);
        ASSERT_FALSE(state()["finger"].isNull());
    }
    void expectTheStoryToGoOnAtTheClose()
    {
        EXPECT_TRUE(gameData().getGuideByMask(GUIDE_MASK_10));
        EXPECT_TRUE(state()["finger"].isNull());
        // Drops what was logged during the lesson, so that the story message found below can only
        // come from the close.
        clearJournal();
        close();
        step(3);
        EXPECT_THAT(messages(MSG_START_STORY), ElementsAre(GUIDE_ID_11));
    }
};

TEST_F(SummonTest, TheFirstDrawOfADayIsFreeAndTheNextIsPaid)
{
    openSummon();
    EXPECT_TRUE(isShown("C_Button_Once/C_Image_FreeDraw"));
    EXPECT_FALSE(isShown("C_Button_Once/Image_Price")) << "a free draw shows no price";
    EXPECT_FALSE(isShown("C_Button_Once/C_Image_A"));
    EXPECT_FALSE(isShown("C_Image_B"));
    EXPECT_EQ(image("C_Image_Free"), "Summon_Txt_Free_1.png");

    tap("C_Button_Once");
    waitFor("C_Panel_Get");
    // The player starts with one hero, so a single draw gives either 2 - 1 + 0 or 1 - 1 + 1.
    EXPECT_EQ(heroes() - 1 + backpack().size(), 1U);
    EXPECT_FALSE(isShown("C_Image_Item2"));
    EXPECT_EQ(isShown("C_Label_Hint"), backpack().size() == 1) << "only an item can be held";
    collect();
    EXPECT_TRUE(isShown("C_Button_Once/C_Image_A"));
    EXPECT_TRUE(isShown("C_Button_Once/Image_Price"));
    EXPECT_FALSE(isShown("C_Button_Once/C_Image_FreeDraw"));
    EXPECT_EQ(text("C_Button_Once/C_AtlasLabel_RMB"), "2");
    EXPECT_EQ(image("C_Image_Free"), "Summon_Txt_Free_0.png");

    tap("C_Button_Once");
    step(5);
    // The second draw is still waiting for its payment, so only the free one has been counted.
    EXPECT_EQ(drawsMade(), 1);
    answerPayment();
    EXPECT_EQ(drawsMade(), 2);
    collect();
}

TEST_F(SummonTest, TenDrawsBringAHeroFragmentsAndDistinctItems)
{
    useVariantB();
    openSummon();
    EXPECT_TRUE(isShown("C_Button_Tentimes/C_Image_B"));
    EXPECT_FALSE(isShown("C_Image_A"));
    tap("C_Button_Tentimes");
    answerPayment();
    ASSERT_EQ(heroes(), 2U);
    // Nine entries, not a sum of counts: the fragments and eight different items.
    EXPECT_EQ(backpack().size(), 9U);

    tap("C_Button_Get");
    ASSERT_TRUE(isShown("C_Panel_Get")) << "the reveal cannot be cut short";
    awaitReveal();
    // Index 0 is the hero the player began with, so index 1 is the one just drawn.
    EXPECT_EQ(image("C_Image_Item1/C_Image_Icon"),
              fmt::format("Hero_Img_Avatar_{}.png", requests::ownedHeroes()[1]));
    EXPECT_EQ(text("C_Image_Item2/C_AtlasLabel_Num"), "5");
    const engine::Vec2 slot = centre("C_Image_Item10");
    run("press {} {}", slot.x, slot.y);
    EXPECT_TRUE(isShown("C_Label_Desc"));
    run("release");
    EXPECT_FALSE(isShown("C_Label_Desc"));
    collect();
}

TEST_F(SummonTest, ASecondTapLeavesAPaidTenDrawAsItIs)
{
    openSummon();
    // Makes the single draw a paid one too, so that the second tap could replace the pending ten.
    // The total of 10 after two answers shows that it neither replaces nor adds to them.
    gameData().setCanFreeDraw(false);
    tap("C_Button_Tentimes");
    tap("C_Button_Once");
    answerPayment();
    answerPayment();
    EXPECT_EQ(drawsMade(), 10);
    EXPECT_EQ(backpack().size(), 9U);
}

TEST_F(SummonTest, APaidDrawOutlivesItsScreen)
{
    openSummon();
    tap("C_Button_Tentimes");
    close();
    ASSERT_FALSE(hasLayer("UI_Summon"));
    answerPayment();
    EXPECT_EQ(drawsMade(), 10);
    EXPECT_EQ(heroes(), 2U);

    // Now the store of results meets a new screen: the draw asked for by the closed one is shown
    // by its successor, and 10 + 10 draws are counted.
    open(EVENT_OPEN_SUMMON);
    tap("C_Button_Tentimes");
    close();
    open(EVENT_OPEN_SUMMON);
    answerPayment();
    EXPECT_EQ(drawsMade(), 20);
    EXPECT_TRUE(isShown("C_Panel_Get")) << "the screen that is open by then shows it";
}

TEST_F(SummonTest, AFreeDrawOutlivesItsScreen)
{
    openSummon();
    // While this is on, the free draw remains undecided, which gives the test time to close the
    // screen before the outcome arrives.
    run("hold on");
    tap("C_Button_Once");
    screen().closeSelf();
    step(2);
    EXPECT_EQ(drawsMade(), 0);
    run("hold off");
    step(2);
    EXPECT_EQ(drawsMade(), 1);
}

TEST_F(SummonTest, AFreeDrawThatTheServerRefusesBringsNothing)
{
    openSummon();
    tap("C_Button_Once");
    waitFor("C_Panel_Get");
    collect();
    // Only the game's own flag is turned back on. The server still knows that the day's draw is
    // used.
    gameData().setCanFreeDraw(true);
    tap("C_Button_Once");
    step(5);
    EXPECT_THAT(tips(), Contains(TIP_FREE_DRAW_REPEATED));
    EXPECT_EQ(drawsMade(), 1);
    EXPECT_FALSE(isShown("C_Panel_Get"));
}

TEST_F(SummonTest, TheGuidedDrawBringsAHero)
{
    startLoggedIn();
    startLesson();
    tap("C_Button_Once");
    waitFor("C_Panel_Get");
    EXPECT_EQ(heroes(), 2U);
    // An ordinary single draw may bring an item instead, so the empty backpack matters as much as
    // the second hero.
    EXPECT_THAT(backpack(), IsEmpty());
    EXPECT_EQ(heroFigures(), 1U);
    EXPECT_FALSE(isShown("C_Label_Hint")) << "a hero alone has nothing to hold";
    collect();
    EXPECT_EQ(heroFigures(), 0U);
    expectTheStoryToGoOnAtTheClose();
}

TEST_F(SummonTest, TheGuideGoesOnAfterACancelledPayment)
{
    // Without a server there is no login, so startLoggedIn() would wait in vain. The draw then
    // goes through a payment, which is cancelled below.
    options.server = "none";
    startInMenus();
    startLesson();
    tap("C_Button_Once");
    answerPayment(0);
    EXPECT_EQ(drawsMade(), 0);
    expectTheStoryToGoOnAtTheClose();
}

TEST_F(SummonTest, NoHeroIsDrawnTwice)
{
    startInMenus();
    const std::size_t cast = XMLReader::rows<XmlInfo_HeroInfo>().size();
    Summoner summoner;
    // Brings the player to two heroes, so the first summon has to make three. Each further one
    // adds a hero until the whole cast is owned.
    requests::addNewHero(2);
    for (std::size_t owned = 3; owned <= cast; ++owned) {
        summoner.summon({.once = false});
        ASSERT_EQ(heroes(), owned);
    }
    const SummonResult result = summoner.summon({.once = false});
    // No hero is left to draw, which is reported as id 0, and its place among the ten goes to an
    // item.
    EXPECT_EQ(result.heroId, 0);
    EXPECT_EQ(result.items.size(), 10U);
}

TEST_F(SummonTest, ASmallPoolRepeatsOnceEveryItemHasBeenDrawn)
{
    startInMenus();
    // Replaces the loaded rows, so it has to follow the start of the game. Weight 0 rules out item
    // 11 and the other level rules out item 12, which leaves items 3 and 4.
    XMLReader::loadFromText<XmlInfo_ItemGroup>(R"(
        <Row ID="1" Level="5" ItemID="3" DrawCount="1" Weight="100"/>
        <Row ID="2" Level="5" ItemID="4" DrawCount="1" Weight="1"/>
        <Row ID="3" Level="5" ItemID="11" DrawCount="1" Weight="0"/>
        <Row ID="4" Level="9" ItemID="12" DrawCount="1" Weight="100"/>)");
    Summoner().summon({.once = false});
    // At a weight of 1 against 100, item 4 would often be missed by independent draws. It must
    // appear because nothing repeats until the pool is used up.
    EXPECT_GE(requests::itemCount(4), 1);
    // Of the ten places one is the hero and one the fragments, so eight come from this pool.
    EXPECT_EQ(requests::itemCount(3) + requests::itemCount(4), 8);
}
