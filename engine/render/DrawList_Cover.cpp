#include "engine/render/DrawList.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace engine {
namespace {

/// So many covering quads are kept in mind at once, the largest: panels and full-screen pictures.
constexpr std::size_t MOST_COVERS = 16;
/// Smaller quads hide too little to be worth trying the others against.
constexpr float LEAST_COVER_AREA = 64 * 64;
/// A quad so large that drawing it in parts around what covers it saves more than the calls cost.
constexpr float LEAST_PARTED_AREA = 128 * 128;
/// The share of such a quad that what covers it must take.
constexpr float SMALLEST_PART_COVERED = 0.25f;

/// Whether the corners, in order around, make a rectangle with upright sides.
bool isUpright(std::span<const DrawList::Vertex> quad)
{
    const auto at = [&](std::size_t corner) { return quad[corner].position; };
    const bool sidesAlongX =
        at(0).y == at(1).y && at(1).x == at(2).x && at(2).y == at(3).y && at(3).x == at(0).x;
    const bool sidesAlongY =
        at(0).x == at(1).x && at(1).y == at(2).y && at(2).x == at(3).x && at(3).y == at(0).y;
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
    return Rect::between({nearest(clip.minX()), nearest(clip.minY())},
                         {nearest(clip.maxX()), nearest(clip.maxY())});
}

bool holds(const Rect& outer, const Rect& inner)
{
    return outer.minX() <= inner.minX() && inner.maxX() <= outer.maxX() && outer.minY() <= inner.minY() &&
           inner.maxY() <= outer.maxY();
}

float areaOf(const Rect& rect)
{
    return rect.size.isEmpty() ? 0 : rect.size.width * rect.size.height;
}

/// The pixels that lie wholly within `rect`.
Rect wholePixelsOf(const Rect& rect)
{
    return Rect::between({std::ceil(rect.minX()), std::ceil(rect.minY())},
                         {std::floor(rect.maxX()), std::floor(rect.maxY())});
}

/// The whole pixels that `shown` touches.
Rect outerPixelsOf(const Rect& shown)
{
    return Rect::between({std::floor(shown.minX()), std::floor(shown.minY())},
                         {std::ceil(shown.maxX()), std::ceil(shown.maxY())});
}

/// What of `part` lies outside `hole`, added to `parts` as up to four rectangles that do not overlap: the
/// rows above and below the hole, and the columns beside it.
void addAround(const Rect& part, const Rect& hole, std::vector<Rect>& parts)
{
    const Rect inner = hole.intersection(part);
    if (inner.size.isEmpty()) {
        parts.push_back(part);
        return;
    }
    for (const Rect& piece : {Rect::between(part.origin, {part.maxX(), inner.minY()}),
                              Rect::between({part.minX(), inner.maxY()}, {part.maxX(), part.maxY()}),
                              Rect::between({part.minX(), inner.minY()}, {inner.minX(), inner.maxY()}),
                              Rect::between({inner.maxX(), inner.minY()}, {part.maxX(), inner.maxY()})})
        if (!piece.size.isEmpty())
            parts.push_back(piece);
}

/// What of `shown` lies outside `cover`, as up to four clips of whole pixels. Empty unless the cover takes
/// enough of it.
std::vector<Rect> uncovered(const Rect& shown, const Rect& cover)
{
    const Rect outer = outerPixelsOf(shown);
    // The pixels wholly within the cover, which it is sure to set.
    const Rect inner = wholePixelsOf(cover).intersection(outer);
    if (inner.size.isEmpty() || SMALLEST_PART_COVERED * areaOf(outer) > areaOf(inner))
        return {};
    std::vector<Rect> parts;
    addAround(outer, inner, parts);
    return parts;
}

/// `parts` of `shown`, or the whole of it when there are none, without the pixels that lie wholly within
/// `clear`, where the quad changes nothing; none when that leaves out too little to be worth it. Empty
/// when nothing is left to draw.
std::optional<std::vector<Rect>> withoutClear(const Rect& shown, const std::vector<Rect>& parts,
                                              const Rect& clear)
{
    const Rect hole = wholePixelsOf(clear);
    if (hole.size.isEmpty())
        return std::nullopt;
    const std::vector<Rect> from = parts.empty() ? std::vector<Rect>{outerPixelsOf(shown)} : parts;
    std::vector<Rect> cut;
    float saved = 0;
    for (const Rect& part : from) {
        saved += areaOf(hole.intersection(part));
        addAround(part, hole, cut);
    }
    if (SMALLEST_PART_COVERED * areaOf(outerPixelsOf(shown)) > saved)
        return std::nullopt;
    return cut;
}

/// The covering quads drawn after the one at hand, the largest kept.
class Covers
{
public:
    void add(Rect cover)
    {
        // Pictures side by side, such as the tiles of a background, cover as one.
        for (auto other = m_covers.begin(); other != m_covers.end(); ++other) {
            const bool sideBySide = other->minY() == cover.minY() && other->maxY() == cover.maxY() &&
                                    other->minX() <= cover.maxX() && cover.minX() <= other->maxX();
            const bool aboveEachOther = other->minX() == cover.minX() && other->maxX() == cover.maxX() &&
                                        other->minY() <= cover.maxY() && cover.minY() <= other->maxY();
            if (sideBySide || aboveEachOther) {
                cover = Rect::between(
                    {std::min(other->minX(), cover.minX()), std::min(other->minY(), cover.minY())},
                    {std::max(other->maxX(), cover.maxX()), std::max(other->maxY(), cover.maxY())});
                m_covers.erase(other);
                add(cover);
                return;
            }
        }
        const float area = areaOf(cover);
        if (area < LEAST_COVER_AREA)
            return;
        if (m_covers.size() < MOST_COVERS) {
            m_covers.push_back(cover);
            return;
        }
        const auto smallest =
            std::min_element(m_covers.begin(), m_covers.end(),
                             [](const Rect& a, const Rect& b) { return areaOf(a) < areaOf(b); });
        if (areaOf(*smallest) < area)
            *smallest = cover;
    }

