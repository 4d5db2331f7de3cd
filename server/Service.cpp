/*
 * Turns the body of one request into the body of one reply. answer reads the action from the
 * header and passes the body, with the matching handler, to run, which parses it again as that
 * action's own message, checks its checksum and wraps the handler in a database transaction.
 * answer holds m_mutex throughout, so handlers use m_database and m_tokens without locks of their
 * own. open comes first, because it opens the database that run depends on.
 */
#include "server/Service.h"

#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "protocol/cipher/Checksum.h"
#include "server/Secrets.h"

namespace server {
namespace {

constexpr std::int64_t SECONDS_PER_DAY = 86400;
constexpr std::size_t CHECKSUM_LENGTH = 32;

// Fills in the default clock before the options become const, so later code can call
// m_options.clock without testing it.
Options withClock(Options options)
{
    if (!options.clock)
        options.clock = engine::clock::nowSeconds;
    return options;
}

} // namespace

std::int64_t Service::Call::today() const
{
    // The day changes at multiples of 86400 on the clock: second 86399 is still day 0 and 86400 is
    // day 1.
    return now / SECONDS_PER_DAY;
}

// Members are initialised in the order of their declaration, so m_options has to stay declared
// ahead of m_catalogue, which takes its directory from it.
Service::Service(Options options)
    : m_options(withClock(std::move(options))), m_catalogue(m_options.dataDirectory)
{}

bool Service::open()
{
    std::error_code error;
    // A directory that exists already is no error.
    create_directories(m_options.dataDirectory, error);
    if (error) {
        engine::log::error(LOG_TAG, "cannot create {}: {}", m_options.dataDirectory.string(),
                           error.message());
        return false;
    }
    m_catalogue.createWhenAbsent();
    m_catalogue.read();
    // A missing secret is no reason to stop: isSigned reads the file again for each notification,
    // so one added later works without a restart.
    if (!m_options.sandbox && !readFile(m_options.dataDirectory / PAYMENT_SECRET_FILE))
        engine::log::warning(LOG_TAG, "no {} in {}: no order can be paid", PAYMENT_SECRET_FILE,
                             m_options.dataDirectory.string());
    return m_database.open(m_options.dataDirectory / "server.db");
}

proto::Status Service::authenticate(AccountId account, const Request& request) const
{
    if (request.checksum.size() != CHECKSUM_LENGTH)
        return proto::CHECKSUM_FAILED;
    if (const auto tokens = m_tokens.find(account); tokens != m_tokens.end()) {
        // An account has one token for each password it logged in with, so several sessions can be
        // valid side by side.
        for (const auto& [passwordId, token] : tokens->second) {
            if (equalSecrets(proto::checksumOf(request.body, token), request.checksum))
                return proto::SUCCESS;
        }
    }
    // A forged checksum looks the same as a stale token, and only this status lets a client recover from
    // that.
    return proto::INVALID_TOKEN;
}

template <class Question, class Answer>
std::string Service::run(proto::Action action, const Request& request,
                         proto::Status (Service::*handler)(Call&, const Question&, Answer&))
{
    Question question;
    Answer answer;
    // After a failed parse the account read below may mean nothing, but it goes unused, because
    // both steps that follow need SUCCESS.
    proto::Status status = proto::parse(question, request.body) ? proto::SUCCESS : proto::ERROR_PARAM;
    const AccountId account = question.headerrequest().userid();
    if (status == proto::SUCCESS && proto::carriesChecksum(action))
        status = authenticate(account, request);

    if (status == proto::SUCCESS) {
        Call call{account, m_options.clock(), request.baseUrl, m_catalogue.read()};
        m_database.begin();
        // The commit below runs whatever the handler returns, since BIND_REPEATED needs its newly
        // issued password stored. A handler should therefore refuse before it writes anything that
        // must not stay.
        status = (this->*handler)(call, question, answer);
        if (status == proto::SUCCESS)
            addDailyFlags(call, *answer.mutable_headerresponse());
        if (!m_database.commit())
            status = proto::ERROR_SERVER_BUSY;
    }
    // BIND_REPEATED carries credentials that the client needs, so its answer survives. Other
    // failures drop whatever the handler had filled in.
    if (status != proto::SUCCESS && status != proto::BIND_REPEATED)
        answer.Clear();
    // Action and status are set after Clear, which would wipe them.
    answer.mutable_headerresponse()->set_action(action);
    answer.mutable_headerresponse()->set_status(status);
    return answer.SerializeAsString();
}

std::optional<std::string> Service::answer(const Request& request)
{
    // Every request opens with its header, and this message is nothing else.
    proto::MailboxRequestProto opening;
    if (!proto::parse(opening, request.body))
        return std::nullopt;

    const std::lock_guard lock(m_mutex);
    switch (const proto::Action action = opening.headerrequest().action()) {
    case proto::REGISTER: return run(action, request, &Service::onRegister);
    case proto::LOGIN: return run(action, request, &Service::onLogin);
    case proto::CHARGE_POINT: return run(action, request, &Service::onChargePoints);
    case proto::CHARGE_ASY: return run(action, request, &Service::onOrder);
    case proto::ORDER_SYN: return run(action, request, &Service::onOrderQuery);
    case proto::BUY: return run(action, request, &Service::onBuy);
    case proto::MAIL_BOX: return run(action, request, &Service::onMailbox);
    case proto::MAIL_GET: return run(action, request, &Service::onReceiveMail);
    case proto::ACTIVITY: return run(action, request, &Service::onActivities);
    case proto::ROLE_2_FILE: return run(action, request, &Service::onUpload);
    case proto::BIND_USER: return run(action, request, &Service::onBind);
    case proto::SEND_SMS_CODE: return run(action, request, &Service::onSendSmsCode);
    case proto::CHECK_IN: return run(action, request, &Service::onCheckIn);
    case proto::RANKING_SYN: return run(action, request, &Service::onScore);
    case proto::RANKING_LIST: return run(action, request, &Service::onRankings);
    case proto::EXCHANGE_CODE: return run(action, request, &Service::onExchangeCode);
    // An action without a handler ends like an unreadable body, with no reply message.
    case proto::UNKNOW: break;
    }
    return std::nullopt;
}

} // namespace server
