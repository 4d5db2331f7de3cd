#pragma once

#include "engine/base/Ref.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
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
    /// What a call needs each frame, in no more bytes than a line of memory holds: the walk over thousands
    /// of them waits on memory more than it computes. (Not aligned to the lines: the sorts' scratch memory
    /// would not honour it, and a walk in order reads as many lines either way.)
    struct Entry
    {
        Callback callback;
        /// Alive as long as the entry is, because its death ends its entries.
        Ref* owner = nullptr;
        double elapsed = 0;
        float interval = 0;
        int priority = 0;
        std::uint32_t id = 0;
        bool live = true;
        bool paused = false;
        bool once = false;
    };
    /// What only the searches by owner and key need, under an id that stays while the entry moves.
    struct Slot
    {
        std::string key;
        /// The next of the owner's live entries.
        std::uint32_t next = 0;
    };

    std::uint32_t find(const Ref* owner, std::string_view key) const;
    Entry& entryOf(std::uint32_t id) { return m_entries[m_positions[id]]; }
    void add(Ref* owner, std::string_view key, int priority, float interval, bool once, Callback callback);
    void cancel(Entry& entry);
    void end(Entry& entry);
    void sortNewcomers();
    void run(std::size_t index, float dt);
    void keep(std::size_t index);
    std::vector<std::function<void()>> takePosted();

    std::vector<Entry> m_entries;
    /// The first this many entries are in order of priority; those after them came since the last update.
    std::size_t m_sortedEntries = 0;
    /// While the update runs, the entries below this index have had their turn and are packed.
    std::size_t m_keptEntries = 0;
    std::vector<Slot> m_slots;
    /// By id, each entry's index in `m_entries`; apart from the slots, since it changes as entries move.
    std::vector<std::uint32_t> m_positions;
    std::vector<std::uint32_t> m_freeSlots;
    /// The callbacks of ended entries, which go when the update ends: what they hold may use the scheduler
    /// as it dies.
    std::vector<Callback> m_ended;

    std::mutex m_postedMutex;
    std::vector<std::function<void()>> m_posted;
};

} // namespace engine
