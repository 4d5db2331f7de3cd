/*
 * Draws a percentage of a picture as a bar or as a sector. draw() turns the percentage and the
 * direction into a start and a share of the whole, which either cut a strip from the frame or
 * become two angles for addSector(). That splits the sector at the picture's corners, and
 * edgePoint() finds where each cut meets the border.
 */
#include "engine/scene/ProgressTimer.h"

#include "engine/render/SpriteFrameCache.h"

#include <limits>

namespace engine {
namespace {

/// Where the ray from `center`, `angle` radians clockwise from straight up, leaves the box.
Vec2 edgePoint(const Rect& box, Vec2 center, float angle)
{
    // The distance along the ray to the side ahead on one axis. A ray that hardly moves on that
    // axis never gets there, so it yields a huge value, which the smaller distance on the other
    // axis beats.
    const auto reach = [](float low, float high, float step) {
        return std::abs(step) < 1e-6f ? std::numeric_limits<float>::max() : (step > 0 ? high : low) / step;
    };
    const Vec2 way(std::sin(angle), std::cos(angle));
    return center + way * std::min(reach(box.minX() - center.x, box.maxX() - center.x, way.x),
                                   reach(box.minY() - center.y, box.maxY() - center.y, way.y));
}

/// The sector between two angles, as a fan of triangles that meet the picture's corners.
void addSector(DrawList& list, const SpriteFrame& frame, float from, float to, const Affine& transform,
               const Paint& paint)
{
    const Rect& box = frame.getTrimmedRect();
    const Vec2 middle = frame.getSize().center();
    // Trimming may leave the picture's middle outside the box, and edgePoint() needs a center
    // within it.
    const Vec2 center(std::clamp(middle.x, box.minX(), box.maxX()),
                      std::clamp(middle.y, box.minY(), box.maxY()));
    const float right = box.maxX() - center.x;
    const float left = center.x - box.minX();
    const float up = box.maxY() - center.y;
    const float down = center.y - box.minY();

    const Affine& map = frame.getTextureMap();
    // The corners clockwise from the top right, then the full circle. In a square they lie at 45,
    // 135, 225 and 315 degrees, so half a turn from 0 gives three triangles: 0 to 45, 45 to 135
    // and 135 to 180.
    for (const float corner : {std::atan2(right, up), PI - std::atan2(right, down),
                               PI + std::atan2(left, down), 2 * PI - std::atan2(left, up), 2 * PI}) {
        const float next = std::min(corner, to);
        if (next <= from)
            continue;
        const Vec2 a = edgePoint(box, center, from);
        const Vec2 b = edgePoint(box, center, next);
        // Repeating the last point folds the quad into a triangle.
        list.addQuad(frame.getTexture(),
                     {transform.apply(center), transform.apply(a), transform.apply(b), transform.apply(b)},
                     {map.apply(center), map.apply(a), map.apply(b), map.apply(b)}, paint);
        from = next;
    }
}

} // namespace

ProgressTimer* ProgressTimer::create(std::string_view picture, Type type)
{
    SpriteFrame* frame = SpriteFrameCache::instance().getPicture(picture);
    return frame ? make<ProgressTimer>(frame, type) : nullptr;
}

void ProgressTimer::draw(DrawList& list, const DrawState& state)
{
    const SpriteFrame* frame = getFrame();
    if (!frame || frame->getSize().isEmpty())
        return;
    const Size size = frame->getSize();
    const Affine transform =
        flipped(state.transform) *
        Affine::place({}, 0, getContentSize().width / size.width, getContentSize().height / size.height);
    const Paint paint(state.color, getBlend());
    const float share = m_percentage / 100;
    // At 25 percent reversed, this is 0.75: the sector covers the last quarter turn and the bar
    // the rightmost quarter.
    const float start = m_reversed ? 1 - share : 0;

    if (m_type == Type::Radial) {
        addSector(list, *frame, 2 * PI * start, 2 * PI * (start + share), transform, paint);
    } else {
        const Rect part(size.width * start, 0, size.width * share, size.height);
        list.addFramePart(*frame, part, part, transform, paint);
    }
}

} // namespace engine
