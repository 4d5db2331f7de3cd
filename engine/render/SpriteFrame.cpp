/*
 * Works out where a picture lies in its texture, and whether parts of it are opaque. The
 * constructor derives all the geometry once, from pixels with y down to points with y up. The
 * opacity answers come later, on demand, because they need the decoded texture, and are then
 * remembered in mutable members that are never reset.
 */
#include "engine/render/SpriteFrame.h"

#include "engine/render/Texture.h"

#include <algorithm>
#include <cmath>

namespace engine {

// The texture must not be null, as its size is read at once.
SpriteFrame::SpriteFrame(Texture* texture)
    : SpriteFrame(texture, {{{}, texture->getPixelSize()}, {}, texture->getPixelSize(), false})
{}

SpriteFrame::SpriteFrame(Texture* texture, const Packing& packing)
    : m_texture(texture), m_size(packing.sourceSize / PIXELS_PER_POINT)
{
    const Rect& packed = packing.frame;
    const Size kept = packed.size / PIXELS_PER_POINT;
    // At one pixel to the point, a 100 by 100 picture of which 40 by 20 was kept, with offset (10,
    // 0), has its trimmed origin at (40, 40).
    m_trimmed = {m_size.center() + packing.offset / PIXELS_PER_POINT - kept.center(), kept};

    // Turned clockwise, the picture's right points down the sheet and its up points right, so its
    // bottom left lies at the packed top left. Upright, it lies at the packed bottom left, which
    // is maxY() as y runs down.
    const Affine keptToPixels =
        packing.rotated
            ? Affine{{0, PIXELS_PER_POINT}, {PIXELS_PER_POINT, 0}, packed.origin}
            : Affine{{PIXELS_PER_POINT, 0}, {0, -PIXELS_PER_POINT}, {packed.minX(), packed.maxY()}};
    const Size pixels = texture->getPixelSize();
    m_textureMap = Affine::place({}, 0, 1 / pixels.width, 1 / pixels.height) * keptToPixels *
                   Affine::translation(-m_trimmed.origin);
    const Rect& rect = m_trimmed;
    m_textureCorners = {m_textureMap.apply(rect.origin), m_textureMap.apply(Vec2(rect.maxX(), rect.minY())),
                        m_textureMap.apply(Vec2(rect.maxX(), rect.maxY())),
                        m_textureMap.apply(Vec2(rect.minX(), rect.maxY()))};
    // SDL refuses a whole batch for one coordinate that rounding has taken outside the texture.
    for (Vec2& corner : m_textureCorners)
        corner = {std::clamp(corner.x, 0.f, 1.f), std::clamp(corner.y, 0.f, 1.f)};
    // Comes last, since pieceOf() is handed this very object.
    m_whole = DrawList::pieceOf(*this, {{}, m_size}, {{}, m_size});
}

SpriteFrame::~SpriteFrame() = default;

bool SpriteFrame::findKnownOpaque(const Rect& part) const
{
    for (const Known& known : m_known)
        if (known.part == part)
            return known.opaque;
    // Not remembered, since the answer may change once the texture is decoded.
    if (m_texture->getOpacity().isEmpty())
        return false;
    const bool opaque = findOpaque(part);
    if (part == Rect({}, m_size)) {
        // isOpaque() reads this inline, so the whole picture comes here only until it is set.
        m_wholeOpaque = opaque;
        return opaque;
    }
    // A picture drawn in ever new parts, as a bar that fills, is worked out each time.
    constexpr std::size_t MOST_KNOWN = 12;
    if (m_known.size() < MOST_KNOWN)
        m_known.push_back({part, opaque});
    return opaque;
}

bool SpriteFrame::findOpaque(const Rect& part) const
{
    const Rect kept = part.intersection(m_trimmed);
    if (kept.size.isEmpty())
        return false;
    const Size pixels = m_texture->getPixelSize();
    const Affine toPixels = Affine::place({}, 0, pixels.width, pixels.height) * m_textureMap;
    const Rect box = toPixels.apply(kept);
    // Linear filtering reads up to one pixel beyond what is drawn; the texture's edge repeats itself.
    const auto low = [](float edge, float most) {
        // In a texture 64 pixels wide, edges at 10.5 and 20.25 give 9 and 22, the upper one
        // exclusive.
        return static_cast<int>(std::clamp(std::floor(edge) - 1, 0.f, most));
    };
    const auto high = [](float edge, float most) {
        return static_cast<int>(std::clamp(std::ceil(edge) + 1, 0.f, most));
    };
    return m_texture->getOpacity().isOpaque(low(box.minX(), pixels.width), low(box.minY(), pixels.height),
                                            high(box.maxX(), pixels.width), high(box.maxY(), pixels.height));
}

} // namespace engine
