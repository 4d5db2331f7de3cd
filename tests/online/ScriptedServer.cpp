#include "tests/online/ScriptedServer.h"

#include <httplib.h>

ScriptedServer::ScriptedServer() : m_server(std::make_unique<httplib::Server>())
{
    m_server->set_keep_alive_max_count(1);
    m_server->set_tcp_nodelay(true);
    m_server->Post(".*", [this](const httplib::Request& request, httplib::Response& response) {
        proto::MailboxRequestProto opening;
        proto::parse(opening, request.body);
        const auto [body, status] =
            answer({opening.headerrequest(), request.body, request.path, request.get_param_value("checksum"),
                    request.get_header_value("Content-Type")});
        response.status = status;
        response.set_content(body, proto::CONTENT_TYPE);
    });
    m_url = "http://127.0.0.1:" + std::to_string(m_server->bind_to_any_port("127.0.0.1")) + "/";
    m_thread = std::thread([this] { m_server->listen_after_bind(); });
    while (!m_server->is_running())
        std::this_thread::yield();
}

ScriptedServer::~ScriptedServer()
{
    m_server->stop();
    m_thread.join();
}

void ScriptedServer::queueRaw(proto::Action action, std::string body, int httpStatus)
{
    const std::lock_guard lock(m_mutex);
    m_answers[action].emplace_back(std::move(body), httpStatus);
}

std::vector<ScriptedServer::Request> ScriptedServer::requests(proto::Action action) const
{
    const std::lock_guard lock(m_mutex);
    const auto found = m_requests.find(action);
    return found == m_requests.end() ? std::vector<Request>() : found->second;
}

ScriptedServer::Answer ScriptedServer::answer(Request request)
{
    const std::lock_guard lock(m_mutex);
    const proto::Action action = request.header.action();
    m_requests[action].push_back(std::move(request));
    std::deque<Answer>& queued = m_answers[action];
    if (queued.empty()) {
        proto::GeneralResponseProto success;
        success.mutable_headerresponse()->set_action(action);
        success.mutable_headerresponse()->set_status(proto::SUCCESS);
        return {success.SerializeAsString(), 200};
    }
    Answer next = std::move(queued.front());
    queued.pop_front();
    return next;
}
