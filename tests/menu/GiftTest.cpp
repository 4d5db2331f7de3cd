/*
 * Checks the purchase popup: what it shows, when it is withheld and when its goods arrive. The
 * fixture writes a small price table before the game starts, so the expected amounts come from its
 * rows. A payment stays open until the test answers it, which lets the tests see what happens in
 * between.
 */
#include "Classes/Core/GameEventType.h"
#include "Classes/Core/Utils/KDJniHelper/ChargeTypes.h"
#include "Classes/Core/Utils/KDJniHelper/JniMsgId.h"
#include "Classes/Model/PlayerRequests.h"
#include "tests/support/GameTest.h"

using namespace ZQ_Game;
using namespace testing;

namespace {

class GiftTest : public GameTest
{
protected:
    GiftTest()
    {
        // Prices and contents are fixed here. Row 2007 holds two items whose lists are matched by
        // position: 70 of item 1 and 2 of item 13.
        directory.write("XML/Charge2.xml", R"(<Charge2>
            <Row ID="2001" Price="6" ItemID="1" Content="900"/>
            <Row ID="2003" Price="0" ItemID="3" Content="40"/>
            <Row ID="2007" Price="3" ItemID="1,13" Content="70,2"/>
            <Row ID="2008" Price="0" ItemID="1" Content="15"/>
        </Charge2>)");
    }

    // Does not wait, so callers step before they read the popup.
    void offer(int chargeId) { run("event {} {}", int(EVENT_OPEN_GIFT), chargeId); }
};

TEST_F(GiftTest, APackShowsWhatItHoldsAndGivesItOnceThePopupHasGone)
{
    startInMenus();
    offer(CHARGE_GIFT_NEWBIE);
    step(20);
    EXPECT_EQ(text("C_AtlasLabel_Prize"), "3");
    EXPECT_EQ(text("C_Panel_2007/Image_1/C_AtlasLabel_Num"), "70");
    EXPECT_EQ(image("C_Panel_2007/Image_2/Image_41"), "Image_Item_13.png");
    EXPECT_FALSE(isShown("C_Image_B"));
    // The menu below must not react while the popup is open.
    EXPECT_FALSE(isTappable("C_Button_Battle"));

    tap("C_Button_Buy");
    offer(CHARGE_GIFT_GOLD);
    EXPECT_FALSE(hasLayer("UI_Gift")) << "no offer during a payment";
    answerPayment();
    // The second answer must not pay again: gold stays at 70 and the potions at 2.
    answerPayment();
    EXPECT_EQ(player("gold"), 70);
    EXPECT_EQ(requests::itemCount(ITEM_EXP_LARGE), 2);
}

TEST_F(GiftTest, OnlyTheDailyPurseIsOfferedWithoutAPrice)
{
    startInMenus();
    offer(CHARGE_GIFT_SOLDIER);
    offer(CHARGE_GIFT_SWEEP);
    EXPECT_FALSE(hasLayer("UI_Gift"));
    offer(CHARGE_DAILY_GOLD);
    step(20);
    EXPECT_EQ(text("C_AtlasLabel_Prize2"), "10");
    EXPECT_FALSE(isShown("C_Button_Buy/C_AtlasLabel_Prize")) << "one price: what is charged";
}

TEST_F(GiftTest, AHostThatPaysAtOnceGetsNoPopup)
{
    // Has to be set before the game starts and asks its host.
    options.answers[JNI_MSG_GIFT_DIRECT_PAY] = "1";
    startInMenus();
    offer(CHARGE_GIFT_GOLD);
    EXPECT_FALSE(hasLayer("UI_Gift"));
    // The offer went straight to a payment, so there is one to answer although no popup was shown.
    answerPayment();
    EXPECT_EQ(player("gold"), 900);
}

TEST_F(GiftTest, InVariantBLeavingMeetsAnOfferFirst)
{
    options.answers[JNI_MSG_AB_VALUE] = "0";
    startInMenus();
    run("back");
    step(20);
    // The price of 6 from row 2001.
    EXPECT_EQ(text("C_Label_Num"), "6元");
    EXPECT_THAT(sentToHost(JNI_MSG_EXIT_DIALOG), IsEmpty());
    // Declining the offer lets the exit dialog through.
    tap("C_Button_Close");
    EXPECT_THAT(sentToHost(JNI_MSG_EXIT_DIALOG), SizeIs(1));

    run("back");
    tap("C_Button_Buy");
    EXPECT_THAT(sentToHost(JNI_MSG_PAY), SizeIs(1));
    // The payment is still unanswered, so no new offer comes and leaving goes directly to the exit
    // dialog. Together with the earlier one that makes two.
    run("back");
    EXPECT_THAT(sentToHost(JNI_MSG_EXIT_DIALOG), SizeIs(2));
}

} // namespace
