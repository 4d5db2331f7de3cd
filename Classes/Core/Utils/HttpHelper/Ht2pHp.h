#pragma once

#include "Classes/Core/Utils/KDJniHelper/Purchase.h"
#include "protocol/Forward.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Json;
}

enum eHttpErrorCode : int {
    HTTP_ERROR_NONE = 0,
    HTTP_ERROR_FAILED = 1,
};

namespace ZQ_Game {

class PendingOrders;

/// Hears how a request ended, at most once. Its screen may be gone by then: capture that as a WeakRef.
using HttpCallback = std::function<void(eHttpErrorCode)>;

/// The client of the game server. It keeps the header that every request carries, the login state and
/// what the server last said, and runs the timers that log in, upload the save and poll orders. A reply
/// is applied, then announced as MSG_HTTP_SUCCESS with its action. Nothing here waits for the network.
///
/// Include "protocol/Messages.h" to read the messages that it hands out.
class Ht2pHp
{
public:
    /// What the reply to a request needs to know about it.
    struct Exchange
    {
        proto::Action action;
        HttpCallback callback = {};
        Purchase purchase = {};
    };

    /// Reads the charge table when first called.
    static Ht2pHp* getInstance();
    /// Replaces the built-in addresses for this run; with none, every request fails. A launcher may call
    /// it before the game has started.
    static void setServerAddresses(std::vector<std::string> addresses);

    void logic(float dt);

    // The login state.
    bool isValid(bool showTip);
    bool isLoggedIn() const { return m_loggedIn; }
    void activeAccount();
    void setLoginOk(bool ok);
    void reLogin();
    void doCheckResUpdate() { isValid(true); }
    void initBaseUserInfo(const proto::BaseUserInfo& info);
    void getWeixinOpenId(const std::string&) {}

    // The account.
    void doRegister(int type, const std::string& parameter);
    void doLogin();
    void doBindUser(const std::string& phone, const std::string& authCode, const std::string& wxCode);
    void doSendAuthCode(const std::string& phone);

    // Purchases.
    /// Starts a purchase; false when it was dropped, along with its grant. Once it is paid, the charge
    /// point's items are given, `grant` runs and MSG_PAY_SUCCESS is heard, in that order and once each.
    bool doPay(eGameChargeType type, int chargeId, Grant grant = {});
    /// Keeps a paid order until the server settles it, and starts polling.
    bool doOrderQuery(std::int64_t orderId, int chargeId, Grant grant = {});
    /// Asks about every order that is still open.
    void exeOrderQuery();
    PendingOrders& getPendingOrders();
    /// The charge points come from the charge table: the server's list is never asked for.
    void doGetChargeList() {}
    bool getChargePoint(proto::ChargePoint* out, int chargeId) const;
    /// Null without such a charge point.
    const proto::ChargePoint* findChargePoint(int chargeId) const;
    /// In whole yuan; nothing without such a charge point.
    std::optional<int> getChargePrice(int chargeId) const;
    /// False when nothing was sent because the client is logged out; the callback is then never called.
    bool doConsumeDiamond(std::int64_t buyId, int diamonds, bool freeDraw, HttpCallback callback,
                          bool showWaitTip);

    // The other requests.
    void doCheckIn();
    void doExchangeCode(const std::string& code);
    void doGetActivity();
    void doGetMailList();
    void doReceiveMail(std::int64_t mailId);
    void doSynRankingInfo(int buildings);
    void doGetAllRanking();

    // The server's copy of the save.
    void doUploadLocalData();
    /// Nothing while the player has no user id, or when the database cannot be read.
    std::optional<std::string> getUploadData_Encrypt() const;
    /// Replaces the local progress by TempDownloadData. False, with nothing changed, when that fails.
    bool doSaveDownloadData();
    /// The player's two answers to an account conflict. Declining after confirming does nothing.
    void dataCoverConfirm();
    void dataCoverDecline();

    // The transport.
    void doSendProtoBuffMsg(proto::Message* message, proto::HeaderRequestProto* header, Exchange exchange);
    void handleHttpSuccess(const Exchange& exchange, std::string_view body);
    void handleHttpFailed(proto::Action action);
    /// Reacts to a reply's status; false means success.
    bool isError(const proto::HeaderResponseProto& header);
    /// XORs every byte with the low byte of `key`.
    static constexpr void getZdstr(char* bytes, std::size_t length, int key)
    {
        for (std::size_t i = 0; i < length; ++i)
            bytes[i] = static_cast<char>(bytes[i] ^ key);
    }

