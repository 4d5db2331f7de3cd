// A request to the game server. The service runs on a data directory of its own with one account signed up
// and logged in; each body is sent with a checksum under that account's token, so that a body which names
// the account reaches the handlers behind the check. Every request must get a reply of its own action.

#include "protocol/Messages.h"
#include "protocol/cipher/Checksum.h"
#include "server/Service.h"
#include "tests/fuzz/Fixture.h"
#include "tests/support/TempDir.h"

namespace {

constexpr std::int64_t NOW = 1'800'000'000;
constexpr std::string_view BASE_URL = "http://127.0.0.1:1/";

template <class Request>
std::string bodyOf(proto::Action action, std::int64_t account, Request request)
{
    request.mutable_headerrequest()->set_action(action);
    request.mutable_headerrequest()->set_protoversion(proto::PROTOCOL_VERSION);
    request.mutable_headerrequest()->set_userid(account);
    return request.SerializePartialAsString();
}

struct World
{
    World() : service({.dataDirectory = directory.path(), .sandbox = true, .clock = [] { return NOW; }})
    {
        require(service.open());
        proto::RegisterResponseProto registration;
        require(proto::parse(
            registration,
            *service.answer({bodyOf(proto::REGISTER, 0, proto::RegisterRequestProto()), {}, BASE_URL})));
        proto::LoginRequestProto login;
        login.set_pwd(registration.pwd());
        proto::LoginResponseProto session;
        require(proto::parse(
            session,
            *service.answer(
                {bodyOf(proto::LOGIN, registration.headerresponse().userid(), login), {}, BASE_URL})));
        token = session.token();
        require(!token.empty());
    }

    TempDir directory;
    server::Service service;
    std::string token;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static World world;
    const std::string_view body(reinterpret_cast<const char*>(data), size);
    const std::string checksum = proto::checksumOf(body, world.token);
    const std::optional<std::string> reply = world.service.answer({body, checksum, BASE_URL});

    proto::MailboxRequestProto opening;
    if (!reply) {
        require(!proto::parse(opening, body) || opening.headerrequest().action() <= proto::UNKNOW ||
                opening.headerrequest().action() > proto::Action_MAX);
        return 0;
    }
    proto::GeneralResponseProto answer;
    require(proto::parse(answer, *reply) && proto::parse(opening, body));
    require(answer.headerresponse().action() == opening.headerrequest().action());
    return 0;
}
