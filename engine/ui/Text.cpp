/*
 * Shows a block of text and keeps the widget's size in step with it. The setters change the block
 * and then call fitToContent(), so that free sides take the new extent; those for font size and
 * colour go through setStyle() for this. Loading and copying fill the block directly and leave the
 * fitting to their callers.
 */
#include "engine/ui/Text.h"

#include "engine/io/Document.h"

namespace engine::ui {

TextStyle toTextStyle(const Json& description)
{
    TextStyle style;
    style.fontSize = description["fontSize"].floatOr(style.fontSize);
    style.color = toColor(description["textColor"], style.color);
    style.outline = description["outline"].floatOr();
    style.outlineColor = toColor(description["outlineColor"], style.outlineColor);
    const std::string align = description["align"].stringOr();
    // Any other word, or none, centres the text.
    style.align = align == "left" ? HAlign::Left : align == "right" ? HAlign::Right : HAlign::Center;
    const std::string valign = description["valign"].stringOr();
    style.valign = valign == "top" ? VAlign::Top : valign == "bottom" ? VAlign::Bottom : VAlign::Center;
    return style;
}

Text* Text::create(std::string_view text, float fontSize)
{
    auto* widget = make<Text>();
    widget->setFontSize(fontSize);
    widget->setText(text);
    return widget;
}

void Text::setText(std::string_view text)
{
    m_block.setText(text);
    fitToContent();
}

void Text::setStyle(const TextStyle& style)
{
    m_block.setStyle(style);
    fitToContent();
}

void Text::setFontSize(float size)
{
    TextStyle style = getStyle();
    style.fontSize = size;
    setStyle(style);
}

void Text::setTextColor(Color color)
{
    TextStyle style = getStyle();
    style.color = color;
    setStyle(style);
}

void Text::read(const Json& description)
{
    // No fitToContent() is needed here: Widget::load() calls setFixedSize() after read(), which
    // sets the block's bounds and fits the widget.
    m_block.setStyle(toTextStyle(description));
    m_block.setText(description["text"].stringOr());
}

Widget* Text::copyKind() const
{
    auto* copy = make<Text>();
    copy->m_block = m_block;
    return copy;
}

void Text::draw(DrawList& list, const DrawState& state)
{
    m_block.draw(list, state.transform, state.color);
}

} // namespace engine::ui
