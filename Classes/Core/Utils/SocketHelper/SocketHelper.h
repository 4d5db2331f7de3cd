#pragma once

#include "Classes/Core/Singleton.h"
#include "Classes/Core/Utils/SocketHelper/TcpClient.h"
#include "Classes/Core/Utils/SocketHelper/UdpLoop.h"

#include <cerrno>

namespace ZQ_Game {

/// The way into the socket toolkit. The game itself speaks only HTTP, and uses none of it.
class SocketHelper : public Singleton<SocketHelper>
{
public:
    SocketHelper() { tryInit(); }

    bool getIsInited() const { return m_inited; }

    static std::unique_ptr<TcpClient> createClient(const std::string& host, int port, int timeoutSeconds,
                                                   bool keepAlive)
    {
        return TcpClient::create(host, port, timeoutSeconds, keepAlive);
    }
    static std::unique_ptr<UdpClient> createUdpClient(const std::string& host, int port)
    {
        return UdpClient::create(host, port);
    }
    static std::unique_ptr<UdpServer> createUdpServer(const std::string& host, int port)
    {
        return UdpServer::create(host, port);
    }

    /// Whether the socket call that just failed met more than a reason to wait.
    static bool hasError() { return errno != EINPROGRESS && errno != EAGAIN; }

private:
    void tryInit() { m_inited = true; }

    bool m_inited = false;
};

} // namespace ZQ_Game
