/*
 * Carries out one HTTP request at a time on the calling thread through libcurl's multi interface,
 * whose wait another thread can interrupt. Each perform() sets up a fresh easy handle, attaches it
 * to the shared multi handle, lets run() drive it to its end and detaches it again. abort() shares
 * only the flag and the multi handle with that loop. The flag is not cleared here, so later
 * requests fail too.
 */
#include "engine/net/Transfer.h"

#include <curl/curl.h>
#include <fmt/core.h>

#include <memory>

namespace engine::http {
namespace {

constexpr std::size_t MAX_REPLY_SIZE = 16 << 20;
constexpr long MAX_REDIRECTS = 5;
constexpr int POLL_MILLISECONDS = 1000;

using Handle = std::unique_ptr<CURL, decltype(&curl_easy_cleanup)>;
using HeaderList = std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)>;

// Returning fewer bytes than were offered makes curl fail the transfer. A body of exactly 16 << 20
// = 16777216 bytes still fits; one byte more does not.
std::size_t appendToBody(char* bytes, std::size_t /*one*/, std::size_t count, void* target)
{
    auto& body = *static_cast<std::string*>(target);
    if (body.size() + count > MAX_REPLY_SIZE)
        return 0;
    body.append(bytes, count);
    return count;
}

HeaderList listHeaders(const Request& request)
{
    // An empty Expect saves a round trip before a large body.
    curl_slist* list = curl_slist_append(nullptr, "Expect:");
    for (const std::string& line : request.headers)
        list = curl_slist_append(list, line.c_str());
    return {list, curl_slist_free_all};
}

void configure(CURL* handle, const Request& request)
{
    curl_easy_setopt(handle, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(handle, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(request.connectTimeout.count()));
    curl_easy_setopt(handle, CURLOPT_TIMEOUT_MS, static_cast<long>(request.readTimeout.count()));
    curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
    // Do not wait for a name lookup that hangs.
    curl_easy_setopt(handle, CURLOPT_QUICK_EXIT, 1L);
    // No proxy can reach this machine's loopback.
    if (request.url.starts_with("http://127.0.0.1:"))
        curl_easy_setopt(handle, CURLOPT_PROXY, "");

    if (request.method == Method::Post) {
        curl_easy_setopt(handle, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
        // curl keeps this pointer without copying the body, so the request must stay unchanged
        // until the transfer ends.
        curl_easy_setopt(handle, CURLOPT_POSTFIELDS, request.body.data());
    } else {
        curl_easy_setopt(handle, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(handle, CURLOPT_MAXREDIRS, MAX_REDIRECTS);
    }
}

} // namespace

Transfer::Transfer()
{
    [[maybe_unused]] static const CURLcode initialised = curl_global_init(CURL_GLOBAL_DEFAULT);
    m_multi = curl_multi_init();
}

Transfer::~Transfer()
{
    curl_multi_cleanup(m_multi);
}

Response Transfer::perform(const Request& request)
{
    Response response;
    response.tag = request.tag;

    // Declared before the handle so that it is freed after it: curl does not copy the list.
    const HeaderList headers = listHeaders(request);
    const Handle handle(curl_easy_init(), curl_easy_cleanup);
    configure(handle.get(), request);
    curl_easy_setopt(handle.get(), CURLOPT_HTTPHEADER, headers.get());
    curl_easy_setopt(handle.get(), CURLOPT_WRITEFUNCTION, appendToBody);
    curl_easy_setopt(handle.get(), CURLOPT_WRITEDATA, &response.body);

    curl_multi_add_handle(m_multi, handle.get());
    response.error = run(handle.get());
    curl_multi_remove_handle(m_multi, handle.get());

    long status = 0;
    curl_easy_getinfo(handle.get(), CURLINFO_RESPONSE_CODE, &status);
    response.status = static_cast<int>(status);
    // A transport error takes precedence over the status. Integer division keeps the class: 204 /
    // 100 is 2 and passes, while a POST answered with 302 gives 3 and fails, since only GET
    // follows redirects.
    if (response.error.empty() && status / 100 != 2)
        response.error = fmt::format("HTTP status {}", status);
    response.succeeded = response.error.empty();
    return response;
}

void Transfer::abort()
{
    // Set before the wakeup, so that the loop finds it when the poll returns. A wakeup sent just
    // before polling ends the next poll at once.
    m_aborted = true;
    curl_multi_wakeup(m_multi);
}

std::string Transfer::run(void* handle)
{
    int count = 0;
    while (handle && !m_aborted && curl_multi_perform(m_multi, &count) == CURLM_OK) {
        // Only one handle is attached, so a finished message is this request's. Its text is copied
        // before perform() detaches the handle, which invalidates the message.
        if (const CURLMsg* done = curl_multi_info_read(m_multi, &count))
            return done->data.result == CURLE_OK ? "" : curl_easy_strerror(done->data.result);
        curl_multi_poll(m_multi, nullptr, 0, POLL_MILLISECONDS, nullptr);
    }
    return "abandoned";
}

} // namespace engine::http
