/*
 * Plays the store: buying an offer in both variants, the timed refresh with its countdown, and the
 * paid refresh that hands over the stock. The helpers read the current stock from requests, so a
 * test that expects goods from before a refresh has to keep a copy of them first. Payments are
 * answered separately from the tap that asks for them, which lets tests close the screen or change
 * the stock in between.
 */
#include "Classes/Core/TipId.h"
#include "Classes/Core/Utils/Tools.h"
#include "Classes/View/UI/UI_Store.h"
#include "tests/shop/ShopTest.h"

using namespace ZQ_Game;
using testing::Contains;

class StoreTest : public ShopTest
{
protected:
    static constexpr int GOLD = 50000;

    void openStore()
    {
        startInMenus();
        set("gold", GOLD);
        open(EVENT_OPEN_STORE);
    }

    static int period() { return gameData().getGameConfigInfo()->getShopCD(); }
    static UI_Store& store() { return *BaseControl::running()->getChildByTag<UI_Store>(TAG_UI_STORE); }
    // Slots are numbered from 1 as in the widget names, while the list starts at 0. The row is
    // looked up at each call, so after a refresh the same slot gives the new offer.
    static const XmlInfo_ItemGroup& offer(int slot)
    {
        return *XMLReader::row<XmlInfo_ItemGroup>(requests::storeSlots()[slot - 1].groupId);
    }
    static Goods allOffers()
    {
        Goods goods;
        // Counts are added up because two slots may offer the same item, and the backpack would
        // hold those as one entry.
        for (int slot = 1; slot <= STORE_SLOTS; ++slot)
            goods[offer(slot).getItemID()] += offer(slot).getShopCount();
        return goods;
    }

    std::string countdown() const
    {
        return text("C_AtlasLabel_Hour") + ":" + text("C_AtlasLabel_Minute") + ":" +
               text("C_AtlasLabel_Seconds");
    }
    void runTheCountdownOut()
    {
        // Sets the elapsed time to a whole period, so that the refresh comes within the next
        // frames instead of after an hour of play.
        store().setIntoTime(static_cast<float>(period()));
        step(2);
    }
};

TEST_F(StoreTest, VariantAAsksBeforeItBuys)
{
    openStore();
    const std::string price = std::to_string(offer(2).getShopGold());
    EXPECT_EQ(text("C_Image_Bg2/C_AtlasLabel_Price"), price);
    tap("C_Image_Bg2");
    EXPECT_EQ(text("C_Panel_BuyItem/C_AtlasLabel_Price"), price);
    tap("C_Panel_BuyItem/C_Button_Close");
    EXPECT_FALSE(isShown("C_Panel_Black"));
    EXPECT_EQ(player("gold"), GOLD);

    tap("C_Image_Bg2");
    tap("C_Panel_BuyItem/C_Button_Buy");
    EXPECT_EQ(player("gold"), GOLD - offer(2).getShopGold());
    EXPECT_EQ(backpack(), (Goods{{offer(2).getItemID(), offer(2).getShopCount()}}));
    EXPECT_FALSE(isShown("C_Panel_Black"));
    EXPECT_FALSE(isTappable("C_Image_Bg2"));

    // A new screen has to find the slot sold out, which shows that the sale is not just a state of
    // the old widgets.
    close();
    open(EVENT_OPEN_STORE);
    EXPECT_TRUE(isShown("C_Image_Bg2/C_Image_SoudOut"));
    EXPECT_FALSE(isTappable("C_Image_Bg2"));
    EXPECT_FALSE(isShown("C_Image_Bg1/C_Image_SoudOut"));
}

TEST_F(StoreTest, VariantBBuysAtOnceAndHasItsOwnRefreshButton)
{
    useVariantB();
    openStore();
    ASSERT_TRUE(hasLayer("UI_Gift"));
    // In this variant a gift layer opens with the store, and it has to go before the offers are
    // tapped.
    run("back");
    tap("C_Image_Bg5");
    EXPECT_EQ(player("gold"), GOLD - offer(5).getShopGold());

    // Slot 5 is counted here although it has been bought. The refresh must then add only the other
    // offers, or the backpack would hold the fifth twice.
    const Goods everything = allOffers();
    EXPECT_FALSE(isShown("C_Button_Reload_A"));
    EXPECT_EQ(text("C_Button_Reload_B/C_AtlasLabel_RMB"),
              std::to_string(Ht2pHp::getInstance()->getChargePrice(CHARGE_STORE_REFRESH).value_or(0)));
    tap("C_Button_Reload_B");
    answerPayment();
    EXPECT_EQ(backpack(), everything);
    EXPECT_TRUE(isTappable("C_Image_Bg5"));
}

