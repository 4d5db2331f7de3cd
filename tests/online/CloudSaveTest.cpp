/*
 * Checks how progress travels between the local database and the server as an enciphered copy:
 * restored at registration, uploaded on a timer, and offered when a bound account turns out to
 * exist already. The tests build copies from protobuf text, spoil them in chosen ways, and compare
 * the whole progress before and after. A copy that fails in any of the ways tried here must leave
 * the progress as it was, while the account that came with it is still taken if it is usable. The
 * last scenario runs the client against the real server, from a purchase to a second device.
 */
#include "Classes/Core/Utils/HttpHelper/SaveCopy.h"
#include "Classes/Core/Utils/KDJniHelper/KDJH.h"
#include "Classes/Core/Utils/SqliteHelper/SqliteHelper.h"
#include "Classes/Model/Data/DataRequests.h"
#include "Classes/Model/PlayerRequests.h"
#include "engine/net/Http.h"
#include "protocol/cipher/Huxaq.h"
#include "server/GameServer.h"
#include "tests/online/OnlineFixture.h"

#include <google/protobuf/text_format.h>

namespace ZQ_Game {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr std::int64_t OTHER_USER = 77;

// A full save in protobuf text format. The refresh time holds a quote and an SQL statement, so it
// comes back unchanged only if it is stored as plain data.
constexpr const char* VETERAN = R"(
    time: 1800000000 playerLv: 21 playerExp: 340 goldNum: 9000 vitNum: 33 notPassLevelId: 18 guideResult: -1
    selectHeroId: 2 lastRestoreVitTime: 1000000 lastSignDays: 4 lastBountyTime: 20000 remainBountyCount: 2
    animBattleId: 9 battleSoldiers: [1, 3]
    battleRecordInfo { id: 17 starNum: 3 dekaronNum: 2 dekaronDayNum: 20001 maxbuilding: 5 }
    heroInfo { heroId: 2 heroLv: 20 heroExp: 55 skillLv1: 2 skillLv2: 3 skillLv3: 4
               equipLv1: 6 equipLv2: 7 equipLv3: 8 equipLv4: 9 starLv: 5 }
    itemInfo { itemId: 3 itemNum: 12 }
    soldierInfo { soldierId: 1 soldierLv: 10 } soldierInfo { soldierId: 3 soldierLv: 4 }
    storeInfo { Id1: 11 Id2: 12 Id3: 13 Id4: 14 Id5: 15 Id6: 16 Sell1: 1 Sell2: 0 Sell3: 1 Sell4: 0 Sell5: 0 Sell6: 1
                refreshTime: "it's'); drop table HeroData; --" }
    taskInfo { taskId: 101 conductNum: 6 targetNum: 10 changeDays: 20002 getAll: 0 })";

/// `changes` go on top of `text`.
proto::UploadDataInfo copyOf(const std::string& text, const std::string& changes = "")
{
    proto::UploadDataInfo copy;
    EXPECT_TRUE(google::protobuf::TextFormat::ParseFromString(text, &copy));
    // Merging replaces single values but appends to repeated ones: "goldNum: -1" overrides 9000,
    // while "battleSoldiers: 300" turns [1, 3] into [1, 3, 300].
    EXPECT_TRUE(google::protobuf::TextFormat::MergeFromString(changes, &copy));
    return copy;
}

std::string forDownload(const proto::UploadDataInfo& copy)
{
    return Huxaq::encipher(copy.SerializeAsString(), Huxaq::Direction::Download).value();
}

// Gives the current progress as text, so that a single comparison covers every field of the copy,
// and a mismatch prints the difference.
std::string progress()
{
    proto::UploadDataInfo copy;
    EXPECT_TRUE(SaveCopy::take(copy));
    return copy.DebugString();
}

struct CloudSaveTest : OnlineTest
{
    // Makes the server answer a bind with an account that already exists. Without `data` the field
    // stays unset, which is a different case from a copy that is present but empty.
    void bindFinding(const std::optional<std::string>& data, const std::string& password = "other-password")
    {
        proto::BindResponseProto reply;
        reply.set_wx_userid(OTHER_USER);
        reply.set_wx_pwd(password);
        reply.set_wx_nickname("Ada");
        if (data)
            reply.set_data(*data);
        server.queue(proto::BIND_USER, proto::BIND_REPEATED, reply);
        client().doBindUser("", "", "code");
        settle();
    }
};

