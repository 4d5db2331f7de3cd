/*
 * Builds the ready-made actions that work on one node. Properties such as scale, rotation and
 * opacity go through change(), which reads a value when the action starts and hands it, with the
 * progress, to a small function that sets the new one. Moves derive from MoveAction instead and
 * give only an offset from their start. Instant actions have duration 0 and act without looking at
 * the progress.
 */
#include "engine/action/Actions.h"

#include "engine/base/Log.h"
#include "engine/render/FrameAnimation.h"
#include "engine/scene/ProgressTimer.h"

namespace engine::act {
namespace {

/// Takes a property of the node from the value that `read` finds at the start to wherever `write` puts it.
template <class Read, class Write>
class Change final : public Action
{
public:
    Change(float duration, Read read, Write write)
        : Action(duration), m_write(std::move(write)), m_read(std::move(read))
    {}

    void update(float t) override { m_write(*getTarget(), m_from, t); }

private:
    // Read at each start, not when the action is made, so a repeated action goes on from where its
    // last run left the node.
    void onStart() override { m_from = std::invoke(m_read, *getTarget()); }

    // What each frame reads comes first, next to the Action's own members.
    std::invoke_result_t<Read, Node&> m_from{};
    Write m_write;
    Read m_read;
};

template <class Read, class Write>
Action* change(float duration, Read read, Write write)
{
    return make<Change<Read, Write>>(duration, std::move(read), std::move(write));
}

/// For actions that need nothing from the start: `apply(node, t)`.
template <class Apply>
Action* drive(float duration, Apply apply)
{
    return change(
        duration, [](Node&) { return 0; },
        [call = std::move(apply)](Node& node, int, float t) { call(node, t); });
}

/// A move along a straight line, or in arcs above it.
class Jump final : public MoveAction
{
public:
    enum class Goal { Relative, Absolute };

    Jump(float duration, Goal kind, Vec2 goal, float height, int jumps)
        : MoveAction(duration), m_kind(kind), m_goal(goal), m_height(height),
          m_jumps(static_cast<float>(jumps))
    {}

private:
    void onStart() override
    {
        MoveAction::onStart();
        // The way to an absolute goal is fixed here: from (10, 0) to (50, 0) it is (40, 0).
        // Another move meanwhile shifts the end by as much as it adds.
        m_delta = m_kind == Goal::Absolute ? m_goal - getTarget()->getPosition() : m_goal;
    }

    Vec2 offsetAt(float t) const override
    {
        // How far the current arc has come. With 2 jumps, t = 0.25 gives 0.5 and the full height,
        // as 4 * 0.5 * 0.5 is 1; at t = 1 it is back to 0, so the node ends on the straight way.
        const float arc = t * m_jumps - std::floor(t * m_jumps);
        return m_delta * t + Vec2(0, 4 * m_height * arc * (1 - arc));
    }

    Goal m_kind;
    Vec2 m_goal;
    Vec2 m_delta;
    float m_height;
    float m_jumps;
};

class Bezier final : public MoveAction
{
public:
    Bezier(float duration, Vec2 control1, Vec2 control2, Vec2 end)
        : MoveAction(duration), m_control1(control1), m_control2(control2), m_end(end)
    {}

private:
    Vec2 offsetAt(float t) const override
    {
        const float left = 1 - t;
        // A cubic Bezier curve whose first point is the start itself, at offset zero, so its term
        // drops out. At t = 1 only m_end is left.
        return m_control1 * (3 * left * left * t) + m_control2 * (3 * left * t * t) + m_end * (t * t * t);
    }

    Vec2 m_control1;
    Vec2 m_control2;
    Vec2 m_end;
};

class Blink final : public Action
{
public:
    Blink(float duration, int times) : Action(duration), m_times(static_cast<float>(times)) {}

    // Each round hides the node for its first half and shows it for the second: with 2 times, t =
    // 0.1 gives 0.2 and hides, t = 0.3 gives 0.6 and shows.
    void update(float t) override { getTarget()->setVisible(std::fmod(t * m_times, 1.f) >= 0.5f); }

private:
    void onStart() override { m_wasVisible = getTarget()->isVisible(); }
    // The last update, at t = 1, gives 0 and hides the node, so the visibility found at the start
    // is put back here, also when the action is cut short.
    void onStop() override { getTarget()->setVisible(m_wasVisible); }

