/*
 * Turns characters into glyph pictures on shared texture pages, and gives the measures for laying
 * out text. getGlyph() looks in its cache first; on a miss, character() picks the typeface, which
 * rasterises the glyph, grown() thickens it if there is an outline, and pack() writes it to the
 * current page. Fonts, characters, kerning pairs and glyphs are looked up on first request and
 * then kept until clear(), though pack() also drops the glyphs from time to time.
 */
#include "engine/render/Fonts.h"

namespace engine {
namespace {

constexpr int PAGE_SIDE = 1024;
// After this many pages the atlas starts afresh; text that is showing keeps the pages that it uses.
constexpr int MAX_PAGES = 4;
// With no font at all, text still takes up room.
constexpr float STAND_IN_ADVANCE = 0.5f;
constexpr float STAND_IN_CAP_HEIGHT = 0.7f;

bool isEdge(const Image& image, int x, int y)
{
    // The border test comes first, so that the four neighbours read below lie within the image.
    if (x == 0 || y == 0 || x == image.width - 1 || y == image.height - 1)
        return true;
    return std::min({image.at(x - 1, y).a, image.at(x + 1, y).a, image.at(x, y - 1).a,
                     image.at(x, y + 1).a}) < 255;
}

/// Draws a soft disc on every pixel of the ink's edge. A pixel's coverage tells how far out the edge lies.
Typeface::Bitmap grown(const Typeface::Bitmap& glyph, float radius)
{
    const Image& ink = glyph.image;
    const int margin = static_cast<int>(std::ceil(radius));
    Image result(ink.width + 2 * margin, ink.height + 2 * margin, Color::WHITE.withAlpha(0));
    for (int y = 0; y < ink.height; ++y) {
        for (int x = 0; x < ink.width; ++x) {
            if (ink.at(x, y).a == 0)
                continue;
            // An inner pixel sets only itself, which spares large glyphs a disc for every pixel.
            const int span = isEdge(ink, x, y) ? margin : 0;
            const float reach = radius + static_cast<float>(ink.at(x, y).a) / 255;
            for (int dy = -span; dy <= span; ++dy) {
                for (int dx = -span; dx <= span; ++dx) {
                    // With radius 2 and full ink the reach is 3: a pixel 2 away gets 1, and one at
                    // (2, 2), about 2.83 away, gets 0.17. Beyond the reach this is negative, and
                    // the maximum below keeps the alpha already there.
                    const float cover =
                        std::min(reach - std::sqrt(static_cast<float>(dx * dx + dy * dy)), 1.f);
                    std::uint8_t& alpha = result.at(x + margin + dx, y + margin + dy).a;
                    alpha = static_cast<std::uint8_t>(std::max(cover * 255, static_cast<float>(alpha)));
                }
            }
        }
    }
    return {std::move(result), glyph.corner + Vec2(-margin, margin)};
}

} // namespace

Fonts& Fonts::instance()
{
    static auto* fonts = new Fonts;
    return *fonts;
}

float Fonts::getCapHeight()
{
    return mainFace() ? mainFace()->getCapHeight() : STAND_IN_CAP_HEIGHT;
}

float Fonts::getKerning(char32_t first, char32_t second)
{
    const Typeface* typeface = mainFace();
    // A pair is kerned only when both characters come from the main font.
    if (!typeface || character(first).typeface != typeface || character(second).typeface != typeface)
        return 0;
    const auto [entry, added] = m_kerning.try_emplace({first, second});
    if (added)
        entry->second = typeface->getKerning(first, second);
    return entry->second;
}

Fonts::Glyph Fonts::getGlyph(char32_t code, int pixelSize, float outline)
{
    const std::tuple key(code, pixelSize, outline);
    if (const auto found = m_glyphs.find(key); found != m_glyphs.end())
        return found->second;

    Glyph glyph;
    if (Typeface* typeface = character(code).typeface) {
        const Typeface::Bitmap bitmap = typeface->rasterise(code, pixelSize);
        if (!bitmap.image.pixels.empty())
            glyph = pack(outline > 0 ? grown(bitmap, outline) : bitmap);
    }
    // Stored after pack(), which may empty this map. A glyph without ink is stored too, so it is
    // not rasterised again.
    m_glyphs[key] = glyph;
    return glyph;
}

void Fonts::clear()
{
    *this = {};
}

Typeface* Fonts::mainFace()
{
    // A null result still sets the optional, so the file is tried only once.
    if (!m_main)
        m_main = Typeface::open(MAIN_FILE);
    return m_main->get();
}

Typeface* Fonts::fallbackFace()
{
    if (!m_fallback)
        m_fallback = Typeface::open(FALLBACK_FILE);
    return m_fallback->get();
}

const Fonts::Character& Fonts::character(char32_t code)
{
    const auto [entry, added] = m_characters.try_emplace(code);
    if (added) {
        Typeface* typeface = mainFace();
        // A character that neither font provides stays with the main one.
        if (typeface && !typeface->provides(code) && fallbackFace() && fallbackFace()->provides(code))
            typeface = fallbackFace();
        entry->second = {typeface, typeface ? typeface->getAdvance(code) : STAND_IN_ADVANCE};
    }
    return entry->second;
}

Fonts::Glyph Fonts::pack(const Typeface::Bitmap& bitmap)
{
    // A clear pixel all round lets the filter fade the edges out.
    const int width = bitmap.image.width + 2;
    const int height = bitmap.image.height + 2;
    if (width > PAGE_SIDE || height > PAGE_SIDE)
        return {};
    // Slots stand in rows: with 1000 of the 1024 columns taken, one 30 wide starts a new row below
    // the tallest slot of this one.
    if (m_shelfX + width > PAGE_SIDE) {
        m_shelfY += std::exchange(m_shelfHeight, 0);
        m_shelfX = 0;
    }
    if (!m_page || m_shelfY + height > PAGE_SIDE) {
        if (++m_pageCount % MAX_PAGES == 0)
            m_glyphs.clear();
        m_page = Texture::createFromImage({PAGE_SIDE, PAGE_SIDE});
        m_shelfX = m_shelfY = m_shelfHeight = 0;
    }

    const Rect slot(m_shelfX, m_shelfY, width, height);
    m_page->write(m_shelfX + 1, m_shelfY + 1, bitmap.image);
    m_shelfX += width;
    m_shelfHeight = std::max(m_shelfHeight, height);
    // The corner is the ink's top left, y up, while the box starts at its bottom left: a corner at
    // y 9 and a slot 12 high give -2.
    return {m_page,
            {bitmap.corner + Vec2(-1, 1 - height), slot.size},
            {slot.origin / PAGE_SIDE, slot.size / PAGE_SIDE}};
}

} // namespace engine
