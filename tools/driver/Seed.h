#pragma once

#include <cstdint>

namespace driver {

/// Spreads a seed over all the bits of a 64-bit number, so that seeds next to each other, such as 1, 2 and 3,
/// give numbers that have nothing in common.
constexpr std::uint64_t mixSeed(std::int64_t seed)
{
    // The finaliser of splitmix64, after its first step.
    std::uint64_t mixed = static_cast<std::uint64_t>(seed) + 0x9e37'79b9'7f4a'7c15U;
    mixed = (mixed ^ (mixed >> 30U)) * 0xbf58'476d'1ce4'e5b9U;
    mixed = (mixed ^ (mixed >> 27U)) * 0x94d0'49bb'1331'11ebU;
    return mixed ^ (mixed >> 31U);
}

/// Seeds the game's random generator with the whole state that the mixed seed gives.
void seedGenerator(std::int64_t seed);

} // namespace driver