    float m_times;
    bool m_wasVisible = true;
};

int mix(int from, int to, float t)
{
    return static_cast<int>(std::lround(std::lerp(static_cast<float>(from), static_cast<float>(to), t)));
}

Vec2 scaleOf(const Node& node)
{
    return {node.getScaleX(), node.getScaleY()};
}

float percentageOf(const Node& node)
{
    const auto* timer = dynamic_cast<const ProgressTimer*>(&node);
    // A node of another kind gives 0 here, and setPercentage() leaves it as it is.
    return log::check(timer != nullptr) ? timer->getPercentage() : 0;
}

void setPercentage(Node& node, float percentage)
{
    if (auto* timer = dynamic_cast<ProgressTimer*>(&node))
        timer->setPercentage(percentage);
}

} // namespace

Action* moveBy(float duration, Vec2 delta)
{
    return jumpBy(duration, delta, 0);
}

Action* moveTo(float duration, Vec2 position)
{
    return jumpTo(duration, position, 0);
}

Action* jumpBy(float duration, Vec2 delta, float height, int jumps)
{
    return make<Jump>(duration, Jump::Goal::Relative, delta, height, jumps);
}

Action* jumpTo(float duration, Vec2 position, float height, int jumps)
{
    return make<Jump>(duration, Jump::Goal::Absolute, position, height, jumps);
}

Action* bezierBy(float duration, Vec2 control1, Vec2 control2, Vec2 end)
{
    return make<Bezier>(duration, control1, control2, end);
}

Action* scaleTo(float duration, float scale)
{
    return scaleTo(duration, scale, scale);
}

Action* scaleTo(float duration, float x, float y)
{
    return change(duration, scaleOf, [x, y](Node& node, Vec2 from, float t) {
        node.setScale(std::lerp(from.x, x, t), std::lerp(from.y, y, t));
    });
}

Action* scaleBy(float duration, float factor)
{
    return change(duration, scaleOf, [factor](Node& node, Vec2 from, float t) {
        // The factor grows from 1, so scale 2 by factor 3 is at 4 halfway and at 6 in the end.
        const Vec2 scale = from * std::lerp(1.f, factor, t);
        node.setScale(scale.x, scale.y);
    });
}

Action* rotateBy(float duration, float degrees)
{
    return change(duration, &Node::getRotation,
                  [degrees](Node& node, float from, float t) { node.setRotation(from + degrees * t); });
}

Action* rotateTo(float duration, float degrees)
{
    return change(duration, &Node::getRotation, [degrees](Node& node, float from, float t) {
        // Only whole turns are taken off, so 370 starts from 10. The way is not always the
        // shortest: 350 to 10 turns back through 180.
        node.setRotation(std::lerp(std::fmod(from, 360.f), degrees, t));
    });
}

Action* fadeIn(float duration)
{
    return drive(duration, [](Node& node, float t) { node.setOpacity(mix(0, 255, t)); });
}

Action* fadeOut(float duration)
{
    return fadeTo(duration, 0);
}

Action* fadeTo(float duration, int opacity)
{
    return change(duration, &Node::getOpacity,
                  [opacity](Node& node, int from, float t) { node.setOpacity(mix(from, opacity, t)); });
}

Action* tintTo(float duration, Color color)
{
    return change(duration, &Node::getColor, [color](Node& node, Color from, float t) {
        node.setColor({mix(from.r, color.r, t), mix(from.g, color.g, t), mix(from.b, color.b, t)});
    });
}

Action* blink(float duration, int times)
{
    return make<Blink>(duration, times);
}

Action* progressTo(float duration, float percentage)
{
    return change(duration, percentageOf, [percentage](Node& node, float from, float t) {
        setPercentage(node, std::lerp(from, percentage, t));
    });
}

Action* progressFromTo(float duration, float from, float to)
{
    return drive(duration, [from, to](Node& node, float t) { setPercentage(node, std::lerp(from, to, t)); });
}

Action* animate(FrameAnimation* animation)
{
    // The clamp below needs at least one frame. Without any, an instant delay stands in, so a
    // sequence still gets a step that it can run.
    if (!log::check(animation && !animation->getFrames().empty()))
        return delay(0);
    return drive(animation->getDuration(), [held = RefPtr(animation)](Node& node, float t) {
        const int count = static_cast<int>(held->getFrames().size());
        // Of 4 frames, t = 0.5 shows index 2, and t = 1 would give 4, so the clamp keeps it at 3.
        // It also catches an ease that overshoots.
        if (auto* sprite = dynamic_cast<Sprite*>(&node))
            sprite->setFrame(held->getFrames()[std::clamp(static_cast<int>(t * count), 0, count - 1)]);
    });
}

Action* tween(float duration, std::function<void(float)> apply)
{
    return drive(duration, [call = std::move(apply)](Node&, float t) { call(t); });
}

Action* delay(float duration)
{
    return drive(duration, [](Node&, float) {});
}

Action* call(std::function<void()> function)
{
    return drive(0, [held = std::move(function)](Node&, float) {
        if (held)
            held();
    });
}

Action* show()
{
    return drive(0, [](Node& node, float) { node.setVisible(true); });
}

Action* hide()
{
    return drive(0, [](Node& node, float) { node.setVisible(false); });
}

Action* place(Vec2 position)
{
    return drive(0, [position](Node& node, float) { node.setPosition(position); });
}

Action* removeSelf()
{
    // This may give up the last other hold on the node; ActionRunner keeps one while the node's
    // actions advance.
    return drive(0, [](Node& node, float) { node.removeFromParent(); });
}

} // namespace engine::act
