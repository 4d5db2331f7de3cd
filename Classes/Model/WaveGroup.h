#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace ZQ_Game {

/// Some monsters of one kind in a wave. A wave's text is its groups, separated by commas: each is one number,
/// the monster's id followed by two digits for either count.
struct WaveGroup
{
    static constexpr int MAX_COUNT = 99;

    /// Skips what is no positive number.
    static std::vector<WaveGroup> parse(std::string_view wave);
    /// A wave's monsters in the order in which they come; a big one has its id negated.
    static std::vector<int> monstersOf(std::string_view wave);

    /// The counts are limited to what their digits hold.
    std::string toText() const;

    int monsterId = 0;
    int normal = 0;
    int big = 0;
};

} // namespace ZQ_Game
