/*
 * Runs one host payment at a time, from the request to its outcome. jSqb() stores the purchase and
 * marks a charge as running before it tells the host; SqbCallback() takes that state back out and
 * announces the result over the delayed bus. A purchase with a server order is recorded as pending
 * first and, once paid, goes on to an order query. One without an order is granted through the
 * Receipt that travels with MSG_PAY_SUCCESS.
 */
#include "Classes/Core/Utils/HttpHelper/Ht2pHp.h"
#include "Classes/Core/Utils/HttpHelper/PendingOrders.h"
#include "Classes/Core/Utils/KDJniHelper/JniMsg.h"
#include "Classes/Core/Utils/KDJniHelper/KDJH.h"
#include "Classes/Core/Utils/MsgHelper.h"
#include "Classes/Core/Utils/SoundHelper.h"
#include "engine/base/Clock.h"
#include "platform/services/Analytics.h"
#include "protocol/Messages.h"

namespace ZQ_Game {
namespace {

enum PayResult { PAY_FAILED = -1, PAY_CANCELLED = 0, PAY_DONE = 1 };

constexpr std::int64_t FEN_PER_YUAN = 100;
constexpr std::int64_t MICROSECONDS_PER_SECOND = 1'000'000;

struct Product
{
    std::string name;
    std::int64_t fen = 0;
    int firstCount = 0;
};

Product productOf(int chargeId)
{
    const proto::ChargePoint* point = Ht2pHp::getInstance()->findChargePoint(chargeId);
    if (!point)
        return {};
    // A charge point's price is in yuan, so a price of 6 becomes 600 fen. The daily gold has a
    // fixed amount of its own instead.
    return {point->desc(), chargeId == CHARGE_DAILY_GOLD ? DAILY_GOLD_FEN : point->price() * FEN_PER_YUAN,
            point->items().empty() ? 0 : point->items(0).num()};
}

/// Gives the name under which the analytics know the payment.
std::string reportRequest(eGameChargeType type, const Product& product)
{
    if (product.fen <= 0)
        return {};
    const std::int64_t now = clock::nowMicroseconds();
    // The remainder is not padded: 5000042 microseconds give a name that ends in "5_42".
    std::string orderText =
        fmt::format("zq_pwmok{}_{}", now / MICROSECONDS_PER_SECOND, now % MICROSECONDS_PER_SECOND);
    if (type == GAME_CHARGE_SP || type == GAME_CHARGE_THIRD) {
        platform::TDCCVirtualCurrency::onChargeRequest(
            orderText, "购买_" + product.name, static_cast<double>(product.fen) / FEN_PER_YUAN, "CNY",
            product.firstCount, type == GAME_CHARGE_SP ? "payBySp" : "payByThird");
    }
    return orderText;
}

/// The battle stands still until it hears how a revive ended, so that one that is dropped must say so.
bool needsAnswer(int chargeId)
{
    return chargeId == CHARGE_REVIVE;
}

void announceFailure(int chargeId)
{
    // The delay lets jSqb() return to its caller before any listener hears of the failure.
    MsgHelper::getInstance()->delayPostNotification(1, MSG_PAY_FAILED, chargeId);
}

void announcePaid(Purchase purchase)
{
    MsgHelper* bus = MsgHelper::getInstance();
    if (purchase.orderId > 0) {
        bus->delayPostNotification(1, MSG_SHOW_TIP_STAY, TIP_WAIT);
        // Nothing is granted here for an order; the grant is handed to the query.
        Ht2pHp::getInstance()->doOrderQuery(purchase.orderId, purchase.chargeId, std::move(purchase.grant));
    } else {
        // Without a grant the message carries no receipt, and the bus then gives only the charge
        // point's items.
        Receipt* receipt = purchase.grant ? make<Receipt>(std::move(purchase.grant)) : nullptr;
        bus->delayPostNotification(1, MSG_PAY_SUCCESS, purchase.chargeId, receipt);
    }
}

} // namespace

bool KDJH::jSqb(eGameChargeType type, Purchase purchase, const std::string& callbackInfo,
                const std::string& notifyUrl)
{
    const int chargeId = purchase.chargeId;
    if (m_charging) {
        // A second tap on the purchase that is already running gets no message: it would carry the
        // same charge id, and listeners would take it for the end of the running one.
        if (needsAnswer(chargeId) && m_purchase.chargeId != chargeId)
            announceFailure(chargeId);
        return false;
    }
    // This has to precede the request, as SqbCallback() ignores any result that comes while the
    // flag is down.
    m_charging = true;
    m_purchase = std::move(purchase);
    // The game may be ended while the host takes the money.
    if (m_purchase.orderId > 0)
        Ht2pHp::getInstance()->getPendingOrders().keep(m_purchase, PendingOrders::Stage::Paying);

    const Product product = productOf(chargeId);
    m_orderText = reportRequest(type, product);
    // The host's answer says nothing: the result comes as a message of its own, even after an answer
    // that looks like a failure. Only a payment that reached nobody has certainly failed.
    if (JniMsg::Tell(JNI_MSG_PAY, Json::object({{"PayType", static_cast<int>(type)},
                                                {"ChargeId", chargeId},
                                                {"Price", product.fen},
                                                {"ProductName", product.name},
                                                {"CallbackInfo", callbackInfo},
                                                {"NotifyUrl", notifyUrl}})))
        return true;
    // No result will come from outside, so the failure takes the usual path, which lowers the
    // flag, forgets the order and posts MSG_PAY_FAILED.
    SqbCallback(PAY_FAILED);
    return false;
}

void KDJH::SqbCallback(int result)
{
    // Reading and lowering the flag in one step makes a repeated result end here, before it can
    // grant or announce anything twice.
    if (!std::exchange(m_charging, false))
        return;
    Purchase purchase = std::exchange(m_purchase, {});
    const std::string orderText = std::exchange(m_orderText, {});

    if (result == PAY_DONE) {
        announcePaid(std::move(purchase));
        SoundHelper::getInstance()->playEffAsync(SOUND_RECHARGE);
        platform::TDCCVirtualCurrency::onChargeSuccess(orderText);
    } else if (result == PAY_FAILED || result == PAY_CANCELLED) {
        Ht2pHp::getInstance()->getPendingOrders().forget(purchase.orderId);
        announceFailure(purchase.chargeId);
    }
}

} // namespace ZQ_Game
