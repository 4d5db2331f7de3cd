#include "Classes/Core/Utils/SocketHelper/SocketHelper.h"

#include <gtest/gtest.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <csignal>

namespace ZQ_Game {
namespace {

using namespace std::chrono_literals;

const std::string LOOPBACK = "127.0.0.1";

/// Opens `socket` on a free loopback port, and gives the port.
int bindLoopback(Socket& socket, int type)
{
    sockaddr_in address = Endpoint{LOOPBACK, 0}.toAddress().value();
    socklen_t size = sizeof address;
    EXPECT_TRUE(socket.open(type));
    EXPECT_EQ(bind(socket.get(), reinterpret_cast<sockaddr*>(&address), size), 0);
    getsockname(socket.get(), reinterpret_cast<sockaddr*>(&address), &size);
    return ntohs(address.sin_port);
}

std::string readSome(int descriptor)
{
    std::string bytes(100, '\0');
    bytes.resize(std::max<ssize_t>(0, recv(descriptor, bytes.data(), bytes.size(), 0)));
    return bytes;
}

struct TcpTest : testing::Test
{
    void SetUp() override
    {
        const int port = bindLoopback(listener, SOCK_STREAM);
        listen(listener.get(), 1);
        client = SocketHelper::createClient(LOOPBACK, port, 60, true);
        ASSERT_TRUE(client && listener.waitFor(POLLIN, 60s));
        peer = accept(listener.get(), nullptr, nullptr);
    }

    void TearDown() override { close(peer); }

    Socket listener;
    std::unique_ptr<TcpClient> client;
    int peer = -1;
};

TEST_F(TcpTest, BytesTravelBothWaysAndThePeerSeesTheClose)
{
    EXPECT_TRUE(client->sendMsg("ping"));
    EXPECT_EQ(client->flush(), 0);
    EXPECT_EQ(readSome(peer), "ping");

    send(peer, "pong", 4, 0);
    std::string received;
    while (received.empty() && client->recvMsg() == 1)
        received = client->takeReceived();
    EXPECT_EQ(received, "pong");

    client->closeSocket();
    EXPECT_EQ(readSome(peer), "");
    EXPECT_FALSE(client->sendMsg("late"));
}

TEST_F(TcpTest, AClosedPeerEndsTheConnectionWithoutASignal)
{
    std::signal(SIGPIPE, SIG_DFL);
    close(std::exchange(peer, -1));
    while (client->sendMsg("anyone?"))
        client->flush();
    EXPECT_FALSE(client->isOpen());
}

TEST_F(TcpTest, APeerThatNeverReadsEndsTheConnectionWithoutBlocking)
{
    const std::string block(TcpConnection::SEND_CAPACITY, 'x');
    while (client->sendMsg(block))
        continue;
    EXPECT_EQ(client->flush(), -1);
}

TEST(Tcp, ARefusedConnectionOrABadAddressGivesNoClient)
{
    Socket deaf;
    const int port = bindLoopback(deaf, SOCK_STREAM);
    EXPECT_FALSE(SocketClient::create(LOOPBACK, port, 60, false));
    EXPECT_FALSE(SocketClient::create(LOOPBACK, 0, 60, false));
    EXPECT_FALSE(SocketClient::create("localhost", port, 60, false));
}

TEST(Udp, TheServerAnswersAndLogsOnlyBoundedPlainText)
{
    testing::internal::CaptureStderr();
    auto server = UdpServer::create(LOOPBACK, 1, {LOOPBACK, 0});
    ASSERT_TRUE(server);
    UdpLoop caller;
    bindLoopback(caller.getSocket(), SOCK_DGRAM);
    caller.sendTo(Endpoint{LOOPBACK, server->getPort()}.toAddress().value(),
                  "%s%n\n" + std::string(900, 'x'));
    EXPECT_EQ(caller.receive().value().bytes, "UdpServer This is Server\n");
    server.reset();

    const std::string logged = testing::internal::GetCapturedStderr();
    EXPECT_NE(logged.find("from client(127.0.0.1) %s%n\\x0a" + std::string(250, 'x') + "\n"),
              std::string::npos)
        << logged;
}

TEST(Udp, TheClientCallsItsDestinationAndStopsThoughNobodyAnswers)
{
    UdpLoop listener;
    const int port = bindLoopback(listener.getSocket(), SOCK_DGRAM);
    const auto client = UdpClient::create(LOOPBACK, port, {LOOPBACK, port});
    ASSERT_TRUE(client);
    EXPECT_EQ(listener.receive().value().bytes, "This is Client");
}

} // namespace
} // namespace ZQ_Game
