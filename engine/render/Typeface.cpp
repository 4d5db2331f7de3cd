/*
 * Measures and rasterises the glyphs of one font through SDL_ttf. Two handles are opened from the
 * same contents: an unhinted one stays at a fixed size and answers the measures, which are divided
 * by that size to give ems; a lightly hinted one changes size as rasterise() asks. Drawing at some
 * size therefore never alters a measure.
 */
#include "engine/render/Typeface.h"

#include "engine/base/Log.h"
#include "engine/io/Files.h"
#include "engine/render/Sdl.h"

#include <SDL_ttf.h>
#include <utf8cpp/utf8.h>

#include <utility>

namespace engine {
namespace {

// Large enough for whole pixels to be an exact measure.
constexpr int MEASURING_SIZE = 250;

using Font = sdl::Handle<TTF_Font, TTF_CloseFont>;

Image cropped(const Image& image, const SDL_Rect& area)
{
    Image result(area.w, area.h);
    for (int y = 0; y < area.h; ++y)
        for (int x = 0; x < area.w; ++x)
            result.at(x, y) = Color::WHITE.withAlpha(image.at(area.x + x, area.y + y).a);
    return result;
}

// SDL_UnionRect() ignores an empty rectangle, so the first inked pixel replaces the initial one
// instead of stretching it to the origin. A blank glyph, such as a space, leaves it 0 by 0.
SDL_Rect inkOf(const Image& image)
{
    SDL_Rect ink{};
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x)
            if (const SDL_Rect pixel{x, y, 1, 1}; image.at(x, y).a > 0)
                SDL_UnionRect(&pixel, &ink, &ink);
    return ink;
}

} // namespace

struct Typeface::Handles
{
    Font measuring;
    Font drawing;
    int drawingSize = MEASURING_SIZE;
};

std::unique_ptr<Typeface> Typeface::open(std::string_view file)
{
    std::optional<std::string> contents = files::read(file);
    if (!contents)
        return nullptr;
    auto typeface = std::make_unique<Typeface>(std::move(*contents));
    // The constructor reports no failure; a handle left null is the sign that the contents could
    // not be opened.
    if (typeface->m_handles->measuring && typeface->m_handles->drawing)
        return typeface;
    log::missing(file, "not a font");
    return nullptr;
}

Typeface::Typeface(std::string contents)
    : m_contents(std::move(contents)), m_handles(std::make_unique<Handles>())
{
    // SDL_ttf counts these calls, and the destructor's TTF_Quit() takes one back, so several
    // typefaces can be alive at once.
    TTF_Init();
    const auto load = [this](int hinting) {
        Font font(TTF_OpenFontRW(sdl::streamOf(m_contents), SDL_TRUE, MEASURING_SIZE));
        if (font)
            TTF_SetFontHinting(font.get(), hinting);
        return font;
    };
    m_handles->measuring = load(TTF_HINTING_NONE);
    m_handles->drawing = load(TTF_HINTING_LIGHT);
}

Typeface::~Typeface()
{
    // Fonts must be closed while the library is still up; left to the member's own destruction,
    // they would go after TTF_Quit().
    m_handles.reset();
    TTF_Quit();
}

bool Typeface::provides(char32_t code) const
{
    return TTF_GlyphIsProvided32(m_handles->measuring.get(), code) != 0;
}

float Typeface::getCapHeight() const
{
    int top = 0;
    TTF_GlyphMetrics32(m_handles->measuring.get(), 'H', nullptr, nullptr, nullptr, &top, nullptr);
    return static_cast<float>(top) / MEASURING_SIZE;
}

float Typeface::getAdvance(char32_t code) const
{
    int advance = 0;
    TTF_GlyphMetrics32(m_handles->measuring.get(), code, nullptr, nullptr, nullptr, nullptr, &advance);
    return static_cast<float>(advance) / MEASURING_SIZE;
}

float Typeface::getKerning(char32_t first, char32_t second) const
{
    // Only shaped text gets an OpenType font's kerning, so the pair is measured against its letters.
    const std::u32string pair{first, second};
    // Each width includes both bars, so the bare bars are added back once. In units of the
    // measuring size, 130 - 80 - 75 + 20 is -5, a kerning of -0.02 em.
    return widthOf(pair) - widthOf(pair.substr(0, 1)) - widthOf(pair.substr(1)) + widthOf({});
}

/// Between two bars, which keep overhanging ink out of the measure.
float Typeface::widthOf(std::u32string_view text) const
{
    std::string line = "|";
    utf8::unchecked::utf32to8(text.begin(), text.end(), std::back_inserter(line));
    line += '|';
    int width = 0;
    TTF_SizeUTF8(m_handles->measuring.get(), line.c_str(), &width, nullptr);
    return static_cast<float>(width) / MEASURING_SIZE;
}

Typeface::Bitmap Typeface::rasterise(char32_t code, int pixelSize)
{
    TTF_Font* font = m_handles->drawing.get();
    if (std::exchange(m_handles->drawingSize, pixelSize) != pixelSize)
        TTF_SetFontSize(font, pixelSize);
    const sdl::Surface surface(TTF_RenderGlyph32_Blended(font, code, {255, 255, 255, 255}));
    if (!surface)
        return {};

    // The surface is a whole line, grown where the glyph reaches out of it.
    int left = 0;
    int top = 0;
    TTF_GlyphMetrics32(font, code, &left, nullptr, nullptr, &top, nullptr);
    const Image line = sdl::toImage(*surface);
    const SDL_Rect ink = inkOf(line);
    // The surface starts at the pen, or further left if the glyph does, and its top is the ascent
    // or the glyph's own top if higher. Rows count downwards, hence the subtraction: an ascent of
    // 20 with ink from row 6 puts the corner 14 above the baseline.
    return {cropped(line, ink), {std::min(left, 0) + ink.x, std::max(TTF_FontAscent(font), top) - ink.y}};
}

} // namespace engine
