#pragma once

#include "engine/ui/Widget.h"

namespace engine::ui {

/// Builds the widgets of a screen file (see docs/content.md) and loads its sheets; the root's getAnimator()
/// plays its animations. Each file is read once. Null, and logged, when it is missing or malformed.
Widget* loadLayout(std::string_view file);

/// The same from a document; `name` is for the log.
Widget* buildLayout(const Json& document, std::string_view name);

} // namespace engine::ui
