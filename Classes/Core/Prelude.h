#pragma once

#include "engine/base/Box.h"
#include "engine/base/Log.h"
#include "engine/base/Ref.h"

namespace ZQ_Game {

using namespace engine;

/// The tag of the game's own log lines.
inline constexpr std::string_view LOG_TAG = "ZQ_LOG";

} // namespace ZQ_Game
