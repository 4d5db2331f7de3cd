#include "Classes/Core/Utils/SocketHelper/TcpClient.h"

#include "Classes/Core/Utils/SocketHelper/SocketHelper.h"

#include <poll.h>
#include <sys/socket.h>

#include <algorithm>
#include <vector>

namespace ZQ_Game {

bool TcpConnection::init(const Endpoint& peer, int timeoutSeconds, bool keepAlive)
{
    const std::optional<sockaddr_in> address = peer.toAddress();
    if (!address || !m_socket.open(SOCK_STREAM))
        return false;
    const bool connected =
        (!keepAlive || m_socket.enable(SO_KEEPALIVE)) &&
        (::connect(m_socket.get(), reinterpret_cast<const sockaddr*>(&*address), sizeof *address) == 0 ||
         (!SocketHelper::hasError() && awaitConnection(timeoutSeconds)));
    if (!connected)
        closeSocket();
    return connected;
}

bool TcpConnection::awaitConnection(int timeoutSeconds) const
{
    // A refused connection turns writable too.
    int error = 0;
    socklen_t size = sizeof error;
    return m_socket.waitFor(POLLOUT, std::chrono::seconds(std::max(0, timeoutSeconds))) &&
           getsockopt(m_socket.get(), SOL_SOCKET, SO_ERROR, &error, &size) == 0 && error == 0;
}

bool TcpConnection::sendMsg(std::string_view bytes)
{
    if (bytes.empty() || !isOpen())
        return false;
    const auto fits = [&] { return m_pending.size() + bytes.size() <= SEND_CAPACITY; };
    if (!fits() && (flush() < 0 || !fits())) {
        destory();
        return false;
    }
    m_pending += bytes;
    return true;
}

int TcpConnection::flush()
{
    if (!isOpen())
        return -1;
    const ssize_t sent = send(m_socket.get(), m_pending.data(), m_pending.size(), MSG_NOSIGNAL);
    if (sent >= 0) {
        m_pending.erase(0, sent);
    } else if (SocketHelper::hasError()) {
        destory();
        return -1;
    }
    return 0;
}

int TcpConnection::receive()
{
    if (!isOpen() || m_received.size() >= RECEIVE_CAPACITY)
        return 0;
    std::vector<char> room(RECEIVE_CAPACITY - m_received.size());
    const ssize_t count = recv(m_socket.get(), room.data(), room.size(), 0);
    if (count > 0) {
        m_received.append(room.data(), count);
    } else if (count == 0 || SocketHelper::hasError()) {
        destory();
        return 0;
    }
    return 1;
}

void TcpConnection::destory()
{
    closeSocket();
    m_pending.clear();
    m_received.clear();
}

} // namespace ZQ_Game
