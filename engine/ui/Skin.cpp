/*
 * Draws one widget picture over a rectangle, plain when it has no insets and as a nine-slice when
 * it has. drawAt() only works out a rectangle for draw(), and drawFraction() hands it a narrowed
 * one unless the picture has to be cut. Without a frame nothing is drawn.
 */
#include "engine/ui/Skin.h"

#include "engine/render/DrawList.h"
#include "engine/render/SpriteFrameCache.h"

namespace engine::ui {

namespace {

Rect fractionOf(const Rect& whole, float fraction, bool fromRight)
{
    const float width = whole.size.width * fraction;
    return {fromRight ? whole.maxX() - width : whole.minX(), whole.minY(), width, whole.size.height};
}

} // namespace

void Skin::setPicture(std::string_view name)
{
    m_frame = name.empty() ? nullptr : SpriteFrameCache::instance().getPicture(name);
    m_name = name;
}

void Skin::draw(DrawList& list, const DrawState& state, const Rect& target) const
{
    if (!m_frame || target.size.isEmpty())
        return;
    if (m_insets == Insets())
        list.addFrame(*m_frame, target, state.transform, state.color);
    else
        list.addNineSlice(*m_frame, m_insets, target, state.transform, state.color);
}

void Skin::drawFraction(DrawList& list, const DrawState& state, const Rect& target, float fraction,
                        bool fromRight) const
{
    const Rect shown = fractionOf(target, fraction, fromRight);
    // A plain picture gives up the same share of source and target, so it is not squeezed: 0.25
    // from the right puts the last 25 units of a 100 wide frame on the last 50 of a 200 wide
    // target.
    if (m_insets != Insets())
        draw(list, state, shown);
    else if (m_frame && !shown.size.isEmpty())
        list.addFramePart(*m_frame, fractionOf({{}, getSize()}, fraction, fromRight), shown, state.transform,
                          state.color);
}

void Skin::drawAt(DrawList& list, const DrawState& state, Vec2 center) const
{
    draw(list, state, {center - getSize().center(), getSize()});
}

} // namespace engine::ui
