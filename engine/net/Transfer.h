#pragma once

#include "engine/net/Http.h"

#include <atomic>

namespace engine::http {

/// Carries out requests, one at a time, in a way that another thread can cut short.
class Transfer
{
public:
    Transfer();
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;
    ~Transfer();

    Response perform(const Request& request);
    /// Fails the running request and every later one. Any thread may call it.
    void abort();

private:
    /// Gives the reason for a failure, or nothing.
    std::string run(void* handle);

    void* m_multi = nullptr;
    std::atomic<bool> m_aborted = false;
};

} // namespace engine::http
