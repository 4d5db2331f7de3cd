#include "engine/render/DrawList.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

/// So many covering quads are kept in mind at once, the largest: panels and full-screen pictures.
constexpr std::size_t MOST_COVERS = 16;
/// Smaller quads hide too little to be worth trying the others against.
constexpr float LEAST_COVER_AREA = 64 * 64;

Rect boxOf(std::span<const DrawList::Vertex> quad)
{
    Vec2 low = quad[0].position;
    Vec2 high = low;
    for (const DrawList::Vertex& vertex : quad.subspan(1)) {
        low = {std::min(low.x, vertex.position.x), std::min(low.y, vertex.position.y)};
        high = {std::max(high.x, vertex.position.x), std::max(high.y, vertex.position.y)};
    }
    return Rect::between(low, high);
}

/// Whether the corners, in order around, make a rectangle with upright sides.
bool isUpright(std::span<const DrawList::Vertex> quad)
{
    const auto at = [&](std::size_t corner) { return quad[corner].position; };
    const bool sidesAlongX = at(0).y == at(1).y && at(1).x == at(2).x && at(2).y == at(3).y && at(3).x == at(0).x;
    const bool sidesAlongY = at(0).x == at(1).x && at(1).y == at(2).y && at(2).x == at(3).x && at(3).y == at(0).y;
    return sidesAlongX || sidesAlongY;
}

/// The pixels that an opaque upright quad is sure to set, clipped. A pixel whose centre lies on the
/// quad's edge may fall to either side of it, so the edges are moved half a pixel in, but for those that
/// the clip, which falls between pixels, cuts off anyway.
Rect coveredBy(const Rect& box, const Rect& clip)
{
    constexpr float HALF_PIXEL = 0.5f;
    const Rect inner = box.grown(-HALF_PIXEL);
    const float minX = box.minX() <= clip.minX() ? clip.minX() : inner.minX();
    const float minY = box.minY() <= clip.minY() ? clip.minY() : inner.minY();
    const float maxX = box.maxX() >= clip.maxX() ? clip.maxX() : inner.maxX();
    const float maxY = box.maxY() >= clip.maxY() ? clip.maxY() : inner.maxY();
    if (minX >= maxX || minY >= maxY)
        return {};
    return Rect::between({minX, minY}, {maxX, maxY}).intersection(clip);
}

/// The clip as the window applies it, with its edges at whole pixels.
Rect scissorOf(const Rect& clip)
{
    const auto nearest = [](float edge) { return std::round(edge); };
    return Rect::between({nearest(clip.minX()), nearest(clip.minY())}, {nearest(clip.maxX()), nearest(clip.maxY())});
}

bool holds(const Rect& outer, const Rect& inner)
{
    return outer.minX() <= inner.minX() && inner.maxX() <= outer.maxX() && outer.minY() <= inner.minY() &&
           inner.maxY() <= outer.maxY();
}

} // namespace

void DrawList::hideCovered()
{
    m_hidden.clear();
    if (!m_savings)
        return;
    const auto quads = [this](int quad) { return getVertices().subspan(static_cast<std::size_t>(quad) * QUAD, QUAD); };
    std::vector<Rect> covers;
    std::vector<std::uint8_t> hidden;
    // From the last quad drawn to the first: a quad is hidden by what is drawn after it.
    for (auto batch = m_batches.rbegin(); batch != m_batches.rend(); ++batch) {
        const Rect scissor = scissorOf(batch->clip);
        for (int quad = batch->firstQuad + batch->quadCount - 1; quad >= batch->firstQuad; --quad) {
            const auto vertices = quads(quad);
            const Rect box = boxOf(vertices);
            const Rect shown = box.intersection(scissor);
            const bool covered = !shown.size.isEmpty() && std::any_of(covers.begin(), covers.end(),
                                             [&](const Rect& cover) { return holds(cover, shown); });
            if (covered) {
                if (hidden.empty())
                    hidden.assign(getVertices().size() / QUAD, 0);
                hidden[static_cast<std::size_t>(quad)] = 1;
                continue;
            }
            if (!batch->opaque || !isUpright(vertices))
                continue;
            const Rect cover = coveredBy(box, scissor);
            const float area = cover.size.width * cover.size.height;
            if (area < LEAST_COVER_AREA)
                continue;
            if (covers.size() < MOST_COVERS) {
                covers.push_back(cover);
                continue;
            }
            const auto smallest = std::min_element(covers.begin(), covers.end(), [](const Rect& a, const Rect& b) {
                return a.size.width * a.size.height < b.size.width * b.size.height;
            });
            if (smallest->size.width * smallest->size.height < area)
                *smallest = cover;
        }
    }
    m_hidden = std::move(hidden);
}

} // namespace engine
