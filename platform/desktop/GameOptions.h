#pragma once

#include "engine/base/Geometry.h"

#include <map>
#include <string>
#include <string_view>

namespace platform {

/// What the launcher and the driver can both be told.
struct GameOptions
{
    static constexpr std::string_view NO_SERVER = "none";

    std::string dataDirectory;
    /// In pixels.
    engine::Size frameSize{960, 540};
    /// A base URL, NO_SERVER, or empty for the embedded server.
    std::string server;
    /// Replacements for the desktop host's answers, by message id.
    std::map<int, std::string> answers;
};

} // namespace platform
