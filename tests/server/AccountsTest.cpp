/*
 * Follows accounts through signing up, restarts, binding and use on a second device, against a
 * real server reached through the helpers of ServerTest. Small builders make the requests, and a
 * save travels in them enciphered, so the tests recognise it by its gold count. An Account holds
 * what signing up returned; logIn replaces its token, and later requests take their checksum from
 * that token. A restart keeps the data directory, so earlier accounts are still there.
 */
#include "tests/server/ServerFixture.h"

namespace {

using testing::HasSubstr;
using testing::Not;

// Uploads and downloads have different keys, so goldInDownload cannot read what this returns: the
// server has to encipher a save anew before it hands it out.
std::string uploadWithGold(int gold)
{
    proto::UploadDataInfo copy;
    copy.set_time(1);
    copy.set_goldnum(gold);
    return Huxaq::cxjm(copy.SerializeAsString()).value();
}

// Gives -1 for a save that does not parse, so a test that expects 777 fails with a plain number.
int goldInDownload(const std::string& data)
{
    proto::UploadDataInfo copy;
    return proto::parse(copy, Huxaq::cxd(data).value_or("")) ? copy.goldnum() : -1;
}

proto::Role2FileRequestProto upload(const std::string& data)
{
    proto::Role2FileRequestProto request;
    request.set_data(data);
    return request;
}

proto::BindRequestProto bindWeChat(const std::string& code, int gold)
{
    proto::BindRequestProto request;
    request.set_wxcode(code);
    request.set_data(uploadWithGold(gold));
    return request;
}

proto::RegisterRequestProto registerWeChat(const std::string& code)
{
    proto::RegisterRequestProto request;
    request.set_third_type(proto::THIRD_TYPE_WECHAT);
    request.set_third_param(code);
    return request;
}

TEST_F(ServerTest, AnAccountOutlivesARestartButItsSecretsAreNotStored)
{
    Account first = signUp();
    Account second = signUp();
    EXPECT_EQ(second.id, first.id + 1);
    EXPECT_LE(first.password.size(), 19U);
    EXPECT_NE(first.token, second.token);

    restart(true);
    // Recent writes may still sit in SQLite's write-ahead log, so both files are searched. Finding
    // "accounts" shows that real data was read; otherwise the two negative checks could pass on
    // nothing.
    const std::string stored = directory.read("server.db") + directory.read("server.db-wal");
    EXPECT_THAT(stored, HasSubstr("accounts"));
    EXPECT_THAT(stored, Not(HasSubstr(first.password)));
    EXPECT_THAT(stored, Not(HasSubstr(first.token)));

    EXPECT_EQ(statusOf(first, proto::CHECK_IN), proto::INVALID_TOKEN);
    EXPECT_FALSE(logIn(first).gameconf().acttime().empty());
    EXPECT_EQ(statusOf(first, proto::CHECK_IN), proto::SUCCESS);

    // second still holds its token from signing up, so the empty token below shows that logIn took
    // over a refusal that carries none.
    second.password = first.password;
    EXPECT_EQ(logIn(second).headerresponse().status(), proto::LONGIN_NO_USER);
    EXPECT_EQ(second.token, "");
}

TEST_F(ServerTest, NoActionRunsWithoutTheAccountsOwnChecksum)
{
    const Account victim = signUp();
    const Account thief = signUp();
    // Between them, these two parse as the request of every action.
    proto::BuyRequestProto numbers;
    numbers.set_buyid(1);
    numbers.set_diamond(0);
    const proto::Role2FileRequestProto text = upload("1234567890");

    // Runs from 3 to 16, which leaves out REGISTER and LOGIN, the actions that come before there
    // is a token.
    for (int number = proto::CHARGE_POINT; number <= proto::EXCHANGE_CODE; ++number) {
        const auto action = static_cast<proto::Action>(number);
        const bool takesText =
            action == proto::ROLE_2_FILE || action == proto::SEND_SMS_CODE || action == proto::EXCHANGE_CODE;
        const auto status = [&](const Account& account) {
            return takesText ? statusOf(account, action, text) : statusOf(account, action, numbers);
        };
        EXPECT_EQ(status({victim.id, "", thief.token}), proto::INVALID_TOKEN) << number;
        EXPECT_EQ(status({victim.id}), proto::CHECKSUM_FAILED) << number;
    }
    // Checking in works once a day, so this success also shows that the refused CHECK_IN requests
    // in the loop did not use it up.
    EXPECT_EQ(statusOf(victim, proto::CHECK_IN), proto::SUCCESS);
}

TEST_F(ServerTest, ASecondDeviceGetsTheBoundSaveAndTheFirstKeepsWorking)
{
    Account phone = signUp();
    EXPECT_EQ(statusOf(phone, proto::BIND_USER, bindWeChat("ada", 10)), proto::SUCCESS);
    EXPECT_EQ(statusOf(phone, proto::ROLE_2_FILE, upload(uploadWithGold(777))), proto::SUCCESS);
    // 32 bytes are two whole cipher blocks, so it is the contents that are refused and not the
    // length. The 777 read below shows that the stored save survived.
    EXPECT_EQ(statusOf(phone, proto::ROLE_2_FILE, upload(std::string(32, 'x'))), proto::ERROR_PARAM);

    const auto conflict = ask<proto::BindResponseProto>(signUp(), proto::BIND_USER, bindWeChat("ada", 5));
    EXPECT_EQ(conflict.headerresponse().status(), proto::BIND_REPEATED);
    EXPECT_EQ(conflict.wx_userid(), phone.id);
    EXPECT_EQ(goldInDownload(conflict.data()), 777);

    Account tablet{conflict.wx_userid(), conflict.wx_pwd()};
    EXPECT_TRUE(logIn(tablet).userinfo().has_wx_nickname());
    // The tablet's login must not end the phone's session, so the phone's old token is tried
    // before it logs in again.
    EXPECT_EQ(statusOf(phone, proto::MAIL_BOX), proto::SUCCESS);
    EXPECT_EQ(logIn(phone).headerresponse().status(), proto::SUCCESS);

    const auto again = ask<proto::RegisterResponseProto>({}, proto::REGISTER, registerWeChat("ada"));
    EXPECT_EQ(again.headerresponse().userid(), phone.id);
    EXPECT_EQ(goldInDownload(again.data()), 777);
    EXPECT_FALSE(ask<proto::RegisterResponseProto>({}, proto::REGISTER, registerWeChat("bob")).has_data());
}

TEST_F(ServerTest, StandInCodesPassOnlyInTheSandbox)
{
    proto::SendSMSCodeRequestProto sms;
    sms.set_phone("13800138000");
    proto::BindRequestProto byPhone;
    byPhone.set_phone(sms.phone());
    byPhone.set_auth_code("123456");

    Account account = signUp();
    EXPECT_EQ(statusOf(account, proto::SEND_SMS_CODE, sms), proto::SUCCESS);
    EXPECT_EQ(statusOf(account, proto::BIND_USER, byPhone), proto::SUCCESS);
    EXPECT_EQ(logIn(account).userinfo().phone(), sms.phone());

    // The data directory stays the same, so only the sandbox setting explains why codes accepted
    // above are now refused.
    restart(false);
    const Account stranger = signUp();
    EXPECT_EQ(statusOf(stranger, proto::SEND_SMS_CODE, sms), proto::AUTH_CODE_NO_CHANCE);
    EXPECT_EQ(statusOf(stranger, proto::BIND_USER, byPhone), proto::AUTH_CODE_INVLIAD);
    EXPECT_EQ(statusOf(stranger, proto::BIND_USER, bindWeChat("ada", 1)), proto::WX_AUTH_FAILED);
    EXPECT_EQ(statusOf({}, proto::REGISTER, registerWeChat("ada")), proto::WX_AUTH_FAILED);
}

} // namespace
