#include "engine/base/Scheduler.h"

#include "engine/base/Timing.h"

#include <algorithm>
#include <limits>

namespace engine {
namespace {

// No timer's key can be mistaken for this one.
constexpr std::string_view UPDATE_KEY{"\0update", 7};
constexpr int TIMER_PRIORITY = std::numeric_limits<int>::max();

} // namespace

struct Scheduler::Entry
{
    WeakRef<Ref> owner;
    /// Still known when the owner has died.
    const Ref* address = nullptr;
    std::string key;
    /// Shared, so that it can be replaced while it runs.
    std::shared_ptr<Callback> callback;
    int priority = 0;
    float interval = 0;
    double elapsed = 0;
    bool once = false;
    bool paused = false;

    bool isLive() const { return owner.get() != nullptr; }
    void cancel() { owner = nullptr; }
};

Scheduler& Scheduler::instance()
{
    // Never destroyed: a static singleton may let go of its nodes while the process exits.
    static auto* scheduler = new Scheduler;
    return *scheduler;
}

void Scheduler::scheduleUpdate(Ref* owner, int priority, Callback callback)
{
    if (const Entry* entry = find(owner, UPDATE_KEY); entry && entry->priority == priority)
        return;
    unscheduleUpdate(owner);
    add(owner, UPDATE_KEY, priority).callback = std::make_shared<Callback>(std::move(callback));
}

void Scheduler::unscheduleUpdate(const Ref* owner)
{
    unschedule(owner, UPDATE_KEY);
}

void Scheduler::schedule(Ref* owner, std::string_view key, float interval, Callback callback)
{
    Entry* existing = find(owner, key);
    Entry& entry = existing ? *existing : add(owner, key, TIMER_PRIORITY);
    entry.interval = interval;
    entry.once = false;
    entry.callback = std::make_shared<Callback>(std::move(callback));
}

void Scheduler::scheduleOnce(Ref* owner, std::string_view key, float delay, std::function<void()> callback)
{
    unschedule(owner, key);
    Entry& entry = add(owner, key, TIMER_PRIORITY);
    entry.interval = delay;
    entry.once = true;
    entry.callback = std::make_shared<Callback>([call = std::move(callback)](float) { call(); });
}

void Scheduler::unschedule(const Ref* owner, std::string_view key)
{
    if (Entry* entry = find(owner, key))
        entry->cancel();
}

bool Scheduler::isScheduled(const Ref* owner, std::string_view key) const
{
    return find(owner, key) != nullptr;
}

void Scheduler::unscheduleAll(const Ref* owner)
{
    if (const auto found = m_byOwner.find(owner); found != m_byOwner.end())
        for (const EntryPtr& entry : found->second)
            entry->cancel();
}

void Scheduler::setPaused(const Ref* owner, bool paused)
{
    if (const auto found = m_byOwner.find(owner); found != m_byOwner.end())
        for (const EntryPtr& entry : found->second)
            entry->paused = paused;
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
    // Sorting the newcomers and merging them in keeps the order of registration among equals, as sorting
    // all would.
    const auto byPriority = [](const EntryPtr& a, const EntryPtr& b) { return a->priority < b->priority; };
    const auto newcomers = m_entries.begin() + static_cast<std::ptrdiff_t>(m_sortedEntries);
    std::stable_sort(newcomers, m_entries.end(), byPriority);
    std::inplace_merge(m_entries.begin(), newcomers, m_entries.end(), byPriority);
    m_sortedEntries = m_entries.size();

    // By index, because callbacks append.
    const std::size_t count = m_entries.size();
    for (std::size_t i = 0; i < count; ++i)
        run(*m_entries[i], dt);
    dropDeadEntries();
}

void Scheduler::clear()
{
    takePosted();
    const auto entries = std::exchange(m_entries, {});
    m_sortedEntries = 0;
    m_byOwner.clear();
}

Scheduler::Entry* Scheduler::find(const Ref* owner, std::string_view key) const
{
    if (const auto found = m_byOwner.find(owner); found != m_byOwner.end())
        for (const EntryPtr& entry : found->second)
            if (entry->isLive() && entry->key == key)
                return entry.get();
    return nullptr;
}

Scheduler::Entry& Scheduler::add(Ref* owner, std::string_view key, int priority)
{
    const auto entry = std::make_shared<Entry>();
    entry->owner = owner;
    entry->address = owner;
    entry->key = key;
    entry->priority = priority;

    if (m_sortedEntries == m_entries.size() && (m_entries.empty() || priority >= m_entries.back()->priority))
        ++m_sortedEntries;
    m_entries.push_back(entry);
    m_byOwner[owner].push_back(entry);
    return *entry;
}

void Scheduler::run(Entry& entry, float dt)
{
    if (entry.paused || !entry.isLive())
        return;
    entry.elapsed += dt;
    if (!hasElapsed(entry.elapsed, entry.interval))
        return;

    const RefPtr<Ref> owner = entry.owner.get();
    const auto callback = entry.callback;
    if (entry.once)
        entry.cancel();
    (*callback)(static_cast<float>(std::exchange(entry.elapsed, 0)));
}

void Scheduler::dropDeadEntries()
{
    // They are destroyed last: what their callbacks hold may use the scheduler as it dies.
    std::vector<EntryPtr> dead;
    std::size_t kept = 0;
    std::size_t sorted = 0;
    for (std::size_t index = 0; index < m_entries.size(); ++index) {
        if (!m_entries[index]->isLive()) {
            dead.push_back(std::move(m_entries[index]));
            continue;
        }
        if (index < m_sortedEntries)
            ++sorted;
        if (kept != index)
            m_entries[kept] = std::move(m_entries[index]);
        ++kept;
    }
    m_entries.resize(kept);
    m_sortedEntries = sorted;
    for (const EntryPtr& entry : dead) {
        auto& owned = m_byOwner[entry->address];
        std::erase(owned, entry);
        if (owned.empty())
            m_byOwner.erase(entry->address);
    }
}

std::vector<std::function<void()>> Scheduler::takePosted()
{
    const std::lock_guard lock(m_postedMutex);
    return std::exchange(m_posted, {});
}

} // namespace engine