TEST_F(StoreTest, AnOfferStaysWhenGoldIsShort)
{
    openStore();
    set("gold", offer(1).getShopGold() - 1);
    tap("C_Image_Bg1");
    tap("C_Panel_BuyItem/C_Button_Buy");
    EXPECT_THAT(tips(), Contains(TIP_NO_GOLD));
    EXPECT_FALSE(isShown("C_Image_SoudOut"));
    EXPECT_EQ(backpack(), Goods{});
}

TEST_F(StoreTest, TheCountdownFollowsTheClockBetweenOpenings)
{
    openStore();
    // The times expected below are worked out for this period.
    ASSERT_EQ(period(), 3600);
    EXPECT_EQ(countdown(), "00:59:59");
    const std::int64_t first = requests::storeRefreshTime();
    const auto reopenAt = [&](std::int64_t time) {
        close();
        // The command takes a shift in seconds, not a time of day, hence the difference from the
        // present clock.
        run("clock {}", time - Tools::getCurrentDate_long());
        open(EVENT_OPEN_STORE);
    };

    // 546 seconds remain, which is 9:06. The frames run by open() use up part of a second, so 9:05
    // is shown, just as a full hour shows as 59:59.
    reopenAt(first + period() - 546);
    EXPECT_EQ(countdown(), "00:09:05");
    EXPECT_EQ(requests::storeRefreshTime(), first);

    // Two and a half periods are 9000 seconds. The refresh time moves on by the two whole ones,
    // 7200, and 1800 seconds remain.
    reopenAt(first + period() * 5 / 2);
    EXPECT_EQ(countdown(), "00:29:59");
    EXPECT_EQ(requests::storeRefreshTime(), first + period() + period());

    // With the clock set back before the last refresh, the countdown shows a full period and the
    // stored time stays where it was.
    reopenAt(first);
    EXPECT_EQ(countdown(), "00:59:59");
    EXPECT_EQ(requests::storeRefreshTime(), first + period() + period());
}

TEST_F(StoreTest, TheTimedRefreshClosesTheConfirmation)
{
    openStore();
    tap("C_Image_Bg3");
    step(30);
    const std::int64_t stocked = requests::storeRefreshTime();
    runTheCountdownOut();
    EXPECT_GT(requests::storeRefreshTime(), stocked);
    EXPECT_FALSE(isShown("C_Panel_BuyItem"));
    EXPECT_EQ(countdown(), "00:59:59");
    // Both sides are read after the refresh, so this compares the label with the new stock.
    EXPECT_EQ(text("C_Image_Bg3/C_AtlasLabel_Price"), std::to_string(offer(3).getShopGold()));
    EXPECT_EQ(backpack(), Goods{});
}

TEST_F(StoreTest, APaidRefreshIsGrantedOnceAfterTheShopHasClosed)
{
    openStore();
    const Goods everything = allOffers();
    tap("C_Button_Reload_A");
    // A result of 0 is a payment that did not go through, so nothing is granted.
    answerPayment(0);
    EXPECT_EQ(backpack(), Goods{});

    tap("C_Button_Reload_A");
    close();
    ASSERT_FALSE(hasLayer("UI_Store"));
    answerPayment();
    // The first answer used up the pending refresh, so a repeated one must add nothing.
    answerPayment();
    EXPECT_EQ(backpack(), everything);
}

TEST_F(StoreTest, APaidRefreshGrantsTheOffersThatWereShownAtTheTap)
{
    openStore();
    const Goods everything = allOffers();
    tap("C_Button_Reload_A");
    step(30);
    runTheCountdownOut();
    // If the new stock were equal to the old, the last check could not tell which of them was
    // granted.
    ASSERT_NE(allOffers(), everything);
    answerPayment();
    EXPECT_EQ(backpack(), everything);
}

TEST_F(StoreTest, TheRestockDialogRestocks)
{
    openStore();
    const Goods everything = allOffers();
    // Opens the dialog directly. Its button grants the goods without an answer to a payment.
    store().setShowRefreshInfo();
    tap("C_Panel_Reload/C_Button_Buy");
    EXPECT_EQ(backpack(), everything);
    EXPECT_FALSE(isShown("C_Panel_Black"));
}
