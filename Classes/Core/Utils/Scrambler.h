#pragma once

#include "BuildSettings.h"

#include <algorithm>
#include <array>
#include <span>

namespace ZQ_Game {

/// The byte scrambler behind Tools::decodeData. It is its own inverse.
constexpr void scramble(std::span<char> bytes)
{
    constexpr std::size_t TABLE_SIZE = 63;
    // Shares no factor with the table's size, so that every entry is used.
    constexpr std::size_t STRIDE = 11;
    static_assert(settings::SCRAMBLER_TABLE.size() == TABLE_SIZE, "the scrambler's table is 63 characters");
    for (std::size_t i = 0; i < bytes.size(); ++i)
        bytes[i] ^= settings::SCRAMBLER_TABLE[(i * STRIDE + i / TABLE_SIZE) % TABLE_SIZE];
}

/// A build setting, scrambled by the compiler so that the program does not hold it in the clear.
template <const std::string_view& SETTING>
inline constexpr auto SCRAMBLED = [] {
    std::array<char, SETTING.size()> bytes{};
    std::copy(SETTING.begin(), SETTING.end(), bytes.begin());
    scramble(bytes);
    return bytes;
}();

} // namespace ZQ_Game
