/*
 * Draws a plain fill and then a picture over it, both across the widget's whole size.
 */
#include "engine/ui/Panel.h"

#include "engine/io/Document.h"
#include "engine/render/DrawList.h"

namespace engine::ui {

void Panel::setImage(std::string_view picture, Insets insets)
{
    m_background.setPicture(picture);
    m_background.setInsets(insets);
    fitToContent();
}

void Panel::read(const Json& description)
{
    // Without a fill the colour keeps its default alpha of 0, and draw skips the rectangle.
    if (description["fill"].isString())
        m_fill = toColor(description["fill"]).withAlpha(description["fillOpacity"].intOr(255));
    setImage(description["image"].stringOr(), toInsets(description["insets"]));
    setClippingEnabled(description["clip"].boolOr());
}

// Fills in a copy that the caller made, so a derived kind can reuse it for its own type.
Panel* Panel::copyBackgroundTo(Panel* copy) const
{
    copy->m_fill = m_fill;
    copy->m_background = m_background;
    return copy;
}

void Panel::draw(DrawList& list, const DrawState& state)
{
    const Rect bounds({}, getContentSize());
    if (m_fill.a > 0)
        list.addRect(bounds, state.transform, m_fill * state.color);
    m_background.draw(list, state, bounds);
}

} // namespace engine::ui
