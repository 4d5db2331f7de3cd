#pragma once

#include "engine/render/SpriteFrame.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// What a sprite sheet's property list says.
struct Sheet
{
    /// With the directory that the list was named with.
    std::string textureFile;
    std::map<std::string, SpriteFrame::Packing> frames;

    /// Nothing, and logged, when the file is missing or malformed.
    static std::optional<Sheet> read(std::string_view file);
};

} // namespace engine
