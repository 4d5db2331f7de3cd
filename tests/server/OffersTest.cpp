/*
 * Tests what the operator offers and what players do with it: orders, mail, exchange codes,
 * activities, daily gifts and rankings. Offers come from server.json, which the tests write into
 * the data directory while the server runs, and the requests that follow must see the change.
 * Orders are paid by posting their callback info to their callback URL, as a payment provider
 * would, and then queried through the game's own protocol. Days pass by moving the fixture's
 * clock.
 */
#include "server/Secrets.h"
#include "tests/server/ServerFixture.h"

#include <fmt/core.h>

namespace {

proto::ChargeAsyRequestProto orderOf(int chargeId)
{
    proto::ChargeAsyRequestProto request;
    request.set_chargeid(chargeId);
    return request;
}

proto::OrderSynRequestProto queryOf(const proto::ChargeAsyResponseProto& order)
{
    proto::OrderSynRequestProto request;
    request.set_orderid(order.orderid());
    return request;
}

// A free draw is sent as a purchase for 0 diamonds with the flag set.
proto::BuyRequestProto purchase(int diamonds, bool freeDraw = false)
{
    proto::BuyRequestProto request;
    request.set_buyid(0);
    request.set_diamond(diamonds);
    request.set_isfreedraw(freeDraw);
    return request;
}

proto::ExchangeCodeRequestProto redeem(const std::string& code)
{
    proto::ExchangeCodeRequestProto request;
    request.set_code(code);
    return request;
}

TEST_F(ServerTest, AnOrderIsPaidOnlyThroughItsOwnCallbackInfo)
{
    directory.write("server.json", R"({"chargePoints": [{"id": 2001, "price": 6}]})");
    const Account buyer = signUp();
    EXPECT_EQ(ask<proto::ChargePointResponseProto>(buyer, proto::CHARGE_POINT).points_size(), 1);
    const auto order = ask<proto::ChargeAsyResponseProto>(buyer, proto::CHARGE_ASY, orderOf(2001));
    const auto abandoned = ask<proto::ChargeAsyResponseProto>(buyer, proto::CHARGE_ASY, orderOf(2001));
    // Order ids run in sequence, so one can be worked out from another. That is why the next post,
    // which carries only the id, must not pay.
    EXPECT_EQ(abandoned.orderid(), order.orderid() + 1);

    EXPECT_FALSE(post(order.callbackurl(), std::to_string(order.orderid())).succeeded);
    // In the sandbox too, a signature that is there must be right.
    EXPECT_EQ(post(order.callbackurl() + "?order=1&amount=600&signature=0", order.callbackinfo()).status,
              403);
    EXPECT_EQ(statusOf(buyer, proto::ORDER_SYN, queryOf(order)), proto::ORDER_IN_PROCESS);
    EXPECT_TRUE(post(order.callbackurl(), order.callbackinfo()).succeeded);
    // A provider may report the same payment twice. The repeat succeeds but must not count again:
    // the total at the end is 6, not 12.
    EXPECT_TRUE(post(order.callbackurl(), order.callbackinfo()).succeeded);
    EXPECT_EQ(statusOf(buyer, proto::ORDER_SYN, queryOf(abandoned)), proto::ORDER_IN_PROCESS);
    // An order is visible only to its buyer; for a new account the same id counts as failed.
    EXPECT_EQ(statusOf(signUp(), proto::ORDER_SYN, queryOf(order)), proto::ORDER_FAILED);

    // Two days on, the unpaid order has expired: its callback no longer pays and its status turns
    // from in process to failed. The paid order is still reported with its money.
    now += 2 * DAY;
    EXPECT_FALSE(post(abandoned.callbackurl(), abandoned.callbackinfo()).succeeded);
    EXPECT_EQ(statusOf(buyer, proto::ORDER_SYN, queryOf(abandoned)), proto::ORDER_FAILED);
    EXPECT_EQ(ask<proto::OrderSynResponseProto>(buyer, proto::ORDER_SYN, queryOf(order)).totalmoney(), 6);
}

TEST(PaymentSignature, IsHmacSha256InLowercaseHex)
{
    // The second case of RFC 4231.
    EXPECT_EQ(server::signatureOf("Jefe", "what do ya want for nothing?"),
              "5bdcc146bf60754e6a042426089575c75a003f089d2739839dec58b964ec3843");
}

// Goes through the refusals first and pays last, so that one order serves for all of them and the
// checks in between can show that none had an effect.
TEST_F(ServerTest, OutsideTheSandboxOnlyTheProvidersSignaturePaysAnOrder)
{
    restart(false);
    directory.write("server.json", R"({"chargePoints": [{"id": 2001, "price": 6}]})");
    Account buyer = signUp();
    logIn(buyer);
    const auto order = ask<proto::ChargeAsyResponseProto>(buyer, proto::CHARGE_ASY, orderOf(2001));
    const auto other = ask<proto::ChargeAsyResponseProto>(buyer, proto::CHARGE_ASY, orderOf(2001));
    const std::string id = std::to_string(order.orderid());
    // Signs the callback info, order id and amount, joined by newlines, with the given key. A
    // signature passed in is sent unchanged instead, which lets a row of the table supply a wrong
    // one.
    const auto notify = [&order](const std::string& key, const std::string& orderId,
                                 const std::string& amount, std::string signature = {}) {
        if (signature.empty())
            signature = server::signatureOf(key, order.callbackinfo() + "\n" + orderId + "\n" + amount);
        return post(fmt::format("{}?order={}&amount={}&signature={}", order.callbackurl(), orderId, amount,
                                signature),
                    order.callbackinfo())
            .status;
    };

    EXPECT_EQ(post(order.callbackurl(), order.callbackinfo()).status, 403) << "no secret, no signature";
    EXPECT_EQ(notify("", id, "600"), 403) << "no secret";
    // Written while the server runs, so the key is picked up without a restart. The file ends in a
    // newline that the signatures below leave out, so the newline must not count as part of the
    // key.
    directory.write("payment.key", "provider-secret\n");
    // 403 means the signature does not hold; 404 means it holds but the notification does not fit
    // the order. The price of 6 is notified as 600, so the amount counts hundredths, and a
    // correctly signed amount of 1 is still refused. So are the id of another order and an id that
    // is not a number.
    const struct
    {
        std::string key, order, amount, signature;
        int status;
    } refused[] = {
        {"", "", "", "", 403},
        {"guessed", id, "600", "", 403},
        {"provider-secret", id, "600", std::string(64, '0'), 403},
        {"provider-secret", id, "1", "", 404},
        {"provider-secret", std::to_string(other.orderid()), "600", "", 404},
        {"provider-secret", "x", "600", "", 404},
    };
    for (const auto& notification : refused)
        EXPECT_EQ(notify(notification.key, notification.order, notification.amount, notification.signature),
                  notification.status)
            << notification.key << " " << notification.order << " " << notification.amount;
    EXPECT_EQ(post(order.callbackurl(), order.callbackinfo()).status, 403);
    // Both the order and the account's total are checked, as a refused notification must change
    // neither.
    EXPECT_EQ(statusOf(buyer, proto::ORDER_SYN, queryOf(order)), proto::ORDER_IN_PROCESS);
    EXPECT_EQ(logIn(buyer).userinfo().totalmoney(), 0);

    EXPECT_EQ(notify("provider-secret", id, "600"), 200);
    EXPECT_EQ(ask<proto::OrderSynResponseProto>(buyer, proto::ORDER_SYN, queryOf(order)).totalmoney(), 6);
    // Paying one order leaves the buyer's other order open, although both are for the same charge
    // point.
    EXPECT_EQ(statusOf(buyer, proto::ORDER_SYN, queryOf(other)), proto::ORDER_IN_PROCESS);
}

TEST_F(ServerTest, SignInAndTheFreeDrawComeOnceADay)
{
    Account account = signUp();
    // The second round runs a day later on the same account, which shows that both gifts come back
    // and are not just given once.
    for (int day = 0; day < 2; ++day, now += DAY) {
        const auto morning = logIn(account).headerresponse();
        EXPECT_TRUE(morning.checkin() && morning.freedraw());
        // The reply to the check-in itself already reports that no check-in is left, so the client
        // need not log in again to learn it.
        EXPECT_FALSE(ask<proto::CheckInResponseProto>(account, proto::CHECK_IN).headerresponse().checkin());
        EXPECT_EQ(statusOf(account, proto::CHECK_IN), proto::CHECK_IN_REPEATED);
        EXPECT_EQ(statusOf(account, proto::BUY, purchase(0, true)), proto::SUCCESS);
        EXPECT_EQ(statusOf(account, proto::BUY, purchase(0, true)), proto::FREE_DRAW_REPEATED);
        EXPECT_FALSE(logIn(account).headerresponse().freedraw());
    }
}

TEST_F(ServerTest, MailIsReceivedOnceAndOnlyByItsRecipient)
{
    // The id does not fit in 32 bits, whose largest unsigned value is 4,294,967,295, so cutting it
    // short anywhere on the way would lose the mail. User 1 is the first account of a fresh
    // directory, so recipient has to sign up before other.
    directory.write("server.json",
                    R"({"mail": [{"id": 5000000000, "type": 1, "userId": 1, "diamonds": 50}]})");
    const Account recipient = signUp();
    const Account other = signUp();
    proto::MailGetRequestProto request;
    request.set_mailid(5000000000);

    EXPECT_EQ(ask<proto::MailboxResponseProto>(other, proto::MAIL_BOX).mails_size(), 0);
    // The refusal must leave the mail in place, as the recipient still collects it below.
    EXPECT_EQ(statusOf(other, proto::MAIL_GET, request), proto::ERROR_PARAM);
    EXPECT_EQ(ask<proto::MailboxResponseProto>(recipient, proto::MAIL_BOX).mails_size(), 1);
    EXPECT_EQ(ask<proto::MailGetResponseProto>(recipient, proto::MAIL_GET, request).diamond(), 50);
    EXPECT_EQ(statusOf(recipient, proto::MAIL_GET, request), proto::ERROR_PARAM);
    EXPECT_EQ(ask<proto::MailboxResponseProto>(recipient, proto::MAIL_BOX).mails_size(), 0);

    // The balance is 50, so 51 is one too many, and a negative price would add diamonds. The final
    // purchase leaves 50 - 20 = 30, which shows that neither refused request touched the balance.
    EXPECT_EQ(statusOf(recipient, proto::BUY, purchase(51)), proto::DIAMON_NOT_ENOUGH);
    EXPECT_EQ(statusOf(recipient, proto::BUY, purchase(-1)), proto::ERROR_PARAM);
    EXPECT_EQ(ask<proto::BuyResponseProto>(recipient, proto::BUY, purchase(20)).diamond(), 30);
}

TEST_F(ServerTest, TheExamplesWorkAndEditsTakeEffectAtOnce)
{
    const Account account = signUp();
    // No server.json has been written by this test, so the code and the activity come from the
    // examples that the server supplies itself.
    EXPECT_EQ(statusOf(account, proto::EXCHANGE_CODE, redeem("1234567890")), proto::SUCCESS);
    EXPECT_EQ(statusOf(account, proto::EXCHANGE_CODE, redeem("1234567890")), proto::INVALID_EXCHANGE_CODE);
    EXPECT_EQ(statusOf(account, proto::EXCHANGE_CODE, redeem("5555555555")), proto::INVALID_EXCHANGE_CODE);
    const auto offers = ask<proto::ActivityResponseProto>(account, proto::ACTIVITY);
    ASSERT_EQ(offers.activities_size(), 1);
    EXPECT_THAT(get(offers.activities(0).picurl()).body, testing::StartsWith("\x89PNG"));
    EXPECT_THAT(get(offers.activities(0).iconurl()).body, testing::StartsWith("\x89PNG"));

    directory.write("server.json", R"({"exchangeCodes": ["5555555555"]})");
    EXPECT_EQ(statusOf(account, proto::EXCHANGE_CODE, redeem("5555555555")), proto::SUCCESS);
    // While the file cannot be parsed, the last good settings stay in force. A new account redeems
    // the code because the first has already used it.
    directory.write("server.json", "{ half an edit");
    EXPECT_EQ(statusOf(signUp(), proto::EXCHANGE_CODE, redeem("5555555555")), proto::SUCCESS);
    restart(true);
    // A restart must not put the examples over a file that someone is still editing.
    EXPECT_EQ(directory.read("server.json"), "{ half an edit");
}

TEST_F(ServerTest, RankingsListEachAccountsBest)
{
    const Account first = signUp();
    const Account second = signUp();
    // The second account reports 9 and then 1; the lower, later score must not replace the better
    // one.
    for (const auto& [account, buildings] :
         {std::pair(first, 3), std::pair(second, 9), std::pair(second, 1)}) {
        proto::RankingSynRequestProto request;
        request.set_buildings(buildings);
        EXPECT_EQ(statusOf(account, proto::RANKING_SYN, request), proto::SUCCESS);
    }
    const auto list = ask<proto::RankingListResponseProto>(first, proto::RANKING_LIST);
    ASSERT_EQ(list.rankings_size(), 2);
    EXPECT_EQ(list.rankings(0).userid(), second.id);
    EXPECT_EQ(list.rankings(0).buildings(), 9);
    // Positions count from 1, while the list is indexed from 0.
    EXPECT_EQ(list.rankings(1).position(), 2);
}

} // namespace
