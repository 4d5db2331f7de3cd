#pragma once

#include "Classes/Core/Utils/SocketHelper/Socket.h"

#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <string_view>
#include <thread>

namespace ZQ_Game {

inline constexpr int UDP_TEST_PORT = 8085;

/// A datagram socket and a thread that repeats one exchange on it, a second apart, until this is destroyed.
class UdpLoop
{
public:
    struct Datagram
    {
        /// At most 255.
        std::string bytes;
        sockaddr_in sender{};

        /// The bytes with all that is not plain text escaped, for the log.
        std::string printable() const;
    };

    ~UdpLoop();

    Socket& getSocket() { return m_socket; }
    void start(std::function<void()> exchange);
    /// Gives the number of bytes sent, or -1.
    int sendTo(const sockaddr_in& address, std::string_view bytes) const;
    /// Waits for a datagram. Nothing once the loop is ending.
    std::optional<Datagram> receive();

private:
    /// False once the loop is ending.
    bool rest(std::chrono::milliseconds duration);

    Socket m_socket;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    bool m_ending = false;
    std::thread m_thread;
};

/// A network test: calls out and logs who answers.
class UdpClient
{
public:
    /// `host` and `port` are only checked. Null when they are implausible or no socket is to be had.
    static std::unique_ptr<UdpClient> create(const std::string& host, int port,
                                             const Endpoint& destination = {"255.255.255.255",
                                                                            UDP_TEST_PORT});

private:
    void exchange(const sockaddr_in& destination);

    UdpLoop m_loop;
};

/// A network test: logs and answers every caller.
class UdpServer
{
public:
    /// `host` and `port` are only checked. Null when they are implausible or `local` cannot be bound.
    static std::unique_ptr<UdpServer> create(const std::string& host, int port,
                                             const Endpoint& local = {"0.0.0.0", UDP_TEST_PORT});

    int getPort();

private:
    void exchange();

    UdpLoop m_loop;
};

} // namespace ZQ_Game
