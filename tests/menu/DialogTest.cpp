/*
 * Checks how windows and dialogs are laid out and layered, mostly by measuring widgets on the
 * screen. One test follows a popup frame by frame, two look at which ribbons and close buttons
 * remain visible beneath a dialog, and the last compares the task window's measurements at two
 * lengths of its list. Positions are compared with a tolerance, since scaling leaves small
 * rounding differences.
 */
#include "Classes/Core/BaseClass/Ctl/BaseControl.h"
#include "Classes/Core/GameEventType.h"
#include "Classes/Core/LayerTag.h"
#include "Classes/Core/Utils/KDJniHelper/ChargeTypes.h"
#include "Classes/Model/PlayerRequests.h"
#include "tests/support/GameTest.h"
#include "tools/driver/Stage.h"

#include <optional>

using namespace ZQ_Game;

namespace {

constexpr int ITEM_SMALL_POTION = 11;
/// Rounding, in points.
constexpr float EDGE = 0.5f;

class DialogTest : public GameTest
{
protected:
    void open(eGameEventType event, int param = -1)
    {
        // The steps let the opening movement finish. Tests that look at the movement itself must
        // send the event directly.
        run("event {} {}", int{event}, param);
        step(30);
    }
};

TEST_F(DialogTest, TheBackdropCoversTheWholeWindowWhileTheDialogPopsIn)
{
    startInMenus();
    // Sent without open(), whose thirty steps would skip the frames examined here.
    run("event {} {}", int{EVENT_OPEN_GIFT}, int{CHARGE_DAILY_GOLD});
    for (int frame = 1; frame <= 20; ++frame) {
        step();
        const std::optional<driver::ShownWidget> backdrop = driver::findWidget("UI_Gift/Panel_Backdrop");
        // Ends the test if the backdrop is missing in a frame, since its rectangle is read next.
        ASSERT_TRUE(backdrop);
        // The rectangle is as far as it lies within the frame.
        const engine::Rect dimmed = backdrop->rect;
        EXPECT_NEAR(dimmed.origin.x, 0, EDGE) << frame;
        EXPECT_NEAR(dimmed.origin.y, 0, EDGE) << frame;
        // The backdrop must fill the 960 by 540 window from the first frame, even while the dialog
        // over it is still growing.
        EXPECT_NEAR(dimmed.size.width, 960, EDGE) << frame;
        EXPECT_NEAR(dimmed.size.height, 540, EDGE) << frame;
    }
}

TEST_F(DialogTest, ADialogWithinAScreenHidesTheWindowsRibbonAndCloseButton)
{
    startInMenus();
    requests::addItem(ITEM_SMALL_POTION, 3);
    open(EVENT_OPEN_BACKPACK);
    // The starting state is asserted, because the checks for hidden widgets would prove nothing if
    // they had not been visible before.
    ASSERT_TRUE(isShown("UI_Backpack/Image_Window/Image_Title"));
    ASSERT_TRUE(isShown("UI_Backpack/Button_9"));

    tap("C_ScrollView_View/C_Image_Item");
    // The dialog has an Image_Title of its own, so the full paths are needed to tell it from the
    // window's ribbon.
    EXPECT_TRUE(isShown("C_Panel_ItemInfo/Image_Title"));
    EXPECT_FALSE(isShown("UI_Backpack/Image_Window/Image_Title"));
    EXPECT_FALSE(isShown("UI_Backpack/Button_9"));

    tap("C_Button_CloseInfo");
    EXPECT_TRUE(isShown("UI_Backpack/Image_Window/Image_Title"));
    EXPECT_TRUE(isShown("UI_Backpack/Button_9"));
}

TEST_F(DialogTest, ADialogHidesTheRibbonAndCloseButtonOfTheScreenBelowUntilItCloses)
{
    startInMenus();
    open(EVENT_OPEN_CHECKINS);
    // Here the dialog is a separate layer above the first screen, where the test before had a
    // panel inside the same one.
    open(EVENT_OPEN_BATTLE_STATE, 1);
    EXPECT_FALSE(isShown("UI_Checkins/Image_Window/Image_Title"));
    EXPECT_FALSE(isShown("UI_Checkins/Button_9"));
    // The top dialog keeps its own close button; just the one beneath is hidden.
    EXPECT_TRUE(isShown("UI_BattleState/C_Button_Close"));

    tap("UI_BattleState/C_Button_Close");
    step(10);
    EXPECT_TRUE(isShown("UI_Checkins/Image_Window/Image_Title"));
    EXPECT_TRUE(isShown("UI_Checkins/Button_9"));
}

} // namespace

TEST_F(DialogTest, TheTaskWindowIsAsTallAsItsRowsUpToItsFullHeight)
{
    struct Case
    {
        int stage;
        // The row whose bottom edge must not reach below the well.
        const char* lastRow;
        // Comes to 218 points for the first case and 396 for the second.
        float wellHeight;
    };
    // Two rows of 92 and their gaps of 10 at stage 3; at stage 30 more than the drawn height holds.
    const Case cases[] = {{3, "Panel_Task101", 2 * 102 + 10 + 4}, {30, "Panel_Task1", 392 + 4}};
    startInMenus();
    // Both are empty in the first pass, where value_or makes the measured value its own
    // expectation. The second pass compares with the first.
    std::optional<float> margin;
    std::optional<float> closeDrop;
    for (const auto& [stage, lastRow, wellHeight] : cases) {
        set("stage", stage);
        open(EVENT_OPEN_TASK);
        const auto window = driver::findWidget("UI_Task/Image_Window");
        const auto well = driver::findWidget("UI_Task/Image_Window/Image_Well");
        const auto row = driver::findWidget(fmt::format("C_ScrollView_MissionList/{}", lastRow));
        const auto close = driver::findWidget("UI_Task/C_Button_Close");
        // Must come before the measurements, which read all four results without checking them
        // again.
        ASSERT_TRUE(window && well && row && close) << stage;
        const float wellBottom = well->rect.origin.y + well->rect.size.height;
        EXPECT_NEAR(well->rect.size.height, wellHeight, EDGE) << stage;
        EXPECT_LE(row->rect.origin.y + row->rect.size.height, wellBottom) << stage;
        // The frame keeps its margin below the well, and the close button its corner.
        const float below = window->rect.origin.y + window->rect.size.height - wellBottom;
        EXPECT_NEAR(below, margin.value_or(below), EDGE) << stage;
        margin = below;
        const float drop = close->rect.origin.y - window->rect.origin.y;
        EXPECT_NEAR(drop, closeDrop.value_or(drop), EDGE) << stage;
        closeDrop = drop;
        // Closes the window so that the next pass builds it anew for its own stage.
        BaseControl::running()->popLayerToTag(TAG_UI_MAIN, false);
    }
}
