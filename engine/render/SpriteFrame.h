#pragma once

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/render/DrawList.h"

#include <array>
#include <optional>
#include <vector>

namespace engine {

class Texture;

/// A picture: a whole texture, or a piece of a sheet whose transparent margins may have been trimmed.
/// It keeps its texture alive, whatever the caches do.
class SpriteFrame final : public Ref
{
public:
    /// Where a sheet holds a picture, in pixels.
    struct Packing
    {
        /// From the sheet's top left; the size is that of the upright picture.
        Rect frame;
        /// From the centre of the untrimmed picture to the centre of what was kept, y up.
        Vec2 offset;
        Size sourceSize;
        /// Whether it lies in the sheet turned a quarter clockwise.
        bool rotated = false;
    };

    explicit SpriteFrame(Texture* texture);
    SpriteFrame(Texture* texture, const Packing& packing);
    ~SpriteFrame() override;

    Texture* getTexture() const { return m_texture.get(); }
    /// In points, untrimmed.
    Size getSize() const { return m_size; }
    /// The part of the picture that has pixels, in points from its bottom left.
    const Rect& getTrimmedRect() const { return m_trimmed; }
    /// From a point of the picture to texture coordinates.
    const Affine& getTextureMap() const { return m_textureMap; }
    /// The texture coordinates of the trimmed rectangle's corners, from its bottom left around, each
    /// within [0, 1]: worked out once, as every drawing of the picture needs them.
    const std::array<Vec2, 4>& getTextureCorners() const { return m_textureCorners; }
    /// The whole picture at its own size from the origin, as DrawList::pieceOf() gives it: most sprites
    /// draw just that.
    const DrawList::Piece& getWhole() const { return m_whole; }
    /// Whether `part` of the picture, in points from its bottom left, has only opaque pixels, with those
    /// that filtering takes from around it. False while the texture has not been decoded.
    bool isOpaque(const Rect& part) const
    {
        // Nearly every picture is drawn whole, hundreds of times a frame.
        if (part.origin == Vec2() && part.size == m_size && m_wholeOpaque)
            return *m_wholeOpaque;
        return findKnownOpaque(part);
    }
    /// A large rectangle of a large picture, in points from its bottom left, where it is opaque, with the
    /// pixels that filtering takes from around it; empty for none, and while the texture has not been
    /// decoded.
    const Rect& getOpaqueCore() const;
    /// The same for where it is wholly transparent, so that drawing it there changes nothing, whatever
    /// its paint. Pictures of fewer pixels are looked at too.
    const Rect& getClearCore() const;

private:
    struct Known
    {
        Rect part;
        bool opaque = false;
    };

    bool findKnownOpaque(const Rect& part) const;
    bool findOpaque(const Rect& part) const;
    /// The opaque core, or the transparent one.
    Rect findCore(bool clear) const;

    RefPtr<Texture> m_texture;
    Size m_size;
    Rect m_trimmed;
    Affine m_textureMap;
    std::array<Vec2, 4> m_textureCorners{};
    DrawList::Piece m_whole;
    /// The answers of isOpaque(), for the few parts that a picture is drawn in, such as a nine-slice's.
    mutable std::vector<Known> m_known;
    mutable std::optional<Rect> m_opaqueCore;
    mutable std::optional<Rect> m_clearCore;
    mutable std::optional<bool> m_wholeOpaque;
};

} // namespace engine
