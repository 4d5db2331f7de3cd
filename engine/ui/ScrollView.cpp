/*
 * Scrolls an inner area inside a clipping view by drag, wheel, fling or call. The offset counts
 * from the top left corner, and moveTo turns it into the area's position. Touches set m_hold, and
 * update then takes one of three paths: while held it measures the speed, with a destination it
 * glides there, and otherwise it coasts on the measured speed.
 */
#include "engine/ui/ScrollView.h"

#include "engine/input/Input.h"
#include "engine/io/Document.h"

namespace engine::ui {

namespace {

/// How far a finger may slip, in points, and still be tapping.
constexpr float DRAG_THRESHOLD = 10;
/// The share of a drag that is followed beyond the area's edge.
constexpr float OVERSCROLL_GIVE = 0.35f;
constexpr float WHEEL_STEP = 70;
constexpr float MAX_SPEED = 3000;
constexpr float REST_SPEED = 10;
constexpr float REST_DISTANCE = 0.5f;

// Rates of exponential decay, per second.
constexpr float FRICTION = 3.5f;
constexpr float EDGE_FRICTION = 30;
constexpr float SPRING = 12;
constexpr float SPEED_MEMORY = 25;

float decay(float rate, float dt)
{
    return std::exp(-rate * dt);
}

// Covers the same share of the way in equal times whatever the frame rate. After 1/60 s about 82
// percent of the distance is left; under half a point it snaps to the target, which decay alone
// would only near.
Vec2 approach(Vec2 from, Vec2 to, float dt)
{
    const Vec2 left = (from - to) * decay(SPRING, dt);
    return left.length() < REST_DISTANCE ? to : to + left;
}

} // namespace

ScrollView::ScrollView() : m_area(Node::create())
{
    m_area->setCascadeColorEnabled(true);
    m_area->setCascadeOpacityEnabled(true);
    Node::addChild(m_area);
    setClippingEnabled(true);
    setTouchEnabled(true);
}

void ScrollView::setInnerSize(Size size)
{
    const Size view = getContentSize();
    // The requested size is kept apart from the area's real one. A request of 300 in a view of 400
    // gives an area of 400, and when the view shrinks to 200 the area becomes 300.
    m_wantedInnerSize = size;
    m_area->setContentSize({std::max(size.width, view.width), std::max(size.height, view.height)});
    layOutChildren();
    jumpTo(m_offset);
}

Vec2 ScrollView::getMaxOffset() const
{
    return {getInnerSize().width - getContentSize().width, getInnerSize().height - getContentSize().height};
}

void ScrollView::jumpTo(Vec2 offset)
{
    m_velocity = {};
    m_destination.reset();
    moveTo(clamped(offset));
    m_offsetLastFrame = m_offset;
}

void ScrollView::scrollTo(Vec2 offset)
{
    m_velocity = {};
    m_destination = clamped(offset);
}

void ScrollView::reveal(const Node& item)
{
    const Rect box = getWorldTransform().inverse().apply(item.getWorldBoundingBox());
    const Size view = getContentSize();
    // Takes the smallest move that shows the item: in a view 100 wide, a box from 120 to 150 gives
    // 50. An item larger than the view shows its left and top edges.
    jumpTo(m_offset + Vec2(std::min(box.minX(), std::max(box.maxX() - view.width, 0.f)),
                           std::min(view.height - box.maxY(), std::max(-box.minY(), 0.f))));
}

void ScrollView::update(float dt)
{
    if (dt <= 0)
        return;
    if (m_hold != Hold::None) {
        const Vec2 speed = (m_offset - m_offsetLastFrame) / dt;
        // Smoothed over frames, so a finger that rests before it lifts leaves little speed for
        // coast.
        m_velocity = speed + (m_velocity - speed) * decay(SPEED_MEMORY, dt);
    } else if (m_destination) {
        moveTo(approach(m_offset, *m_destination, dt));
    } else {
        coast(dt);
    }
    m_offsetLastFrame = m_offset;
}

void ScrollView::coast(float dt)
{
    const float speed = m_velocity.length();
    m_velocity = speed < REST_SPEED ? Vec2() : m_velocity * std::min(1.f, MAX_SPEED / speed);
    const Vec2 next = m_offset + m_velocity * dt;
    const Vec2 inside = clamped(next);
    // Each axis brakes alone, so passing one edge leaves the other axis its speed.
    m_velocity.x *= decay(next.x == inside.x ? FRICTION : EDGE_FRICTION, dt);
    m_velocity.y *= decay(next.y == inside.y ? FRICTION : EDGE_FRICTION, dt);
    moveTo(m_bounces ? approach(next, inside, dt) : inside);
}

void ScrollView::read(const Json& description)
{
    Panel::read(description);
    // Panel::read has just set clipping from the description, so it is turned on again.
    setClippingEnabled(true);
    const std::string direction = description["direction"].stringOr();
    m_direction = direction == "both"         ? Direction::Both
                  : direction == "horizontal" ? Direction::Horizontal
                                              : Direction::Vertical;
    m_bounces = description["bounce"].boolOr(true);
    setInnerSize(toSize(description["inner"]));
}

Widget* ScrollView::copyKind() const
{
    ScrollView* copy = create();
    copy->m_direction = m_direction;
    copy->m_bounces = m_bounces;
    copy->setInnerSize(m_wantedInnerSize);
    return copyBackgroundTo(copy);
}

void ScrollView::onContentSizeChanged()
{
    Panel::onContentSizeChanged();
    setInnerSize(m_wantedInnerSize);
}

void ScrollView::extendListener(TouchListener& listener)
{
    listener.watchesDescendants = true;
    listener.onWheel = [this](float notches) {
        const Vec2 axis = m_direction == Direction::Horizontal ? Vec2(1, 0) : Vec2(0, 1);
        // Builds on a pending destination, so two quick notches add up to 140 points even if the
        // first glide has not arrived.
        if (isTouchEnabled() && m_hold == Hold::None)
            scrollTo(m_destination.value_or(m_offset) - axis * notches * WHEEL_STEP);
    };
}

void ScrollView::onTouch(TouchPhase phase, const Touch& touch)
{
    if (phase == TouchPhase::Began) {
        m_hold = Hold::Pressed;
        m_velocity = {};
        m_destination.reset();
        // A press that an item took is only watched; it is no press on the view itself.
        if (isSwallowingTouches() && Input::instance().findTouchTarget(touch.location) != this)
            return;
    } else if (phase == TouchPhase::Moved) {
        drag(touch);
    } else {
        m_hold = Hold::None;
    }
    Panel::onTouch(phase, touch);
}

void ScrollView::drag(const Touch& touch)
{
    Vec2 change = toOffsetChange(touch.delta());
    if (m_hold != Hold::Dragged) {
        // The threshold counts the whole slip from the start, along directions that can scroll.
        // Once passed, that slip is applied at once and the area catches up with the finger.
        change = toOffsetChange(touch.location - touch.startLocation);
        if (change.length() < DRAG_THRESHOLD)
            return;
        m_hold = Hold::Dragged;
        Input::instance().capture(touch.id, this);
        Panel::onTouch(TouchPhase::Cancelled, touch);
    }
    // Where the area would be if it followed the finger all the way.
    const Vec2 unresisted = clamped(m_offset) + (m_offset - clamped(m_offset)) / OVERSCROLL_GIVE + change;
    const Vec2 inside = clamped(unresisted);
    // With the edge at 0, a shown offset of -35 stands for -100. A change of -20 makes that -120,
    // which is shown as -42.
    moveTo(m_bounces ? inside + (unresisted - inside) * OVERSCROLL_GIVE : inside);
}

Vec2 ScrollView::toOffsetChange(Vec2 worldMove) const
{
    const Vec2 move = getWorldTransform().inverse().applyToVector(worldMove);
    const Vec2 range = getMaxOffset();
    return {m_direction != Direction::Vertical && range.x > 0 ? -move.x : 0,
            m_direction != Direction::Horizontal && range.y > 0 ? move.y : 0};
}

Vec2 ScrollView::clamped(Vec2 offset) const
{
    const Vec2 range = getMaxOffset();
    return {std::max(0.f, std::min(offset.x, range.x)), std::max(0.f, std::min(offset.y, range.y))};
}

void ScrollView::moveTo(Vec2 offset)
{
    m_offset = offset;
    // The y axis points up: with a range of 200, offset 0 puts the area at -200 and shows its top,
    // and offset 200 puts it at 0.
    m_area->setPosition(-offset.x, offset.y - getMaxOffset().y);
}

} // namespace engine::ui
