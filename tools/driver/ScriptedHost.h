#pragma once

#include "platform/desktop/DesktopHost.h"

namespace driver {

class Journal;

/// The desktop host with nobody to ask: it notes the game's messages and leaves the replies to the script.
class ScriptedHost final : public platform::DesktopHost
{
public:
    ScriptedHost(const platform::GameOptions& options, Journal& journal)
        : DesktopHost(options), m_journal(journal)
    {}

    /// Hands the game a message, well formed or not. One that reports a payment as made is first reported to
    /// the server.
    void send(std::string_view message);

private:
    void onMessage(eJniMsgId id, const engine::Json& message) override;

    Journal& m_journal;
    /// Null while no payment waits for its result.
    engine::Json m_payment;
};

} // namespace driver
