/*
 * Sends requests from a background thread and runs their callbacks on the thread that calls
 * deliverReplies(). send() puts a callback in the Client and the request in the Worker, and both
 * queues keep their order, so the front callback belongs to the front response. The Worker's mutex
 * guards its queues and counters; the Client has no lock and belongs to the main thread.
 */
#include "engine/net/Http.h"

#include "engine/base/Log.h"
#include "engine/net/Transfer.h"

#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

namespace engine::http {
namespace {

/// The network thread: it turns a queue of requests into a queue of responses, in the same order.
class Worker
{
public:
    Worker() : m_thread([this] { work(); }) {}

    // Quitting is flagged before the abort, so the thread finds the flag once perform() returns.
    // Requests still queued are dropped, and join() keeps the members alive until the thread has
    // left.
    ~Worker()
    {
        {
            const std::lock_guard lock(m_mutex);
            m_quit = true;
        }
        m_changed.notify_all();
        m_transfer.abort();
        m_thread.join();
    }

    void add(Request request)
    {
        const std::lock_guard lock(m_mutex);
        m_requests.push_back(std::move(request));
        ++m_addedCount;
        m_changed.notify_all();
    }

    std::size_t countResponses()
    {
        const std::lock_guard lock(m_mutex);
        return m_responses.size();
    }

    std::optional<Response> takeResponse()
    {
        const std::lock_guard lock(m_mutex);
        if (m_responses.empty())
            return std::nullopt;
        Response response = std::move(m_responses.front());
        m_responses.pop_front();
        return response;
    }

    // Gives each request not yet awaited up to the full patience, in turn. With 3 added and 1
    // already awaited, it waits for a second and then a third to finish, at most twice the
    // patience. A request that timed out is not awaited again.
    void wait(std::chrono::milliseconds patience)
    {
        std::unique_lock lock(m_mutex);
        for (; m_awaitedCount < m_addedCount; ++m_awaitedCount)
            m_changed.wait_for(lock, patience, [this] { return m_finishedCount > m_awaitedCount; });
    }

private:
    void work()
    {
        std::unique_lock lock(m_mutex);
        while (true) {
            m_changed.wait(lock, [this] { return m_quit || !m_requests.empty(); });
            if (m_quit)
                return;
            const Request request = std::move(m_requests.front());
            m_requests.pop_front();

            // The lock is released during the transfer, so that add() and takeResponse() do not
            // block on the network.
            lock.unlock();
            Response response = m_transfer.perform(request);
            lock.lock();

            m_responses.push_back(std::move(response));
            ++m_finishedCount;
            m_changed.notify_all();
        }
    }

    Transfer m_transfer;
    std::mutex m_mutex;
    // Signals new requests, finished ones and quitting alike, hence notify_all() with a predicate
    // at each wait.
    std::condition_variable m_changed;
    std::deque<Request> m_requests;
    std::deque<Response> m_responses;
    std::size_t m_addedCount = 0;
    std::size_t m_finishedCount = 0;
    std::size_t m_awaitedCount = 0;
    bool m_quit = false;
    // Declared last: the thread starts in the constructor and uses the members above, which must
    // exist by then.
    std::thread m_thread;
};

struct Client
{
    /// Callbacks stay on the main thread, since they may hold counted objects.
    std::deque<Callback> callbacks;
    std::function<void(const Request&)> observer;
    bool isHolding = false;
    bool isOffline = false;
    std::unique_ptr<Worker> worker;
};

Client& client()
{
    static Client instance;
    return instance;
}

} // namespace

void send(Request request, Callback callback)
{
    Client& self = client();
    // The observer runs first, so it sees the address even when offline.
    if (self.observer)
        self.observer(request);
    // Without an address it fails at once, and still in its turn.
    if (self.isOffline)
        request.url.clear();
    // The thread starts with the first request, and again with the first one after shutDown().
    if (!self.worker)
        self.worker = std::make_unique<Worker>();
    self.callbacks.push_back(std::move(callback));
    self.worker->add(std::move(request));
}

void deliverReplies()
{
    Client& self = client();
    // A waiting callback implies a worker, since send() creates the worker first and shutDown()
    // clears both.
    if (self.callbacks.empty() || self.isHolding)
        return;
    // A request that a callback sends is answered in a later frame, however fast the server is.
    for (std::size_t count = self.worker->countResponses(); count > 0 && self.worker; --count) {
        const std::optional<Response> response = self.worker->takeResponse();
        // A callback may shut down and then send again, leaving a new worker with no response yet.
        if (!response)
            return;
        // Taken off the queue before it runs, because the callback may itself call send() or
        // shutDown() and change the queue.
        const Callback callback = std::move(self.callbacks.front());
        self.callbacks.pop_front();
        if (!response->succeeded)
            log::debug("http", "request {} failed: {}", response->tag, response->error);
        if (callback)
            callback(*response);
    }
}

void shutDown()
{
    // Waits for the network thread to end. Callbacks still waiting are destroyed without being
    // called.
    client().worker.reset();
    client().callbacks.clear();
}

// Blocks the calling thread and bypasses the queue, the observer and the offline switch.
Response perform(const Request& request)
{
    return Transfer().perform(request);
}

// Only waits: the callbacks still run in the next deliverReplies().
void waitForReplies(std::chrono::milliseconds patience)
{
    if (!client().callbacks.empty())
        client().worker->wait(patience);
}

// Requests are still carried out while held, and their responses queue up until delivery resumes.
void holdReplies(bool hold)
{
    client().isHolding = hold;
}

void setOffline(bool offline)
{
    client().isOffline = offline;
}

void setObserver(std::function<void(const Request&)> observer)
{
    client().observer = std::move(observer);
}

} // namespace engine::http
