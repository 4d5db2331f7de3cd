#include "Classes/Core/Utils/SocketHelper/Socket.h"

#include <arpa/inet.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <utility>

namespace ZQ_Game {

bool Endpoint::isPlausible() const
{
    return port != 0 && host.size() < INET_ADDRSTRLEN;
}

std::optional<sockaddr_in> Endpoint::toAddress() const
{
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<in_port_t>(port));
    if (!std::in_range<in_port_t>(port) || inet_pton(AF_INET, host.c_str(), &address.sin_addr) != 1)
        return std::nullopt;
    return address;
}

bool Socket::open(int type)
{
    close();
    m_descriptor = socket(AF_INET, type | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    return isOpen();
}

void Socket::close()
{
    if (isOpen())
        ::close(std::exchange(m_descriptor, -1));
}

bool Socket::enable(int option) const
{
    const int on = 1;
    return setsockopt(m_descriptor, SOL_SOCKET, option, &on, sizeof on) == 0;
}

bool Socket::waitFor(short events, std::chrono::milliseconds timeout) const
{
    pollfd entry{m_descriptor, events, 0};
    return poll(&entry, 1, static_cast<int>(timeout.count())) > 0;
}

} // namespace ZQ_Game
