#pragma once

namespace engine {

/// Whether `elapsed` seconds reach `duration`. It allows for rounding, so that 45 frames of 1/45 s make
/// a second.
constexpr bool hasElapsed(double elapsed, double duration)
{
    return elapsed + 1e-4 >= duration;
}

} // namespace engine
