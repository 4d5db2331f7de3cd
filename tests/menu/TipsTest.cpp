/*
 * Checks the tips that float over the main menu, the card shown for a pressed item, and buttons
 * that repeat while held. Tips are raised by a direct call or by a posted message, frames are then
 * stepped by hand, and the result is read from the widgets on screen. Every test starts in the
 * menus, whose main layer also lends its buttons to the card and repeat tests.
 */
#include "Classes/Core/BaseClass/Ctl/BaseControl.h"
#include "Classes/Core/Utils/MsgHelper.h"
#include "Classes/Model/PlayerIds.h"
#include "Classes/View/Common/Controls.h"
#include "Classes/View/Common/Items.h"
#include "tests/support/GameTest.h"
#include "tools/driver/Stage.h"

using namespace ZQ_Game;

namespace {

// Counted in frames, the unit that step() takes here.
constexpr int SECOND = 30;

class TipsTest : public GameTest
{
protected:
    void SetUp() override { startInMenus(); }

    static Rect rectOf(std::string_view path) { return driver::findWidget(path).value().rect; }
    // Looks the layer up in the running scene at each call and dereferences it unchecked, so the
    // main menu has to be open, as SetUp leaves it.
    static BaseWidgetLayer& mainMenu()
    {
        return *BaseControl::running()->getChildByTag<BaseWidgetLayer>(TAG_UI_MAIN);
    }
};

TEST_F(TipsTest, ATipFadesAfterTwoSecondsAndARepeatDoesNotProlongIt)
{
    showTip(TIP_BATTLE_LOCKED);
    step(SECOND);
    showTip(TIP_BATTLE_LOCKED);
    EXPECT_EQ(driver::findWidgets("C_Image_Tips").size(), 1U);
    EXPECT_EQ(image("C_Image_Tips"), "Tips_7018.png");
    EXPECT_TRUE(isTappable("C_Button_Battle"));
    // This makes 30 + 27 = 57 frames since the first tip, just short of two seconds; the next 6
    // reach 63. Had the repeat restarted the time, the tip would last until frame 90.
    step(SECOND - 3);
    EXPECT_TRUE(hasLayer("UI_DynamicTips"));
    step(6);
    EXPECT_FALSE(hasLayer("UI_DynamicTips"));
}

TEST_F(TipsTest, ThePlateFitsTheWordsAndWhicheverNumberFollows)
{
    // Two digits, then five, then one: the plate has to grow and also shrink again. The margin of
    // 50 is measured on both sides, from the icon and from the number.
    for (const int number : {45, 12345, 7}) {
        showTip(TIP_FEATURE_LOCKED, number);
        EXPECT_EQ(text("UI_DynamicTips/C_AtlasLabel_Num"), std::to_string(number));
        const Rect plate = rectOf("UI_DynamicTips/Image_1");
        EXPECT_NEAR(rectOf("C_Image_Tips").minX() - plate.minX(), 50, 1);
        EXPECT_NEAR(plate.maxX() - rectOf("UI_DynamicTips/C_AtlasLabel_Num").maxX(), 50, 1);
    }
    // The number label was visible a moment ago, so a tip without a number has to hide it.
    showTip(TIP_FEATURE_LOCKED);
    EXPECT_FALSE(isShown("UI_DynamicTips/C_AtlasLabel_Num"));
}

TEST_F(TipsTest, AStayingTipHoldsTouchesOffUntilItsOwnIdHidesItOrTimeRunsOut)
{
    postMessage(MSG_SHOW_TIP_STAY, TIP_WAIT);
    step(3 * SECOND);
    // A hide message with another tip's id must leave the touches blocked.
    postMessage(MSG_HIDE_TIP, TIP_NOT_LOGGED_IN);
    EXPECT_FALSE(isTappable("C_Button_Battle"));
    postMessage(MSG_HIDE_TIP, TIP_WAIT);
    EXPECT_TRUE(isTappable("C_Button_Battle"));

    postMessage(MSG_SHOW_TIP_STAY, TIP_PAY_DONE);
    // Nothing hides this tip, so it has to end by itself: it still blocks after 29 seconds and is
    // gone after 31.
    step(29 * SECOND);
    EXPECT_FALSE(isTappable("C_Button_Battle"));
    step(2 * SECOND);
    EXPECT_TRUE(isTappable("C_Button_Battle"));
}

TEST_F(TipsTest, AnItemsCardShowsWhileItIsPressedAndStaysInTheWindow)
{
    // One item whose name takes fewer than three images and one that needs the third, so the
    // unused image must be hidden.
    const struct
    {
        const char* widget;
        int item;
        const char* firstName;
        bool threeNames;
    } cases[] = {{"C_Button_Hero", ITEM_SWEEP_CARD, "Name_Txt_4.png", false},
                 {"C_Button_Mission", 102, "Name_Txt_1_2.png", true}};
    for (const auto& [widget, item, firstName, threeNames] : cases) {
        bindItemTip(mainMenu(), mainMenu().findWidget(widget), item);
        run("press {}", widget);
        EXPECT_EQ(image("C_Image_Name1"), firstName);
        EXPECT_EQ(isShown("C_Image_Name3"), threeNames);
        EXPECT_NE(text("C_Label_Desc"), "");
        const Rect card = rectOf("Image_Card");
        EXPECT_TRUE(card.minX() >= 0 && card.minY() >= 0 && card.maxX() <= 960 && card.maxY() <= 540)
            << widget;
        // The card must not cover the middle of the widget being pressed.
        EXPECT_FALSE(card.contains(centre(widget)));
        run("release");
        EXPECT_FALSE(isShown("Image_Card"));
    }
}

TEST_F(TipsTest, AHeldButtonRepeatsAndAddsNoStepOnRelease)
{
    int steps = 0;
    bindHoldToRepeat(mainMenu().findWidget("C_Button_Bag"), [&steps] { ++steps; });
    tap("C_Button_Bag");
    EXPECT_EQ(steps, 1);
    run("press C_Button_Bag");
    // The tap gave 1 step and these 16 frames of holding give 5 more, 6 in all. The second that
    // follows the release would reveal a repeat that goes on, or an extra step for the release
    // itself.
    step(SECOND / 2 + 1);
    run("release");
    step(SECOND);
    EXPECT_EQ(steps, 6);
}

} // namespace
