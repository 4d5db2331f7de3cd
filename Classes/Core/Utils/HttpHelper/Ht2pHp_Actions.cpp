#include "Classes/Core/Utils/HttpHelper/Ht2pHp_State.h"
#include "Classes/Core/Utils/MsgHelper.h"
#include "Classes/Core/Utils/Tools.h"
#include "Classes/Core/Utils/XMLReader.h"
#include "Classes/Model/GameData.h"

namespace ZQ_Game {
namespace {

/// An exchange code gives this many fragments of one of the first ten heroes.
constexpr int EXCHANGE_FRAGMENTS = 5;
constexpr int EXCHANGE_HEROES = 10;

} // namespace

void Ht2pHp::doSendAuthCode(const std::string& phone)
{
    if (!isValid(true))
        return;
    proto::SendSMSCodeRequestProto request;
    request.set_phone(phone);
    send(std::move(request), {proto::SEND_SMS_CODE});
}

Ht2pHp::Outcome Ht2pHp::onAuthCodeReply(std::string_view body)
{
    proto::SendSMSCodeResponseProto reply;
    if (!accept(reply, body))
        return Outcome::Failure;
    showTip(TIP_AUTH_CODE_SENT);
    return Outcome::Success;
}

void Ht2pHp::doCheckIn()
{
    if (isValid(true))
        send(proto::CheckInRequestProto(), {proto::CHECK_IN});
}

void Ht2pHp::doExchangeCode(const std::string& code)
{
    if (code.empty() || !isValid(true))
        return;
    proto::ExchangeCodeRequestProto request;
    request.set_code(code);
    send(std::move(request), {proto::EXCHANGE_CODE});
}

Ht2pHp::Outcome Ht2pHp::onExchangeCodeReply(std::string_view body)
{
    proto::ExchangeCodeResponseProto reply;
    if (!accept(reply, body))
        return Outcome::Failure;
    gameData().grantItem(Tools::getRandom(fragmentItemOf(1), fragmentItemOf(EXCHANGE_HEROES)),
                         EXCHANGE_FRAGMENTS);
    for (const XmlInfo_Skin* prize : XMLReader::rows<XmlInfo_Skin>())
        gameData().grantItem(prize->getItemID(), prize->getItemCount());
    showTip(TIP_EXCHANGE_CODE_OK);
    return Outcome::Success;
}

void Ht2pHp::doGetActivity()
{
    if (!isValid(true))
        return;
    m_state->activities.clear();
    send(proto::ActivityRequestProto(), {proto::ACTIVITY});
}

Ht2pHp::Outcome Ht2pHp::onActivityReply(std::string_view body)
{
    proto::ActivityResponseProto reply;
    if (!accept(reply, body))
        return Outcome::Failure;
    m_state->activities.assign(reply.activities().begin(), reply.activities().end());
    return Outcome::Success;
}

void Ht2pHp::doGetMailList()
{
    if (!isValid(true))
        return;
    m_state->mails.clear();
    send(proto::MailboxRequestProto(), {proto::MAIL_BOX});
}

Ht2pHp::Outcome Ht2pHp::onMailListReply(std::string_view body)
{
    postMessage(MSG_HIDE_TIP, TIP_WAIT);
    proto::MailboxResponseProto reply;
    if (!accept(reply, body))
        return Outcome::Failure;
    m_state->mails.assign(reply.mails().begin(), reply.mails().end());
    return Outcome::Success;
}

void Ht2pHp::doReceiveMail(std::int64_t mailId)
{
    if (!isValid(true))
        return;
    proto::MailGetRequestProto request;
    request.set_mailid(mailId);
    send(std::move(request), {proto::MAIL_GET});
}

Ht2pHp::Outcome Ht2pHp::onReceiveMailReply(std::string_view body)
{
    proto::MailGetResponseProto reply;
    if (!accept(reply, body))
        return Outcome::Failure;
    if (reply.has_diamond())
        gameData().setCurDiamondNum(reply.diamond());
    return Outcome::Success;
}

void Ht2pHp::doSynRankingInfo(int buildings)
{
    if (!isValid(true))
        return;
    proto::RankingSynRequestProto request;
    request.set_buildings(buildings);
    send(std::move(request), {proto::RANKING_SYN});
}

void Ht2pHp::doGetAllRanking()
{
    if (isValid(true))
        send(proto::RankingListRequestProto(), {proto::RANKING_LIST});
}

} // namespace ZQ_Game
