/*
 * Sends results, payments and offers into a battle at moments when something else is under way,
 * and checks that it neither hangs nor pays twice. Events and messages are injected directly,
 * while answerPayment plays the host's reply to a purchase. A finished battle has to ignore
 * whatever comes later, and a paused one must find its way back to running or to a loss.
 */
#include "Classes/Core/Utils/KDJniHelper/ChargeTypes.h"
#include "Classes/Core/Utils/KDJniHelper/JniMsgId.h"
#include "tests/battle/BattleFixture.h"

namespace ZQ_Game {
namespace {

using testing::ElementsAre;

/// Results, payments and offers that arrive at awkward moments.
struct Interruptions : BattleFixture
{
    /// Enters battles in the variant with offers until one opens with the gold gift.
    void enterWithGift()
    {
        options.answers[8031] = "0";
        // Not every battle opens with the offer, so it quits and enters again, up to 30 times. The
        // FAIL after the loop ends this helper alone; the calling test runs on.
        for (int attempt = 0; attempt < 30; ++attempt) {
            enter(6);
            if (!messages(MSG_OFFER_GOLD_GIFT).empty())
                return;
            run("event {}", int(EVENT_QUIT_BATTLE));
            awaitSettlement();
            leave("C_Button_Solider");
        }
        FAIL() << "no offer";
    }
};

TEST_F(Interruptions, AWinDuringTheReviveOfferIsFinal)
{
    enter(6);
    const std::int64_t gold = player("gold");
    destroyTarget();
    // Arrives after the last building has fallen but before the win is declared, so the offer
    // comes up and the win has to close it.
    run("message {}", int(MSG_HERO_DOWN));
    waitFor("C_Panel_FH");
    stepUntil([] { return battle().isOver(); });
    EXPECT_FALSE(isShown("C_Panel_FH"));

    // None of these late arrivals may reopen the offer or change the result. Seven seconds outlast
    // the offer's six, so its expiry cannot turn the win into a loss either.
    run("event {}", int(EVENT_RESUME));
    run("message {}", int(MSG_HERO_DOWN));
    run("message {} {}", int(MSG_PAY_SUCCESS), int(CHARGE_REVIVE));
    run("message {} {}", int(MSG_PAY_FAILED), int(CHARGE_REVIVE));
    step(7 * 45);
    EXPECT_EQ(battleState(), PLATFORM_STATE_WON);
    EXPECT_FALSE(isShown("C_Panel_FH"));
    // The reward is paid exactly once.
    EXPECT_EQ(player("gold") - gold, STAGE_GOLD);
    EXPECT_EQ(player("vitality"), 50);
}

TEST_F(Interruptions, ALossWhileTheLastBuildingBurnsIsFinal)
{
    enter(6);
    const std::int64_t gold = player("gold");
    destroyTarget();
    run("event {}", int(EVENT_PAUSE));
    run("event {}", int(EVENT_GIVE_UP));
    // Time enough for the fallen building to have brought the win, which must not replace the
    // loss.
    step(150);
    EXPECT_THAT(layers(), ElementsAre("GameMainScene", "Game_UI", "Game_Settlement"));
    EXPECT_EQ(battleState(), PLATFORM_STATE_LOST);
    EXPECT_EQ(player("gold"), gold);
    EXPECT_EQ(player("vitality"), 50 + STAGE_VITALITY);
}

TEST_F(Interruptions, TheBackKeyOnTheOpeningGiftResumes)
{
    enterWithGift();
    step(30);
    EXPECT_EQ(battleState(), PLATFORM_STATE_PAUSED);
    run("back");
    step();
    EXPECT_FALSE(hasLayer("UI_Gift"));
    EXPECT_TRUE(battle().isRunning());
}

TEST_F(Interruptions, AnOpeningGiftWithoutAPopupResumes)
{
    // Here the gift opens no popup whose closing could resume the battle, so it has to resume
    // without one.
    options.answers[JNI_MSG_GIFT_DIRECT_PAY] = "1";
    enterWithGift();
    EXPECT_FALSE(hasLayer("UI_Gift"));
    EXPECT_TRUE(battle().isRunning());
}

TEST_F(Interruptions, AReviveWithAnUnknownResultIsOfferedAgain)
{
    enter(6);
    fellHero();
    tap("C_Panel_FH/C_Button_Sure");
    // A code that counts as neither success nor failure: no message of either kind goes out.
    answerPayment(7);
    step(2);
    EXPECT_EQ(battleState(), PLATFORM_STATE_PAUSED);
    EXPECT_TRUE(messages(MSG_PAY_FAILED).empty());
    EXPECT_TRUE(messages(MSG_PAY_SUCCESS).empty());

    // The battle must not stand still for good: the player can pay again or give up.
    waitFor("C_Panel_FH");
    tap("C_Panel_FH/C_Button_Close");
    step(2);
    EXPECT_EQ(battleState(), PLATFORM_STATE_LOST);
}

TEST_F(Interruptions, AReviveStillBeingPaidForIsNotOfferedAgain)
{
    enter(6);
    fellHero();
    tap("C_Panel_FH/C_Button_Sure");
    // The payment is still open after three seconds, and the offer must wait for its answer.
    step(3 * 45);
    EXPECT_FALSE(isShown("C_Panel_FH"));
    answerPayment();
    step();
    EXPECT_TRUE(battle().isRunning());
    EXPECT_FALSE(isShown("C_Panel_FH"));
}

TEST_F(Interruptions, AReviveBehindAnotherPaymentIsALoss)
{
    enter(6);
    // Opens a payment and then closes the pause dialog, which leaves that payment unanswered. The
    // revive cannot be paid for behind it, so asking for one loses the battle.
    tap("C_Button_Max");
    tap("C_Button_continue");
    fellHero();
    tap("C_Panel_FH/C_Button_Sure");
    step(2);
    EXPECT_EQ(battleState(), PLATFORM_STATE_LOST);
}

TEST_F(Interruptions, ALateSuperSkillLeavesTheDisplayAlone)
{
    enter(6);
    tap("C_Button_Max");
    tap("C_Button_continue");
    // The answer comes after the pause dialog has gone, and must not take away the battle's
    // display in its place.
    answerPayment();
    EXPECT_TRUE(hasLayer("Game_UI"));
    EXPECT_EQ(units("soldier").size(), 8U);
}

TEST_F(Interruptions, ASuperSkillPaidDuringTheReviveOfferWaitsForTheBattle)
{
    enter(6);
    step(30);
    hero().addObjHp(-1e6f);
    // Tapped at once, before the revive offer is up, so the purchase is already open when the
    // hero's fall pauses the battle.
    tapNow("C_Button_Max");
    waitFor("C_Panel_FH");
    EXPECT_FALSE(hasLayer("Game_Pause"));
    answerPayment();
    EXPECT_TRUE(hasLayer("Game_UI"));
    EXPECT_EQ(battleState(), PLATFORM_STATE_PAUSED);

    tap("C_Panel_FH/C_Button_Sure");
    answerPayment();
    step();
    // The super skill alone brings eight. The purchase made during the offer was kept, and takes
    // effect once the revive has set the battle running.
    EXPECT_EQ(units("soldier").size(), 16U);
}

TEST_F(Interruptions, TapsAfterTheResultSpendNothing)
{
    enter(6);
    step(30);
    hero().addMana(1000);
    run("event {}", int(EVENT_GIVE_UP));
    const Json before = state()["battle"]["hero"];
    for (const char* button : {"C_Button_Solider1", "C_Button_Skill1", "C_Button_Max"}) {
        tapNow(button);
        step(10);
    }
    // The whole state of the hero is compared, so even mana or energy growing back after the
    // result would show.
    EXPECT_EQ(state()["battle"]["hero"].dump(), before.dump());
    EXPECT_THAT(sentToHost(JNI_MSG_PAY), ElementsAre());
}

TEST_F(Interruptions, ABattleIsPlayedAndRevivedWhileTheServerHangs)
{
    prepare();
    const std::int64_t gold = player("gold");
    run("hold on");
    // Leaves a request waiting on the held server throughout the battle, the revive and the
    // settlement.
    run("fetch mail");
    enter(6);
    fellHero();
    tap("C_Panel_FH/C_Button_Sure");
    answerPayment();
    fightUntil([] { return battle().isOver(); });
    awaitSettlement();
    leave("C_Button_Close");
    step(300);
    run("hold off");
    step(5);
    EXPECT_EQ(player("gold") - gold, STAGE_GOLD);
    EXPECT_TRUE(hasLayer("UI_Battle"));
}

TEST_F(Interruptions, TheGameMayEndWhileABattleLoads)
{
    prepare();
    run("event {} 1", int(EVENT_START_BATTLE));
    waitFor("EnterBattleLoading");
    // Stops partway through loading, when the hero already exists, so that the test's end has to
    // clear away a battle that was never entered.
    step(20);
    EXPECT_NE(battle().getCurHero(), nullptr);
}

} // namespace
} // namespace ZQ_Game
