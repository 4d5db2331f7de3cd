#include "server/GameServer.h"

#include "engine/base/Log.h"
#include "server/Service.h"

#include <httplib.h>
#include <netdb.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <thread>

namespace server {
namespace {

enum HttpStatus { OK = 200, BAD_REQUEST = 400, FORBIDDEN = 403, NOT_FOUND = 404, PAYLOAD_TOO_LARGE = 413 };

/// A complete save is a few kilobytes.
constexpr std::size_t MAX_BODY_SIZE = 1 << 20;
constexpr std::size_t MAX_PATH_LENGTH = 200;
constexpr std::size_t WORKER_COUNT = 8;
/// How long a connection may hold a worker, and with it the shutdown, without sending anything.
constexpr int SILENCE_TIMEOUT_SECONDS = 2;

std::string baseUrlOf(const std::string& host, int port)
{
    const bool isIpv6 = host.find(':') != std::string::npos;
    return isIpv6 ? fmt::format("http://[{}]:{}/", host, port) : fmt::format("http://{}:{}/", host, port);
}

/// The address that the client used, which a server listening on every interface cannot know otherwise.
std::string baseUrlOf(const httplib::Request& request)
{
    const std::string host = request.get_header_value("Host");
    const auto isPlain = [](unsigned char c) {
        return std::isalnum(c) || std::string_view(".-:[]").find(c) != std::string_view::npos;
    };
    if (host.empty() || !std::all_of(host.begin(), host.end(), isPlain))
        return baseUrlOf(request.local_addr, request.local_port);
    return "http://" + host + "/";
}

/// Counts what arrives, since the library's own limit covers neither chunked nor compressed bodies.
std::optional<std::string> readBody(const httplib::ContentReader& reader, httplib::Response& response)
{
    std::string body;
    const bool complete = reader([&body](const char* bytes, std::size_t length) {
        body.append(bytes, length);
        return body.size() <= MAX_BODY_SIZE;
    });
    if (complete)
        return body;
    response.status =
        body.size() > MAX_BODY_SIZE || response.status == PAYLOAD_TOO_LARGE ? PAYLOAD_TOO_LARGE : BAD_REQUEST;
    return std::nullopt;
}

httplib::Server::HandlerResponse refuseOddRequests(const httplib::Request& request,
                                                   httplib::Response& response)
{
    if ((request.method == "GET" || request.method == "POST") && request.path.size() <= MAX_PATH_LENGTH &&
        !request.is_multipart_form_data())
        return httplib::Server::HandlerResponse::Unhandled;
    response.status = BAD_REQUEST;
    return httplib::Server::HandlerResponse::Handled;
}

std::string replyToNonsense()
{
    proto::GeneralResponseProto reply;
    reply.mutable_headerresponse()->set_action(proto::UNKNOW);
    reply.mutable_headerresponse()->set_status(proto::ERROR_PARAM);
    return reply.SerializeAsString();
}

} // namespace

/// The HTTP side: routes, limits and the thread that accepts connections.
class GameServer::Listener : private httplib::Server
{
public:
    explicit Listener(const server::Options& options);
    ~Listener() override;

    /// Gives the port.
    std::optional<int> start(const std::string& host, int port);

private:
    void onPost(const httplib::Request& request, httplib::Response& response,
                const httplib::ContentReader& reader);
    void onNotify(const httplib::Request& request, std::string_view body, httplib::Response& response);
    void onPicture(const httplib::Request& request, httplib::Response& response) const;

