#pragma once

#include "protocol/Messages.h"

#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace httplib {
class Server;
}

/// An HTTP server on loopback that answers each action with what the test has queued for it, and with a bare
/// success once that has run out.
class ScriptedServer
{
public:
    struct Request
    {
        proto::HeaderRequestProto header;
        std::string body;
        std::string path;
        std::string checksum;
        std::string contentType;
    };

    ScriptedServer();
    ~ScriptedServer();

    const std::string& url() const { return m_url; }

    void queueRaw(proto::Action action, std::string body, int httpStatus = 200);

    template <class Reply = proto::GeneralResponseProto>
    void queue(proto::Action action, proto::Status status, Reply reply = {})
    {
        reply.mutable_headerresponse()->set_action(action);
        reply.mutable_headerresponse()->set_status(status);
        queueRaw(action, reply.SerializePartialAsString());
    }

    std::vector<Request> requests(proto::Action action) const;
    std::size_t count(proto::Action action) const { return requests(action).size(); }

    template <class Message>
    Message last(proto::Action action) const
    {
        Message message;
        const std::vector<Request> all = requests(action);
        if (!all.empty())
            proto::parse(message, all.back().body);
        return message;
    }

private:
    using Answer = std::pair<std::string, int>;

    Answer answer(Request request);

    std::unique_ptr<httplib::Server> m_server;
    std::thread m_thread;
    std::string m_url;
    mutable std::mutex m_mutex;
    std::map<proto::Action, std::deque<Answer>> m_answers;
    std::map<proto::Action, std::vector<Request>> m_requests;
};
