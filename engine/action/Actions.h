#pragma once

#include "engine/action/Action.h"
#include "engine/action/Easing.h"

#include <concepts>
#include <functional>
#include <vector>

namespace engine {
class FrameAnimation;
}

/// The ready-made actions, autoreleased. Durations are seconds and come first.
///
///     node->runAction(act::sequence(act::fadeOut(0.5f), act::call([this] { close(); })));
namespace engine::act {

// Moves add to any other movement of the node.
Action* moveBy(float duration, Vec2 delta);
Action* moveTo(float duration, Vec2 position);
/// In `jumps` arcs that rise `height` above the straight way.
Action* jumpBy(float duration, Vec2 delta, float height, int jumps = 1);
Action* jumpTo(float duration, Vec2 position, float height, int jumps = 1);
/// Along a cubic curve; the three points are relative to the start.
Action* bezierBy(float duration, Vec2 control1, Vec2 control2, Vec2 end);

Action* scaleTo(float duration, float scale);
Action* scaleTo(float duration, float x, float y);
Action* scaleBy(float duration, float factor);
Action* rotateBy(float duration, float degrees);
/// From the node's rotation, less its whole turns, to `degrees`; repeated, 360 or 720 spins on and on.
Action* rotateTo(float duration, float degrees);

/// Starts from opacity 0; the other fades start from the node's own.
Action* fadeIn(float duration);
Action* fadeOut(float duration);
Action* fadeTo(float duration, int opacity);
Action* tintTo(float duration, Color color);
/// Hides and shows the node `times` times, and leaves it as visible as it found it.
Action* blink(float duration, int times);

/// For a ProgressTimer.
Action* progressTo(float duration, float percentage);
Action* progressFromTo(float duration, float from, float to);
/// For a Sprite: shows the animation's frames in turn.
Action* animate(FrameAnimation* animation);
/// Calls `apply` with the progress, from 0 to 1.
Action* tween(float duration, std::function<void(float)> apply);

Action* delay(float duration);
Action* call(std::function<void()> function);
Action* show();
Action* hide();
Action* place(Vec2 position);
Action* removeSelf();

/// One after another. However long a frame is, no step is skipped. When a step stops the sequence, as
/// removeSelf() does, only the instant steps directly after it still run.
Action* sequence(const std::vector<Action*>& steps);
/// All at once, for as long as the longest takes.
Action* together(const std::vector<Action*>& parts);
Action* repeat(Action* action, int times);
/// Never ends, so it cannot be a part of another action.
Action* forever(Action* action);
/// `act::ease(act::moveBy(1, way), easing::bounceOut)`
Action* ease(Action* action, easing::Curve curve);

template <std::derived_from<Action>... Steps>
Action* sequence(Steps*... steps)
{
    return sequence(std::vector<Action*>{steps...});
}

template <std::derived_from<Action>... Parts>
Action* together(Parts*... parts)
{
    return together(std::vector<Action*>{parts...});
}

} // namespace engine::act
