/*
 * Reads the system clock until script() sets a flag, then serves a stored count of microseconds
 * that advance() shifts.
 */
#include "engine/base/Clock.h"

#include <atomic>
#include <chrono>
#include <cmath>

namespace engine::clock {
namespace {

std::atomic<bool> scripted = false;
std::atomic<std::int64_t> scriptedMicroseconds = 0;

} // namespace

std::int64_t nowMicroseconds()
{
    if (scripted)
        return scriptedMicroseconds;
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    return std::chrono::duration_cast<std::chrono::microseconds>(sinceEpoch).count();
}

void script(std::int64_t unixSeconds)
{
    // Stored before the flag is set, so no reader that sees the flag finds the initial zero.
    scriptedMicroseconds = unixSeconds * 1'000'000;
    scripted = true;
}

void advance(double seconds)
{
    scriptedMicroseconds += std::llround(seconds * 1e6);
}

} // namespace engine::clock
