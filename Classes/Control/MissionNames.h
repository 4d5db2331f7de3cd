#pragma once

#include "Classes/Model/PlayerIds.h"

#include <fmt/core.h>

#include <string>

/// The names under which the analytics know stages, stories and tasks.
namespace ZQ_Game::missions {

inline std::string battle(int battleId)
{
    return fmt::format("Battle_{:03}", battleId);
}

inline std::string story(int storyId)
{
    return fmt::format("Guidance_{:02}", storyId);
}

/// Each target of an achievement is a mission of its own.
inline std::string task(int taskId, int target)
{
    return taskId > LAST_DAILY_TASK ? fmt::format("Mission_{}_{}", taskId, target)
                                    : fmt::format("Mission_{}", taskId);
}

} // namespace ZQ_Game::missions
