/*
 * Checks the screens that spend money or diamonds: the recharge offers, the pages of VIP
 * privileges and the dialog that sells gold and food, along with the backdrop layer. Small tables
 * written before the game starts replace the prices and limits, so the expected figures can be
 * worked out from the rows here. Payments are answered by the test, and purchases by the server.
 */
#include "Classes/Core/TipId.h"
#include "Classes/Core/Utils/HttpHelper/Ht2pHp.h"
#include "protocol/Messages.h"
#include "tests/account/AccountTest.h"

using namespace ZQ_Game;
using namespace testing;

namespace {

// Level 0 allows two gold purchases and one of food a day, which the tests for buying rely on.
// Level 1 costs 5, less than the offer of 6 that is bought below.
constexpr std::string_view VIP_TABLE = R"(<VIP>
    <Row ID="0" Cost="0" BattleGold="0" FoodTime="1" GoldTime="2" RewardTime="2"/>
    <Row ID="1" Cost="5" BattleGold="7" FoodTime="3" GoldTime="6" RewardTime="4"/>
    <Row ID="2" Cost="30" BattleGold="10" FoodTime="4" GoldTime="8" RewardTime="5"/></VIP>)";

class RechargeTest : public AccountTest
{
protected:
    // The constructor runs before SetUp(), so the table is in place by the time a derived fixture
    // starts the game.
    RechargeTest() { directory.write("XML/VIP.xml", VIP_TABLE); }
};

TEST_F(RechargeTest, APurchaseIsGrantedAndFillsTheBarInASecond)
{
    startInMenus();
    std::vector<proto::ChargePoint> offers = Ht2pHp::getInstance()->getCurChargePoint();
    // With four offers the fifth panel has to stay hidden. The second offer is marked as a first
    // purchase and gets a gift of 15, which its panel shows.
    offers.resize(4);
    offers[1].set_first(true);
    offers[1].mutable_items(0)->set_gift_num(15);
    Ht2pHp::getInstance()->setCurChargePoint(offers);
    run("open UI_Recharge");
    EXPECT_TRUE(isShown("C_Panel_4"));
    EXPECT_FALSE(isShown("C_Panel_5") || isShown("C_Panel_3/C_Panel_First"));
    EXPECT_EQ(text("C_Panel_1/C_AtlasLabel_Num2"), std::to_string(offers[0].items(0).num()));
    EXPECT_EQ(text("C_Panel_2/C_AtlasLabel_Num2"), "15");
    // The rest depends on this price: 6 is enough for level 1, which costs 5, but not for level 2
    // at 30.
    ASSERT_EQ(text("C_Panel_2/C_AtlasLabel_Prize"), "6");

    tap("UI_Recharge/C_Panel_2");
    step(2);
    answerPayment();
    stepUntil([&] { return !messages(MSG_PAY_SUCCESS).empty(); });
    EXPECT_THAT(messages(MSG_PAY_SUCCESS), ElementsAre(offers[1].id()));
    EXPECT_FALSE(isShown("C_Panel_2/C_Panel_First"));
    // The level must not jump as soon as the payment succeeds. It still reads 0 for twenty frames
    // and has become 1 after 31, when the bar has filled.
    for (int frame = 0; frame < 20; ++frame, step())
        EXPECT_EQ(text("C_AtlasLabel_Viplevel"), "0") << frame;
    step(11);
    EXPECT_EQ(text("C_AtlasLabel_Viplevel"), "1");
}

TEST_F(RechargeTest, ThePrivilegesArePagedFromTheFirstLevelToTheLast)
{
    startInMenus();
    run("open UI_Recharge");
    tap("C_Button_TQ");
    // The pages open at level 0, so there is nothing to the left.
    EXPECT_FALSE(isShown("ScrollView_1") || isShown("C_Panel_TQ/C_Button_Left"));
    tap("C_Panel_TQ/C_Button_Right");
    std::string figures;
    for (int figure = 1; figure <= 5; ++figure)
        figures += text(fmt::format("C_Panel_TQ/C_AtlasLabel_{}", figure)) + " ";
    // The row of level 1, with RewardTime (4) shown ahead of GoldTime (6), unlike the order in the
    // table.
    EXPECT_EQ(figures, "5 7 3 4 6 ");
    EXPECT_THAT(texts("C_Panel_TQ/C_AtlasLabel_VIP"), ElementsAre("0", "2"));
    tap("C_Panel_TQ/C_Button_Right");
    EXPECT_FALSE(isShown("C_Panel_TQ/C_Button_Right"));
    tap("C_Button_TQ");
    EXPECT_TRUE(isTappable("UI_Recharge/C_Panel_6"));
}

