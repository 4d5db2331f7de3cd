#pragma once

#include "Classes/Core/Utils/KDJniHelper/JniMsgId.h"
#include "engine/io/Json.h"
#include "platform/desktop/GameOptions.h"
#include "platform/services/HostChannel.h"

namespace platform {

/// Stands in for the Java side on a desktop. It answers the game's questions about the device; the messages
/// that need a person, such as a payment, are for its subclasses to follow up.
class DesktopHost : public HostChannel
{
public:
    static constexpr int PAID = 1;
    static constexpr int PAYMENT_CANCELLED = 0;

    explicit DesktopHost(GameOptions options) : m_options(std::move(options)) {}

    std::string askText(std::string_view message) override;
    std::int32_t askNumber(std::string_view message) override;

protected:
    /// Sees every message of the game before it is answered.
    virtual void onMessage(eJniMsgId id, const engine::Json& message) = 0;

    static eJniMsgId idOf(const engine::Json& message);
    /// Tells the server that an order was paid, as a payment provider would. A payment without a notify URL
    /// needs no telling.
    static void notifyPaid(const engine::Json& payment);

private:
    std::string answer(eJniMsgId id) const;
    engine::Json describeDevice() const;

    GameOptions m_options;
};

} // namespace platform
