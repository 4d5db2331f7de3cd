#include "Classes/Core/Utils/HttpHelper/Ht2pHp_State.h"
#include "Classes/Core/Utils/HttpHelper/SaveCopy.h"
#include "Classes/Core/Utils/KDJniHelper/JniMsg.h"
#include "Classes/Core/Utils/MsgHelper.h"
#include "Classes/Core/Utils/SqliteHelper/SqliteHelper.h"
#include "Classes/Model/GameData.h"
#include "platform/services/Analytics.h"
#include "protocol/cipher/Huxaq.h"

namespace ZQ_Game {
namespace {

constexpr std::size_t MAX_PASSWORD_LENGTH = 19;
constexpr int GENDER_MALE = 1;
constexpr int ACCOUNT_TYPE_REGISTERED = 1;

bool isUsableAccount(std::int64_t userId, const std::string& password)
{
    return userId > 0 && !password.empty() && password.size() <= MAX_PASSWORD_LENGTH;
}

void markWeChatBound(const std::string& nickname)
{
    gameData().setIsBindWeiXin(true);
    if (!nickname.empty())
        gameData().setUserName(nickname);
}

void markBound(const proto::BindResponseProto& reply, bool byWeChat)
{
    if (!byWeChat) {
        gameData().setIsBindPhone(true);
        return;
    }
    markWeChatBound(reply.wx_nickname());
    if (reply.has_wx_gender())
        gameData().setSex(reply.wx_gender() == GENDER_MALE);
}

void announceBound(const proto::BindResponseProto& reply)
{
    markBound(reply, !reply.wx_nickname().empty());
    showTip(TIP_BIND_DONE);
}

void reportAccount()
{
    platform::TDCCAccount* account =
        platform::TDCCAccount::setAccount(std::to_string(gameData().getUserId()));
    account->setAccountName(gameData().getUserName());
    account->setGender(GENDER_MALE);
    account->setAccountType(ACCOUNT_TYPE_REGISTERED);
    account->setLevel(gameData().getCurPlayerLv());
}

} // namespace

void Ht2pHp::initBaseUserInfo(const proto::BaseUserInfo& info)
{
    GameData& player = gameData();
    player.setCurDiamondNum(info.diamond());
    player.setTotalMoney(info.totalmoney());
    postMessage(MSG_TOTAL_MONEY_CHANGED);
    if (info.has_wx_nickname())
        markWeChatBound(info.wx_nickname());
    if (info.has_wx_gender())
        player.setSex(info.wx_gender() == GENDER_MALE);
    if (!info.phone().empty())
        player.setIsBindPhone(true);
}

template <class Reply>
void Ht2pHp::takeSession(const Reply& reply)
{
    m_state->token = reply.token();
    if (reply.has_gameconf())
        setHttpGameConfig(reply.gameconf());
    if (reply.has_userinfo())
        initBaseUserInfo(reply.userinfo());
}

void Ht2pHp::adoptAccount(std::int64_t userId, const std::string& password)
{
    m_state->baseHeader.set_userid(userId);
    gameData().setUserId(userId);
    // Last, because it writes the record.
    gameData().setUserPassword(password);
}

void Ht2pHp::doRegister(int type, const std::string& parameter)
{
    m_state->registerWanted = true;
    if (m_state->baseHeader.ByteSizeLong() == 0 || std::exchange(m_state->registerRunning, true))
        return;
    proto::RegisterRequestProto request;
    if (type == proto::THIRD_TYPE_WECHAT) {
        request.set_third_type(type);
        request.set_third_param(parameter);
    }
    send(std::move(request), {proto::REGISTER});
}

Ht2pHp::Outcome Ht2pHp::onRegisterReply(std::string_view body)
{
    m_state->registerRunning = false;
    proto::RegisterResponseProto reply;
    if (!proto::parse(reply, body))
        return Outcome::Failure;
    const proto::HeaderResponseProto& header = reply.headerresponse();
    if (header.status() != proto::SUCCESS) {
        // Registering again at once would loop as fast as the server answers.
        if (header.status() != proto::LONGIN_NO_USER)
            isError(header);
        return Outcome::Failure;
    }
    if (!isUsableAccount(header.userid(), reply.pwd()))
        return Outcome::Failure;

    isError(header);
    takeSession(reply);
    adoptAccount(header.userid(), reply.pwd());
    reportAccount();
    if (reply.token().empty())
        reLogin();
    else
        setLoginOk(true);
    // The server has made the account whatever the copy holds, so a copy that cannot be read or restored
    // only leaves this device's progress as it is.
    if (reply.has_data() && readDownloadData(reply.data()) && !doSaveDownloadData())
        log::warning(LOG_TAG, "the server's copy of the save could not be restored");
    return Outcome::Success;
}

void Ht2pHp::doLogin()
{
    if (m_state->baseHeader.ByteSizeLong() == 0 || std::exchange(m_state->loginRunning, true))
        return;
    proto::LoginRequestProto request;
    request.set_pwd(gameData().getUserPassword());
    send(std::move(request), {proto::LOGIN});
}

Ht2pHp::Outcome Ht2pHp::onLoginReply(std::string_view body)
{
    m_state->loginRunning = false;
    proto::LoginResponseProto reply;
    if (!accept(reply, body) || reply.token().empty())
        return Outcome::Failure;
    takeSession(reply);
    setLoginOk(true);
    return Outcome::Success;
}

void Ht2pHp::doBindUser(const std::string& phone, const std::string& authCode, const std::string& wxCode)
{
    if (!isValid(true))
        return;
    m_state->bindReply.Clear();
    proto::BindRequestProto request;
    if (!phone.empty() && !authCode.empty()) {
        request.set_phone(phone);
        request.set_auth_code(authCode);
    } else if (!wxCode.empty()) {
        request.set_wxcode(wxCode);
    } else {
        return;
    }
    if (const std::optional<std::string> copy = getUploadData_Encrypt()) {
        request.set_data(*copy);
        send(std::move(request), {proto::BIND_USER});
    }
}

Ht2pHp::Outcome Ht2pHp::onBindReply(std::string_view body)
{
    proto::BindResponseProto reply;
    if (!proto::parse(reply, body))
        return Outcome::Failure;
    switch (reply.headerresponse().status()) {
    case proto::SUCCESS: announceBound(reply); return Outcome::Success;
    case proto::BIND_REPEATED: return onAccountConflict(reply);
    default: m_state->bindReply.Clear(); return Outcome::Silent;
    }
}

Ht2pHp::Outcome Ht2pHp::onAccountConflict(const proto::BindResponseProto& reply)
{
    m_state->bindReply.Clear();
    m_state->downloadedCopy.Clear();
    if (!isUsableAccount(reply.wx_userid(), reply.wx_pwd()))
        return Outcome::Failure;
    setTempBindData(reply);
    if (reply.has_data() && readDownloadData(reply.data())) {
        postMessage(MSG_ACCOUNT_FOUND);
        return Outcome::Silent;
    }
    // Without a copy to choose, the other account is taken at once.
    JniMsg::SendMsg(JNI_MSG_WX_LOGIN);
    announceBound(reply);
    adoptAccount(reply.wx_userid(), reply.wx_pwd());
    reLogin();
    return Outcome::Success;
}

void Ht2pHp::dataCoverConfirm()
{
    const proto::BindResponseProto reply = m_state->bindReply;
    if (!reply.has_data() || !doSaveDownloadData())
        return;
    markBound(reply, reply.has_wx_nickname());
    gameData().realFlushData();
}

void Ht2pHp::dataCoverDecline()
{
    m_state->bindReply.Clear();
}

std::optional<std::string> Ht2pHp::getUploadData_Encrypt() const
{
    proto::UploadDataInfo copy;
    if (gameData().getUserId() <= 0 || !SaveCopy::take(copy))
        return std::nullopt;
    return Huxaq::cxjm(copy.SerializeAsString());
}

void Ht2pHp::doUploadLocalData()
{
    const std::optional<std::string> copy = getUploadData_Encrypt();
    // Tables that stand in for a damaged file must not replace a good copy unasked.
    if (!copy || SqliteHelper::getInstance()->wasSetAside())
        return;
    proto::Role2FileRequestProto request;
    request.set_data(*copy);
    send(std::move(request), {proto::ROLE_2_FILE});
}

bool Ht2pHp::readDownloadData(std::string_view enciphered)
{
    proto::UploadDataInfo& copy = m_state->downloadedCopy;
    const std::optional<std::string> plain = Huxaq::cxd(enciphered);
    if (plain && proto::parse(copy, *plain) && SaveCopy::fitsRecord(copy))
        return true;
    log::warning(LOG_TAG, "the server's copy of the save is unreadable");
    copy.Clear();
    return false;
}

bool Ht2pHp::doSaveDownloadData()
{
    if (!SaveCopy::restore(m_state->downloadedCopy))
        return false;
    const proto::BindResponseProto& bound = m_state->bindReply;
    if (isUsableAccount(bound.wx_userid(), bound.wx_pwd()) && bound.wx_userid() != gameData().getUserId()) {
        adoptAccount(bound.wx_userid(), bound.wx_pwd());
        reLogin();
    }
    // The conflict is settled, and must not claim the account of a later registration.
    m_state->bindReply.Clear();
    MsgHelper::getInstance()->delayPostNotification(1, MSG_PLAYER_CHANGED);
    return true;
}

} // namespace ZQ_Game
