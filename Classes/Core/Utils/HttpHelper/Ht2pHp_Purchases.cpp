#include "Classes/Core/Utils/HttpHelper/Ht2pHp_State.h"
#include "Classes/Core/Utils/KDJniHelper/KDJH.h"
#include "Classes/Core/Utils/MsgHelper.h"
#include "Classes/Model/GameData.h"

namespace ZQ_Game {
namespace {

constexpr float FIRST_POLL_SECONDS = 3;
constexpr float POLL_PERIOD_SECONDS = 5;
constexpr int POLL_COUNT = 4;

} // namespace

const proto::ChargePoint* Ht2pHp::findChargePoint(int chargeId) const
{
    for (const proto::ChargePoint& point : m_state->chargePoints) {
        if (point.id() == chargeId)
            return &point;
    }
    return nullptr;
}

bool Ht2pHp::getChargePoint(proto::ChargePoint* out, int chargeId) const
{
    const proto::ChargePoint* point = findChargePoint(chargeId);
    if (!out || !point)
        return false;
    *out = *point;
    return true;
}

std::optional<int> Ht2pHp::getChargePrice(int chargeId) const
{
    const proto::ChargePoint* point = findChargePoint(chargeId);
    return point ? std::optional(point->price()) : std::nullopt;
}

eGameChargeType Ht2pHp::getGiftPayType() const
{
    const proto::GameConfig& config = m_state->gameConfig;
    return config.has_paytype() ? static_cast<eGameChargeType>(config.paytype()) : GAME_CHARGE_SP;
}

PendingOrders& Ht2pHp::getPendingOrders()
{
    return m_state->orders;
}

Ht2pHp::Outcome Ht2pHp::onChargeListReply(std::string_view body)
{
    postMessage(MSG_HIDE_TIP, TIP_WAIT);
    proto::ChargePointResponseProto reply;
    if (!accept(reply, body))
        return Outcome::Failure;
    m_state->chargePoints.assign(reply.points().begin(), reply.points().end());
    postMessage(MSG_CHARGE_LIST_UPDATED);
    return Outcome::Success;
}

bool Ht2pHp::doPay(eGameChargeType type, int chargeId, Grant grant)
{
    Purchase purchase{.chargeId = chargeId, .grant = std::move(grant)};
    if (type != GAME_CHARGE_THIRD)
        return KDJH::getInstance()->jSqb(type, std::move(purchase));
    if (!isValid(true))
        return false;
    proto::ChargeAsyRequestProto request;
    request.set_chargeid(chargeId);
    send(std::move(request), {.action = proto::CHARGE_ASY, .purchase = std::move(purchase)});
    return true;
}

Ht2pHp::Outcome Ht2pHp::onOrderReply(const Purchase& purchase, std::string_view body)
{
    postMessage(MSG_HIDE_TIP, TIP_WAIT);
    proto::ChargeAsyResponseProto reply;
    if (!accept(reply, body))
        return Outcome::Failure;
    if (purchase.chargeId > 0 && reply.orderid() > 0 && !reply.callbackinfo().empty() &&
        reply.has_callbackurl()) {
        KDJH::getInstance()->jSqb(GAME_CHARGE_THIRD, {purchase.chargeId, reply.orderid(), purchase.grant},
                                  reply.callbackinfo(), reply.callbackurl());
    }
    return Outcome::Success;
}

bool Ht2pHp::doOrderQuery(std::int64_t orderId, int chargeId, Grant grant)
{
    if (orderId > 0 && chargeId > 0) {
        m_state->orders.keep({chargeId, orderId, std::move(grant)}, PendingOrders::Stage::Open);
        m_state->polledOrder = orderId;
        m_state->orderTimer = FIRST_POLL_SECONDS;
        m_state->orderPolls = 0;
    }
    return isValid(true);
}

void Ht2pHp::tickOrderPoll(float dt)
{
    if (m_state->orderTimer <= 0 || !countDown(m_state->orderTimer, dt))
        return;
    exeOrderQuery();
    if (++m_state->orderPolls < POLL_COUNT)
        m_state->orderTimer = POLL_PERIOD_SECONDS;
    else
        stopOrderPoll();
}

void Ht2pHp::stopOrderPoll()
{
    m_state->polledOrder = 0;
    m_state->orderTimer = 0;
    postMessage(MSG_HIDE_TIP, TIP_WAIT);
}

void Ht2pHp::exeOrderQuery()
{
    for (const std::int64_t orderId : m_state->orders.getOpenIds()) {
        proto::OrderSynRequestProto request;
        request.set_orderid(orderId);
        send(std::move(request), {.action = proto::ORDER_SYN, .purchase = {.orderId = orderId}});
    }
}

Ht2pHp::Outcome Ht2pHp::onOrderQueryReply(std::int64_t orderId, std::string_view body)
{
    // An earlier poll may have settled the order while this one was in flight.
    const std::optional<Purchase> order = m_state->orders.findOpen(orderId);
    if (!order)
        return Outcome::Silent;
    proto::OrderSynResponseProto reply;
    if (!proto::parse(reply, body))
        return Outcome::Failure;

    const bool waitingForAnother = m_state->polledOrder != 0 && m_state->polledOrder != orderId;
    if (reply.headerresponse().status() == proto::ORDER_FAILED) {
        m_state->orders.forget(orderId);
        if (waitingForAnother)
            return Outcome::Failure;
    }
    if (isError(reply.headerresponse()))
        return Outcome::Failure;

    if (reply.has_totalmoney())
        gameData().setTotalMoney(reply.totalmoney());
    if (!waitingForAnother)
        stopOrderPoll();
    // The order stays stored until the grant has run, in case the game ends before the next frame.
    m_state->orders.keep(*order, PendingOrders::Stage::Confirmed);
    auto* receipt = make<Receipt>([this, orderId, grant = order->grant] {
        m_state->orders.forget(orderId);
        if (grant)
            grant();
    });
    MsgHelper::getInstance()->delayPostNotification(1, MSG_PAY_SUCCESS, order->chargeId, receipt);
    MsgHelper::getInstance()->delayPostNotification(1, MSG_SHOW_TIP, TIP_PAY_DONE);
    return Outcome::Success;
}

bool Ht2pHp::doConsumeDiamond(std::int64_t buyId, int diamonds, bool freeDraw, HttpCallback callback,
                              bool showWaitTip)
{
    if (!isValid(true))
        return false;
    proto::BuyRequestProto request;
    request.set_buyid(buyId);
    request.set_diamond(diamonds);
    if (freeDraw && gameData().getCanFreeDraw())
        request.set_isfreedraw(true);
    log::check(request.isfreedraw() || diamonds > 0);
    if (showWaitTip)
        showTip(TIP_WAIT);
    send(std::move(request), {proto::BUY, std::move(callback)});
    return true;
}

Ht2pHp::Outcome Ht2pHp::onBuyReply(std::string_view body)
{
    proto::BuyResponseProto reply;
    if (!accept(reply, body))
        return Outcome::Failure;
    if (reply.has_diamond())
        gameData().setCurDiamondNum(reply.diamond());
    return Outcome::Success;
}

} // namespace ZQ_Game
