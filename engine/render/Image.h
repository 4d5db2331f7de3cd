#pragma once

#include "engine/base/Geometry.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Pixels in memory, in rows from the top. Any thread may use one.
struct Image
{
    int width = 0;
    int height = 0;
    std::vector<Color> pixels;

    Image() = default;
    Image(int columns, int rows, Color fill = {0, 0, 0, 0})
        : width(columns), height(rows), pixels(static_cast<std::size_t>(columns) * rows, fill)
    {}

    /// The size in pixels of a PNG or JPEG file, from its header alone.
    static std::optional<Size> measure(std::string_view file);
    static std::optional<Image> decode(std::string_view file);
    bool savePng(const std::string& path) const;

    Color& at(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
    Color at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }

    /// Multiplies the colours by their alpha, so that filtering lets no transparent pixel's colour in.
    void premultiply();
};

} // namespace engine