    Service m_service;
    std::thread m_thread;
    std::atomic<bool> m_finished = false;
};

GameServer::Listener::Listener(const server::Options& options) : m_service(options)
{
    new_task_queue = [] { return std::make_unique<httplib::ThreadPool>(WORKER_COUNT).release(); };
    // The default options would let a second server share the port unnoticed.
    set_socket_options([](int socket) {
        const int on = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    });
    set_tcp_nodelay(true);
    // A connection that is kept alive is polled, and clients speak once in minutes.
    set_keep_alive_max_count(1);
    set_keep_alive_timeout(SILENCE_TIMEOUT_SECONDS);
    set_payload_max_length(MAX_BODY_SIZE);
    set_pre_routing_handler(refuseOddRequests);
    Post(R"([\s\S]*)", [this](const httplib::Request& request, httplib::Response& response,
                              const httplib::ContentReader& reader) { onPost(request, response, reader); });
    Get("/pictures/(.+)", [this](const httplib::Request& request, httplib::Response& response) {
        onPicture(request, response);
    });
}

GameServer::Listener::~Listener()
{
    if (!m_thread.joinable())
        return;
    // stop() does nothing until the thread has begun to listen.
    while (!is_running() && !m_finished)
        std::this_thread::sleep_for(std::chrono::microseconds(100));
    stop();
    m_thread.join();
}

std::optional<int> GameServer::Listener::start(const std::string& host, int port)
{
    if (!m_service.open())
        return std::nullopt;
    const int bound = port == 0 ? bind_to_any_port(host) : bind_to_port(host, port) ? port : -1;
    if (bound <= 0) {
        engine::log::error(LOG_TAG, "cannot listen on {} port {}", host, port);
        return std::nullopt;
    }
    // The library's backlog of five makes a burst of clients wait a second.
    ::listen(svr_sock_, SOMAXCONN);
    m_thread = std::thread([this] {
        listen_after_bind();
        m_finished = true;
    });
    return bound;
}

void GameServer::Listener::onPost(const httplib::Request& request, httplib::Response& response,
                                  const httplib::ContentReader& reader)
{
    const std::optional<std::string> body = readBody(reader, response);
    if (!body)
        return;
    if (request.path == fmt::format("/{}", Service::NOTIFY_PATH)) {
        onNotify(request, *body, response);
        return;
    }
    const auto reply = m_service.answer({*body, request.get_param_value("checksum"), baseUrlOf(request)});
    response.status = reply ? OK : BAD_REQUEST;
    response.set_content(reply ? *reply : replyToNonsense(), proto::CONTENT_TYPE);
}

void GameServer::Listener::onNotify(const httplib::Request& request, std::string_view body,
                                    httplib::Response& response)
{
    const std::string order = request.get_param_value("order");
    const std::string amount = request.get_param_value("amount");
    const std::string signature = request.get_param_value("signature");
    switch (m_service.notifyPaid({body, order, amount, signature})) {
    case Service::NotifyResult::Paid: response.status = OK; break;
    case Service::NotifyResult::Unsigned: response.status = FORBIDDEN; break;
    case Service::NotifyResult::Unknown: response.status = NOT_FOUND; break;
    }
}

void GameServer::Listener::onPicture(const httplib::Request& request, httplib::Response& response) const
{
    const std::string name = request.matches[1];
    const std::optional<std::string> bytes = m_service.readPicture(name);
    if (bytes)
        response.set_content(*bytes, name.ends_with(".png") ? "image/png" : proto::CONTENT_TYPE);
    else
        response.status = NOT_FOUND;
}

bool isLoopback(const std::string& host)
{
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    hints.ai_flags = AI_PASSIVE | (host == "localhost" ? 0 : AI_NUMERICHOST);
    addrinfo* found = nullptr;
    if (getaddrinfo(host.c_str(), nullptr, &hints, &found) != 0)
        return false;
    bool loopback = found != nullptr;
    for (const addrinfo* address = found; address; address = address->ai_next) {
        if (address->ai_family == AF_INET) {
            const auto* ipv4 = reinterpret_cast<const sockaddr_in*>(address->ai_addr);
            loopback = loopback && (ntohl(ipv4->sin_addr.s_addr) >> 24) == IN_LOOPBACKNET;
        } else {
            const in6_addr& ipv6 = reinterpret_cast<const sockaddr_in6*>(address->ai_addr)->sin6_addr;
            const bool mappedLoopback = IN6_IS_ADDR_V4MAPPED(&ipv6) && ipv6.s6_addr[12] == IN_LOOPBACKNET;
            loopback = loopback && (IN6_IS_ADDR_LOOPBACK(&ipv6) || mappedLoopback);
        }
    }
    freeaddrinfo(found);
    return loopback;
}

std::unique_ptr<GameServer> GameServer::start(const Options& options)
{
    if (options.sandbox && !isLoopback(options.host)) {
        engine::log::error(LOG_TAG, "a sandbox listens only on loopback, not on {}", options.host);
        return nullptr;
    }
    auto listener = std::make_unique<Listener>(options);
    const std::optional<int> port = listener->start(options.host, options.port);
    if (!port)
        return nullptr;
    return std::unique_ptr<GameServer>(new GameServer(std::move(listener), baseUrlOf(options.host, *port)));
}

std::unique_ptr<GameServer> GameServer::startEmbedded(const std::filesystem::path& dataDirectory)
{
    return start({.dataDirectory = dataDirectory, .sandbox = true});
}

GameServer::GameServer(std::unique_ptr<Listener> listener, std::string baseUrl)
    : m_listener(std::move(listener)), m_baseUrl(std::move(baseUrl))
{}

GameServer::~GameServer() = default;

} // namespace server
