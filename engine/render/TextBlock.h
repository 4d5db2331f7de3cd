#pragma once

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {

class DrawList;
class Texture;

enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Center, Bottom };

struct TextStyle
{
    float fontSize = 18;
    Color color = Color::WHITE;
    /// The width outside the glyphs.
    float outline = 0;
    Color outlineColor = Color::BLACK;
    HAlign align = HAlign::Center;
    VAlign valign = VAlign::Center;

    bool operator==(const TextStyle&) const = default;
};

/// UTF-8 text, laid out and ready to draw: the working part of a Label, for any node that shows text.
///
/// The layout is in points and the same on every screen; the glyphs are rasterised at the size at which
/// they appear. Both are done only when needed.
class TextBlock
{
public:
    TextBlock();
    TextBlock(const TextBlock& other);
    TextBlock& operator=(const TextBlock& other);
    ~TextBlock();

    const std::string& getText() const { return m_text; }
    void setText(std::string_view text);
    const TextStyle& getStyle() const { return m_style; }
    void setStyle(const TextStyle& style);
    /// With a width the text wraps; with a height too, it shrinks until it fits. 0 leaves a side free.
    Size getBounds() const { return m_bounds; }
    void setBounds(Size bounds);

    /// The bounds, with the text's own extent for a free side.
    Size getSize() const;
    /// The extent of the text itself.
    Size getTextSize() const { return layout().extent; }
    int getLineCount() const { return layout().lineCount; }
    /// The font size after shrinking.
    float getFittedFontSize() const { return layout().fontSize; }
    /// Where a caret after the last character stands: the middle of its height.
    Vec2 getEndPoint() const { return layout().end; }

    /// Draws the block with its bottom left at the origin. `tint` multiplies the style's colours.
    void draw(DrawList& list, const Affine& transform, Color tint);

private:
    struct Letter
    {
        char32_t code;
        /// The start of its baseline.
        Vec2 pen;
    };

    struct Layout
    {
        std::vector<Letter> letters;
        Size extent;
        Vec2 end;
        float fontSize = 0;
        int lineCount = 0;
    };

    struct Quad;

    const Layout& layout() const;
    void invalidate();
    void rasterise(float pixelsPerPoint);

    std::string m_text;
    TextStyle m_style;
    Size m_bounds;

    mutable Layout m_layout;
    mutable bool m_laidOut = false;
    std::vector<Quad> m_quads;
    /// The pixels per point that the quads were made for, and the points per pixel of their glyphs.
    float m_quadScale = 0;
    float m_glyphScale = 1;
};

} // namespace engine
