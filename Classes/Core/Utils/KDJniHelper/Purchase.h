#pragma once

#include "Classes/Core/Utils/KDJniHelper/ChargeTypes.h"
#include "engine/base/Ref.h"

#include <cstdint>
#include <functional>
#include <utility>

namespace ZQ_Game {

/// Gives the player what a purchase buys beyond its charge point's items: a hero, a draw, a refresh. It
/// may run long after its screen has gone, so it captures ids by value and the screen only as a WeakRef.
using Grant = std::function<void()>;

/// One purchase on its way from the tap to the grant.
struct Purchase
{
    int chargeId = 0;
    /// The server's order; 0 for a direct payment.
    std::int64_t orderId = 0;
    Grant grant = {};
};

/// The object of MSG_PAY_SUCCESS. The bus redeems it after granting the charge point's items and before
/// any listener hears of the payment.
class Receipt final : public engine::Ref
{
public:
    explicit Receipt(Grant grant) : m_grant(std::move(grant)) {}

    /// Runs the grant in `object`, if that is a receipt which has not been redeemed yet.
    static void redeem(engine::Ref* object)
    {
        auto* receipt = dynamic_cast<Receipt*>(object);
        if (receipt && receipt->m_grant)
            std::exchange(receipt->m_grant, nullptr)();
    }

private:
    Grant m_grant;
};

} // namespace ZQ_Game
