#pragma once

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace engine {

class SpriteFrame;
class Texture;

enum class Blend { Normal, Additive };

/// How a shape is coloured. A plain Color converts to it.
struct Paint
{
    Paint(Color tint = {}, Blend mode = Blend::Normal, float flashAmount = 0)
        : color(tint), blend(mode), flash(flashAmount)
    {}

    Color color;
    Blend blend;
    /// From 0 to 1: lights the picture up towards white.
    float flash;
};

/// One frame's drawing as plain data: quads in output pixels, in batches that share a texture and a clip
/// rectangle. Nodes fill it and a window shows it. What lies outside the clip is left out.
///
/// With savings on, which is the default, quads that cover what lies beneath them wholly go into batches of
/// their own that are drawn without blending, and hideCovered() marks the quads that such ones hide, which
/// a window then leaves out, or draws only around what hides them. The picture is the same either way.
///
/// Every `transform` leads to output pixels: it is a DrawState's, or that times something local. Colours
/// are stored premultiplied, which lets normal and additive quads share a batch.
class DrawList
{
public:
    struct Vertex
    {
        Vec2 position;
        Color color;
        Vec2 uv;
    };

    struct Batch
    {
        /// Null for plain colour.
        RefPtr<Texture> texture;
        Rect clip;
        int firstQuad = 0;
        int quadCount = 0;
        /// Every quad's pixels replace what lies beneath, so that blending changes nothing.
        bool opaque = false;
    };

    /// Corners in order around the shape.
    using Corners = std::array<Vec2, 4>;

    /// A part of a picture worked out ahead of drawing, for what draws the same parts many times over,
    /// such as the glyphs of a number.
    struct Piece
    {
        /// Null for plain colour.
        Texture* texture = nullptr;
        /// Before the transform; empty when nothing of the part has pixels.
        Rect shown;
        /// Already within the texture.
        Corners uvs{};
    };

    DrawList();
    ~DrawList();

    /// Empties the list. `pixelsPerPoint` is the output's scale, at which text is rasterised.
    void reset(Size outputSize, float pixelsPerPoint = 1);
    /// Whether opaque quads are told apart and covered ones can be left out; for comparing the pictures.
    void setSavings(bool on) { m_savings = on; }
    bool hasSavings() const { return m_savings; }

    /// The picture at its own size, with its bottom left at the origin.
    void addFrame(const SpriteFrame& frame, const Affine& transform, const Paint& paint);
    /// The picture stretched over `target`.
    void addFrame(const SpriteFrame& frame, const Rect& target, const Affine& transform, const Paint& paint);
    /// `part` of the picture, in points from its bottom left, stretched over `target`.
    void addFramePart(const SpriteFrame& frame, const Rect& part, const Rect& target, const Affine& transform,
                      const Paint& paint);
    /// What addFramePart() draws, to be drawn with addPiece().
    static Piece pieceOf(const SpriteFrame& frame, const Rect& part, const Rect& target);
    /// `offset` moves the piece before the transform.
    void addPiece(const Piece& piece, Vec2 offset, const Affine& transform, const Paint& paint);
    /// Pieces side by side, `advance` apart along x, in plain normal colour: what addPiece() would draw
    /// for each, for a fraction of the work a piece. For text drawn hundreds of times a frame. `bounds`
    /// holds every piece at its place, as the cells of a row of glyphs do: the clip is tried against it
    /// for the whole row at once.
    void addRow(std::span<const Piece* const> pieces, float advance, const Rect& bounds,
                const Affine& transform, Color color);
    /// Borders that do not fit into `target` shrink to do so.
    void addNineSlice(const SpriteFrame& frame, const Insets& insets, const Rect& target,
                      const Affine& transform, const Paint& paint);
    void addRect(const Rect& rect, const Affine& transform, const Paint& paint);
    /// The general form, with corners in output pixels. A triangle repeats its last corner.
    void addQuad(Texture* texture, const Corners& corners, const Corners& uvs, const Paint& paint);

    /// Narrows the clip to the upright box around `rect`, until the matching popClip().
    void pushClip(const Rect& rect, const Affine& transform);
    void popClip();
    /// Whether any of `rect` could show: for skipping costly work, such as posing a rig.
    bool isVisible(const Rect& rect, const Affine& transform) const
    {
        return touchesClip(transform.apply(rect));
    }

    /// Marks the quads that opaque upright quads drawn after them cover wholly. Call it once the list is
    /// complete; adding to it afterwards draws every quad again.
    void hideCovered();
    /// False for a quad that hideCovered() found covered wholly.
    bool isDrawn(int quad) const { return coverOf(quad) != Cover::Whole; }
    /// Where to draw a quad that is covered in part, as clips of whole pixels within its batch's clip, which
    /// leave out what hides it; empty for one that is drawn as it is.
    std::span<const Rect> getUncovered(int quad) const;
    /// The clip in which a quad drawn in parts is opaque, to be drawn without blending; empty for none.
    Rect getOpaquePart(int quad) const;
    /// Whether hideCovered() found anything to leave out.
    bool hasHidden() const { return !m_covers.empty(); }

    /// The upright box around a quad's corners.
    static Rect boxOf(std::span<const Vertex> quad);

    float getPixelsPerPoint() const { return m_pixelsPerPoint; }
    /// Four to a quad.
    std::span<const Vertex> getVertices() const { return {m_vertices.get(), m_vertexCount}; }
    std::span<const Batch> getBatches() const { return m_batches; }

private:
    /// Vertices a quad.
    static constexpr std::size_t QUAD = 4;

    bool touchesClip(const Rect& box) const { return !m_clip.size.isEmpty() && m_clip.intersects(box); }
    /// Whether the upright box around the corners touches the clip.
    bool touchesClip(const Corners& corners) const
    {
        // Written out corner by corner, which the compiler does not do for a loop, so that the corners stay
        // in registers: nearly every quad comes this way.
        const auto lowest = [](Vec2 a, Vec2 b) { return Vec2(std::min(a.x, b.x), std::min(a.y, b.y)); };
        const auto highest = [](Vec2 a, Vec2 b) { return Vec2(std::max(a.x, b.x), std::max(a.y, b.y)); };
        const Vec2 low = lowest(lowest(lowest(corners[0], corners[1]), corners[2]), corners[3]);
        const Vec2 high = highest(highest(highest(corners[0], corners[1]), corners[2]), corners[3]);
        return touchesClip(Rect::between(low, high));
    }
    /// addQuad() for texture coordinates known to lie within the texture.
    /// Whether the quad was added: it is left out where nothing of it would show.
    bool addWithin(Texture* texture, const Corners& corners, const Corners& uvs, const Paint& paint,
                   bool opaque = false);
    /// Keeps the opaque core of a picture just drawn upright in part of it, for hideCovered().
    void noteCore(const SpriteFrame& frame, Vec2 offset, const Affine& transform);
    /// Keeps the transparent core of a picture just drawn upright and large, in any paint but a flash, its
    /// trimmed rectangle stretched over `placed` before the transform.
    void noteClearCore(const SpriteFrame& frame, const Rect& placed, const Affine& transform);
    /// Whether a quad in that paint hides what lies beneath wherever the picture does.
    bool coversWith(const Paint& paint) const
    {
        return m_savings && paint.color.a == 255 && paint.blend == Blend::Normal && paint.flash <= 0;
    }
    void addFramePiece(const SpriteFrame& frame, const Rect& part, const Piece& piece, Vec2 offset,
                       const Affine& transform, const Paint& paint);
    /// The two passes that light a quad just added up.
    void addFlash(Texture* texture, const Corners& corners, const Corners& uvs, const Paint& paint);
    void append(Texture* texture, const Corners& corners, const Corners& uvs, Color premultiplied,
                bool opaque = false);
    /// The next quad's vertices, in the batch for `texture` and the clip. It runs for every quad, so it
    /// is inline, and opening a batch and growing the store are left to the functions below.
    Vertex* openQuad(Texture* texture, bool opaque)
    {
        if (!m_lastBatchHasClip || m_batches.back().texture != texture || m_batches.back().opaque != opaque)
            openBatch(texture, opaque);
        ++m_batches.back().quadCount;

        reserveQuads(1);
        Vertex* out = m_vertices.get() + m_vertexCount;
        m_vertexCount += QUAD;
        return out;
    }
    void openBatch(Texture* texture, bool opaque = false);
    void setClip(const Rect& clip);
    /// Makes room for `count` more quads.
    void reserveQuads(std::size_t count)
    {
        if (m_vertexCapacity - m_vertexCount < count * QUAD)
            grow(m_vertexCount + count * QUAD);
    }
    /// Makes room for `needed` vertices in all.
    void grow(std::size_t needed);
    /// Writes one quad's vertices at `out`; where the next quad's go.
    [[gnu::always_inline]] static Vertex* put(Vertex* out, const Corners& corners, const Corners& uvs,
                                              Color premultiplied)
    {
        out[0] = {corners[0], premultiplied, uvs[0]};
        out[1] = {corners[1], premultiplied, uvs[1]};
        out[2] = {corners[2], premultiplied, uvs[2]};
        out[3] = {corners[3], premultiplied, uvs[3]};
        return out + QUAD;
    }

    // A frame writes hundreds of thousands of vertices into memory kept from frame to frame, so they are
    // stored without a vector's checks on each one.
    std::unique_ptr<Vertex[]> m_vertices;
    std::size_t m_vertexCount = 0;
    std::size_t m_vertexCapacity = 0;
    std::vector<Batch> m_batches;
    Rect m_clip;
    /// Whether there is a batch and the last one has the clip, kept as the clip changes so that no quad
    /// compares the two.
    bool m_lastBatchHasClip = false;
    std::vector<Rect> m_outerClips;
    float m_pixelsPerPoint = 1;
    bool m_savings = true;
    enum class Cover : std::uint8_t { None, Whole, Part };

    Cover coverOf(int quad) const
    {
        return m_covers.empty() ? Cover::None : m_covers[static_cast<std::size_t>(quad)];
    }

    /// One to a quad once hideCovered() has found a covered one; otherwise empty.
    std::vector<Cover> m_covers;
    struct Parted
    {
        int quad = 0;
        std::vector<Rect> parts;
        Rect opaque;
    };

    const Parted* partedOf(int quad) const;

    /// The quads drawn in parts, in order.
    std::vector<Parted> m_parted;
    /// The opaque cores of the quads drawn so, in output pixels, by quad in order.
    std::vector<std::pair<int, Rect>> m_cores;
    /// The same for the transparent cores of large upright quads.
    std::vector<std::pair<int, Rect>> m_clearCores;
};

} // namespace engine
