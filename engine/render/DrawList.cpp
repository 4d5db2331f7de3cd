#include "engine/render/DrawList.h"

#include "engine/base/Log.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/Texture.h"

namespace engine {
namespace {

/// Pictures drawn smaller, in output pixels, are drawn whole: a transparent core would save too little.
constexpr float LEAST_CLEAR_AREA = 128 * 128;

[[gnu::always_inline]] inline DrawList::Corners cornersOf(const Rect& rect, const Affine& map)
{
    // Each corner is mapped by itself, so that neighbouring quads meet without a crack: what
    // map.apply() gives for it, with each product worked out once for the two corners that share it.
    const Vec2 left = map.xAxis * rect.minX();
    const Vec2 right = map.xAxis * rect.maxX();
    const Vec2 bottom = map.yAxis * rect.minY();
    const Vec2 top = map.yAxis * rect.maxY();
    return {(left + bottom) + map.origin, (right + bottom) + map.origin, (right + top) + map.origin,
            (left + top) + map.origin};
}

/// Additive colour is premultiplied colour that covers nothing.
[[gnu::always_inline]] inline Color premultiplied(Color color, Blend blend)
{
    // Most of what is drawn is opaque, which premultiplying leaves as it is.
    if (color.a == 255)
        return blend == Blend::Additive ? color.withAlpha(0) : color;
    return (color * Color(color.a, color.a, color.a)).withAlpha(blend == Blend::Additive ? 0 : color.a);
}

/// As std::clamp() to [0, 1], in the form that compiles to two instructions a coordinate.
[[gnu::always_inline]] inline Vec2 withinTexture(Vec2 uv)
{
    return {std::min(std::max(uv.x, 0.f), 1.f), std::min(std::max(uv.y, 0.f), 1.f)};
}

/// The four cuts across one side of a nine-slice.
std::array<float, 4> cuts(float start, float length, float low, float high)
{
    const float squeeze = low + high > length ? length / (low + high) : 1;
    return {start, start + low * squeeze, start + length - high * squeeze, start + length};
}

} // namespace

DrawList::DrawList() = default;
DrawList::~DrawList() = default;

[[gnu::always_inline]] inline void DrawList::append(Texture* texture, const Corners& corners,
                                                    const Corners& uvs, Color premultiplied, bool opaque)
{
    put(openQuad(texture, opaque), corners, uvs, premultiplied);
}

// Every picture drawn comes this way, so it is copied into each caller, and the rare flash is not.
[[gnu::always_inline]] inline bool DrawList::addWithin(Texture* texture, const Corners& corners,
                                                       const Corners& uvs, const Paint& paint, bool opaque)
{
    if (paint.color.a == 0 || !touchesClip(corners))
        return false;

    append(texture, corners, uvs, premultiplied(paint.color, paint.blend), opaque);
    if (paint.flash > 0)
        addFlash(texture, corners, uvs, paint);
    return true;
}

void DrawList::addFlash(Texture* texture, const Corners& corners, const Corners& uvs, const Paint& paint)
{
    // Adding the picture to itself twice takes all but its darkest lines close to white.
    const int strength = static_cast<int>(std::min(paint.flash, 1.f) * paint.color.a);
    for (int pass = 0; pass < 2; ++pass)
        append(texture, corners, uvs, {strength, strength, strength, 0});
}

void DrawList::reset(Size outputSize, float pixelsPerPoint)
{
    m_vertexCount = 0;
    m_batches.clear();
    m_outerClips.clear();
    m_covers.clear();
    m_parted.clear();
    m_cores.clear();
    m_clearCores.clear();
    setClip({{}, outputSize});
    m_pixelsPerPoint = pixelsPerPoint;
}

void DrawList::addFrame(const SpriteFrame& frame, const Affine& transform, const Paint& paint)
{
    const bool covers = coversWith(paint);
    const bool opaque = covers && frame.isOpaque({{}, frame.getSize()});
    if (!addWithin(frame.getTexture(), cornersOf(frame.getTrimmedRect(), transform),
                   frame.getTextureCorners(), paint, opaque) ||
        opaque)
        return;
    if (covers)
        noteCore(frame, {}, transform);
    if (m_savings && paint.flash <= 0)
        noteClearCore(frame, frame.getTrimmedRect(), transform);
}

void DrawList::noteCore(const SpriteFrame& frame, Vec2 offset, const Affine& transform)
{
    if (transform.xAxis.y != 0 || transform.yAxis.x != 0)
        return;
    const Rect& core = frame.getOpaqueCore();
    if (!core.size.isEmpty())
        m_cores.emplace_back(static_cast<int>(m_vertexCount / QUAD) - 1,
                             transform.apply(Rect(core.origin + offset, core.size)));
}

void DrawList::noteClearCore(const SpriteFrame& frame, const Rect& placed, const Affine& transform)
{
    // Only a picture drawn large is looked at, which keeps the sprites, hundreds a frame, to one test.
    if (transform.xAxis.y != 0 || transform.yAxis.x != 0 ||
        std::abs(transform.xAxis.x * transform.yAxis.y) * placed.size.width * placed.size.height <
            LEAST_CLEAR_AREA)
        return;
    const Rect& core = frame.getClearCore();
    if (core.size.isEmpty())
        return;
    // The trimmed picture is stretched over `placed`, and its core with it.
    const Rect& trimmed = frame.getTrimmedRect();
    const Vec2 scale(placed.size.width / trimmed.size.width, placed.size.height / trimmed.size.height);
    const Vec2 from = core.origin - trimmed.origin;
    const Rect stretched({placed.minX() + from.x * scale.x, placed.minY() + from.y * scale.y},
                         {core.size.width * scale.x, core.size.height * scale.y});
    m_clearCores.emplace_back(static_cast<int>(m_vertexCount / QUAD) - 1, transform.apply(stretched));
}

void DrawList::addFrame(const SpriteFrame& frame, const Rect& target, const Affine& transform,
                        const Paint& paint)
{
    // A picture drawn at its own size, as nearly every sprite is, moves the piece it worked out when it was
    // made: what pieceOf() gives at any other place.
    if (target.size == frame.getSize())
        addFramePiece(frame, {{}, frame.getSize()}, frame.getWhole(), target.origin, transform, paint);
    else
        addFramePart(frame, {{}, frame.getSize()}, target, transform, paint);
}

void DrawList::addFramePart(const SpriteFrame& frame, const Rect& part, const Rect& target,
                            const Affine& transform, const Paint& paint)
{
    addFramePiece(frame, part, pieceOf(frame, part, target), {}, transform, paint);
}

void DrawList::addFramePiece(const SpriteFrame& frame, const Rect& part, const Piece& piece, Vec2 offset,
                             const Affine& transform, const Paint& paint)
{
    if (piece.shown.size.isEmpty())
        return;
    const bool covers = coversWith(paint);
    const bool opaque = covers && frame.isOpaque(part);
    const Rect placed(piece.shown.origin + offset, piece.shown.size);
    if (!addWithin(piece.texture, cornersOf(placed, transform), piece.uvs, paint, opaque) || opaque ||
        part != Rect({}, frame.getSize()))
        return;
    if (covers && piece.shown == frame.getWhole().shown)
        noteCore(frame, offset, transform);
    if (m_savings && paint.flash <= 0)
        noteClearCore(frame, placed, transform);
}

DrawList::Piece DrawList::pieceOf(const SpriteFrame& frame, const Rect& part, const Rect& target)
{
    const Rect kept = part.intersection(frame.getTrimmedRect());
    if (kept.size.isEmpty() || target.size.isEmpty())
        return {frame.getTexture(), {}, {}};
    const Affine stretch = Affine::place(target.origin, 0, target.size.width / part.size.width,
                                         target.size.height / part.size.height);
    Piece piece{frame.getTexture(), stretch.apply(Rect(kept.origin - part.origin, kept.size)),
                cornersOf(kept, frame.getTextureMap())};
    for (Vec2& uv : piece.uvs)
        uv = withinTexture(uv);
    return piece;
}

void DrawList::addPiece(const Piece& piece, Vec2 offset, const Affine& transform, const Paint& paint)
{
    if (piece.shown.size.isEmpty())
        return;
    addWithin(piece.texture, cornersOf({piece.shown.origin + offset, piece.shown.size}, transform), piece.uvs,
              paint);
}

void DrawList::addNineSlice(const SpriteFrame& frame, const Insets& insets, const Rect& target,
                            const Affine& transform, const Paint& paint)
{
    if (target.size.isEmpty())
        return;
    // Borders that meet in the picture still leave a sliver of it to stretch.
    constexpr float SLIVER = 0.01f;
    const auto sourceCuts = [](float length, float low, float high) {
        auto result = cuts(0, length, low, high);
        result[2] = std::max(result[2], result[1] + SLIVER);
        return result;
    };
    const auto fromX = sourceCuts(frame.getSize().width, insets.left, insets.right);
    const auto fromY = sourceCuts(frame.getSize().height, insets.bottom, insets.top);
    const auto toX = cuts(target.minX(), target.size.width, insets.left, insets.right);
    const auto toY = cuts(target.minY(), target.size.height, insets.bottom, insets.top);
    for (std::size_t y = 0; y < 3; ++y)
        for (std::size_t x = 0; x < 3; ++x)
            addFramePart(frame, Rect::between({fromX[x], fromY[y]}, {fromX[x + 1], fromY[y + 1]}),
                         Rect::between({toX[x], toY[y]}, {toX[x + 1], toY[y + 1]}), transform, paint);
}

void DrawList::addRect(const Rect& rect, const Affine& transform, const Paint& paint)
{
    addWithin(nullptr, cornersOf(rect, transform), {}, paint, coversWith(paint));
}

void DrawList::addQuad(Texture* texture, const Corners& corners, const Corners& uvs, const Paint& paint)
{
    // SDL refuses a whole batch for one coordinate that rounding has taken outside the texture.
    Corners within;
    for (std::size_t i = 0; i < uvs.size(); ++i)
        within[i] = withinTexture(uvs[i]);
    addWithin(texture, corners, within, paint);
}

void DrawList::addRow(std::span<const Piece* const> pieces, float advance, const Rect& bounds,
                      const Affine& transform, Color color)
{
    if (color.a == 0 || m_clip.size.isEmpty())
        return;
    // A row lies wholly within the clip, or wholly outside it, far more often than across its edge. Its
    // bounds settle which, with a margin far beyond what rounding can move a corner, so that only a row
    // across the edge is tested glyph by glyph, and each glyph is kept or left out just as by itself.
    constexpr float MARGIN = 1;
    const Rect box = transform.apply(bounds).grown(MARGIN);
    if (!m_clip.intersects(box))
        return;
    const bool within = m_clip.minX() <= box.minX() && box.maxX() <= m_clip.maxX() &&
                        m_clip.minY() <= box.minY() && box.maxY() <= m_clip.maxY();

    // Room for the whole row is made at once, and the batch is looked for again only where the texture
    // changes, which in a row of glyphs from one sheet it never does.
    reserveQuads(pieces.size());
    Vertex* out = m_vertices.get() + m_vertexCount;
    Batch* batch = m_lastBatchHasClip && !m_batches.back().opaque ? &m_batches.back() : nullptr;
    const Color shade = premultiplied(color, Blend::Normal);
    // A copy, which the vertices written cannot alias, so that it stays in registers.
    const Affine map = transform;
    const auto draw = [&](auto keeps) {
        Vec2 at;
        for (const Piece* piece : pieces) {
            if (!piece->shown.size.isEmpty()) {
                const Corners corners = cornersOf({piece->shown.origin + at, piece->shown.size}, map);
                if (keeps(corners)) {
                    if (!batch || batch->texture != piece->texture) {
                        m_vertexCount = static_cast<std::size_t>(out - m_vertices.get());
                        openBatch(piece->texture);
                        batch = &m_batches.back();
                    }
                    ++batch->quadCount;
                    out = put(out, corners, piece->uvs, shade);
                }
            }
            at.x += advance;
        }
    };
    if (within)
        draw([](const Corners&) { return true; });
    else
        draw([this](const Corners& corners) { return touchesClip(corners); });
    m_vertexCount = static_cast<std::size_t>(out - m_vertices.get());
}

void DrawList::openBatch(Texture* texture, bool opaque)
{
    m_batches.push_back({texture, m_clip, static_cast<int>(m_vertexCount / QUAD), 0, opaque});
    m_lastBatchHasClip = true;
}

void DrawList::setClip(const Rect& clip)
{
    m_clip = clip;
    // A clip given back continues the batch that had it, as any quad of the same texture would.
    m_lastBatchHasClip = !m_batches.empty() && m_batches.back().clip == m_clip;
}

void DrawList::grow(std::size_t needed)
{
    const std::size_t capacity = std::max({m_vertexCapacity * 2, needed, std::size_t{1024}});
    auto larger = std::make_unique_for_overwrite<Vertex[]>(capacity);
    std::copy_n(m_vertices.get(), m_vertexCount, larger.get());
    m_vertices = std::move(larger);
    m_vertexCapacity = capacity;
}

void DrawList::pushClip(const Rect& rect, const Affine& transform)
{
    m_outerClips.push_back(m_clip);
    setClip(m_clip.intersection(transform.apply(rect)));
}

void DrawList::popClip()
{
    if (!log::check(!m_outerClips.empty()))
        return;
    setClip(m_outerClips.back());
    m_outerClips.pop_back();
}

} // namespace engine
