/*
 * Moves a node as a function of t, the share of the duration that has passed. The simpler paths
 * only give an offset from the start and leave the placing to MoveAction, while the others write
 * the position themselves. Those that carry state from frame to frame set it in onStart(), so an
 * action can be run again.
 */
#include "Classes/Core/Utils/CustomActions.h"

#include "engine/scene/Node.h"

#include <cmath>
#include <cstdlib>
#include <utility>

using namespace engine;

namespace {

constexpr float LEAST_ACCELERATION = 0.1F;
constexpr float LEAST_TURN = 0.000001F;

/// From -1 up to 1.
float randomSigned()
{
    // lrand48() gives 0 to 2^31 - 1, which the factor 2^-30 brings to 0 to 2; a draw of 2^30 comes
    // out as 0.
    return static_cast<float>(lrand48()) * 0x1p-30F - 1;
}

} // namespace

ArrowPathBezier* ArrowPathBezier::create(float duration, Config config)
{
    return make<ArrowPathBezier>(duration, config);
}

ArrowPathBezier* ArrowPathBezier::reverse() const
{
    // Offsets now count from the old end. An end of (100, 0) with control (50, 80) becomes (-100,
    // 0) with (-50, 80).
    return create(getDuration(), {-m_config.end, m_config.control - m_config.end});
}

void ArrowPathBezier::update(float t)
{
    const Vec2 before = getTarget()->getPosition();
    MoveAction::update(t);
    // Points from the new position to the old one. A step to the right gives 180 degrees, hence a
    // rotation of -360, which leaves the node unturned. At t = 0 there is no step to take a
    // direction from.
    const Vec2 back = before - getTarget()->getPosition();
    if (t != 0)
        getTarget()->setRotation(-toDegrees(std::atan2(back.y, back.x)) - 180);
}

Vec2 ArrowPathBezier::offsetAt(float t) const
{
    // The start is the origin, so its term drops out. At t = 0.5 this is half of control plus a
    // quarter of end.
    return m_config.control * (2 * t * (1 - t)) + m_config.end * (t * t);
}

ConstAccMoveBy* ConstAccMoveBy::create(float duration, Vec2 startVelocity, Vec2 endVelocity,
                                       float turnRadians)
{
    return make<ConstAccMoveBy>(duration, startVelocity, endVelocity, turnRadians);
}

void ConstAccMoveBy::onStart()
{
    m_progress = 0;
    m_velocity = m_startVelocity;
    m_acceleration = getDuration() > 0 ? (m_endVelocity - m_startVelocity) / getDuration() : Vec2();
    if (m_acceleration.length() <= LEAST_ACCELERATION)
        m_acceleration = {};
}

void ConstAccMoveBy::update(float t)
{
    // The share of the duration since the last call; m_progress moves on to t in the same step.
    const float step = t - std::exchange(m_progress, t);
    const float dt = step * getDuration();
    // Using the speed at the middle of the step is exact for even acceleration, so without a turn
    // the frame rate does not change the path. From rest, with acceleration 50 and dt 0.1, it
    // moves 0.25 and reaches speed 5.
    getTarget()->setPosition(getTarget()->getPosition() + (m_velocity + m_acceleration * (dt / 2)) * dt);
    m_velocity += m_acceleration * dt;
    if (std::abs(m_turn) > LEAST_TURN) {
        // Both vectors turn by the same share of m_turn, so the acceleration keeps its angle to
        // the course.
        m_velocity = m_velocity.rotated(step * m_turn);
        m_acceleration = m_acceleration.rotated(step * m_turn);
    }
}

FreeFallBy* FreeFallBy::create(float duration, Vec2 delta, float startSpeed)
{
    return make<FreeFallBy>(duration, delta, startSpeed);
}

Vec2 FreeFallBy::offsetAt(float t) const
{
    // Only the size of delta.y counts, and delta.x is not used. With a delta.y of 100, a start
    // speed of 20 and a duration of 2, halfway is 20 + 25 = 45 down.
    const float height = m_startSpeed * t * getDuration() + std::abs(m_delta.y) * t * t;
    return {0, m_delta.y != 0 ? -height : height};
}

JumpByEx* JumpByEx::create(float duration, float startSpeed)
{
    // Truncating can leave the end slightly off the start: speed 100 over 3 gives -66 rather than
    // -66.7, and the jump ends 3 higher.
    return make<JumpByEx>(duration, startSpeed, duration > 0 ? std::trunc(-2 * startSpeed / duration) : 0);
}

Vec2 JumpByEx::offsetAt(float t) const
{
    const float time = t * getDuration();
    const float height = m_startSpeed * time + m_gravity * time * time / 2;
    return {0, m_gravity <= 0 ? height : -height};
}

MoveByOval* MoveByOval::create(float duration, const sOvalParam& oval)
{
    return make<MoveByOval>(duration, oval);
}

MoveByOval* MoveByOval::reverse() const
{
    sOvalParam flipped = m_oval;
    flipped.anticlockwise = !m_oval.anticlockwise;
    return create(getDuration(), flipped);
}

Vec2 MoveByOval::getOvalPosByRadians(float radians, float a, float b)
{
    return {a * std::cos(radians), b * std::sin(radians)};
}

Vec2 MoveByOval::getOvalPosByAngle(float degrees, float a, float b)
{
    return getOvalPosByRadians(toRadians(degrees), a, b);
}

void MoveByOval::update(float t)
{
    // From 90 with a sweep of 180, halfway is 180 anticlockwise or 0 clockwise.
    const float angle = m_oval.startAngle + m_oval.sweep * (m_oval.anticlockwise ? t : -t);
    getTarget()->setPosition(m_oval.centre + getOvalPosByAngle(angle, m_oval.a, m_oval.b));
}

Shake* Shake::create(float duration, float strength)
{
    return createWithStrength(duration, strength, strength);
}

Shake* Shake::createWithStrength(float duration, float strengthX, float strengthY)
{
    return make<Shake>(duration, Vec2(strengthX, strengthY));
}

void Shake::onStart()
{
    m_rest = getTarget()->getPosition();
}

void Shake::update(float t)
{
    const Vec2 offset{m_strength.x * randomSigned(), m_strength.y * randomSigned()};
    // Offsets are taken from the resting place, not the last position, so they do not add up. Any
    // other movement of the node meanwhile is overwritten.
    getTarget()->setPosition(m_rest + offset * t);
}

void Shake::onStop()
{
    getTarget()->setPosition(m_rest);
}
