#pragma once

#include "BuildSettings.h"
#include "protocol/cipher/StackKey.h"

#include <algorithm>
#include <array>
#include <span>

namespace ZQ_Game {

/// The byte scrambler behind Tools::decodeData, with its table given. It is its own inverse.
template <class Table>
constexpr void scrambleWith(const Table& table, std::span<char> bytes)
{
    constexpr std::size_t TABLE_SIZE = 63;
    // Shares no factor with the table's size, so that every entry is used.
    constexpr std::size_t STRIDE = 11;
    static_assert(settings::SCRAMBLER_TABLE.size() == TABLE_SIZE, "the scrambler's table is 63 characters");
    for (std::size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = static_cast<char>(bytes[i] ^ table[(i * STRIDE + i / TABLE_SIZE) % TABLE_SIZE]);
}

/// Scrambles at run time. The table is put together for the call, like a key.
inline void scramble(std::span<char> bytes)
{
    const StackKey<settings::SCRAMBLER_TABLE> table;
    scrambleWith(table, bytes);
}

/// A build setting, scrambled by the compiler so that the program does not hold it in the clear.
template <const std::string_view& SETTING>
inline constexpr auto SCRAMBLED = [] {
    std::array<char, SETTING.size()> bytes{};
    std::copy(SETTING.begin(), SETTING.end(), bytes.begin());
    scrambleWith(settings::SCRAMBLER_TABLE, bytes);
    return bytes;
}();

} // namespace ZQ_Game