    bool isEmpty() const { return m_covers.empty(); }

    bool hide(const Rect& shown) const
    {
        return std::any_of(m_covers.begin(), m_covers.end(),
                           [&](const Rect& cover) { return holds(cover, shown); });
    }

    /// The one that covers the most of `shown`.
    const Rect* largestOver(const Rect& shown) const
    {
        const Rect* largest = nullptr;
        float most = 0;
        for (const Rect& cover : m_covers) {
            const float area = areaOf(cover.intersection(shown));
            if (area > most) {
                most = area;
                largest = &cover;
            }
        }
        return largest;
    }

private:
    std::vector<Rect> m_covers;
};

} // namespace

Rect DrawList::boxOf(std::span<const DrawList::Vertex> quad)
{
    Vec2 low = quad[0].position;
    Vec2 high = low;
    for (const DrawList::Vertex& vertex : quad.subspan(1)) {
        low = {std::min(low.x, vertex.position.x), std::min(low.y, vertex.position.y)};
        high = {std::max(high.x, vertex.position.x), std::max(high.y, vertex.position.y)};
    }
    return Rect::between(low, high);
}

std::span<const Rect> DrawList::getUncovered(int quad) const
{
    const Parted* parted = partedOf(quad);
    return parted ? std::span<const Rect>(parted->parts) : std::span<const Rect>();
}

Rect DrawList::getOpaquePart(int quad) const
{
    const Parted* parted = partedOf(quad);
    return parted ? parted->opaque : Rect();
}

const DrawList::Parted* DrawList::partedOf(int quad) const
{
    if (coverOf(quad) != Cover::Part)
        return nullptr;
    const auto found =
        std::lower_bound(m_parted.begin(), m_parted.end(), quad,
                         [](const Parted& parted, int wanted) { return parted.quad < wanted; });
    return &*found;
}

void DrawList::hideCovered()
{
    m_covers.clear();
    m_parted.clear();
    if (!m_savings)
        return;
    const auto quads = [this](int quad) {
        return getVertices().subspan(static_cast<std::size_t>(quad) * QUAD, QUAD);
    };
    Covers covers;
    const auto mark = [this](int quad, Cover cover) {
        if (m_covers.empty())
            m_covers.assign(getVertices().size() / QUAD, Cover::None);
        m_covers[static_cast<std::size_t>(quad)] = cover;
    };
    // The cores noted for a quad, walking back through them as the quads are walked back.
    const auto coreOf = [](const std::vector<std::pair<int, Rect>>& cores, auto& next,
                           int quad) -> const Rect* {
        while (next != cores.rend() && next->first > quad)
            ++next;
        return next != cores.rend() && next->first == quad ? &next->second : nullptr;
    };
    auto core = m_cores.rbegin();
    auto clear = m_clearCores.rbegin();
    // From the last quad drawn to the first: a quad is hidden by what is drawn after it.
    for (auto batch = m_batches.rbegin(); batch != m_batches.rend(); ++batch) {
        const Rect scissor = scissorOf(batch->clip);
        for (int quad = batch->firstQuad + batch->quadCount - 1; quad >= batch->firstQuad; --quad) {
            const Rect* opaqueCore = coreOf(m_cores, core, quad);
            const Rect* clearCore = coreOf(m_clearCores, clear, quad);
            // Most quads are drawn after every cover, as the units of a battle are after its background.
            if (covers.isEmpty() && !batch->opaque && !opaqueCore && !clearCore)
                continue;
            const auto vertices = quads(quad);
            const Rect box = DrawList::boxOf(vertices);
            const Rect shown = box.intersection(scissor);
            if (shown.size.isEmpty())
                continue;
            if (covers.hide(shown)) {
                mark(quad, Cover::Whole);
                continue;
            }
            // Only what is large is worth drawing in parts: around what covers it, or around its own opaque
            // core, which is drawn without blending.
            if (areaOf(shown) >= LEAST_PARTED_AREA) {
                const Rect* cover = covers.largestOver(shown);
                std::vector<Rect> parts = cover ? uncovered(shown, *cover) : std::vector<Rect>();
                Rect opaque;
                if (parts.empty() && opaqueCore) {
                    parts = uncovered(shown, *opaqueCore);
                    opaque = parts.empty() ? Rect() : wholePixelsOf(*opaqueCore).intersection(shown);
                }
                if (auto cut = clearCore ? withoutClear(shown, parts, *clearCore) : std::nullopt) {
                    // A quad with nothing left to draw is left out, though nothing covers it.
                    if (cut->empty() && opaque.size.isEmpty()) {
                        mark(quad, Cover::Whole);
                        continue;
                    }
                    if (!cut->empty())
                        parts = std::move(*cut);
                }
                if (!parts.empty()) {
                    mark(quad, Cover::Part);
                    m_parted.push_back({quad, std::move(parts), opaque});
                }
            }
            if (batch->opaque && isUpright(vertices))
                covers.add(coveredBy(box, scissor));
            else if (opaqueCore)
                covers.add(opaqueCore->intersection(scissor));
        }
    }
    std::reverse(m_parted.begin(), m_parted.end());
}

} // namespace engine
