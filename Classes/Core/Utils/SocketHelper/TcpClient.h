#pragma once

#include "Classes/Core/Utils/SocketHelper/Socket.h"

#include <memory>
#include <string_view>
#include <utility>

namespace ZQ_Game {

/// A buffered TCP connection that blocks only while it connects. For one thread.
class TcpConnection
{
public:
    static constexpr std::size_t SEND_CAPACITY = 8192;
    static constexpr std::size_t RECEIVE_CAPACITY = 65536;

    bool init(const Endpoint& peer, int timeoutSeconds, bool keepAlive);
    bool isOpen() const { return m_socket.isOpen(); }

    /// Queues bytes for flush(). When they do not fit even after one, the connection ends.
    bool sendMsg(std::string_view bytes);
    /// Sends what the system takes at once. 0, or -1 when the connection has ended.
    int flush();
    /// Empties the receive buffer.
    std::string takeReceived() { return std::exchange(m_received, {}); }

    void closeSocket() { m_socket.close(); }
    /// Closes and drops both buffers.
    void destory();

protected:
    template <class Client>
    static std::unique_ptr<Client> connect(const Endpoint& peer, int timeoutSeconds, bool keepAlive)
    {
        auto client = std::make_unique<Client>();
        if (!peer.isPlausible() || !client->init(peer, timeoutSeconds, keepAlive))
            return nullptr;
        return client;
    }

    /// 1 when data came or none is waiting; 0 when the buffer is full or the connection has ended.
    int receive();

private:
    bool awaitConnection(int timeoutSeconds) const;

    Socket m_socket;
    std::string m_pending;
    std::string m_received;
};

/// The connection that SocketHelper makes.
class TcpClient final : public TcpConnection
{
public:
    static std::unique_ptr<TcpClient> create(const std::string& host, int port, int timeoutSeconds,
                                             bool keepAlive)
    {
        return connect<TcpClient>({host, port}, timeoutSeconds, keepAlive);
    }

    int recvMsg() { return receive(); }
};

/// The same connection under other names.
class SocketClient final : public TcpConnection
{
public:
    static std::unique_ptr<SocketClient> create(const std::string& host, int port, int timeoutSeconds,
                                                bool keepAlive)
    {
        return connect<SocketClient>({host, port}, timeoutSeconds, keepAlive);
    }

    int recvFromSock() { return receive(); }
};

} // namespace ZQ_Game
