#pragma once

#include <cstddef>
#include <cstdint>

namespace engine {

/// Asks the processor for the lines of memory that hold `bytes` from `address`, ahead of their use. A walk
/// over more objects than the caches hold waits on memory more than it computes, and asking for the objects
/// a few steps ahead lets those waits overlap. It changes nothing but timing, and any address will do, a
/// freed one included: nothing is read.
inline void prefetch(const void* address, std::size_t bytes = 1)
{
    constexpr std::uintptr_t LINE = 64;
    const auto first = reinterpret_cast<std::uintptr_t>(address);
    for (std::uintptr_t line = first & ~(LINE - 1); line < first + bytes; line += LINE)
        __builtin_prefetch(reinterpret_cast<const void*>(line)); // NOLINT(performance-no-int-to-ptr)
}

} // namespace engine
