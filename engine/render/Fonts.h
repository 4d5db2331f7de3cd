#pragma once

#include "engine/base/Ref.h"
#include "engine/render/Texture.h"
#include "engine/render/Typeface.h"

#include <map>
#include <optional>
#include <tuple>
#include <unordered_map>

namespace engine {

/// The two fonts that all text is set in, and an atlas of the glyphs that have been drawn. The fallback
/// is opened only for a character that the main font lacks. Measures are in ems.
class Fonts
{
public:
    static constexpr std::string_view MAIN_FILE = "res/Font/Main.otf";
    static constexpr std::string_view FALLBACK_FILE = "res/Font/Fallback.ttc";

    struct Glyph
    {
        /// Null when it has no ink.
        RefPtr<Texture> texture;
        /// In pixels from the pen, y up.
        Rect box;
        /// In texture coordinates, y down.
        Rect source;
    };

    static Fonts& instance();

    float getCapHeight();
    float getAdvance(char32_t code) { return character(code).advance; }
    float getKerning(char32_t first, char32_t second);
    /// The glyph in white, grown by `outline` pixels all round.
    Glyph getGlyph(char32_t code, int pixelSize, float outline);

    void clear();

private:
    struct Character
    {
        Typeface* typeface = nullptr;
        float advance = 0;
    };

    Typeface* mainFace();
    Typeface* fallbackFace();
    const Character& character(char32_t code);
    Glyph pack(const Typeface::Bitmap& bitmap);

    // Unset until opening has been tried.
    std::optional<std::unique_ptr<Typeface>> m_main;
    std::optional<std::unique_ptr<Typeface>> m_fallback;
    std::unordered_map<char32_t, Character> m_characters;
    std::map<std::pair<char32_t, char32_t>, float> m_kerning;

    std::map<std::tuple<char32_t, int, float>, Glyph> m_glyphs;
    RefPtr<Texture> m_page;
    int m_pageCount = 0;
    int m_shelfX = 0;
    int m_shelfY = 0;
    int m_shelfHeight = 0;
};

} // namespace engine
