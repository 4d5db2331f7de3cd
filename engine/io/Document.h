#pragma once

#include "engine/base/Geometry.h"
#include "engine/io/Json.h"

// What layouts, rigs and particle files share. A value that is absent or malformed gives the fallback.
namespace engine {

/// From `[x, y]`.
Vec2 toVec2(const Json& json, Vec2 fallback = {});
/// From `[width, height]`.
Size toSize(const Json& json, Size fallback = {});
/// From `[left, top, right, bottom]`.
Insets toInsets(const Json& json);
/// From `"#rrggbb"`.
Color toColor(const Json& json, Color fallback = Color::WHITE);

/// The file's document. Null, and logged, when it is absent, malformed or not an object.
Json readDocument(std::string_view file);

} // namespace engine