class BuyGoldFoodTest : public RechargeTest
{
protected:
    void SetUp() override
    {
        directory.write("XML/BuyGoldAndFood.xml", R"(<BuyGoldAndFood>
            <Row ID="1" Gold="900" GoldPrice="10" GoldPrizeAdd="5" Food="40" FoodPrize="7" FoodPrizeAdd="1"/></BuyGoldAndFood>)");
        startInMenus();
        set("gold", 0);
        set("vitality", 0);
    }

    /// The client never takes over the server's count, but it subtracts what the super skill has used.
    void getDiamonds(bool onTheServerToo = true)
    {
        constexpr int EXAMPLE_MAIL_WITH_DIAMONDS = 2;
        // A negative use is subtracted, so the client gains 50 diamonds.
        gameData().setCurSuperSkill(-50);
        // Without this mail only the client believes in the diamonds, and the server refuses the
        // purchase.
        if (onTheServerToo)
            Ht2pHp::getInstance()->doReceiveMail(EXAMPLE_MAIL_WITH_DIAMONDS);
        step(2);
    }

    void open(eConsumeType goods) { run("open UI_BuyGoldFood {}", int{goods}); }

    void buy()
    {
        tap("UI_BuyGoldFood/C_Button_Buy");
        step(2);
    }
};

TEST_F(BuyGoldFoodTest, ThePriceRisesUpToTheDailyLimitAndFallsOverNight)
{
    open(CONSUME_GOLD);
    buy();
    EXPECT_THAT(tips(), Contains(TIP_NO_DIAMOND));
    getDiamonds();
    // The first two cost 10 and 15 and bring 900 gold each. The third meets the limit of two
    // before anything is sent, as did the earlier try without diamonds, hence two requests in all.
    for (int attempt = 0; attempt < 3; ++attempt)
        buy();
    EXPECT_EQ(player("gold"), 1800);
    EXPECT_EQ(text("C_Panel_Gold/C_AtlasLabel_Price"), "20");
    EXPECT_EQ(text("C_Panel_Gold/C_AtlasLabel_Num"), "0");
    EXPECT_THAT(tips(), Contains(TIP_GOLD_BUY_LIMIT));
    EXPECT_EQ(requestsSent(proto::BUY), 2);

    run("back");
    // One day in seconds. The price is back at 10 and both purchases are available again.
    run("clock 86400");
    open(CONSUME_GOLD);
    EXPECT_EQ(text("C_Panel_Gold/C_AtlasLabel_Price"), "10");
    EXPECT_EQ(text("C_Panel_Gold/C_AtlasLabel_Num"), "2");
}

TEST_F(BuyGoldFoodTest, APurchaseIsGrantedOnceThoughTheDialogHasClosed)
{
    getDiamonds();
    open(CONSUME_VITALITY);
    // Both taps fall while the answer is held back and the dialog closes before it comes, yet
    // exactly one portion of 40 is granted.
    run("hold on");
    buy();
    buy();
    run("back");
    step(5);
    ASSERT_FALSE(hasLayer("UI_BuyGoldFood"));
    run("hold off");
    step(3);
    EXPECT_EQ(player("vitality"), 40);
    open(CONSUME_VITALITY);
    // The one food purchase of level 0 is used up, also for a dialog opened afresh.
    buy();
    EXPECT_THAT(tips(), IsSupersetOf({TIP_FOOD_BOUGHT, TIP_FOOD_BUY_LIMIT}));
}

TEST_F(BuyGoldFoodTest, ARefusedPurchaseGivesNothingAndCanBeTriedAgain)
{
    getDiamonds(false);
    open(CONSUME_GOLD);
    buy();
    buy();
    // Both tries reach the server, and neither uses up one of the day's two purchases.
    EXPECT_EQ(requestsSent(proto::BUY), 2);
    EXPECT_EQ(player("gold"), 0);
    EXPECT_EQ(text("C_Panel_Gold/C_AtlasLabel_Num"), "2");
}

class BackdropTest : public AccountTest
{};

TEST_F(BackdropTest, OnItsOwnItCoversAWideFrameAndCloses)
{
    options.frameSize = {1260, 540};
    startInMenus();
    run("open UI_BackGround");
    step(20);
    const engine::Rect picture = driver::findWidgets("UI_BackGround/Image_360").at(0).rect;
    // The picture may stick out on both sides, but it must leave no gap in a frame 1260 wide.
    EXPECT_LE(picture.origin.x, 0);
    EXPECT_GE(picture.origin.x + picture.size.width, 1260);
    tap("UI_BackGround/Button_9");
    step(5);
    EXPECT_FALSE(hasLayer("UI_BackGround"));
}

} // namespace
