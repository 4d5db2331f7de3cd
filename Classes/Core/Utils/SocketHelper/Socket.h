#pragma once

#include <netinet/in.h>

#include <chrono>
#include <optional>
#include <string>

namespace ZQ_Game {

/// A dotted IPv4 address and a port.
struct Endpoint
{
    std::string host;
    int port = 0;

    /// Whether it could name a peer: a port, and a host no longer than a dotted address.
    bool isPlausible() const;
    std::optional<sockaddr_in> toAddress() const;
};

/// Owns the descriptor of a non-blocking IPv4 socket.
class Socket
{
public:
    Socket() = default;
    Socket(const Socket&) = delete;
    Socket& operator=(const Socket&) = delete;
    ~Socket() { close(); }

    /// `type` is SOCK_STREAM or SOCK_DGRAM.
    bool open(int type);
    /// Never blocks: the system sends what is still queued in the background.
    void close();
    bool isOpen() const { return m_descriptor >= 0; }
    int get() const { return m_descriptor; }

    /// Switches a socket-level option on.
    bool enable(int option) const;
    /// True when one of the poll `events`, or an error, comes in time.
    bool waitFor(short events, std::chrono::milliseconds timeout) const;

private:
    int m_descriptor = -1;
};

} // namespace ZQ_Game
