#include "Classes/Core/Utils/HttpHelper/PendingOrders.h"
#include "Classes/Core/Utils/KDJniHelper/KDJH.h"
#include "Classes/Core/Utils/SoundHelper.h"
#include "Classes/Model/PlayerRequests.h"
#include "engine/audio/Audio.h"
#include "engine/io/Preferences.h"
#include "engine/net/Http.h"
#include "platform/services/Analytics.h"
#include "tests/online/OnlineFixture.h"

namespace ZQ_Game {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr std::int64_t ORDER_ID = 0x1'0000'0005;

struct PurchaseTest : OnlineTest
{
    static void hostAnswers(int result) { KDJH::getInstance()->SqbCallback(result); }
    /// What the next start of the game would find.
    static std::vector<std::int64_t> storedOrders() { return PendingOrders().getOpenIds(); }

    void queueOrder(std::int64_t orderId)
    {
        proto::ChargeAsyResponseProto reply;
        reply.set_orderid(orderId);
        reply.set_callbackinfo("info");
        reply.set_callbackurl("http://127.0.0.1/notify");
        server.queue(proto::CHARGE_ASY, proto::SUCCESS, reply);
    }

    void order(int chargeId, std::int64_t orderId, Grant grant = {})
    {
        queueOrder(orderId);
        client().doPay(GAME_CHARGE_THIRD, chargeId, std::move(grant));
        settle();
    }
};

TEST_F(PurchaseTest, ADirectPaymentIsGrantedOnceToTheFirstTap)
{
    std::vector<std::string> reports;
    platform::setAnalyticsObserver(
        [&](std::string_view, const Json& arguments) { reports.push_back(arguments.dump()); });
    std::vector<std::string> sounds;
    engine::audio::setObserver([&](std::string_view file) { sounds.emplace_back(file); });
    SoundHelper::getInstance()->init(false, true);
    std::vector<int> goldAtGrant;
    EXPECT_TRUE(client().doPay(GAME_CHARGE_SP, CHARGE_GIFT_GOLD, [&] {
        goldAtGrant.push_back(gameData().getGold());
        EXPECT_THAT(heard(MSG_PAY_SUCCESS), IsEmpty());
    }));
    EXPECT_FALSE(client().doPay(GAME_CHARGE_SP, CHARGE_GIFT_SOLDIER, [] { ADD_FAILURE(); }));
    hostAnswers(1);
    hostAnswers(1);
    settle();
    SoundHelper::getInstance()->waitForWorker();
    engine::audio::setObserver(nullptr);
    platform::setAnalyticsObserver(nullptr);

    EXPECT_THAT(payments, ElementsAre(R"({"PayType":1,"ChargeId":2001,"Price":600,"ProductName":"Gold",)"
                                      R"("CallbackInfo":"","NotifyUrl":"","JniMsgId":8032})"));
    EXPECT_THAT(goldAtGrant, ElementsAre(1000));
    EXPECT_EQ(gameData().getGold(), 1000);
    EXPECT_THAT(heard(MSG_PAY_SUCCESS), ElementsAre(CHARGE_GIFT_GOLD));
    EXPECT_THAT(reports, ElementsAre(R"(["zq_pwmok1800000000_0","购买_Gold",6.0,"CNY",1000.0,"payBySp"])",
                                     R"(["zq_pwmok1800000000_0"])"));
    EXPECT_THAT(sounds, ElementsAre("Music_Recharge.ogg"));
}

TEST_F(PurchaseTest, AnUnpaidPurchaseGrantsNothingAndLetsTheNextStart)
{
    for (const int result : {0, -1, 2}) {
        EXPECT_TRUE(client().doPay(GAME_CHARGE_SP, CHARGE_DAILY_GOLD, [] { ADD_FAILURE(); }));
        hostAnswers(result);
    }
    EXPECT_TRUE(client().doPay(GAME_CHARGE_SP, CHARGE_GIFT_EXP_ITEM));
    hostAnswers(0);
    settle();

    EXPECT_THAT(heard(MSG_PAY_FAILED),
                ElementsAre(CHARGE_DAILY_GOLD, CHARGE_DAILY_GOLD, CHARGE_GIFT_EXP_ITEM));
    EXPECT_EQ(gameData().getGold(), 0);
    EXPECT_THAT(payments.front(), testing::HasSubstr(R"("Price":10,)"));
    EXPECT_THAT(payments.back(), testing::HasSubstr(R"("Price":0,"ProductName":"")"));
}

TEST_F(PurchaseTest, WhateverTheHostAnswersThePaymentWaitsForItsResult)
{
    int grants = 0;
    for (const int answer : {-1, 0, 1, 42}) {
        paymentAnswer = answer;
        EXPECT_TRUE(client().doPay(GAME_CHARGE_SP, CHARGE_GIFT_GOLD, [&] { ++grants; })) << answer;
        settle();
        EXPECT_TRUE(KDJH::getInstance()->getIsCharging()) << answer;
        hostAnswers(1);
        settle();
    }
    EXPECT_THAT(heard(MSG_PAY_FAILED), IsEmpty());
    EXPECT_EQ(grants, 4);
    EXPECT_EQ(gameData().getGold(), 4000);
}

TEST_F(PurchaseTest, OnlyAHostThatCannotBeReachedFailsAPaymentAtOnce)
{
    platform::host::setChannel(nullptr);
    EXPECT_FALSE(client().doPay(GAME_CHARGE_SP, CHARGE_GIFT_GOLD, [] { ADD_FAILURE(); }));
    EXPECT_FALSE(KDJH::getInstance()->getIsCharging());
    settle();
    EXPECT_THAT(heard(MSG_PAY_FAILED), ElementsAre(CHARGE_GIFT_GOLD));
    EXPECT_EQ(gameData().getGold(), 0);
}

TEST_F(PurchaseTest, AnOrderIsPolledWhateverTheHostAnswered)
{
    signUp();
    paymentAnswer = platform::HostChannel::NO_ANSWER;
    order(CHARGE_GIFT_GOLD, ORDER_ID);
    EXPECT_THAT(storedOrders(), ElementsAre(ORDER_ID));
    hostAnswers(1);
    run(4);
    EXPECT_EQ(server.count(proto::ORDER_SYN), 1U);
    EXPECT_EQ(gameData().getGold(), 1000);
    EXPECT_THAT(heard(MSG_PAY_FAILED), IsEmpty());
}

TEST_F(PurchaseTest, AReviveDroppedForAnotherPaymentFails)
{
    client().doPay(GAME_CHARGE_SP, CHARGE_SUPER_SKILL);
    client().doPay(GAME_CHARGE_SP, CHARGE_REVIVE);
    settle();
    EXPECT_THAT(heard(MSG_PAY_FAILED), ElementsAre(CHARGE_REVIVE));

    // A result that is neither paid nor failed only ends the payment, a revive's too.
    hostAnswers(2);
    client().doPay(GAME_CHARGE_SP, CHARGE_REVIVE);
    client().doPay(GAME_CHARGE_SP, CHARGE_REVIVE);
    hostAnswers(2);
    settle();
    EXPECT_THAT(heard(MSG_PAY_FAILED), ElementsAre(CHARGE_REVIVE));
    EXPECT_THAT(heard(MSG_PAY_SUCCESS), IsEmpty());
    EXPECT_FALSE(KDJH::getInstance()->getIsCharging());
}

TEST_F(PurchaseTest, TwoPollsInFlightGrantOnce)
{
    signUp();
    int grants = 0;
    order(CHARGE_GIFT_GOLD, ORDER_ID, [&] { ++grants; });
    hostAnswers(1);
    http::holdReplies(true);
    run(9);
    http::holdReplies(false);
    run(20);

    EXPECT_EQ(server.count(proto::ORDER_SYN), 2U);
    EXPECT_EQ(server.last<proto::OrderSynRequestProto>(proto::ORDER_SYN).orderid(), ORDER_ID);
    EXPECT_EQ(gameData().getGold(), 1000);
    EXPECT_EQ(grants, 1);
    EXPECT_THAT(heard(MSG_SHOW_TIP), ElementsAre(TIP_WAIT, TIP_PAY_DONE));
    EXPECT_THAT(storedOrders(), IsEmpty());
}

TEST_F(PurchaseTest, EachOrderKeepsItsOwnProduct)
{
    signUp();
    queueOrder(1);
    queueOrder(2);
    client().doPay(GAME_CHARGE_THIRD, CHARGE_GIFT_GOLD);
    client().doPay(GAME_CHARGE_THIRD, CHARGE_DAILY_GOLD);
    settle();
    hostAnswers(1);
    order(CHARGE_GIFT_SOLDIER, 3);
    run(4);
    EXPECT_THAT(heard(MSG_PAY_SUCCESS), ElementsAre(CHARGE_GIFT_GOLD));

    hostAnswers(1);
    run(4);
    EXPECT_THAT(heard(MSG_PAY_SUCCESS), ElementsAre(CHARGE_GIFT_GOLD, CHARGE_GIFT_SOLDIER));
    EXPECT_EQ(requests::itemCount(ITEM_SOLDIER_CHIP), 40);
}

TEST_F(PurchaseTest, AnOrderOutlastsItsFourPollsAndIsSettledAtTheNextLogin)
{
    signUp();
    order(CHARGE_GIFT_GOLD, ORDER_ID);
    messages.clear();
    for (int poll = 0; poll < 4; ++poll)
        server.queue(proto::ORDER_SYN, proto::ORDER_IN_PROCESS);
    hostAnswers(1);
    run(17.75f);
    EXPECT_EQ(server.count(proto::ORDER_SYN), 3U);
    EXPECT_THAT(messages, ElementsAre(std::pair<eMsgType, int>(MSG_SHOW_TIP_STAY, TIP_WAIT)));
    run(60);
    EXPECT_EQ(server.count(proto::ORDER_SYN), 4U);
    EXPECT_THAT(heard(MSG_HIDE_TIP), ElementsAre(TIP_WAIT));
    EXPECT_THAT(storedOrders(), ElementsAre(ORDER_ID));

    queueLogin();
    client().reLogin();
    run(2);
    EXPECT_EQ(gameData().getGold(), 1000);
}

TEST_F(PurchaseTest, AnOrderPaidWhileLoggedOutIsNotLost)
{
    signUp();
    order(CHARGE_GIFT_GOLD, ORDER_ID);
    EXPECT_THAT(storedOrders(), ElementsAre(ORDER_ID));
    client().reLogin();
    queueLogin();
    hostAnswers(1);
    run(30);
    EXPECT_EQ(gameData().getGold(), 1000);
}

TEST_F(PurchaseTest, StoredOrdersAreSettledAfterARestart)
{
    preferences::setString("PendingOrders", "4294967301:2001 9:2003");
    server.queue(proto::ORDER_SYN, proto::SUCCESS);
    server.queue(proto::ORDER_SYN, proto::ORDER_FAILED);
    signUp();
    settle();
    EXPECT_EQ(gameData().getGold(), 1000);
    EXPECT_EQ(requests::itemCount(ITEM_SOLDIER_CHIP), 0);
    EXPECT_THAT(storedOrders(), IsEmpty());
}

TEST_F(PurchaseTest, AnOrderThatFailsOrIsCancelledIsForgotten)
{
    signUp();
    order(CHARGE_GIFT_GOLD, 1);
    hostAnswers(0);
    order(CHARGE_GIFT_GOLD, 2);
    server.queue(proto::ORDER_SYN, proto::ORDER_FAILED);
    hostAnswers(1);
    messages.clear();
    run(30);
    EXPECT_EQ(server.count(proto::ORDER_SYN), 1U);
    EXPECT_THAT(heard(MSG_HIDE_TIP), ElementsAre(TIP_WAIT));
    EXPECT_THAT(heard(MSG_SHOW_TIP), ElementsAre(TIP_ORDER_FAILED));
    EXPECT_THAT(storedOrders(), IsEmpty());

    // The server's bare success names no order.
    client().doPay(GAME_CHARGE_THIRD, CHARGE_GIFT_GOLD);
    settle();
    EXPECT_EQ(payments.size(), 2U);
}

} // namespace
} // namespace ZQ_Game
