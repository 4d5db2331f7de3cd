#include "tools/driver/Seed.h"

#include <array>
#include <cstdlib>

namespace driver {

void seedGenerator(std::int64_t seed)
{
    // The generator's state is 48 bits wide: it takes them as three words, the least significant first.
    constexpr unsigned WORD_BITS = 16;
    constexpr std::uint64_t WORD_MASK = 0xffff;
    const std::uint64_t mixed = mixSeed(seed);
    std::array<unsigned short, 3> state{};
    for (std::size_t i = 0; i < state.size(); ++i)
        state[i] = static_cast<unsigned short>((mixed >> (WORD_BITS * i)) & WORD_MASK);
    seed48(state.data());
}

} // namespace driver
