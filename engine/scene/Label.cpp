/*
 * Shows text by way of a text block, which holds the string, the style and the bounds and does the
 * drawing. Each change to the block must be followed by copying its size to the content size,
 * which the anchor and touch tests rely on; the setters of single style properties go through
 * setStyle() for that.
 */
#include "engine/scene/Label.h"

namespace engine {

Label::Label(std::string_view text, const TextStyle& style)
{
    setAnchorPoint(ANCHOR_CENTER);
    m_block.setText(text);
    // Also sets the content size, which covers the text set just before.
    setStyle(style);
}

Label* Label::create(std::string_view text, float fontSize)
{
    TextStyle style;
    style.fontSize = fontSize;
    return make<Label>(text, style);
}

void Label::setString(std::string_view text)
{
    m_block.setText(text);
    setContentSize(m_block.getSize());
}

void Label::setStyle(const TextStyle& style)
{
    m_block.setStyle(style);
    setContentSize(m_block.getSize());
}

void Label::setFontSize(float size)
{
    TextStyle style = getStyle();
    style.fontSize = size;
    setStyle(style);
}

void Label::setTextColor(Color color)
{
    TextStyle style = getStyle();
    style.color = color;
    setStyle(style);
}

void Label::setOutline(float width, Color color)
{
    TextStyle style = getStyle();
    style.outline = width;
    style.outlineColor = color;
    setStyle(style);
}

void Label::setAlignment(HAlign horizontal, VAlign vertical)
{
    TextStyle style = getStyle();
    style.align = horizontal;
    style.valign = vertical;
    setStyle(style);
}

void Label::setDimensions(Size dimensions)
{
    m_block.setBounds(dimensions);
    setContentSize(m_block.getSize());
}

void Label::draw(DrawList& list, const DrawState& state)
{
    m_block.draw(list, state.transform, state.color);
}

} // namespace engine
