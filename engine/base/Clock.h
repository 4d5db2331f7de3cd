#pragma once

#include <cstdint>

/// The one source of wall time. It follows the system until a tool scripts it. Any thread may read it.
namespace engine::clock {

/// Since the Unix epoch.
std::int64_t nowMicroseconds();

inline std::int64_t nowMilliseconds()
{
    return nowMicroseconds() / 1000;
}

inline std::int64_t nowSeconds()
{
    return nowMicroseconds() / 1'000'000;
}

/// Stops the clock at that time; from then on only advance() moves it.
void script(std::int64_t unixSeconds);
/// Moves a scripted clock, forwards or back.
void advance(double seconds);

} // namespace engine::clock
