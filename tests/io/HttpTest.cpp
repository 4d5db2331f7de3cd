/*
 * Runs the HTTP client against a small server in the same process, with one path that echoes, one
 * that sends too much and one that hangs. Requests are sent through the fixture, which collects
 * the replies when they are delivered. Nothing arrives until settle() has waited and delivered, so
 * tests control when the callbacks run. The destructor has to end client, hanging handler and
 * server in that order.
 */
#include "engine/net/Http.h"

#include "tests/support/TempDir.h"

#include <gmock/gmock.h>
#include <httplib.h>

#include <future>
#include <thread>

namespace {

using namespace engine;
using namespace std::literals;

class HttpTest : public testing::Test
{
protected:
    HttpTest()
    {
        // The content type comes first in the answer, so one comparison covers both header and
        // body.
        m_server.Post("/echo", [](const httplib::Request& request, httplib::Response& response) {
            response.set_content(request.get_header_value("Content-Type") + request.body, "text/plain");
        });
        m_server.Get("/huge", [](const httplib::Request&, httplib::Response& response) {
            // 17 MiB, more than the client accepts.
            response.set_content(std::string(17 << 20, 'x'), "application/octet-stream");
        });
        // Tells the test that the request has arrived, then blocks until the fixture ends. A
        // promise can be set once and gives its future once, so a test may ask for this path one
        // time.
        m_server.Get("/hang", [this](const httplib::Request&, httplib::Response&) {
            hanging.set_value();
            m_testOver.get_future().wait();
        });
        // The system picks a free port. Binding before the thread starts means that the port is
        // known to the requests.
        m_port = m_server.bind_to_any_port("127.0.0.1");
        m_thread = std::thread([this] { m_server.listen_after_bind(); });
        while (!m_server.is_running())
            std::this_thread::yield();
    }

    ~HttpTest() override
    {
        http::shutDown();
        // Releases the hanging handler. Without it that handler would never return and the join
        // below would wait forever.
        m_testOver.set_value();
        m_server.stop();
        m_thread.join();
    }

    http::Request get(const std::string& path) const
    {
        http::Request request;
        request.url = "http://127.0.0.1:" + std::to_string(m_port) + path;
        request.tag = path;
        return request;
    }

    http::Request echo(const std::string& body) const
    {
        http::Request request = get("/echo");
        request.method = http::Method::Post;
        request.headers = {"Content-Type:bytes"};
        request.body = body;
        return request;
    }

    void send(const http::Request& request)
    {
        http::send(request, [this](const http::Response& response) { replies.push_back(response); });
    }

    static void settle()
    {
        http::waitForReplies(60s);
        http::deliverReplies();
    }

    std::vector<http::Response> replies;
    std::promise<void> hanging;

private:
    httplib::Server m_server;
    std::promise<void> m_testOver;
    std::thread m_thread;
    int m_port = 0;
};

TEST_F(HttpTest, HeldRepliesArriveInOrderOnceReleased)
{
    http::holdReplies(true);
    // The body starts with a zero byte, which must survive the way there and back.
    send(echo("\0one"s));
    send(echo("two"));
    settle();
    EXPECT_TRUE(replies.empty());

    http::holdReplies(false);
    settle();
    ASSERT_EQ(replies.size(), 2u);
    EXPECT_TRUE(replies[0].succeeded);
    EXPECT_EQ(replies[0].body, "bytes\0one"s);
    EXPECT_EQ(replies[0].tag, "/echo");
    EXPECT_EQ(replies[1].body, "bytestwo");
}

TEST_F(HttpTest, FailuresAreReported)
{
    const TempDir directory;
    http::Request localFile;
    // The file exists, so a client that followed file URLs would succeed.
    localFile.url = "file://" + directory.write("secret", "s");
    http::Request slow = get("/hang");
    slow.readTimeout = 50ms;

    for (const http::Request& request : {get("/absent"), get("/huge"), localFile, slow})
        send(request);
    // Offline just while this request is sent. It must fail even though the network is back before
    // the replies are awaited.
    http::setOffline(true);
    send(echo("offline"));
    http::setOffline(false);
    settle();

    ASSERT_EQ(replies.size(), 5u);
    // Replies keep the order of sending, so the first one belongs to the absent path.
    EXPECT_EQ(replies[0].status, 404);
    for (const http::Response& reply : replies)
        EXPECT_FALSE(reply.succeeded) << reply.tag;
}

TEST_F(HttpTest, AHangingRequestDoesNotHoldUpTheEnd)
{
    http::Request request = get("/hang");
    // Far longer than the test, so the request cannot end by its own timeout.
    request.readTimeout = 24h;
    send(request);
    // Makes sure that the server holds the request, so that the shutdown meets one really under
    // way.
    hanging.get_future().wait();
    http::waitForReplies(1ms);
    // The first wait gave up after 1 ms. This one must then return at once, although it allows 24
    // hours.
    http::waitForReplies(24h);

    http::shutDown();
    http::deliverReplies();
    // Once shut down, the client must not call back for a request it abandoned.
    EXPECT_TRUE(replies.empty());
}

} // namespace
