#pragma once

#include "Classes/Core/Utils/MsgData.h"

#include <optional>
#include <string>

namespace ZQ_Game {

/// The code in a MSG_JNI that reports a successful WeChat authorisation; nothing for any other message of
/// the host.
std::optional<std::string> weChatCodeOf(const MsgData& msg);

} // namespace ZQ_Game
