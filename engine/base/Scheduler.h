#pragma once

#include "engine/base/Ref.h"

#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine {

/// Calls functions as frame time passes: first the updates, by ascending priority and then in order of
/// registration, then the timers.
///
/// Every call belongs to an owner, which is kept alive while it is called and whose calls end with it.
/// A callback may schedule or unschedule anything; what it schedules starts in the next frame. Nodes
/// use this through their own schedule functions.
class Scheduler
{
public:
    /// Gets the seconds since its previous call.
    using Callback = std::function<void(float)>;

    static Scheduler& instance();

    /// An owner has one update; asking again with the same priority changes nothing.
    void scheduleUpdate(Ref* owner, int priority, Callback callback);
    void unscheduleUpdate(const Ref* owner);

    /// Calls every `interval` seconds, at most once a frame. Scheduling a key again replaces its
    /// callback and interval and keeps the time that has passed.
    void schedule(Ref* owner, std::string_view key, float interval, Callback callback);
    /// Scheduling a key again starts its delay anew.
    void scheduleOnce(Ref* owner, std::string_view key, float delay, std::function<void()> callback);
    void unschedule(const Ref* owner, std::string_view key);
    bool isScheduled(const Ref* owner, std::string_view key) const;

    void unscheduleAll(const Ref* owner);
    /// Holds or lets go what the owner has scheduled so far.
    void setPaused(const Ref* owner, bool paused);

    /// Runs `task` on the main thread at the start of the next frame. Any thread may call this.
    void post(std::function<void()> task);

    void runPosted();
    void update(float dt);
    void clear();

private:
    struct Entry;
    using EntryPtr = std::shared_ptr<Entry>;

    Entry* find(const Ref* owner, std::string_view key) const;
    Entry& add(Ref* owner, std::string_view key, int priority);
    static void run(Entry& entry, float dt);
    void dropDeadEntries();
    std::vector<std::function<void()>> takePosted();

    std::vector<EntryPtr> m_entries;
    std::unordered_map<const Ref*, std::vector<EntryPtr>> m_byOwner;
    /// The first this many entries are in order of priority; those after them came since the last update.
    std::size_t m_sortedEntries = 0;

    std::mutex m_postedMutex;
    std::vector<std::function<void()>> m_posted;
};

} // namespace engine
