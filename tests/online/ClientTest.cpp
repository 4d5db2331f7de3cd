/*
 * Drives the online client against a scripted server: replies are queued first, the client sends,
 * and the test then inspects the requests that arrived, the messages posted and the player's data.
 * It covers registration and login, the signing of requests, retries, the choice of address, and
 * the effects of rewards. run() lets the client's own timers act, while settle() is called after a
 * request so that its answer is in before the checks. Order matters, because queued replies are
 * used up in the order they were queued.
 */
#include "BuildSettings.h"
#include "Classes/Model/PlayerRequests.h"
#include "protocol/cipher/Checksum.h"
#include "tests/online/OnlineFixture.h"

namespace ZQ_Game {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Sends a request that takes a callback, and gives what the callback heard.
struct ClientTest : OnlineTest
{
    // Returns a list and not a single code, so a callback that is never called or is called twice
    // fails the test too. The callback shares ownership of the list and stays valid even if it is
    // called after this function has returned.
    static std::vector<eHttpErrorCode> spendDiamond()
    {
        const auto results = std::make_shared<std::vector<eHttpErrorCode>>();
        client().doConsumeDiamond(
            0, 1, false, [results](eHttpErrorCode error) { results->push_back(error); }, false);
        settle();
        return *results;
    }
};

TEST_F(ClientTest, RegistersOnceTheHeaderIsCompleteAndSignsWhatFollows)
{
    const Json complete = device;
    // A number where the app id is expected makes the header incomplete, and no registration may
    // go out until the whole device description is back.
    device.set(settings::HEADER_APP_ID, 7);
    run(3);
    EXPECT_EQ(server.count(proto::REGISTER), 0U);

    device = complete;
    auto reply = registration();
    reply.mutable_headerresponse()->set_checkin(true);
    reply.mutable_gameconf()->set_paytype(GAME_CHARGE_THIRD);
    reply.mutable_userinfo()->set_diamond(0);
    reply.mutable_userinfo()->set_totalmoney(30);
    run(2);
    server.queue(proto::REGISTER, proto::SUCCESS, reply);
    // The second call comes while the first is still unanswered and must not cause a second
    // request.
    client().doRegister(0, "");
    client().doRegister(0, "");
    settle();

    const auto registrations = server.requests(proto::REGISTER);
    ASSERT_EQ(registrations.size(), 1U);
    // There is no token before the first registration, so its checksum is empty. The check-in
    // below is signed with the MD5 of its body followed by the token.
    EXPECT_EQ(registrations[0].checksum, "");
    EXPECT_EQ(registrations[0].header.imei_size(), 1);
    EXPECT_EQ(gameData().getUserPassword(), PASSWORD);
    EXPECT_EQ(SaveRecord::decode(directory.read("BaseData.db")).value().get(record::USER_ID), USER_ID);
    EXPECT_TRUE(gameData().getCanSign());
    EXPECT_EQ(gameData().getTotalMoney(), 30);
    EXPECT_EQ(client().getGiftPayType(), GAME_CHARGE_THIRD);
    EXPECT_THAT(analytics, ElementsAre(R"(TDCCAccount::setAccount["5000000042"])",
                                       R"(TDCCAccount::setAccountName[""])", "TDCCAccount::setGender[1]",
                                       "TDCCAccount::setAccountType[1]", "TDCCAccount::setLevel[1]"));

    client().doCheckIn();
    settle();
    const auto checkIn = server.requests(proto::CHECK_IN).at(0);
    EXPECT_EQ(checkIn.checksum, proto::md5Of(checkIn.body + TOKEN));
    EXPECT_EQ(checkIn.contentType, "application/octet-stream");
    EXPECT_EQ(checkIn.header.userid(), USER_ID);
    EXPECT_THAT(heard(MSG_HTTP_SUCCESS), ElementsAre(proto::REGISTER, proto::CHECK_IN));
}

TEST_F(ClientTest, NoBrokenLoginReplyLeavesItStuck)
{
    gameData().setUserId(USER_ID);
    gameData().setUserPassword(PASSWORD);
    // Four logins in a row are useless: an empty body, one that does not parse, an HTTP error and
    // a reply with an empty token. The fifth is good, and it is sent only if none of the others
    // left the client waiting.
    server.queueRaw(proto::LOGIN, "");
    server.queueRaw(proto::LOGIN, "nonsense");
    server.queueRaw(proto::LOGIN, "busy", 503);
    queueLogin("");
    queueLogin();

    // Four attempts fit into this stretch and the fifth does not; the next two steps bring it.
    run(119);
    EXPECT_EQ(server.count(proto::LOGIN), 4U);
    EXPECT_FALSE(client().isLoggedIn());
    run(2);
    EXPECT_TRUE(client().isValid(false));
    EXPECT_EQ(server.last<proto::LoginRequestProto>(proto::LOGIN).pwd(), PASSWORD);
}

TEST_F(ClientTest, ARequestUnderAHundredBytesFailsWithoutBlockingTheNext)
{
    device = Json::object({{std::string(settings::HEADER_APP_ID), "app"}});
    run(1);
    // The rest of this request takes 18 bytes.
    client().doRegister(proto::THIRD_TYPE_WECHAT, std::string(81, 'c'));
    // 18 + 81 = 99 bytes, one too few, and the failure is heard without waiting for the server.
    // The next request has 18 + 82 = 100 bytes and is sent, so the refused one no longer counts as
    // pending.
    EXPECT_THAT(heard(MSG_HTTP_FAILED), ElementsAre(proto::REGISTER));
    client().doRegister(proto::THIRD_TYPE_WECHAT, std::string(82, 'c'));
    settle();
    ASSERT_EQ(server.count(proto::REGISTER), 1U);
    EXPECT_EQ(server.requests(proto::REGISTER)[0].body.size(), 100U);
}

TEST_F(ClientTest, AFailureReachesTheCallbackAndAnHttpErrorMovesToTheNextAddress)
{
    signUp();
    Ht2pHp::setServerAddresses({server.url() + "a", server.url() + "b"});
    // An index outside the list must not be used as it stands; the first request is expected at
    // the first address.
    gameData().setRecentlyOkUrlIndex(-5);
    // An empty body is a failure but no HTTP error, so the address stays. The 500 then moves on to
    // b, and the 404 wraps round from b to a, which gives the paths /a, /a, /b, /a.
    server.queueRaw(proto::BUY, "");
    server.queueRaw(proto::BUY, "", 500);
    server.queueRaw(proto::BUY, "", 404);
    for (int i = 0; i < 3; ++i)
        EXPECT_THAT(spendDiamond(), ElementsAre(HTTP_ERROR_FAILED));
    // Nothing is queued any more, so the server gives its ordinary successful answer.
    EXPECT_THAT(spendDiamond(), ElementsAre(HTTP_ERROR_NONE));

    std::string paths;
    for (const auto& request : server.requests(proto::BUY))
        paths += request.path;
    EXPECT_EQ(paths, "/a/a/b/a");
    EXPECT_THAT(heard(MSG_HTTP_SUCCESS), ElementsAre(proto::BUY));
}

TEST_F(ClientTest, AFailingStatusShowsItsTip)
{
    signUp();
    // Pairs a status with the tips it must raise. An empty list means that the request fails
    // silently, as for 1, 11 and 500, though the callback still hears of it.
    const std::vector<std::pair<int, std::vector<int>>> cases{
        {2, {7015}}, {4, {5}},   {5, {6}},     {6, {8}}, {7, {7}}, {8, {10}}, {12, {7001}},
        {13, {14}},  {14, {13}}, {17, {7029}}, {1, {}},  {11, {}}, {500, {}}};
    for (const auto& [status, tips] : cases) {
        // Without this, tips from earlier rows would be counted for the current one.
        messages.clear();
        server.queue(proto::BUY, static_cast<proto::Status>(status));
        EXPECT_THAT(spendDiamond(), ElementsAre(HTTP_ERROR_FAILED)) << status;
        EXPECT_EQ(heard(MSG_SHOW_TIP), tips) << status;
    }
}

TEST_F(ClientTest, AStaleTokenLogsInAgainAfterASecond)
{
    signUp();
    server.queue(proto::BUY, proto::INVALID_TOKEN);
    queueLogin("second-token");
    spendDiamond();
    // The refusal itself must not trigger a login; that comes with the next run(1). The second
    // purchase then has to carry a checksum made with the new token.
    EXPECT_EQ(server.count(proto::LOGIN), 0U);
    run(1);
    spendDiamond();
    const auto request = server.requests(proto::BUY).at(1);
    EXPECT_EQ(request.checksum, proto::md5Of(request.body + "second-token"));
}

TEST_F(ClientTest, AnUnknownUserRegistersAnewButNeverInALoop)
{
    gameData().setUserId(7);
    // The login finds no user, which leads to a registration, and that gets the same answer.
    // Registering again at once would go round in a circle, so one request is expected in the
    // first 29 steps, with the unknown id already dropped. The second registration comes within
    // the next three.
    server.queue(proto::LOGIN, proto::LONGIN_NO_USER);
    server.queue(proto::REGISTER, proto::LONGIN_NO_USER);
    server.queue(proto::REGISTER, proto::SUCCESS, registration());
    run(29);
    EXPECT_EQ(server.count(proto::REGISTER), 1U);
    EXPECT_EQ(gameData().getUserId(), 0);
    run(3);
    EXPECT_EQ(gameData().getUserId(), USER_ID);
}

TEST_F(ClientTest, ARegistrationWithoutAUsableAccountChangesNothing)
{
    run(1);
    // A zero id, a negative id, an empty password and one of 20 characters. Each reply reports
    // success, so the client itself has to examine the account.
    for (const auto& [userId, password] :
         {std::pair(0, "secret"), {-1, "secret"}, {1, ""}, {1, "12345678901234567890"}}) {
        auto reply = registration();
        reply.mutable_headerresponse()->set_userid(userId);
        reply.set_pwd(password);
        server.queue(proto::REGISTER, proto::SUCCESS, reply);
        client().doRegister(0, "");
        settle();
    }
    // Four requests for four calls show that a rejected account does not block the next attempt.
    EXPECT_EQ(server.count(proto::REGISTER), 4U);
    EXPECT_FALSE(client().isLoggedIn());
    EXPECT_EQ(gameData().getUserId(), 0);
    EXPECT_EQ(gameData().getUserPassword(), "");
}

TEST_F(ClientTest, WhileLoggedOutARequestOnlyShowsATipLater)
{
    run(1);
    client().doCheckIn();
    // Nine of these stretches stay silent and the tenth shows the tip. The check-in itself is
    // dropped and not kept for later.
    run(9 * FRAME_SECONDS);
    EXPECT_THAT(heard(MSG_SHOW_TIP), IsEmpty());
    run(FRAME_SECONDS);
    EXPECT_THAT(heard(MSG_SHOW_TIP), ElementsAre(TIP_NOT_LOGGED_IN));
    EXPECT_EQ(server.count(proto::CHECK_IN), 0U);
}

TEST_F(ClientTest, TheSuperSkillReportIsRetriedAndSubtractsWhatItReported)
{
    signUp();
    // The first report meets a busy server, so the client has to try again.
    server.queue(proto::BUY, proto::ERROR_SERVER_BUSY);
    gameData().setCurSuperSkill(20);
    run(2700 * FRAME_SECONDS);
    EXPECT_EQ(server.count(proto::BUY), 1U);
    run(FRAME_SECONDS);
    gameData().setCurDiamondForSuperSkill(5);
    run(FRAME_SECONDS);
    EXPECT_EQ(gameData().getCurSuperSkill(), 5);
    EXPECT_EQ(server.last<proto::BuyRequestProto>(proto::BUY).diamond(), 5);
    // One event for the price of 20 is expected over the whole test, so the repeated attempt must
    // not be logged as another purchase.
    EXPECT_THAT(analytics, ElementsAre(R"(TDCCTalkingDataGA::onEvent["逆袭技能",{"Price":"20"}])"));
}

TEST_F(ClientTest, AnExchangeCodeGivesFragmentsAndTheTablesPrizes)
{
    signUp();
    client().doExchangeCode("1234567890");
    settle();
    EXPECT_EQ(gameData().getGold(), 300);
    EXPECT_EQ(requests::itemCount(ITEM_SOLDIER_CHIP), 2);
    ASSERT_EQ(requests::fragmentItems().size(), 1U);
    EXPECT_EQ(requests::fragmentItems()[0].count, 5);
    // The waiting tip has to come first and the success tip after it, with nothing else between or
    // behind them.
    EXPECT_THAT(heard(MSG_SHOW_TIP), ElementsAre(TIP_WAIT, TIP_EXCHANGE_CODE_OK));
}

TEST_F(ClientTest, WhatFollowsFromWhatTheServerHasDoneIsOnDiskAtOnce)
{
    signUp();
    // Decodes the file anew at each call, so it shows what is on disk at that moment and not what
    // the game holds in memory.
    const auto saved = [this] { return SaveRecord::decode(directory.read("BaseData.db")).value(); };

    // Reported again after a crash, the same diamonds would be taken twice.
    gameData().setCurSuperSkill(20);
    gameData().realFlushData();
    settle();
    ASSERT_EQ(server.count(proto::BUY), 1U);
    EXPECT_EQ(saved().get(record::SUPER_SKILL_DIAMONDS), 0);

    // The code cannot be used again.
    client().doExchangeCode("1234567890");
    settle();
    EXPECT_EQ(saved().getCounter(CONSUME_GOLD), 300);
}

TEST_F(ClientTest, MailKeepsItsWholeIdAndAnIncompleteOneFailsTheList)
{
    signUp();
    proto::MailboxResponseProto mailbox;
    proto::Mail* mail = mailbox.add_mails();
    // This id needs more than 32 bits, whose largest value is 4,294,967,295. It must survive both
    // the list and the request that collects the mail.
    mail->set_id(6'000'000'001);
    mail->set_type(1);
    mail->set_content("text");
    // The mail has no title yet, so the first list is incomplete. `mail` points into `mailbox`,
    // and setting the title below completes the same message for the second list.
    server.queue(proto::MAIL_BOX, proto::SUCCESS, mailbox);
    mail->set_title("title");
    server.queue(proto::MAIL_BOX, proto::SUCCESS, mailbox);

    client().doGetMailList();
    client().doGetMailList();
    settle();
    // Two lists were requested and one success is expected: the incomplete one fails as a whole.
    EXPECT_THAT(heard(MSG_HTTP_SUCCESS), ElementsAre(proto::MAIL_BOX));
    client().doReceiveMail(client().getCurMailList().at(0).id());
    settle();
    EXPECT_EQ(server.last<proto::MailGetRequestProto>(proto::MAIL_GET).mailid(), 6'000'000'001);
}

} // namespace
} // namespace ZQ_Game
