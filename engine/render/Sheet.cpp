/*
 * Turns a sprite sheet's XML property list into a Sheet. The parser drives a SheetReader, which
 * tracks the keys that lead to the current value and stores the values it knows straight into the
 * Sheet. A malformed number only marks the reader as unsound, so parsing runs on and read()
 * decides at the end. Only then are missing source sizes filled in and the texture's path
 * completed.
 */
#include "engine/render/Sheet.h"

#include "engine/base/Log.h"
#include "engine/io/SaxParser.h"

#include <array>
#include <charconv>
#include <vector>

namespace engine {
namespace {

/// The numbers in a text such as "{{0,4},{32,16}}"; nothing unless there are just N of them.
template <std::size_t N>
std::optional<std::array<float, N>> numbersIn(std::string_view text)
{
    constexpr std::string_view PUNCTUATION = "{}, ";
    std::array<float, N> numbers{};
    for (float& number : numbers) {
        // With only punctuation left the search gives npos, which remove_prefix() must not get.
        // The minimum empties the text instead, and from_chars() then fails on it.
        text.remove_prefix(std::min(text.find_first_not_of(PUNCTUATION), text.size()));
        const auto result = std::from_chars(text.data(), text.data() + text.size(), number);
        // from_chars() also accepts "inf" and "nan".
        if (result.ec != std::errc() || !std::isfinite(number))
            return std::nullopt;
        text.remove_prefix(result.ptr - text.data());
    }
    // With N = 2, "{{0,4},{32,16}}" yields 0 and 4, and the 32 left over makes it fail.
    return text.find_first_not_of(PUNCTUATION) == std::string_view::npos ? std::optional(numbers)
                                                                         : std::nullopt;
}

class SheetReader final : public SaxDelegate
{
public:
    explicit SheetReader(Sheet& sheet) : m_sheet(sheet) {}

    bool isSound() const { return m_sound; }

    void startElement(std::string_view name, std::span<const XmlAttribute> /*attributes*/) override
    {
        m_text.clear();
        if (name == "dict")
            m_keys.emplace_back();
    }

    // One element's text may arrive in several calls.
    void textHandler(std::string_view text) override { m_text += text; }

    void endElement(std::string_view name) override
    {
        if (m_keys.empty())
            return;
        // At a picture's offset the keys are "frames", the picture's name and "offset".
        if (name == "dict")
            m_keys.pop_back();
        else if (name == "key")
            m_keys.back() = m_text;
        else if (m_keys.size() == 2 && m_keys[0] == "metadata" && m_keys[1] == "textureFileName")
            m_sheet.textureFile = m_text;
        else if (m_keys.size() == 3 && m_keys[0] == "frames")
            readMember(m_sheet.frames[m_keys[1]], m_keys[2], name);
    }

private:
    template <std::size_t N>
    std::array<float, N> numbers()
    {
        const auto found = numbersIn<N>(m_text);
        // One bad value condemns the whole sheet; the zeros returned only let reading go on.
        m_sound = m_sound && found;
        return found.value_or(std::array<float, N>{});
    }

    void readMember(SpriteFrame::Packing& packing, std::string_view key, std::string_view element)
    {
        if (key == "frame") {
            const auto [x, y, width, height] = numbers<4>();
            packing.frame = {x, y, width, height};
        } else if (key == "offset") {
            const auto [x, y] = numbers<2>();
            packing.offset = {x, y};
        } else if (key == "sourceSize") {
            const auto [width, height] = numbers<2>();
            packing.sourceSize = {width, height};
        } else if (key == "rotated") {
            // A boolean has no text: its element's name is the value.
            packing.rotated = element == "true";
        }
    }

    Sheet& m_sheet;
    /// The latest key of each dictionary that is open.
    std::vector<std::string> m_keys;
    std::string m_text;
    bool m_sound = true;
};

} // namespace

std::optional<Sheet> Sheet::read(std::string_view file)
{
    Sheet sheet;
    SheetReader reader(sheet);
    if (!SaxParser(reader).parseFile(file))
        return std::nullopt;

    bool sound = reader.isSound() && !sheet.textureFile.empty();
    for (auto& [name, packing] : sheet.frames) {
        sound = sound && !packing.frame.size.isEmpty();
        if (packing.sourceSize.isEmpty())
            packing.sourceSize = packing.frame.size;
    }
    if (!sound) {
        log::missing(file, "malformed sheet");
        return std::nullopt;
    }
    // "ui/a.plist" puts "ui/" in front. Without a slash, npos + 1 wraps to 0 and nothing is added.
    sheet.textureFile.insert(0, file.substr(0, file.rfind('/') + 1));
    return sheet;
}

} // namespace engine
