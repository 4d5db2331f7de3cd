/*
 * Sends the helper's requests to one of several server addresses and turns each answer into an
 * outcome for the caller. A request gets the shared header, is serialised and posted. Its reply
 * then goes by action to a handler, and the typed handlers check the status through isError, which
 * may itself start a login or a registration. The address list is shared by the functions here,
 * while the index of the entry in use lives in the game data. That index moves on only when the
 * HTTP exchange itself fails, not when a server answers with an error.
 */
#include "Classes/Core/Utils/HttpHelper/Ht2pHp_State.h"
#include "Classes/Core/Utils/MsgHelper.h"
#include "Classes/Core/Utils/Scrambler.h"
#include "Classes/Model/GameData.h"
#include "engine/net/Http.h"
#include "protocol/cipher/Checksum.h"

namespace ZQ_Game {
namespace {

/// Anything smaller lacks the header that the server needs.
constexpr std::size_t MIN_REQUEST_SIZE = 100;
constexpr std::size_t MIN_URL_LENGTH = 6;
constexpr std::chrono::seconds TIMEOUT(20);

template <const std::string_view& SETTING>
std::string builtInAddress()
{
    return BaseDataSave::dds({SCRAMBLED<SETTING>.data(), SCRAMBLED<SETTING>.size()});
}

std::vector<std::string>& addresses()
{
    // Built on the first call and kept from then on; setServerAddresses replaces the contents
    // through the returned reference.
    static std::vector<std::string> list{builtInAddress<settings::SERVER_URL_1>(),
                                         builtInAddress<settings::SERVER_URL_2>(),
                                         builtInAddress<settings::SERVER_URL_3>()};
    return list;
}

int addressIndex()
{
    // The saved index may belong to a longer list, so one out of range counts as 0: with three
    // addresses, both 3 and -1 give 0. An empty list gives 0 too, so callers must test for that
    // before indexing.
    const int saved = gameData().getRecentlyOkUrlIndex();
    return saved >= 0 && saved < std::ssize(addresses()) ? saved : 0;
}

std::string currentAddress()
{
    return addresses().empty() ? "" : addresses()[addressIndex()];
}

void useNextAddress()
{
    // Wraps at the end: with three addresses, index 2 becomes (2 + 1) % 3 = 0. The test for an
    // empty list also keeps the modulo from dividing by zero.
    if (!addresses().empty())
        gameData().setRecentlyOkUrlIndex((addressIndex() + 1) % static_cast<int>(addresses().size()));
}

bool showsWaitTip(proto::Action action)
{
    switch (action) {
    case proto::REGISTER:
    case proto::LOGIN:
    case proto::BUY:
    case proto::ROLE_2_FILE:
    case proto::BIND_USER:
    case proto::SEND_SMS_CODE:
    case proto::CHECK_IN:
    // A poll runs under a staying tip, which another tip would turn into a fading one.
    case proto::ORDER_SYN: return false;
    default: return true;
    }
}

// Without a tip the status still counts as an error in isError; it just shows no text from here.
std::optional<eTipId> tipFor(proto::Status status)
{
    switch (status) {
    case proto::DIAMON_NOT_ENOUGH: return TIP_NO_DIAMOND;
    case proto::AUTH_CODE_TOO_OFTEN: return TIP_AUTH_CODE_TOO_OFTEN;
    case proto::AUTH_CODE_NO_CHANCE: return TIP_AUTH_CODE_NO_CHANCE;
    case proto::AUTH_CODE_TIMEOUT: return TIP_AUTH_CODE_TIMEOUT;
    case proto::AUTH_CODE_INVLIAD: return TIP_AUTH_CODE_INVALID;
    case proto::ERROR_TELEPHONE: return TIP_ERROR_TELEPHONE;
    case proto::CHECK_IN_REPEATED: return TIP_ALREADY_SIGNED;
    case proto::FREE_DRAW_REPEATED: return TIP_FREE_DRAW_REPEATED;
    case proto::ORDER_FAILED: return TIP_ORDER_FAILED;
    case proto::INVALID_EXCHANGE_CODE: return TIP_EXCHANGE_CODE_INVALID;
    default: return std::nullopt;
    }
}

void takeDailyFlags(const proto::HeaderResponseProto& header)
{
    // A field missing from the header leaves the stored flag alone. The flag is set before the
    // message goes out, so listeners read the new value, and an unchanged flag posts nothing.
    if (header.has_checkin() && header.checkin() != gameData().getCanSign()) {
        gameData().setCanSign(header.checkin());
        postMessage(MSG_SIGN_STATE_CHANGED);
    }
    if (header.has_freedraw())
        gameData().setCanFreeDraw(header.freedraw());
}

/// Whether the server has done something for good once it answers: taken diamonds, a free draw, a mail or
/// an exchange code. What the game makes of the answer must then not wait for the record's deferred write:
/// a crash in between would lose it, or report the same diamonds again, while the server remembers.
bool isDoneForGood(proto::Action action)
{
    switch (action) {
    case proto::BUY:
    case proto::MAIL_GET:
    case proto::EXCHANGE_CODE: return true;
    default: return false;
    }
}

} // namespace

void Ht2pHp::setServerAddresses(std::vector<std::string> replacements)
{
    if (replacements.empty())
        log::error(LOG_TAG, "no server address: every request will fail");
    addresses() = std::move(replacements);
}

// `header` must point into `message`, since filling it is what puts the header into the body.
// Neither pointer is used after serialising, so both may refer to a local of the caller.
void Ht2pHp::doSendProtoBuffMsg(proto::Message* message, proto::HeaderRequestProto* header, Exchange exchange)
{
    if (!message || !header)
        return;
    *header = m_state->baseHeader;
    // Has to follow the copy of the base header, which would overwrite the action.
    header->set_action(exchange.action);

    http::Request request;
    request.url = currentAddress();
    request.body = message->SerializePartialAsString();
    if (request.body.size() < MIN_REQUEST_SIZE || request.url.size() < MIN_URL_LENGTH) {
        // Here the callback runs before this method returns; no tip has been shown, and the
        // address stays the same.
        fail(exchange);
        return;
    }
    if (showsWaitTip(exchange.action))
        showTip(TIP_WAIT);
    // The checksum covers the serialised body, so nothing may change the body after this. The
    // address must not carry a query of its own, as the "?" is added here.
    if (proto::carriesChecksum(exchange.action))
        request.url += "?checksum=" + proto::checksumOf(request.body, m_state->token);
    request.method = http::Method::Post;
    request.headers = {std::string("Content-Type:") + proto::CONTENT_TYPE};
    request.tag = std::to_string(exchange.action);
    request.connectTimeout = TIMEOUT;
    request.readTimeout = TIMEOUT;

    // The handler keeps a plain `this`, so the helper has to outlive its requests. `exchange` is
    // moved away here and must not be read afterwards.
    http::send(std::move(request), [this, exchange = std::move(exchange)](const http::Response& response) {
        if (response.succeeded) {
            handleHttpSuccess(exchange, response.body);
            return;
        }
        // Comes before fail, so that a request sent from the callback already goes to the next
        // address.
        useNextAddress();
        fail(exchange);
    });
}

void Ht2pHp::fail(const Exchange& exchange)
{
    // Clears the running flags first, so the callback finds registration or login no longer marked
    // as running.
    handleHttpFailed(exchange.action);
    if (exchange.callback)
        exchange.callback(HTTP_ERROR_FAILED);
}

void Ht2pHp::handleHttpFailed(proto::Action action)
{
    if (action == proto::REGISTER) {
        m_state->registerRunning = false;
        postMessage(MSG_HTTP_FAILED, action);
    } else if (action == proto::LOGIN) {
        m_state->loginRunning = false;
    }
}

void Ht2pHp::handleHttpSuccess(const Exchange& exchange, std::string_view body)
{
    // An empty body ends like a failed exchange, but without a change of address.
    if (body.empty()) {
        fail(exchange);
        return;
    }
    // Success posts a message and calls back, Failure only calls back, and Silent does neither. A
    // Failure from here does not pass through handleHttpFailed.
    const Outcome outcome = applyReply(exchange, body);
    if (outcome == Outcome::Success)
        postMessage(MSG_HTTP_SUCCESS, exchange.action);
    if (outcome != Outcome::Silent && exchange.callback)
        exchange.callback(outcome == Outcome::Success ? HTTP_ERROR_NONE : HTTP_ERROR_FAILED);
    // Comes after the message and the callback, so the write includes what they changed in the
    // record.
    if (outcome == Outcome::Success && isDoneForGood(exchange.action))
        gameData().realFlushData();
}

// Serves replies of which only the header matters here; accept still takes the daily flags and
// shows the tips.
template <class Reply>
Ht2pHp::Outcome Ht2pHp::onPlainReply(std::string_view body)
{
    Reply reply;
    return accept(reply, body) ? Outcome::Success : Outcome::Failure;
}

Ht2pHp::Outcome Ht2pHp::applyReply(const Exchange& exchange, std::string_view body)
{
    switch (exchange.action) {
    case proto::REGISTER: return onRegisterReply(body);
    case proto::LOGIN: return onLoginReply(body);
    case proto::CHARGE_POINT: return onChargeListReply(body);
    case proto::CHARGE_ASY: return onOrderReply(exchange.purchase, body);
    case proto::ORDER_SYN: return onOrderQueryReply(exchange.purchase.orderId, body);
    case proto::BUY: return onBuyReply(body);
    case proto::MAIL_BOX: return onMailListReply(body);
    case proto::MAIL_GET: return onReceiveMailReply(body);
    case proto::ACTIVITY: return onActivityReply(body);
    case proto::ROLE_2_FILE: return onPlainReply<proto::Role2FileResponseProto>(body);
    case proto::BIND_USER: return onBindReply(body);
    case proto::SEND_SMS_CODE: return onAuthCodeReply(body);
    case proto::CHECK_IN: return onPlainReply<proto::CheckInResponseProto>(body);
    case proto::RANKING_SYN: return onPlainReply<proto::RankingSynResponseProto>(body);
    case proto::RANKING_LIST: return onPlainReply<proto::RankingListResponseProto>(body);
    case proto::EXCHANGE_CODE: return onExchangeCodeReply(body);
    case proto::UNKNOW: break;
    }
    return Outcome::Failure;
}

// More than a test: it applies the daily flags on success and starts the recovery that a status
// calls for. Any status but SUCCESS returns true, even when a new login or registration has been
// started, and the failed request is not sent again here.
bool Ht2pHp::isError(const proto::HeaderResponseProto& header)
{
    switch (header.status()) {
    case proto::SUCCESS: takeDailyFlags(header); return false;
    case proto::LONGIN_NO_USER:
        setLoginOk(false);
        gameData().setUserId(0);
        doRegister(0, "");
        break;
    case proto::ORDER_FAILED: stopOrderPoll(); break;
    case proto::INVALID_TOKEN: reLogin(); break;
    default: break;
    }
    if (const std::optional<eTipId> tip = tipFor(header.status()))
        showTip(*tip);
    return true;
}

} // namespace ZQ_Game
