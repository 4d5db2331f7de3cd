/*
 * Turns JSON values into geometry and colours, and loads whole documents. Json's lookups read a
 * missing item as null, so bad input ends in a default instead of a failure.
 */
#include "engine/io/Document.h"

#include "engine/base/Log.h"
#include "engine/io/Files.h"

#include <charconv>

namespace engine {

Vec2 toVec2(const Json& json, Vec2 fallback)
{
    // Each component falls back alone: [5] with a fallback of (1, 2) gives (5, 2).
    return {json.at(0).floatOr(fallback.x), json.at(1).floatOr(fallback.y)};
}

Size toSize(const Json& json, Size fallback)
{
    return {json.at(0).floatOr(fallback.width), json.at(1).floatOr(fallback.height)};
}

Insets toInsets(const Json& json)
{
    return {json.at(0).floatOr(), json.at(1).floatOr(), json.at(2).floatOr(), json.at(3).floatOr()};
}

Color toColor(const Json& json, Color fallback)
{
    const std::string text = json.stringOr();
    const char* end = text.data() + text.size();
    int rgb = 0;
    // from_chars stops at the first character that is no hex digit, so the end check refuses
    // "#12x456". "#ff8000" gives 255, 128, 0.
    if (text.size() != 7 || text[0] != '#' || std::from_chars(text.data() + 1, end, rgb, 16).ptr != end)
        return fallback;
    return {rgb >> 16, (rgb >> 8) & 0xff, rgb & 0xff};
}

Json readDocument(std::string_view file)
{
    const auto text = files::read(file);
    if (!text)
        return {};
    // parse() overwrites this only when it fails, so it remains for valid JSON of another kind,
    // such as an array.
    std::string error = "not a JSON object";
    if (auto document = Json::parse(*text, &error); document && document->isObject())
        return std::move(*document);
    log::missing(file, error);
    return {};
}

} // namespace engine
