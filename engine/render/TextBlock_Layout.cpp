#include "engine/render/Fonts.h"
#include "engine/render/TextBlock.h"

#include <utf8cpp/utf8.h>

#include <limits>

namespace engine {
namespace {

// In ems.
constexpr float LINE_HEIGHT = 1.2f;

constexpr float MIN_FONT_SIZE = 6;
constexpr float SHRINK_STEP = 0.96f;

struct Line
{
    std::u32string_view text;
    /// In ems.
    float width = 0;
};

struct Wrapped
{
    std::vector<Line> lines;
    bool splitsWord = false;
};

std::u32string decode(std::string_view text)
{
    std::u32string codes;
    while (!text.empty()) {
        const auto invalid = utf8::find_invalid(text.begin(), text.end());
        utf8::unchecked::utf8to32(text.begin(), invalid, std::back_inserter(codes));
        if (invalid == text.end())
            break;
        codes += U'?';
        text.remove_prefix(invalid - text.begin() + 1);
    }
    std::ranges::replace(codes, U'\t', U' ');
    std::erase_if(codes, [](char32_t code) { return code < U' ' && code != U'\n'; });
    return codes;
}

/// Scripts that are written without spaces may break anywhere but before a closing mark.
bool mayBreakBetween(char32_t before, char32_t after)
{
    constexpr char32_t FIRST_IDEOGRAPHIC = 0x2e80;
    constexpr std::u32string_view CLOSING = U" ,.!?:;)，。、！？：；）」』》";
    if (before == U' ')
        return true;
    return std::max(before, after) >= FIRST_IDEOGRAPHIC && CLOSING.find(after) == std::u32string_view::npos;
}

float kerningBefore(std::u32string_view text, std::size_t index)
{
    return index > 0 ? Fonts::instance().getKerning(text[index - 1], text[index]) : 0;
}

/// Takes the next line off `text`, which holds no line feed.
Line takeLine(std::u32string_view& text, float maxWidth, bool& splitsWord)
{
    Line line;
    Line atBreak;
    float pen = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (i > 0 && mayBreakBetween(text[i - 1], text[i]))
            atBreak = line;
        pen += kerningBefore(text, i) + Fonts::instance().getAdvance(text[i]);
        if (text[i] == U' ')
            continue;
        if (pen > maxWidth && !line.text.empty()) {
            splitsWord = splitsWord || atBreak.text.empty();
            line = atBreak.text.empty() ? line : atBreak;
            text.remove_prefix(text.find_first_not_of(U' ', line.text.size()));
            return line;
        }
        line = {text.substr(0, i + 1), pen};
    }
    return {std::exchange(text, {}), std::min(pen, std::max(maxWidth, line.width))};
}

Wrapped wrap(std::u32string_view text, float maxWidth)
{
    Wrapped wrapped;
    for (std::size_t start = 0; start <= text.size();) {
        std::u32string_view paragraph = text.substr(start, text.find(U'\n', start) - start);
        start += paragraph.size() + 1;
        do
            wrapped.lines.push_back(takeLine(paragraph, maxWidth, wrapped.splitsWord));
        while (!paragraph.empty());
    }
    return wrapped;
}

/// Wraps at the largest size, from `fontSize` down, at which the text fits the room.
std::vector<Line> fit(std::u32string_view text, Size room, float& fontSize)
{
    while (true) {
        Wrapped wrapped = wrap(text, room.width / fontSize);
        // The last line needs no leading.
        const float height = (static_cast<float>(wrapped.lines.size() - 1) * LINE_HEIGHT + 1) * fontSize;
        if (room.height <= 0 || fontSize <= MIN_FONT_SIZE || (height <= room.height && !wrapped.splitsWord))
            return std::move(wrapped.lines);
        fontSize = std::max(fontSize * SHRINK_STEP, MIN_FONT_SIZE);
    }
}

/// How much of the spare room goes before the text. Both kinds of alignment count from their start.
template <class Align>
float shareBefore(Align align)
{
    return static_cast<float>(align) / 2;
}

Size within(Size bounds, Size extent)
{
    return {bounds.width > 0 ? bounds.width : extent.width,
            bounds.height > 0 ? bounds.height : extent.height};
}

} // namespace

Size TextBlock::getSize() const
{
    return m_bounds.isEmpty() ? within(m_bounds, getTextSize()) : m_bounds;
}

const TextBlock::Layout& TextBlock::layout() const
{
    if (std::exchange(m_laidOut, true))
        return m_layout;

    const std::u32string text = decode(m_text);
    const float margin = m_style.outline;
    // The slack lets a text be given its own width as its bound.
    const float room =
        m_bounds.width > 0 ? m_bounds.width - 2 * margin + 0.01f : std::numeric_limits<float>::max();
    float size = std::max(m_style.fontSize, 1.f);
    const std::vector<Line> lines = fit(text, {room, m_bounds.height}, size);

    const float widest = std::ranges::max(lines, {}, &Line::width).width;
    const Size extent(widest * size + 2 * margin, static_cast<float>(lines.size()) * LINE_HEIGHT * size);
    const Size box = within(m_bounds, extent);
    m_layout = {{}, extent, {}, size, static_cast<int>(lines.size())};

    // Capitals sit in the middle of their line, whatever room the font claims above and below them.
    const float drop = text.empty() ? 0 : Fonts::instance().getCapHeight() * size / 2;
    float middle =
        box.height - (box.height - extent.height) * shareBefore(m_style.valign) - LINE_HEIGHT * size / 2;
    for (const Line& line : lines) {
        float x = margin + (box.width - 2 * margin - line.width * size) * shareBefore(m_style.align);
        for (std::size_t i = 0; i < line.text.size(); ++i) {
            x += kerningBefore(line.text, i) * size;
            m_layout.letters.push_back({line.text[i], {x, middle - drop}});
            x += Fonts::instance().getAdvance(line.text[i]) * size;
        }
        m_layout.end = {x, middle};
        middle -= LINE_HEIGHT * size;
    }
    return m_layout;
}

} // namespace engine
