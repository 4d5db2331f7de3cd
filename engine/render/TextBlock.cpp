#include "engine/render/TextBlock.h"

#include "engine/render/DrawList.h"
#include "engine/render/Fonts.h"

namespace engine {
namespace {

constexpr float MAX_MAGNIFICATION = 3;
constexpr float MAX_GLYPH_PIXELS = 400;

/// The scale to rasterise at. It goes in steps, so that text which is being scaled is not rasterised anew
/// in every frame.
float rasterScale(const Affine& transform, float pixelsPerPoint)
{
    const float magnification = std::max(transform.xAxis.length(), transform.yAxis.length()) / pixelsPerPoint;
    return pixelsPerPoint * std::clamp(std::ceil(magnification * 2 - 0.5f) / 2, 1.f, MAX_MAGNIFICATION);
}

} // namespace

struct TextBlock::Quad
{
    Fonts::Glyph glyph;
    Vec2 pen;
    bool isOutline = false;
};

TextBlock::TextBlock() = default;
TextBlock::TextBlock(const TextBlock& other) = default;
TextBlock& TextBlock::operator=(const TextBlock& other) = default;
TextBlock::~TextBlock() = default;

void TextBlock::setText(std::string_view text)
{
    if (text == m_text)
        return;
    m_text = text;
    invalidate();
}

void TextBlock::setStyle(const TextStyle& style)
{
    if (std::exchange(m_style, style) != style)
        invalidate();
}

void TextBlock::setBounds(Size bounds)
{
    if (std::exchange(m_bounds, bounds) != bounds)
        invalidate();
}

void TextBlock::invalidate()
{
    m_laidOut = false;
    m_quadScale = 0;
}

void TextBlock::rasterise(float pixelsPerPoint)
{
    m_quadScale = pixelsPerPoint;
    m_quads.clear();
    const float fontSize = layout().fontSize;
    const float pixelSize = std::clamp(std::round(fontSize * pixelsPerPoint), 1.f, MAX_GLYPH_PIXELS);
    // Within rounding, a glyph's pixel is a pixel of the output.
    m_glyphScale = pixelSize < MAX_GLYPH_PIXELS ? 1 / pixelsPerPoint : fontSize / pixelSize;

    const auto addLetters = [&](float outline) {
        for (const Letter& letter : layout().letters) {
            const Fonts::Glyph glyph =
                Fonts::instance().getGlyph(letter.code, static_cast<int>(pixelSize), outline);
            if (glyph.texture)
                m_quads.push_back({glyph, letter.pen, outline > 0});
        }
    };
    // All the outlines go first, so that none covers its neighbour's letter.
    if (m_style.outline > 0)
        addLetters(std::ceil(m_style.outline / m_glyphScale * 4) / 4);
    addLetters(0);
}

void TextBlock::draw(DrawList& list, const Affine& transform, Color tint)
{
    if (m_text.empty() || tint.a == 0 || !list.isVisible({{}, getSize()}, transform))
        return;
    if (const float scale = rasterScale(transform, list.getPixelsPerPoint()); scale != m_quadScale)
        rasterise(scale);

    const Color fill = m_style.color * tint;
    // Fading letters let their outline show through, so that has to fade faster.
    const Color outline = m_style.outlineColor * tint * Color::WHITE.withAlpha(tint.a);
    Affine toPixels = transform * Affine::place({}, 0, m_glyphScale, m_glyphScale);
    const bool level = transform.xAxis.y == 0;
    for (const Quad& quad : m_quads) {
        toPixels.origin = transform.apply(quad.pen);
        // A baseline on the pixel grid keeps the text sharp; snapping sideways would spoil its spacing.
        if (level)
            toPixels.origin.y = std::round(toPixels.origin.y);
        const Rect& box = quad.glyph.box;
        const Rect& source = quad.glyph.source;
        list.addQuad(quad.glyph.texture,
                     {toPixels.apply(box.origin), toPixels.apply(Vec2(box.maxX(), box.minY())),
                      toPixels.apply(Vec2(box.maxX(), box.maxY())),
                      toPixels.apply(Vec2(box.minX(), box.maxY()))},
                     {Vec2(source.minX(), source.maxY()), Vec2(source.maxX(), source.maxY()),
                      Vec2(source.maxX(), source.minY()), source.origin},
                     quad.isOutline ? outline : fill);
    }
}

} // namespace engine
