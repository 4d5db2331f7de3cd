/*
 * Gives each test its own server in a fresh directory, and plays the client towards it over HTTP.
 * Requests pass from statusOf, signUp or logIn through ask, which builds the body, adds the
 * checksum if the account has a token, posts it and parses the reply. The token in an Account
 * therefore decides how a request is signed, and logIn is what renews it.
 */
#pragma once

#include "engine/net/Http.h"
#include "protocol/Messages.h"
#include "protocol/cipher/Checksum.h"
#include "protocol/cipher/Huxaq.h"
#include "server/GameServer.h"
#include "tests/support/TempDir.h"

#include <gmock/gmock.h>

#include <atomic>

/// A real server on loopback with a clock of the test's own, and the client's side of the wire.
class ServerTest : public testing::Test
{
protected:
    static constexpr std::int64_t DAY = 86400;

    // The defaults let a test write {} for no account or {id} for one without a token.
    struct Account
    {
        std::int64_t id = 0;
        std::string password = {};
        std::string token = {};
    };

    ServerTest() { restart(true); }

    void restart(bool sandbox)
    {
        // The old server must be gone before the new one opens the same directory. Assigning alone
        // would start the new one first.
        gameServer.reset();
        gameServer = server::GameServer::start(
            {.dataDirectory = directory.path(), .sandbox = sandbox, .clock = [this] { return now.load(); }});
    }

    static engine::http::Response get(const std::string& url)
    {
        engine::http::Request request;
        request.url = url;
        return engine::http::perform(request);
    }

    static engine::http::Response post(const std::string& url, const std::string& body,
                                       const std::string& header = "Accept: */*")
    {
        engine::http::Request request;
        request.method = engine::http::Method::Post;
        request.url = url;
        request.headers = {"Content-Type:application/octet-stream", header};
        request.body = body;
        return engine::http::perform(request);
    }

    // The request is a copy, so the caller's stays without a header. Partial serialization lets
    // tests send messages that lack required fields.
    template <class Request>
    static std::string bodyOf(const Account& account, proto::Action action, Request request)
    {
        request.mutable_headerrequest()->set_action(action);
        request.mutable_headerrequest()->set_protoversion(proto::PROTOCOL_VERSION);
        request.mutable_headerrequest()->set_userid(account.id);
        return request.SerializePartialAsString();
    }

    /// Without a request, one that is only a header.
    template <class Reply, class Request = proto::MailboxRequestProto>
    Reply ask(const Account& account, proto::Action action, const Request& request = {})
    {
        // The checksum covers these exact bytes, so the body is serialized once and the same
        // string is posted.
        const std::string body = bodyOf(account, action, request);
        const std::string query =
            account.token.empty() ? "" : "?checksum=" + proto::checksumOf(body, account.token);
        Reply reply;
        EXPECT_TRUE(proto::parse(reply, post(gameServer->getBaseUrl() + query, body).body));
        EXPECT_EQ(reply.headerresponse().action(), action);
        return reply;
    }

    template <class Request = proto::MailboxRequestProto>
    proto::Status statusOf(const Account& account, proto::Action action, const Request& request = {})
    {
        // Protobuf skips fields it does not know, so the general reply reads the header of any
        // action's response.
        return ask<proto::GeneralResponseProto>(account, action, request).headerresponse().status();
    }

    Account signUp()
    {
        const auto reply = ask<proto::RegisterResponseProto>({}, proto::REGISTER);
        return {reply.headerresponse().userid(), reply.pwd(), reply.token()};
    }

    proto::LoginResponseProto logIn(Account& account)
    {
        proto::LoginRequestProto request;
        request.set_pwd(account.password);
        auto reply = ask<proto::LoginResponseProto>({account.id}, proto::LOGIN, request);
        // A refused login overwrites the token too, leaving it empty if the reply has none.
        account.token = reply.token();
        return reply;
    }

    TempDir directory;
    // Midnight UTC in seconds: 20000 * 86400 = 1,728,000,000. It is atomic because the server
    // reads it while a test may move it.
    std::atomic<std::int64_t> now = 20000 * DAY;
    // Declared last so that it is destroyed first, while the clock and the directory it uses still
    // exist.
    std::unique_ptr<server::GameServer> gameServer;
};