    int getNewResVersion() const { return m_newResVersion; }
    void setNewResVersion(int version) { m_newResVersion = version; }
    const std::string& getGameChannelId() const { return m_gameChannelId; }
    void setGameChannelId(std::string id) { m_gameChannelId = std::move(id); }
    const std::string& getFreePayGameId() const { return m_freePayGameId; }
    void setFreePayGameId(std::string id) { m_freePayGameId = std::move(id); }
    const std::string& getFreePayUserId() const { return m_freePayUserId; }
    void setFreePayUserId(std::string id) { m_freePayUserId = std::move(id); }
    const std::string& getServicePhone() const { return m_servicePhone; }
    void setServicePhone(std::string phone) { m_servicePhone = std::move(phone); }
    float getWaitUploadCD() const { return m_waitUploadCD; }
    void setWaitUploadCD(float seconds) { m_waitUploadCD = seconds; }

    const std::vector<proto::Activity>& getCurActivities() const;
    void setCurActivities(const std::vector<proto::Activity>& activities);
    const std::vector<proto::Mail>& getCurMailList() const;
    void setCurMailList(const std::vector<proto::Mail>& mails);
    const std::vector<proto::ChargePoint>& getCurChargePoint() const;
    void setCurChargePoint(const std::vector<proto::ChargePoint>& points);
    const proto::GameConfig& getHttpGameConfig() const;
    void setHttpGameConfig(const proto::GameConfig& config);
    const proto::BindResponseProto& getTempBindData() const;
    void setTempBindData(const proto::BindResponseProto& reply);
    const proto::UploadDataInfo& getTempDownloadData() const;
    void setTempDownloadData(const proto::UploadDataInfo& copy);

    /// The server's lottery period; empty while the wheel is closed.
    const std::string& getLotteryPeriod() const;
    /// How the server wants gift offers paid.
    eGameChargeType getGiftPayType() const;

private:
    struct State;
    /// How a reply ended. Nobody is told of a silent one.
    enum class Outcome { Success, Failure, Silent };

    Ht2pHp();
    ~Ht2pHp();

    // Ht2pHp.cpp
    void tickLogin(float dt);
    void tickUpload(float dt);
    void tickSuperSkillReport();

    // Ht2pHp_Header.cpp
    void askHeader();
    void fillHeader(const engine::Json& device);

    // Ht2pHp_Transport.cpp
    template <class Request>
    void send(Request request, Exchange&& exchange);
    template <class Reply>
    bool accept(Reply& reply, std::string_view body);
    template <class Reply>
    Outcome onPlainReply(std::string_view body);
    void fail(const Exchange& exchange);
    Outcome applyReply(const Exchange& exchange, std::string_view body);

    // Ht2pHp_Account.cpp
    Outcome onRegisterReply(std::string_view body);
    Outcome onLoginReply(std::string_view body);
    Outcome onBindReply(std::string_view body);
    Outcome onAccountConflict(const proto::BindResponseProto& reply);
    template <class Reply>
    void takeSession(const Reply& reply);
    void adoptAccount(std::int64_t userId, const std::string& password);
    bool readDownloadData(std::string_view enciphered);

    // Ht2pHp_Purchases.cpp
    Outcome onChargeListReply(std::string_view body);
    Outcome onOrderReply(const Purchase& purchase, std::string_view body);
    Outcome onOrderQueryReply(std::int64_t orderId, std::string_view body);
    Outcome onBuyReply(std::string_view body);
    void tickOrderPoll(float dt);
    void stopOrderPoll();

    // Ht2pHp_Actions.cpp
    Outcome onAuthCodeReply(std::string_view body);
    Outcome onMailListReply(std::string_view body);
    Outcome onReceiveMailReply(std::string_view body);
    Outcome onActivityReply(std::string_view body);
    Outcome onExchangeCodeReply(std::string_view body);

    std::unique_ptr<State> m_state;
    int m_newResVersion = 0;
    std::string m_gameChannelId;
    std::string m_freePayGameId;
    std::string m_freePayUserId;
    std::string m_servicePhone;
    bool m_loggedIn = false;
    float m_waitUploadCD = 10.0f;
};

} // namespace ZQ_Game
