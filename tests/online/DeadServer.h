#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <string>

/// Longer than any frame of the game's own. One that waited for a dead server would last the whole
/// time-out of a request, 20 s.
inline constexpr std::chrono::milliseconds SLOWEST_FRAME(100);

/// Game servers that are down, on loopback: one that takes every connection and never answers, and an
/// address where nothing listens.
class DeadServer
{
public:
    /// The kernel completes each connection; nobody ever reads from it or answers.
    static DeadServer hanging() { return DeadServer(true); }
    /// Every connection is refused. The port stays bound, so that nobody else can take it meanwhile.
    static DeadServer absent() { return DeadServer(false); }

    DeadServer(DeadServer&& other) noexcept : m_socket(other.m_socket), m_url(std::move(other.m_url))
    {
        other.m_socket = -1;
    }
    DeadServer& operator=(DeadServer&&) = delete;

    ~DeadServer()
    {
        if (m_socket >= 0)
            close(m_socket);
    }

    const std::string& url() const { return m_url; }

private:
    explicit DeadServer(bool listens)
    {
        m_socket = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t size = sizeof address;
        if (m_socket < 0 || bind(m_socket, reinterpret_cast<sockaddr*>(&address), size) != 0 ||
            getsockname(m_socket, reinterpret_cast<sockaddr*>(&address), &size) != 0 ||
            (listens && listen(m_socket, SOMAXCONN) != 0))
            std::abort();
        m_url = "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port)) + "/";
    }

    int m_socket = -1;
    std::string m_url;
};
