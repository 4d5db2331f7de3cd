#pragma once

#include <fmt/core.h>

#include <string>

/// The names under which the analytics know stages and stories.
namespace ZQ_Game::missions {

inline std::string battle(int battleId)
{
    return fmt::format("Battle_{:03}", battleId);
}

inline std::string story(int storyId)
{
    return fmt::format("Guidance_{:02}", storyId);
}

} // namespace ZQ_Game::missions
