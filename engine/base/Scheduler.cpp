#include "engine/base/Scheduler.h"

#include "engine/base/Prefetch.h"
#include "engine/base/Timing.h"

#include <algorithm>
#include <limits>

namespace engine {
namespace {

// No timer's key can be mistaken for this one.
constexpr std::string_view UPDATE_KEY{"\0update", 7};
constexpr int TIMER_PRIORITY = std::numeric_limits<int>::max();
// How many entries ahead the walk asks for an entry, and for an owner once its entry has arrived: enough
// for the line to arrive in time, few enough that it is still there when its turn comes.
constexpr std::size_t ENTRIES_AHEAD = 16;
constexpr std::size_t OWNERS_AHEAD = 8;

} // namespace

Scheduler& Scheduler::instance()
{
    // Never destroyed: a static singleton may let go of its nodes while the process exits.
    static auto* scheduler = new Scheduler;
    return *scheduler;
}

void Scheduler::scheduleUpdate(Ref* owner, int priority, Callback callback)
{
    if (const std::uint32_t id = find(owner, UPDATE_KEY);
        id != Ref::NO_CALL && entryOf(id).priority == priority)
        return;
    unscheduleUpdate(owner);
    add(owner, UPDATE_KEY, priority, 0, false, std::move(callback));
}

void Scheduler::unscheduleUpdate(const Ref* owner)
{
    unschedule(owner, UPDATE_KEY);
}

void Scheduler::schedule(Ref* owner, std::string_view key, float interval, Callback callback)
{
    const std::uint32_t id = find(owner, key);
    if (id == Ref::NO_CALL) {
        add(owner, key, TIMER_PRIORITY, interval, false, std::move(callback));
        return;
    }
    Entry& entry = entryOf(id);
    entry.interval = interval;
    entry.once = false;
    // The old callback goes once the entry is whole again. While it runs it is not in the entry, so this
    // cannot destroy it under its own feet.
    const Callback replaced = std::exchange(entry.callback, std::move(callback));
}

void Scheduler::scheduleOnce(Ref* owner, std::string_view key, float delay, std::function<void()> callback)
{
    unschedule(owner, key);
    add(owner, key, TIMER_PRIORITY, delay, true, [call = std::move(callback)](float) { call(); });
}

void Scheduler::unschedule(const Ref* owner, std::string_view key)
{
    if (const std::uint32_t id = find(owner, key); id != Ref::NO_CALL)
        cancel(entryOf(id));
}

bool Scheduler::isScheduled(const Ref* owner, std::string_view key) const
{
    return find(owner, key) != Ref::NO_CALL;
}

void Scheduler::unscheduleAll(const Ref* owner)
{
    if (!owner)
        return;
    for (std::uint32_t id = std::exchange(owner->m_firstCall, Ref::NO_CALL); id != Ref::NO_CALL;) {
        const std::uint32_t next = m_slots[id].next;
        end(entryOf(id));
        id = next;
    }
}

void Scheduler::setPaused(const Ref* owner, bool paused)
{
    if (owner)
        for (std::uint32_t id = owner->m_firstCall; id != Ref::NO_CALL; id = m_slots[id].next)
            entryOf(id).paused = paused;
}

void Scheduler::post(std::function<void()> task)
{
    const std::lock_guard lock(m_postedMutex);
    m_posted.push_back(std::move(task));
}

void Scheduler::runPosted()
{
    for (const auto& task : takePosted())
        task();
}

void Scheduler::update(float dt)
{
    sortNewcomers();

    // By index, because callbacks append. Each entry that stays moves down over those that ended as the
    // walk passes it, so the entries are packed again by the end without a second walk.
    const std::size_t count = m_entries.size();
    m_keptEntries = 0;
    for (std::size_t index = 0; index < count; ++index) {
        if (index + ENTRIES_AHEAD < count)
            prefetch(&m_entries[index + ENTRIES_AHEAD], sizeof(Entry));
        if (index + OWNERS_AHEAD < count)
            prefetch(m_entries[index + OWNERS_AHEAD].owner);
        run(index, dt);
        keep(index);
    }
    m_sortedEntries = m_keptEntries;
    for (std::size_t index = count; index < m_entries.size(); ++index)
        keep(index);
    m_entries.erase(m_entries.begin() + static_cast<std::ptrdiff_t>(m_keptEntries), m_entries.end());
    m_keptEntries = 0;

    std::exchange(m_ended, {}).clear();
}

void Scheduler::clear()
{
    takePosted();
    // The owners forget their entries before any callback goes, since a callback may hold an owner's last
    // count.
    for (const Entry& entry : m_entries)
        if (entry.live)
            entry.owner->m_firstCall = Ref::NO_CALL;
    const auto entries = std::exchange(m_entries, {});
    const auto ended = std::exchange(m_ended, {});
    m_sortedEntries = 0;
    m_slots.clear();
    m_positions.clear();
    m_freeSlots.clear();
}

std::uint32_t Scheduler::find(const Ref* owner, std::string_view key) const
{
    if (owner)
        for (std::uint32_t id = owner->m_firstCall; id != Ref::NO_CALL; id = m_slots[id].next)
            if (m_slots[id].key == key)
                return id;
    return Ref::NO_CALL;
}

void Scheduler::add(Ref* owner, std::string_view key, int priority, float interval, bool once,
                    Callback callback)
{
    // A dying owner would never be called: its calls ended as it started to die.
    if (!owner || owner->isDying())
        return;

    std::uint32_t id = 0;
    if (m_freeSlots.empty()) {
        id = static_cast<std::uint32_t>(m_slots.size());
        m_slots.emplace_back();
        m_positions.emplace_back();
    } else {
        id = m_freeSlots.back();
        m_freeSlots.pop_back();
    }
    Slot& slot = m_slots[id];
    slot.key = key;
    m_positions[id] = static_cast<std::uint32_t>(m_entries.size());
    slot.next = std::exchange(owner->m_firstCall, id);

    if (m_sortedEntries == m_entries.size() && (m_entries.empty() || priority >= m_entries.back().priority))
        ++m_sortedEntries;
    m_entries.push_back({std::move(callback), owner, 0, interval, priority, id, true, false, once});
}

void Scheduler::cancel(Entry& entry)
{
    std::uint32_t* link = &entry.owner->m_firstCall;
    while (*link != entry.id)
        link = &m_slots[*link].next;
    *link = m_slots[entry.id].next;
    end(entry);
}

void Scheduler::end(Entry& entry)
{
    entry.live = false;
    // The walk has passed it and will not see it again this frame; its callback goes as the others do.
    if (m_positions[entry.id] < m_keptEntries)
        m_ended.push_back(std::exchange(entry.callback, nullptr));
}

void Scheduler::sortNewcomers()
{
    if (m_sortedEntries == m_entries.size())
        return;
    // Sorting the newcomers and merging them in keeps the order of registration among equals, as sorting
    // all would.
    const auto byPriority = [](const Entry& a, const Entry& b) { return a.priority < b.priority; };
    const auto newcomers = m_entries.begin() + static_cast<std::ptrdiff_t>(m_sortedEntries);
    std::stable_sort(newcomers, m_entries.end(), byPriority);
    // Those before the first place a newcomer takes stay where they are.
    const auto moved = std::upper_bound(m_entries.begin(), newcomers, *newcomers, byPriority);
    const auto firstMoved = static_cast<std::size_t>(moved - m_entries.begin());
    std::inplace_merge(moved, newcomers, m_entries.end(), byPriority);
    for (std::size_t index = firstMoved; index < m_entries.size(); ++index)
        m_positions[m_entries[index].id] = static_cast<std::uint32_t>(index);
    m_sortedEntries = m_entries.size();
}

void Scheduler::run(std::size_t index, float dt)
{
    Entry& entry = m_entries[index];
    if (!entry.live || entry.paused)
        return;
    entry.elapsed += dt;
    if (!hasElapsed(entry.elapsed, entry.interval))
        return;

    const auto elapsed = static_cast<float>(std::exchange(entry.elapsed, 0));
    const RefPtr<Ref> owner = entry.owner;
    if (entry.once)
        cancel(entry);
    // Out of its entry while it runs: replacing it then cannot destroy it, nor can entries appended then
    // move it. Unless it was replaced, it goes back afterwards.
    Callback callback = std::exchange(entry.callback, nullptr);
    callback(elapsed);
    if (Entry& after = m_entries[index]; !after.callback)
        after.callback = std::move(callback);
}

void Scheduler::keep(std::size_t index)
{
    Entry& entry = m_entries[index];
    if (!entry.live) {
        m_ended.push_back(std::exchange(entry.callback, nullptr));
        m_freeSlots.push_back(entry.id);
        return;
    }
    if (index != m_keptEntries) {
        m_positions[entry.id] = static_cast<std::uint32_t>(m_keptEntries);
        m_entries[m_keptEntries] = std::move(entry);
    }
    ++m_keptEntries;
}

std::vector<std::function<void()>> Scheduler::takePosted()
{
    const std::lock_guard lock(m_postedMutex);
    return std::exchange(m_posted, {});
}

} // namespace engine
