#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

namespace server {

struct Options
{
    /// Holds "server.db", "server.json" and "pictures/". Created when absent.
    std::filesystem::path dataDirectory;
    std::string host = "127.0.0.1";
    /// 0 takes any free port.
    int port = 0;
    /// Accepts stand-ins for WeChat and SMS codes, which are otherwise refused, and payments that no
    /// provider signed. Only on a loopback address.
    bool sandbox = false;
    /// Unix seconds, asked from the server's threads. The engine's clock when empty.
    std::function<std::int64_t()> clock = {};
};

/// True for an address of this machine's loopback, or "localhost" when it resolves to nothing else. Names
/// are not looked up otherwise.
bool isLoopback(const std::string& host);

/// The game server on threads of its own, for a program to embed or to run alone. It listens from
/// start() until it is destroyed.
///
/// A payment provider reports a payment by posting the order's callback info, as the whole body, to the
/// order's notify URL, signed with the secret in "payment.key". In a sandbox, a host standing in for a
/// provider posts the callback info alone.
class GameServer
{
public:
    /// Null, with the reason logged, when the directory or the address cannot be used, or when a sandbox
    /// would be reached from outside this machine.
    static std::unique_ptr<GameServer> start(const Options& options);
    /// As the game embeds it: a sandbox on a free loopback port.
    static std::unique_ptr<GameServer> startEmbedded(const std::filesystem::path& dataDirectory);

    ~GameServer();

    /// Such as "http://127.0.0.1:40123/".
    const std::string& getBaseUrl() const { return m_baseUrl; }

private:
    class Listener;

    GameServer(std::unique_ptr<Listener> listener, std::string baseUrl);

    std::unique_ptr<Listener> m_listener;
    std::string m_baseUrl;
};

} // namespace server