TEST_F(CloudSaveTest, ARegistrationRestoresItsCopyExactlyAndWritesTheRecord)
{
    run(1);
    auto reply = registration();
    reply.set_data(forDownload(copyOf(VETERAN)));
    server.queue(proto::REGISTER, proto::SUCCESS, reply);
    client().doRegister(proto::THIRD_TYPE_WECHAT, "code");
    settle();

    EXPECT_EQ(progress(), copyOf(VETERAN).DebugString());
    // The copy's 1000000 seconds are 11 whole days of 86400 plus 49600, and the latter is the part
    // asked for here.
    EXPECT_EQ(gameData().getLastRestoreVitTime(VIT_STAMP_SECOND), 49600);
    EXPECT_EQ(SaveRecord::decode(directory.read("BaseData.db")).value().get(record::PLAYER_LEVEL), 21);
    // A restore changes many values but announces them together: one message for the gold and one
    // for the player.
    EXPECT_THAT(heard(MSG_CONSUME_CHANGED), ElementsAre(CONSUME_GOLD));
    EXPECT_EQ(heard(MSG_PLAYER_CHANGED).size(), 1U);
}

TEST_F(CloudSaveTest, ASparseCopyKeepsAbsentFiguresAndLeavesAPlayableGame)
{
    // The merged squad is [1, 3, 4, 5, 6, 700]. The copy owns soldiers 1, 3, 4 and 5, and those
    // four make up the squad.
    ASSERT_TRUE(SaveCopy::restore(copyOf(VETERAN, R"(
        battleSoldiers: [4, 5, 6, 700]
        soldierInfo { soldierId: 4 soldierLv: 1 } soldierInfo { soldierId: 5 soldierLv: 1 })")));
    EXPECT_THAT(gameData().getSquad(), ElementsAre(1, 3, 4, 5));
    // This copy no longer owns soldiers 4 and 5, so they must leave the squad as well.
    ASSERT_TRUE(SaveCopy::restore(copyOf(VETERAN)));
    EXPECT_THAT(gameData().getSquad(), ElementsAre(1, 3));

    // Nearly everything is absent here. A single figure such as the gold keeps its old value, but
    // lists are replaced, so items, heroes and soldiers become empty. The default hero and soldier
    // then have to be put back, and the selection has to move off hero 2, which is no longer
    // owned.
    ASSERT_TRUE(SaveCopy::restore(copyOf("time: 1")));
    EXPECT_EQ(gameData().getGold(), 9000);
    EXPECT_THAT(requests::allItems(), IsEmpty());
    EXPECT_THAT(requests::ownedHeroes(), ElementsAre(DEFAULT_HERO));
    EXPECT_EQ(gameData().getSelectHeroId(), DEFAULT_HERO);
    EXPECT_TRUE(requests::ownsSoldier(DEFAULT_SOLDIER));
    EXPECT_EQ(SqliteHelper::getInstance()->getDataCount("select * from StoreData"), 1);
}

TEST_F(CloudSaveTest, ARegistrationWithACopyThatCannotBeRestoredKeepsTheProgressAndTheAccount)
{
    run(1);
    const std::string before = progress();
    // These four fail before any field can be looked at: an empty text, two that are no valid
    // cipher text, and one that deciphers to something other than a copy.
    std::vector<std::string> copies{"", std::string(32, 'x'), "short",
                                    Huxaq::encipher("not a copy", Huxaq::Direction::Download).value()};
    // Each flaw is merged into an otherwise restorable save, so one bad value has to reject the
    // whole copy. The last one lists soldier 3 a second time.
    for (const char* flaw : {"playerLv: 128", "goldNum: -1", "notPassLevelId: 40000", "selectHeroId: 70000",
                             "battleSoldiers: 300", "lastRestoreVitTime: 9000000000000000000",
                             "soldierInfo { soldierId: 3 soldierLv: 1 }"})
        copies.push_back(forDownload(copyOf(VETERAN, flaw)));

    for (std::size_t i = 0; i < copies.size(); ++i) {
        // A new id and password for each round, so that the account of the round before cannot
        // satisfy the checks.
        const std::int64_t userId = USER_ID + static_cast<std::int64_t>(i);
        const std::string password = "password-" + std::to_string(i);
        auto reply = registration();
        reply.mutable_headerresponse()->set_userid(userId);
        reply.set_pwd(password);
        reply.set_data(copies[i]);
        server.queue(proto::REGISTER, proto::SUCCESS, reply);
        client().doRegister(0, "");
        settle();
        EXPECT_EQ(progress(), before) << i;
        EXPECT_EQ(gameData().getUserId(), userId) << i;
        EXPECT_EQ(gameData().getUserPassword(), password) << i;
        EXPECT_TRUE(client().isLoggedIn()) << i;
    }
    EXPECT_EQ(server.count(proto::REGISTER), copies.size());
    EXPECT_THAT(heard(MSG_PLAYER_CHANGED), IsEmpty());
    // The registrations count as successes even though their copies were refused.
    EXPECT_EQ(heard(MSG_HTTP_SUCCESS).size(), copies.size());
}

TEST_F(CloudSaveTest, ACopyFillsTheSquadSlotsThatItHoldsAndNoOthers)
{
    const std::string army =
        "soldierInfo { soldierId: 4 soldierLv: 1 } soldierInfo { soldierId: 5 soldierLv: 1 }";
    ASSERT_TRUE(SaveCopy::restore(copyOf(VETERAN, army + " battleSoldiers: [4, 5]")));
    ASSERT_THAT(gameData().getSquad(), ElementsAre(1, 3, 4, 5));

    // The copy names three soldiers, 3, 1 and 4, for a squad of four. The fourth slot keeps
    // soldier 5, which the copy still owns.
    proto::UploadDataInfo copy = copyOf(VETERAN, army);
    copy.clear_battlesoldiers();
    for (const int soldierId : {3, 1, 4})
        copy.add_battlesoldiers(soldierId);
    ASSERT_TRUE(SaveCopy::restore(copy));
    EXPECT_THAT(gameData().getSquad(), ElementsAre(3, 1, 4, 5));

    // With no squad in the copy, no slot is touched.
    copy.clear_battlesoldiers();
    ASSERT_TRUE(SaveCopy::restore(copy));
    EXPECT_THAT(gameData().getSquad(), ElementsAre(3, 1, 4, 5));
}

TEST_F(CloudSaveTest, UploadsWaitOutBattlesAndNeverFollowAFailedRead)
{
    signUp();
    client().setWaitUploadCD(5);
    gameData().setCurGameType(GAME_TYPE_NORMAL);
    // Twice the waiting time set above, yet nothing may be uploaded while a battle is on.
    run(10);
    EXPECT_EQ(server.count(proto::ROLE_2_FILE), 0U);
    gameData().setCurGameType(GAME_TYPE_NONE);
    // One upload falls within these 204 steps, and the very next step brings the second.
    run(204);
    EXPECT_EQ(server.count(proto::ROLE_2_FILE), 1U);
    run(1);
    EXPECT_EQ(server.count(proto::ROLE_2_FILE), 2U);

    // Without this table the save can no longer be read completely. Neither an upload nor a bind
    // may then be sent, since both counts stay where they were.
    SqliteHelper::getInstance()->deleteTable("ItemData");
    client().doBindUser("", "", "code");
    run(201);
    EXPECT_EQ(server.count(proto::ROLE_2_FILE), 2U);
    EXPECT_EQ(server.count(proto::BIND_USER), 0U);
}

TEST_F(CloudSaveTest, TablesThatReplaceADamagedDatabaseAreNotUploaded)
{
    signUp();
    SqliteHelper::getInstance()->deleteDatabase();
    // Replaces the database with bytes that are not one, so that init() has to create new tables.
    directory.write("gameuserinfo.db", std::string(4096, 'x'));
    gameData().init();
    gameData().setUserId(USER_ID);
    // The new tables can be read and packed without an error, so a failed read is not what holds
    // the upload back. The client has to know that they replace lost data, or they would go up as
    // the player's save.
    ASSERT_TRUE(client().getUploadData_Encrypt());
    client().doUploadLocalData();
    settle();
    EXPECT_EQ(server.count(proto::ROLE_2_FILE), 0U);
}

TEST_F(CloudSaveTest, AnUnusableOrDeclinedConflictKeepsTheAccount)
{
    signUp();
    const std::string before = progress();
    // An account without a password cannot be logged into, with or without a copy. It must not be
    // offered, and confirming has nothing to act on.
    bindFinding(forDownload(copyOf(VETERAN)), "");
    bindFinding(std::nullopt, "");
    client().dataCoverConfirm();
    EXPECT_THAT(messages, IsEmpty());

    bindFinding(forDownload(copyOf(VETERAN)));
    // A usable copy would replace local progress, so the player is asked first and nothing changes
    // until the answer.
    EXPECT_THAT(messages, ElementsAre(std::pair<eMsgType, int>(MSG_ACCOUNT_FOUND, NO_PARAM)));
    client().dataCoverDecline();
    // Declining has to forget the offer, so that a late confirmation does nothing.
    client().dataCoverConfirm();
    EXPECT_FALSE(client().getTempBindData().has_wx_userid());
    EXPECT_EQ(progress(), before);
    EXPECT_EQ(gameData().getUserId(), USER_ID);
    EXPECT_FALSE(gameData().getIsBindWeiXin());
}

TEST_F(CloudSaveTest, AConflictWithoutAUsableSaveTakesTheOtherAccountAtOnce)
{
    // A missing copy, two that cannot be deciphered and one with an invalid value. None of them
    // could replace the local progress, so there is nothing to ask the player.
    const std::optional<std::string> copies[] = {std::nullopt, std::string(32, 'x'), "short",
                                                 forDownload(copyOf(VETERAN, "goldNum: -1"))};
    for (const std::optional<std::string>& copy : copies) {
        signUp();
        const std::string before = progress();
        // Queued before the bind, because the switch of account leads to a login without any
        // further call from the test.
        queueLogin();
        bindFinding(copy);
        run(1);
        const auto login = server.last<proto::LoginRequestProto>(proto::LOGIN);
        EXPECT_EQ(login.headerrequest().userid(), OTHER_USER);
        EXPECT_EQ(login.pwd(), "other-password");
        EXPECT_EQ(gameData().getUserId(), OTHER_USER);
        EXPECT_EQ(gameData().getUserName(), "Ada");
        EXPECT_TRUE(gameData().getIsBindWeiXin());
        EXPECT_THAT(heard(MSG_HTTP_SUCCESS), ElementsAre(proto::BIND_USER, proto::LOGIN));
        EXPECT_THAT(heard(MSG_SHOW_TIP), ElementsAre(TIP_BIND_DONE));
        EXPECT_EQ(client().getTempBindData().wx_userid(), OTHER_USER);
        EXPECT_EQ(client().getTempDownloadData().ByteSizeLong(), 0U);
        // The account changes but the local progress stays, as no usable copy came with it.
        EXPECT_EQ(progress(), before);
    }
}

TEST_F(CloudSaveTest, WithTheRealServerProgressAndPurchasesReachASecondDevice)
{
    // Held until the end of the test, as the address set on the next line belongs to this server.
    const auto realServer = server::GameServer::startEmbedded(directory.path("server"));
    Ht2pHp::setServerAddresses({realServer->getBaseUrl()});
    client().doRegister(0, "");
    run(1);
    const std::int64_t firstUser = gameData().getUserId();
    // Binds the first account under the code "ada", by which the second device finds it later.
    client().doBindUser("", "", "ada");
    ASSERT_TRUE(SaveCopy::restore(copyOf(VETERAN)));

    client().doPay(GAME_CHARGE_THIRD, CHARGE_GIFT_GOLD);
    settle();
    // The test plays the payment service: it posts the callback text from the client's own payment
    // data to the address named there, and then tells the client that the payment went through.
    // The gold rises from the 9000 of the restored save to 10000.
    const Json payment = Json::parse(payments.at(0)).value();
    http::Request notification;
    notification.method = http::Method::Post;
    notification.url = payment["NotifyUrl"].stringOr();
    notification.body = payment["CallbackInfo"].stringOr();
    EXPECT_TRUE(http::perform(notification).succeeded);
    KDJH::getInstance()->SqbCallback(1);
    run(12);
    EXPECT_EQ(gameData().getGold(), 10000);
    // Taken after the purchase has arrived, so the later comparison covers the bought gold too.
    const std::string uploaded = progress();

    // Turns this client into a second device: the progress is cut down, the account is forgotten,
    // and the new registration gets the next user id.
    ASSERT_TRUE(SaveCopy::restore(copyOf("time: 1")));
    gameData().resetData();
    client().reLogin();
    run(2);
    EXPECT_EQ(gameData().getUserId(), firstUser + 1);
    // The same code now belongs to the first account, so the server reports a conflict. Confirming
    // it brings back that account with its uploaded progress.
    client().doBindUser("", "", "ada");
    settle();
    client().dataCoverConfirm();
    run(2);
    EXPECT_EQ(progress(), uploaded);
    EXPECT_EQ(gameData().getUserId(), firstUser);
    EXPECT_GT(gameData().getTotalMoney(), 0);

    // Clears the earlier messages, so that the list below holds just these four requests, in the
    // order they were made.
    messages.clear();
    client().doGetActivity();
    client().doSynRankingInfo(3);
    client().doGetAllRanking();
    client().doSendAuthCode("13800138000");
    settle();
    EXPECT_THAT(heard(MSG_HTTP_SUCCESS),
                ElementsAre(proto::ACTIVITY, proto::RANKING_SYN, proto::RANKING_LIST, proto::SEND_SMS_CODE));
    EXPECT_EQ(client().getCurActivities().size(), 1U);
}

} // namespace
} // namespace ZQ_Game
