#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <vector>

/// The HTTP client. Requests are transferred one after another on a thread of its own, and their
/// replies are delivered on the main thread, which is the only one that may call these.
///
/// Only http and https are spoken, certificates are verified and replies are bounded in size.
namespace engine::http {

enum class Method { Get, Post };

struct Request
{
    Method method = Method::Get;
    std::string url;
    /// Whole lines, such as "Content-Type:application/octet-stream".
    std::vector<std::string> headers;
    std::string body;
    /// The sender's own note; it comes back in the response.
    std::string tag;
    std::chrono::milliseconds connectTimeout = std::chrono::seconds(30);
    /// For the whole transfer.
    std::chrono::milliseconds readTimeout = std::chrono::seconds(60);
};

struct Response
{
    /// The transfer ended with a 2xx status.
    bool succeeded = false;
    /// 0 when no server answered.
    int status = 0;
    std::string body;
    std::string error;
    std::string tag;
};

using Callback = std::function<void(const Response&)>;

void send(Request request, Callback callback);
/// Calls back for the finished requests, in the order they were sent. The frame loop does this.
void deliverReplies();
/// Abandons every request without calling back, and ends the thread at once.
void shutDown();

/// Transfers on the calling thread, whichever that is.
Response perform(const Request& request);

// For tools that script the game.

/// Waits up to `patience` for each unfinished request. One that has outlasted it is not waited for again.
void waitForReplies(std::chrono::milliseconds patience);
/// While set, deliverReplies() delivers nothing.
void holdReplies(bool hold);
/// While set, every request fails without touching the network.
void setOffline(bool offline);
/// Sees every request as it is sent.
void setObserver(std::function<void(const Request&)> observer);

} // namespace engine::http
