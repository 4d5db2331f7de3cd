#pragma once

#include "engine/base/Ref.h"
#include "engine/io/Json.h"

#include <mutex>
#include <thread>
#include <vector>

namespace driver {

/// Follows what the game does beyond its screen: messages, sounds, requests, analytics and faults.
class Journal
{
public:
    Journal();
    ~Journal();

    /// `entry` is an object whose member "kind" says what it is. Any thread may call this.
    void record(engine::Json entry);
    /// Appends what other threads have recorded. Called while they are idle, it makes the order independent
    /// of their timing.
    void collectFromOtherThreads();

    /// What has happened since the last call.
    std::vector<engine::Json> take();
    /// Every "assert" and "missing" entry of the run, taken or not.
    const std::vector<engine::Json>& getFaults() const { return m_faults; }

private:
    void append(engine::Json entry);

    std::thread::id m_mainThread = std::this_thread::get_id();
    engine::RefPtr<engine::Ref> m_busObserver;
    std::vector<engine::Json> m_entries;
    std::vector<engine::Json> m_faults;

    std::mutex m_mutex;
    std::vector<engine::Json> m_fromOtherThreads;
};

} // namespace driver
