/*
 * Draws a frame, whole or in nine slices, over the node's content size. setFrame() resets that
 * size each time, so a custom size must be set after the picture. Both draw() methods mirror
 * through flipped().
 */
#include "engine/scene/Sprite.h"

#include "engine/base/Prefetch.h"
#include "engine/render/SpriteFrameCache.h"

namespace engine {

Sprite::Sprite(SpriteFrame* frame)
{
    setAnchorPoint(ANCHOR_CENTER);
    setFrame(frame);
}

Sprite* Sprite::create(std::string_view picture)
{
    SpriteFrame* frame = SpriteFrameCache::instance().getPicture(picture);
    return frame ? make<Sprite>(frame) : nullptr;
}

void Sprite::setFrame(SpriteFrame* frame)
{
    m_frame = frame;
    setContentSize(frame ? frame->getSize() : Size());
}

bool Sprite::setPicture(std::string_view picture)
{
    SpriteFrame* frame = SpriteFrameCache::instance().getPicture(picture);
    if (frame)
        setFrame(frame);
    return frame != nullptr;
}

void Sprite::draw(DrawList& list, const DrawState& state)
{
    if (m_frame)
        list.addFrame(*m_frame, {{}, getContentSize()}, flipped(state.transform), {state.color, m_blend});
}

void Sprite::fetchContent() const
{
    // The sum spans m_frame to m_flippedY, so it relies on those four members staying together in
    // the class.
    prefetch(&m_frame, sizeof m_frame + sizeof m_blend + sizeof m_flippedX + sizeof m_flippedY);
}

Affine Sprite::flipped(const Affine& transform) const
{
    if (!m_flippedX && !m_flippedY)
        return transform;
    // The origin moves to the far side before the axis is negated, which keeps the picture in its
    // bounds: at width 100, x 30 lands on 100 - 30 = 70.
    const Vec2 corner = getContentSize().at({m_flippedX ? 1 : 0, m_flippedY ? 1 : 0});
    return transform * Affine::place(corner, 0, m_flippedX ? -1 : 1, m_flippedY ? -1 : 1);
}

NineSliceSprite* NineSliceSprite::create(std::string_view picture, Insets insets)
{
    SpriteFrame* frame = SpriteFrameCache::instance().getPicture(picture);
    return frame ? make<NineSliceSprite>(frame, insets) : nullptr;
}

void NineSliceSprite::draw(DrawList& list, const DrawState& state)
{
    if (getFrame())
        list.addNineSlice(*getFrame(), m_insets, {{}, getContentSize()}, flipped(state.transform),
                          {state.color, getBlend()});
}

} // namespace engine
