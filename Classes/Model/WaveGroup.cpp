/*
 * Translates between a wave's text and its monsters. parse() and toText() share one number format
 * and have to change together.
 */
#include "Classes/Model/WaveGroup.h"

#include "Classes/Core/Utils/Tools.h"

#include <fmt/core.h>

#include <algorithm>

namespace ZQ_Game {

std::vector<WaveGroup> WaveGroup::parse(std::string_view wave)
{
    constexpr int BASE = MAX_COUNT + 1;
    std::vector<WaveGroup> groups;
    for (const int code : Tools::splitIntStringByChar(wave, ',')) {
        // With BASE 100, 70503 splits into monster 7, 5 normal and 3 big ones.
        if (code > 0)
            groups.push_back({code / BASE / BASE, code / BASE % BASE, code % BASE});
    }
    return groups;
}

std::vector<int> WaveGroup::monstersOf(std::string_view wave)
{
    std::vector<int> monsters;
    for (const WaveGroup& group : parse(wave)) {
        monsters.insert(monsters.end(), static_cast<std::size_t>(group.normal), group.monsterId);
        monsters.insert(monsters.end(), static_cast<std::size_t>(group.big), -group.monsterId);
    }
    return monsters;
}

std::string WaveGroup::toText() const
{
    // The padding keeps each count two digits wide; without it 7, 5 and 3 would become 753 and not
    // 70503.
    return fmt::format("{}{:02}{:02}", monsterId, std::clamp(normal, 0, MAX_COUNT),
                       std::clamp(big, 0, MAX_COUNT));
}

} // namespace ZQ_Game
