/*
 * Plays the check-in calendar through its widgets and checks the day count, the rewards and the
 * saved record. A small reward table is written before the game starts, so the expected amounts
 * follow from it. The tests open the calendar, tap a day or a button and, for paid days, answer
 * the payment themselves, so that they choose what happens between the request and its answer.
 */
#include "Classes/Core/GameEventType.h"
#include "Classes/Core/TipId.h"
#include "Classes/Core/Utils/KDJniHelper/JniMsgId.h"
#include "Classes/Core/Utils/Tools.h"
#include "Classes/Model/GameData.h"
#include "Classes/Model/PlayerRequests.h"
#include "tests/support/GameTest.h"
#include "tools/driver/Stage.h"

using namespace ZQ_Game;
using namespace testing;

namespace {

constexpr int FIRST_DAYS_GOLD = 300;
constexpr int DELUXE_GOLD = 3000;

class SignInTest : public GameTest
{
protected:
    SignInTest()
    {
        // VipDoubleLV decides the doubling: at the tests' VIP level, row 1 pays its plain 300
        // while row 2, with level 0, pays 5 * 2 = 10.
        directory.write("XML/DailyInfo.xml", R"(<DailyInfo>
            <Row ID="1" ItemID="1" Count="300" VipDoubleLV="1"/>
            <Row ID="2" ItemID="3" Count="5" VipDoubleLV="0"/>
            <Row ID="3" ItemID="4" Count="1" VipDoubleLV="9"/>
        </DailyInfo>)");
    }

    void openCalendar()
    {
        startInMenus();
        tap("C_Button_Checkins");
    }
    void tapDay(std::size_t day)
    {
        // The frames run before the lookup, because the tap goes to fixed coordinates and not to a
        // widget. Days count from 1 and cells from 0.
        step(20);
        const Vec2 cell = driver::findWidgets("C_Button_Item").at(day - 1).centre();
        run("tap {} {}", cell.x, cell.y);
    }
    static int days() { return gameData().getCurCheckDays(); }
};

TEST_F(SignInTest, EachDayGivesItsRewardOnceAndTheNextDayOpensByItself)
{
    earlierRun([this] {
        openCalendar();
        set("stage", 2);
        // Day 1 is still open here, so tapping day 2 must give a tip and no reward.
        tapDay(2);
        EXPECT_THAT(tips(), ElementsAre(TIP_ALREADY_SIGNED));
        tap("C_Button_Once");
        EXPECT_FALSE(isShown("C_Panel_A"));
        tapDay(1);
        EXPECT_EQ(player("gold"), FIRST_DAYS_GOLD);
        EXPECT_FALSE(isShown("C_Button_Checkins/C_Image_Hint"));
        return Json();
    });
    earlierRun([this] {
        openCalendar();
        // The clock has not moved since the first run, so the count has to stay at 1 after a
        // restart.
        tapDay(2);
        EXPECT_EQ(days(), 1);
        return Json();
    });

    options.time += Tools::SECONDS_PER_DAY;
    // Calls start() and not openCalendar(), since a tap on the button would hide whether the
    // calendar opens by itself.
    start();
    waitFor("UI_Checkins");
    EXPECT_EQ(driver::findWidgets("Image_Check").size(), 1U);
    tapDay(2);
    EXPECT_EQ(requests::itemCount(ITEM_SOLDIER_CHIP), 10) << "doubled from VIP level 0";
}

TEST_F(SignInTest, ATakenDayIsOnDiskAtOnceForTheServerCountsItAtOnce)
{
    openCalendar();
    tapDay(1);
    // The file is read straight after the tap, with no flush in between.
    const SaveRecord saved = SaveRecord::decode(directory.read("BaseData.db")).value();
    EXPECT_EQ(saved.get(record::CHECK_DAYS), 1);
    EXPECT_EQ(saved.getCounter(CONSUME_GOLD), FIRST_DAYS_GOLD);
}

TEST_F(SignInTest, TheCalendarStartsOverAfterThirtyDays)
{
    options.answers[JNI_MSG_AB_VALUE] = "0";
    startInMenus();
    // Set once the menus are up and before the calendar opens. The next sign-in must then give day
    // 1, not day 31.
    gameData().setCurCheckDays(30);
    tap("C_Button_Checkins");
    EXPECT_TRUE(isShown("C_Panel_B"));
    EXPECT_FALSE(isShown("C_Button_Once"));
    tapDay(1);
    EXPECT_EQ(days(), 1);
    EXPECT_EQ(player("gold"), FIRST_DAYS_GOLD);
}

TEST_F(SignInTest, APaidDayCountsEvenAfterTheScreenHasClosedAndACancelledOneDoesNot)
{
    openCalendar();
    tap("C_Panel_A/C_Button_Checkins");
    answerPayment(0);
    EXPECT_EQ(days(), 0);

    tap("C_Panel_A/C_Button_Checkins");
    // Closes the screen while the payment is pending, so the reward cannot depend on the screen
    // that asked for it.
    run("back");
    answerPayment();
    EXPECT_EQ(days(), 1);
    EXPECT_FALSE(gameData().getCanSign());
    EXPECT_EQ(player("gold"), DELUXE_GOLD);
}

TEST_F(SignInTest, SigningForFreeDuringAPaymentCountsOneDayAndKeepsBothRewards)
{
    openCalendar();
    tap("C_Panel_A/C_Button_Checkins");
    // Takes the free day before the payment is answered: the gold adds up to 300 + 3000 = 3300,
    // but the day counts once.
    tap("C_Button_Once");
    answerPayment();
    EXPECT_EQ(days(), 1);
    EXPECT_EQ(player("gold"), FIRST_DAYS_GOLD + DELUXE_GOLD);
}

} // namespace
