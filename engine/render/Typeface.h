#pragma once

#include "engine/render/Image.h"

#include <memory>
#include <string>
#include <string_view>

namespace engine {

/// One font file. Its measures are in ems, so that a layout does not depend on any pixel grid.
class Typeface
{
public:
    /// A glyph's ink: white, with the coverage as alpha.
    struct Bitmap
    {
        Image image;
        /// From the pen to the image's top left, in pixels, y up.
        Vec2 corner;
    };

    /// Null, and logged, when the file is missing or is no font.
    static std::unique_ptr<Typeface> open(std::string_view file);
    explicit Typeface(std::string contents);
    ~Typeface();

    bool provides(char32_t code) const;
    float getCapHeight() const;
    float getAdvance(char32_t code) const;
    /// What the pair adds to the first one's advance.
    float getKerning(char32_t first, char32_t second) const;

    Bitmap rasterise(char32_t code, int pixelSize);

private:
    struct Handles;

    float widthOf(std::u32string_view text) const;

    std::string m_contents;
    std::unique_ptr<Handles> m_handles;
};

} // namespace engine
