/*
 * Spins the prize wheel, which is paid for with kills, and checks that each prize is granted
 * exactly once. The result is settled when the spin starts, and the grant follows when the player
 * confirms, leaves, spins again or next starts the game. Most tests make the prizes equal, so that
 * the gold balance alone counts the grants.
 */
#include "Classes/Core/BaseClass/View/BaseWidgetLayer.h"
#include "Classes/Core/LayerTag.h"
#include "Classes/Core/TipId.h"
#include "engine/input/Input.h"
#include "tests/shop/ShopTest.h"

using namespace ZQ_Game;
using testing::Contains;

class WheelTest : public ShopTest
{
protected:
    void openWheel(int kills)
    {
        startLoggedIn();
        set("kills", kills);
        set("gold", 0);
        open(EVENT_OPEN_DRAW);
    }

    /// Makes every prize the same.
    void payOnlyGold()
    {
        // Has to be called before openWheel(), which starts the game and with it the reading of
        // this table.
        directory.write("XML/DrawInfo.xml", R"(<DrawInfo><Row ID="1" ItemID="1" Count="300" Weight="1"/>
                                                         <Row ID="2" ItemID="1" Count="300" Weight="1"/></DrawInfo>)");
    }

    // Counter items such as gold are kept as numbers of the player and not in the backpack, so
    // they are looked up elsewhere.
    static int holding(int itemId)
    {
        return isCounterItem(itemId) ? gameData().getConsumeNum(eConsumeType(itemId))
                                     : requests::itemCount(itemId);
    }
};

TEST_F(WheelTest, EachSpinStopsOnItsPrizeAndPaysIt)
{
    openWheel(450);
    EXPECT_EQ(text("C_Label_Time"), Ht2pHp::getInstance()->getLotteryPeriod());
    EXPECT_NE(text("C_Label_70"), "");
    // Each spin costs 100 of the 450 kills, so the label goes through 350, 250, 150 and 50.
    for (int kills = 350; kills > 0; kills -= DRAW_POINTS) {
        tap("C_Button_CJ");
        EXPECT_EQ(text("C_AtlasLabel_82"), std::to_string(kills));
        EXPECT_TRUE(engine::Input::instance().isLocked());
        // Already known while the wheel is turning. Positions start at 1, the rows at 0.
        const int position = gameData().getCurDrawResultIndex();
        const XmlInfo_DrawInfo& prize = *XMLReader::rows<XmlInfo_DrawInfo>().at(position - 1);
        const int before = holding(prize.getItemID());

        waitFor("C_Panel_82");
        const engine::Vec2 offset =
            centre("C_Image_Selected") - centre(fmt::format("Image_Item{}", position));
        EXPECT_LT(offset.length(), 2);
        EXPECT_EQ(image("C_Panel_82/C_Image_Item"), fmt::format("Image_Item_{}.png", prize.getItemID()));
        tap("C_Button_Sure");
        EXPECT_EQ(holding(prize.getItemID()), before + prize.getCount());
    }

    // The 50 kills left do not cover another spin, and they must not be taken.
    tap("C_Button_CJ");
    EXPECT_THAT(tips(), Contains(TIP_DRAW_NEEDS_KILLS));
    EXPECT_EQ(player("kills"), 50);
}

TEST_F(WheelTest, APrizeIsGrantedOnceHoweverThePlayerLeaves)
{
    payOnlyGold();
    openWheel(300);
    tap("C_Button_CJ");
    waitFor("C_Panel_82");
    tap("C_Button_Sure");
    close();
    EXPECT_EQ(player("gold"), 300);

    open(EVENT_OPEN_DRAW);
    tap("C_Button_CJ");
    waitFor("C_Panel_82");
    // Leaves with the prize panel open and unconfirmed. The third round below leaves while the
    // wheel still turns.
    run("back");
    ASSERT_FALSE(hasLayer("UI_Draw"));
    EXPECT_EQ(player("gold"), 600);

    open(EVENT_OPEN_DRAW);
    tap("C_Button_CJ");
    step(10);
    run("event {}", static_cast<int>(EVENT_CLOSE_TOP));
    // Long enough for a second grant from the abandoned spin to show up in the balance.
    step(200);
    ASSERT_FALSE(hasLayer("UI_Draw"));
    EXPECT_EQ(player("gold"), 900);
    EXPECT_FALSE(engine::Input::instance().isLocked());
}

TEST_F(WheelTest, SpinningAgainTakesThePrizeThatWasLeft)
{
    payOnlyGold();
    openWheel(200);
    tap("C_Button_CJ");
    waitFor("C_Panel_82");
    // Hides the panel without confirming it, so the first prize is still owed when the next spin
    // begins: 300 + 300.
    BaseControl::running()
        ->getChildByTag<BaseWidgetLayer>(TAG_UI_DRAW)
        ->setWidgetVisible("C_Panel_82", false);
    tap("C_Button_CJ");
    waitFor("C_Panel_82");
    tap("C_Button_Sure");
    EXPECT_EQ(player("gold"), 600);
}

TEST_F(WheelTest, QuittingInMidSpinKeepsThePrize)
{
    payOnlyGold();
    earlierRun([&] {
        openWheel(100);
        tap("C_Button_CJ");
        // The process ends a few frames into the spin, so the prize can reach the next run only
        // through saved data.
        step(10);
        return Json();
    });
    startInMenus();
    EXPECT_EQ(player("gold"), 300);
    EXPECT_EQ(player("kills"), 0);
}
