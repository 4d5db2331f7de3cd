/*
 * Writes tagged lines to standard error and passes faults on to one observer. A failed check() or
 * a missing() logs an error first, then hands over the bare text; errors pass at every threshold,
 * since no level lies above them. The threshold is atomic, so write() takes no lock for it.
 */
#include "engine/base/Log.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <mutex>

namespace engine::log {
namespace {

struct State
{
    State()
    {
        const char* wanted = std::getenv("TOBREL_LOG");
        threshold = wanted && std::string_view(wanted) == "debug" ? Level::Debug : Level::Info;
    }

    std::atomic<Level> threshold;
    std::mutex observerMutex;
    std::function<void(Fault, std::string_view)> observer;
};

// Never destroyed: static singletons log while the process exits.
State& state()
{
    static auto* instance = new State;
    return *instance;
}

void report(Fault fault, std::string_view text)
{
    // Held during the call, so an observer must not itself cause a fault or replace the observer:
    // the mutex is not recursive.
    const std::lock_guard lock(state().observerMutex);
    if (state().observer)
        state().observer(fault, text);
}

} // namespace

void setThreshold(Level level)
{
    state().threshold = level;
}

void write(Level level, std::string_view tag, std::string_view text)
{
    if (level < state().threshold)
        return;
    // Indexed by the level's value, so the letters follow the enum's order: Warning is 2 and gives
    // W.
    const std::string line = fmt::format("{}/{}: {}\n", "DIWE"[static_cast<int>(level)], tag, text);
    std::fwrite(line.data(), 1, line.size(), stderr);
}

bool check(bool condition, const char* file, const char* function, int line)
{
    if (!condition) {
        const std::string text = fmt::format("{} function:{} line:{}", file, function, line);
        write(Level::Error, "assert", text);
        report(Fault::Assertion, text);
    }
    return condition;
}

void missing(std::string_view name, std::string_view reason)
{
    error("missing", "{}: {}", name, reason);
    report(Fault::Missing, name);
}

void setFaultObserver(std::function<void(Fault, std::string_view)> observer)
{
    const std::lock_guard lock(state().observerMutex);
    state().observer = std::move(observer);
}

} // namespace engine::log
