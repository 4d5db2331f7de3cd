#pragma once

#include "engine/base/Geometry.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine::ui {
class Widget;
}

// What the running scene shows, as a player would find it. Lengths are frame pixels from the top left.
namespace driver {

/// A visible widget. It is good until the next frame or touch.
struct ShownWidget
{
    engine::Vec2 centre() const { return rect.center(); }
    /// Whether a touch at its centre would reach it.
    bool isTappable() const;

    engine::ui::Widget* widget = nullptr;
    /// The class of the nearest layer around it.
    std::string layer;
    /// The names of the widgets around it and its own, joined by '/'.
    std::string path;
    engine::Rect rect;
    /// False when its centre is beyond the frame or clipped away, as in a scroll view.
    bool isInView = false;
};

engine::Rect frameRect();

/// The classes of the scene's layers, bottom first.
std::vector<std::string> layerNames();
bool hasLayer(std::string_view className);

/// In drawing order.
std::vector<ShownWidget> shownWidgets();
/// Those that `path` matches, in drawing order. It is names joined by '/', each looked for below the one
/// before; the first may be the class of the widget's layer.
std::vector<ShownWidget> findWidgets(std::string_view path);
/// The topmost match, preferring one that is in view.
std::optional<ShownWidget> findWidget(std::string_view path);

/// The centre of the widget that the guide's finger points at.
std::optional<engine::Vec2> guideTarget();

} // namespace driver
