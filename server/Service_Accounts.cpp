/*
 * Creates accounts, logs clients in, stores their saves and ties accounts to a phone number or a
 * WeChat identity. onRegister, and onBind when the identity belongs to another account, issue a
 * new password: its text goes out in the reply, and the database keeps its hash. openSession ends
 * both registration and login by putting a fresh token in m_tokens, where authenticate looks for
 * it on later requests. Phone and WeChat identities are accepted in the sandbox only.
 */
#include "protocol/cipher/Huxaq.h"
#include "server/Secrets.h"
#include "server/Service.h"

#include <algorithm>

namespace server {
namespace {

/// The longest that clients store.
constexpr std::size_t PASSWORD_LENGTH = 19;
constexpr std::size_t TOKEN_LENGTH = 32;
constexpr std::size_t MAX_WECHAT_CODE_LENGTH = 128;

// Both bounds are inclusive and only ASCII digits pass, so as a phone number 1234567 is accepted,
// while +1234567 and 123456 are not.
bool isDigits(std::string_view text, std::size_t fewest, std::size_t most)
{
    return text.size() >= fewest && text.size() <= most &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

bool isPhoneNumber(std::string_view text)
{
    return isDigits(text, 7, 15);
}

bool isStandInSmsCode(std::string_view code)
{
    return isDigits(code, 4, 8);
}

/// Any code will do, and names the same WeChat user whenever it is given.
bool isStandInWeChatCode(std::string_view code)
{
    return !code.empty() && code.size() <= MAX_WECHAT_CODE_LENGTH;
}

// Depends on the account id alone, so it never changes: account 7 is Hero7.
std::string standInNickname(std::int64_t account)
{
    return "Hero" + std::to_string(account);
}

} // namespace

// The common end of onRegister and onLogin, a template because each fills its own reply type.
// call.account must already be settled, as the token is filed under it.
template <class Answer>
proto::Status Service::openSession(const Call& call, std::int64_t passwordId, Answer& answer)
{
    const std::optional<std::string> token = randomText(TOKEN_LENGTH);
    const auto bindings =
        m_database.findRow("select wechat, phone from accounts where id = ?", {call.account});
    // This also catches an id that has no row in accounts.
    if (!token || !bindings)
        return proto::ERROR_SERVER_BUSY;
    // Replaces the token of an earlier login with the same password, whose checksums stop matching
    // from now on. Sessions under the account's other passwords go on.
    m_tokens[call.account][passwordId] = *token;
    answer.set_token(*token);
    *answer.mutable_gameconf() = call.catalogue.config;

    proto::BaseUserInfo* info = answer.mutable_userinfo();
    info->set_diamond(diamondsOf(call.account));
    info->set_totalmoney(totalMoneyOf(call.account));
    // An empty column leaves its field unset in the reply.
    if (!(*bindings)[0].text.empty())
        info->set_wx_nickname(standInNickname(call.account));
    if (!(*bindings)[1].text.empty())
        info->set_phone((*bindings)[1].text);
    return proto::SUCCESS;
}

// Puts the id of the account it finds or creates into call.account, which openSession and, later,
// addDailyFlags rely on.
proto::Status Service::onRegister(Call& call, const proto::RegisterRequestProto& question,
                                  proto::RegisterResponseProto& answer)
{
    if (question.third_type() == proto::THIRD_TYPE_WECHAT) {
        const std::string& code = question.third_param();
        if (!m_options.sandbox || !isStandInWeChatCode(code))
            return proto::WX_AUTH_FAILED;
        // The code itself serves as the identity, so a known code leads back to its account and a
        // new one creates an account. That is why a registration may find a save to send back
        // below.
        const auto owner = m_database.findNumber("select id from accounts where wechat = ?", {code});
        call.account = owner ? *owner : m_database.insert("insert into accounts(wechat) values(?)", {code});
    } else {
        call.account = m_database.insert("insert into accounts default values");
    }

    const std::optional<Password> password = issuePassword(call.account);
    if (!password)
        return proto::ERROR_SERVER_BUSY;
    answer.mutable_headerresponse()->set_userid(call.account);
    answer.set_pwd(password->text);
    if (const auto save = saveForDownload(call.account))
        answer.set_data(*save);
    return openSession(call, password->id, answer);
}

// call.account is still a claim here. The query proves it by looking for the password's hash among
// the rows of that same account.
proto::Status Service::onLogin(Call& call, const proto::LoginRequestProto& question,
                               proto::LoginResponseProto& answer)
{
    // A wrong password answers as an unknown user does: it gives nothing away, and the client starts afresh.
    const auto passwordId = m_database.findNumber("select id from passwords where account = ? and hash = ?",
                                                  {call.account, hashOf(question.pwd())});
    return passwordId ? openSession(call, *passwordId, answer) : proto::LONGIN_NO_USER;
}

proto::Status Service::onUpload(Call& call, const proto::Role2FileRequestProto& question,
                                proto::Role2FileResponseProto&)
{
    // A save that cannot be deciphered or parsed leaves the stored one as it was.
    return storeSave(call.account, question.data()) ? proto::SUCCESS : proto::ERROR_PARAM;
}

proto::Status Service::onBind(Call& call, const proto::BindRequestProto& question,
                              proto::BindResponseProto& answer)
{
    // Nothing below asks for proof again, and offerAccount issues a password for the owner's
    // account, so the identity has to be settled first.
    if (const proto::Status status = checkIdentity(question); status != proto::SUCCESS)
        return status;

    const bool byPhone = question.has_phone();
    const std::string& identity = byPhone ? question.phone() : question.wxcode();
    // An identity that nobody holds counts as the caller's own, so one comparison below covers
    // each case. If account 5 binds a phone held by account 3, owner is 3 and that account is
    // offered; if the phone is free, owner is 5 and the bind goes on.
    const AccountId owner = m_database
                                .findNumber(byPhone ? "select id from accounts where phone = ?"
                                                    : "select id from accounts where wechat = ?",
                                            {identity})
                                .value_or(call.account);
    if (!byPhone)
        answer.set_wx_nickname(standInNickname(owner));
    if (owner != call.account)
        return offerAccount(owner, answer);

    // The save goes first: a bad upload must end the bind before the identity is written, because
    // run commits even after an error.
    if (question.has_data() && !storeSave(owner, question.data()))
        return proto::ERROR_PARAM;
    m_database.execute(byPhone ? "update accounts set phone = ? where id = ?"
                               : "update accounts set wechat = ? where id = ?",
                       {identity, owner});
    return proto::SUCCESS;
}

// Sends no message. In the sandbox it reports success, and checkIdentity later takes any 4 to 8
// digits as the code.
proto::Status Service::onSendSmsCode(Call&, const proto::SendSMSCodeRequestProto& question,
                                     proto::SendSMSCodeResponseProto&)
{
    if (!isPhoneNumber(question.phone()))
        return proto::ERROR_TELEPHONE;
    return m_options.sandbox ? proto::SUCCESS : proto::AUTH_CODE_NO_CHANCE;
}

// A phone takes precedence when both fields are present, just as in onBind. The two must choose
// alike, or one identity would be checked and another bound.
proto::Status Service::checkIdentity(const proto::BindRequestProto& question) const
{
    if (question.has_phone()) {
        if (!isPhoneNumber(question.phone()))
            return proto::ERROR_TELEPHONE;
        return m_options.sandbox && isStandInSmsCode(question.auth_code()) ? proto::SUCCESS
                                                                           : proto::AUTH_CODE_INVLIAD;
    }
    if (!question.has_wxcode())
        return proto::ERROR_PARAM;
    return m_options.sandbox && isStandInWeChatCode(question.wxcode()) ? proto::SUCCESS
                                                                       : proto::WX_AUTH_FAILED;
}

// Gives the caller what it needs to switch to the account that holds the identity, and leaves the
// caller's own account unchanged. BIND_REPEATED is the good outcome here, not a failure.
proto::Status Service::offerAccount(AccountId owner, proto::BindResponseProto& answer)
{
    const std::optional<Password> password = issuePassword(owner);
    if (!password)
        return proto::ERROR_SERVER_BUSY;
    answer.set_wx_userid(owner);
    answer.set_wx_pwd(password->text);
    answer.set_diamond(diamondsOf(owner));
    if (const auto save = saveForDownload(owner))
        answer.set_data(*save);
    return proto::BIND_REPEATED;
}

// Adds a password beside the account's earlier ones, which keep working. The text has to reach the
// client in this reply, as it cannot be read back from the stored hash.
std::optional<Service::Password> Service::issuePassword(AccountId account)
{
    std::optional<std::string> text = randomText(PASSWORD_LENGTH);
    if (!text)
        return std::nullopt;
    const auto id =
        m_database.insert("insert into passwords(account, hash) values(?, ?)", {account, hashOf(*text)});
    return Password{id, std::move(*text)};
}

bool Service::storeSave(AccountId account, std::string_view uploaded)
{
    // The message is parsed only to prove that the plain text is a save. The plain bytes
    // themselves, not a rebuilt message, are then enciphered for download, so saveForDownload can
    // return the column as it is.
    const std::optional<std::string> plain = Huxaq::decipher(uploaded, Huxaq::Direction::Upload);
    proto::UploadDataInfo copy;
    if (!plain || !proto::parse(copy, *plain))
        return false;
    // An empty result stands for a failed encipherment and is never written over an existing save.
    const std::string forDownload = Huxaq::encipher(*plain, Huxaq::Direction::Download).value_or("");
    return !forDownload.empty() && m_database.execute("update accounts set save = ? where id = ?",
                                                      {Database::Blob{forDownload}, account}) == 1;
}

std::optional<std::string> Service::saveForDownload(AccountId account)
{
    // No row means that the account is unknown or has no save yet, and callers then leave the data
    // field unset.
    auto row = m_database.findRow("select save from accounts where id = ? and save is not null", {account});
    if (!row)
        return std::nullopt;
    return std::move(row->front().text);
}

} // namespace server
