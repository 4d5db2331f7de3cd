#pragma once

#include "protocol/Messages.h"
#include "server/Catalogue.h"
#include "server/Database.h"
#include "server/GameServer.h"

#include <map>
#include <mutex>

namespace server {

/// The sixteen actions, apart from HTTP. Requests run one at a time, each as one transaction, and a handler
/// sees an account's id only after the request's checksum has proved it.
class Service
{
public:
    struct Request
    {
        std::string_view body;
        std::string_view checksum;
        /// How this client reaches the server, for the URLs in replies.
        std::string_view baseUrl;
    };

    /// A payment provider's word that an order was paid.
    struct Notification
    {
        std::string_view callbackInfo;
        /// The order's id and its amount in fen, as decimal text.
        std::string_view order;
        std::string_view amount;
        /// signatureOf(the payment secret, signedText()), empty when unsigned.
        std::string_view signature;

        std::string signedText() const;
    };

    enum class NotifyResult { Paid, Unsigned, Unknown };

    /// Below the base URL.
    static constexpr std::string_view NOTIFY_PATH = "notify";
    /// In the data directory: the secret that the payment provider signs with.
    static constexpr std::string_view PAYMENT_SECRET_FILE = "payment.key";

    explicit Service(Options options);

    bool open();
    /// The reply message, or nothing when the body is no request at all.
    std::optional<std::string> answer(const Request& request);
    /// Marks an order paid. Outside the sandbox, only on a valid signature over the callback info, the
    /// order and its amount; in the sandbox, an unsigned notification needs only the callback info.
    NotifyResult notifyPaid(const Notification& notification);
    std::optional<std::string> readPicture(std::string_view name) const
    {
        return m_catalogue.readPicture(name);
    }

private:
    using AccountId = std::int64_t;

    struct Call
    {
        /// For a login, only what the client claims; for a registration, set by its handler.
        AccountId account;
        std::int64_t now;
        std::string_view baseUrl;
        const Catalogue& catalogue;

        std::int64_t today() const;
    };

    struct Password
    {
        std::int64_t id;
        std::string text;
    };

    template <class Question, class Answer>
    std::string run(proto::Action action, const Request& request,
                    proto::Status (Service::*handler)(Call&, const Question&, Answer&));
    proto::Status authenticate(AccountId account, const Request& request) const;

    // Service_Accounts.cpp
    proto::Status onRegister(Call&, const proto::RegisterRequestProto&, proto::RegisterResponseProto&);
    proto::Status onLogin(Call&, const proto::LoginRequestProto&, proto::LoginResponseProto&);
    proto::Status onUpload(Call&, const proto::Role2FileRequestProto&, proto::Role2FileResponseProto&);
    proto::Status onBind(Call&, const proto::BindRequestProto&, proto::BindResponseProto&);
    proto::Status onSendSmsCode(Call&, const proto::SendSMSCodeRequestProto&,
                                proto::SendSMSCodeResponseProto&);
    template <class Answer>
    proto::Status openSession(const Call& call, std::int64_t passwordId, Answer& answer);
    proto::Status checkIdentity(const proto::BindRequestProto& question) const;
    proto::Status offerAccount(AccountId owner, proto::BindResponseProto& answer);
    std::optional<Password> issuePassword(AccountId account);
    bool storeSave(AccountId account, std::string_view uploaded);
    std::optional<std::string> saveForDownload(AccountId account);

    // Service_Orders.cpp
    proto::Status onChargePoints(Call&, const proto::ChargePointRequestProto&,
                                 proto::ChargePointResponseProto&);
    proto::Status onOrder(Call&, const proto::ChargeAsyRequestProto&, proto::ChargeAsyResponseProto&);
    proto::Status onOrderQuery(Call&, const proto::OrderSynRequestProto&, proto::OrderSynResponseProto&);
    proto::Status onBuy(Call&, const proto::BuyRequestProto&, proto::BuyResponseProto&);
    bool isSigned(const Notification& notification) const;
    int totalMoneyOf(AccountId account);
    int diamondsOf(AccountId account);

    // Service_Rewards.cpp
    proto::Status onMailbox(Call&, const proto::MailboxRequestProto&, proto::MailboxResponseProto&);
    proto::Status onReceiveMail(Call&, const proto::MailGetRequestProto&, proto::MailGetResponseProto&);
    proto::Status onActivities(Call&, const proto::ActivityRequestProto&, proto::ActivityResponseProto&);
    proto::Status onCheckIn(Call&, const proto::CheckInRequestProto&, proto::CheckInResponseProto&);
    proto::Status onScore(Call&, const proto::RankingSynRequestProto&, proto::RankingSynResponseProto&);
    proto::Status onRankings(Call&, const proto::RankingListRequestProto&, proto::RankingListResponseProto&);
    proto::Status onExchangeCode(Call&, const proto::ExchangeCodeRequestProto&,
                                 proto::ExchangeCodeResponseProto&);
    void addDailyFlags(const Call& call, proto::HeaderResponseProto& header);

    const Options m_options;
    std::mutex m_mutex;
    Database m_database;
    CatalogueFile m_catalogue;
    /// The latest token of each of an account's passwords. Checksums need tokens in the clear, so they are
    /// never stored: after a restart, clients are told to log in again.
    std::map<AccountId, std::map<std::int64_t, std::string>> m_tokens;
};

} // namespace server
