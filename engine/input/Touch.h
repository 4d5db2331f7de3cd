#pragma once

#include "engine/base/Geometry.h"

#include <functional>

namespace engine {

/// One finger on the screen. Its points are in world space.
struct Touch
{
    int id = 0;
    Vec2 location;
    Vec2 previousLocation;
    Vec2 startLocation;

    Vec2 delta() const { return location - previousLocation; }
};

/// How a node takes touches. Every member may be left empty.
///
/// A new touch is offered to the visible nodes from the topmost down. Whichever takes it gets its moves,
/// and then exactly one of onEnded and onCancelled, unless the node dies or drops its listener first.
struct TouchListener
{
    /// Whether a touch at that world point concerns the node; it must change nothing. Empty: anywhere.
    std::function<bool(Vec2)> hitTest;
    /// Whether the node takes the touch. Empty: it does.
    std::function<bool(const Touch&)> onBegan;
    std::function<void(const Touch&)> onMoved;
    std::function<void(const Touch&)> onEnded;
    std::function<void(const Touch&)> onCancelled;
    /// The mouse wheel turned over the node or a descendant, by that many notches away from the user.
    std::function<void(float)> onWheel;
    /// Whether a touch that the node takes is kept from the nodes below it.
    bool swallows = true;
    /// Whether it is also offered the touches that its descendants swallow, after them. A scroll view
    /// follows a press on its child this way, and calls Input::capture() when that becomes a drag.
    bool watchesDescendants = false;
};

enum class Key { Back, Backspace, Return };

} // namespace engine
