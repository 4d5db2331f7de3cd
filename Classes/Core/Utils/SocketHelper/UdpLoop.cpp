#include "Classes/Core/Utils/SocketHelper/UdpLoop.h"

#include "Classes/Core/Prelude.h"

#include <arpa/inet.h>
#include <poll.h>
#include <sys/socket.h>

#include <array>

namespace ZQ_Game {
namespace {

using namespace std::chrono_literals;

constexpr std::size_t MAX_DATAGRAM_SIZE = 255;

std::string hostOf(const sockaddr_in& address)
{
    std::array<char, INET_ADDRSTRLEN> text{};
    inet_ntop(AF_INET, &address.sin_addr, text.data(), text.size());
    return text.data();
}

} // namespace

std::string UdpLoop::Datagram::printable() const
{
    std::string text;
    for (const char byte : bytes) {
        if (byte >= ' ' && byte <= '~')
            text += byte;
        else
            text += fmt::format("\\x{:02x}", static_cast<unsigned char>(byte));
    }
    return text;
}

UdpLoop::~UdpLoop()
{
    if (!m_thread.joinable())
        return;
    {
        const std::lock_guard lock(m_mutex);
        m_ending = true;
    }
    m_changed.notify_all();
    // Wakes the thread when it is waiting for a datagram.
    shutdown(m_socket.get(), SHUT_RD);
    m_thread.join();
}

void UdpLoop::start(std::function<void()> exchange)
{
    m_thread = std::thread([this, exchange = std::move(exchange)] {
        do
            exchange();
        while (rest(1s));
    });
}

bool UdpLoop::rest(std::chrono::milliseconds duration)
{
    std::unique_lock lock(m_mutex);
    return !m_changed.wait_for(lock, duration, [this] { return m_ending; });
}

int UdpLoop::sendTo(const sockaddr_in& address, std::string_view bytes) const
{
    return static_cast<int>(sendto(m_socket.get(), bytes.data(), bytes.size(), MSG_NOSIGNAL,
                                   reinterpret_cast<const sockaddr*>(&address), sizeof address));
}

std::optional<UdpLoop::Datagram> UdpLoop::receive()
{
    while (rest(0s)) {
        if (!m_socket.waitFor(POLLIN, 1s))
            continue;
        Datagram datagram{std::string(MAX_DATAGRAM_SIZE, '\0')};
        socklen_t size = sizeof datagram.sender;
        const ssize_t count = recvfrom(m_socket.get(), datagram.bytes.data(), datagram.bytes.size(), 0,
                                       reinterpret_cast<sockaddr*>(&datagram.sender), &size);
        if (count >= 0) {
            datagram.bytes.resize(count);
            return datagram;
        }
    }
    return std::nullopt;
}

std::unique_ptr<UdpClient> UdpClient::create(const std::string& host, int port, const Endpoint& destination)
{
    auto client = std::make_unique<UdpClient>();
    Socket& socket = client->m_loop.getSocket();
    const std::optional<sockaddr_in> address = destination.toAddress();
    if (!Endpoint{host, port}.isPlausible() || !address || !socket.open(SOCK_DGRAM))
        return nullptr;
    if (!socket.enable(SO_BROADCAST)) {
        log::error(LOG_TAG, "UdpClient setsockopt failed");
        return nullptr;
    }
    log::info(LOG_TAG, "UdpClient start");
    client->m_loop.start([self = client.get(), address] { self->exchange(*address); });
    return client;
}

void UdpClient::exchange(const sockaddr_in& destination)
{
    log::info(LOG_TAG, "UdpClient ret={}", m_loop.sendTo(destination, "This is Client"));
    if (const auto answer = m_loop.receive())
        log::info(LOG_TAG, "{}", answer->printable());
}

std::unique_ptr<UdpServer> UdpServer::create(const std::string& host, int port, const Endpoint& local)
{
    auto server = std::make_unique<UdpServer>();
    Socket& socket = server->m_loop.getSocket();
    const std::optional<sockaddr_in> address = local.toAddress();
    if (!Endpoint{host, port}.isPlausible() || !address || !socket.open(SOCK_DGRAM))
        return nullptr;
    if (!socket.enable(SO_BROADCAST)) {
        log::error(LOG_TAG, "UdpServer setsockopt error !");
        return nullptr;
    }
    if (bind(socket.get(), reinterpret_cast<const sockaddr*>(&*address), sizeof *address) != 0) {
        log::error(LOG_TAG, "UdpServer bind error !");
        return nullptr;
    }
    log::info(LOG_TAG, "UdpServer start");
    server->m_loop.start([self = server.get()] { self->exchange(); });
    return server;
}

int UdpServer::getPort()
{
    sockaddr_in address{};
    socklen_t size = sizeof address;
    getsockname(m_loop.getSocket().get(), reinterpret_cast<sockaddr*>(&address), &size);
    return ntohs(address.sin_port);
}

void UdpServer::exchange()
{
    log::info(LOG_TAG, "UdpServer recvfrom start");
    const auto call = m_loop.receive();
    if (!call)
        return;
    log::info(LOG_TAG, "UdpServer ret = {}", call->bytes.size());
    log::info(LOG_TAG, "UdpServer from client({}) {}", hostOf(call->sender), call->printable());
    m_loop.sendTo(call->sender, "UdpServer This is Server\n");
}

} // namespace ZQ_Game
