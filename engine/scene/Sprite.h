#pragma once

#include "engine/render/DrawList.h"
#include "engine/render/SpriteFrame.h"
#include "engine/scene/Node.h"

namespace engine {

/// A picture, anchored at its centre. It takes the size of each picture that it is given, and stretches
/// the picture to any content size set after that.
class Sprite : public Node
{
public:
    explicit Sprite(SpriteFrame* frame = nullptr);

    static Sprite* create() { return make<Sprite>(); }
    /// `picture` is a frame of a sheet or else a file. Null, and logged, when it is neither.
    static Sprite* create(std::string_view picture);
    static Sprite* createWithFrame(SpriteFrame* frame) { return make<Sprite>(frame); }

    SpriteFrame* getFrame() const { return m_frame; }
    void setFrame(SpriteFrame* frame);
    /// False, and nothing changes, when the picture is missing.
    bool setPicture(std::string_view picture);

    /// Flipping mirrors the picture within its bounds and leaves the children alone.
    bool isFlippedX() const { return m_flippedX; }
    void setFlippedX(bool flipped) { m_flippedX = flipped; }
    bool isFlippedY() const { return m_flippedY; }
    void setFlippedY(bool flipped) { m_flippedY = flipped; }

    Blend getBlend() const { return m_blend; }
    void setBlend(Blend blend) { m_blend = blend; }

protected:
    void draw(DrawList& list, const DrawState& state) override;
    void fetchContent() const override;
    /// `transform` with the flips applied.
    Affine flipped(const Affine& transform) const;

private:
    RefPtr<SpriteFrame> m_frame;
    Blend m_blend = Blend::Normal;
    bool m_flippedX = false;
    bool m_flippedY = false;
};

/// A sprite whose borders keep their size while its middle stretches to the content size.
class NineSliceSprite : public Sprite
{
public:
    NineSliceSprite(SpriteFrame* frame, Insets insets) : Sprite(frame), m_insets(insets) {}

    /// Null, and logged, when the picture is missing.
    static NineSliceSprite* create(std::string_view picture, Insets insets);

    Insets getInsets() const { return m_insets; }
    void setInsets(Insets insets) { m_insets = insets; }

protected:
    void draw(DrawList& list, const DrawState& state) override;

private:
    Insets m_insets;
};

} // namespace engine
