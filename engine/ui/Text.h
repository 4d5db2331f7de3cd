#pragma once

#include "engine/render/TextBlock.h"
#include "engine/ui/Widget.h"

namespace engine::ui {

/// UTF-8 text. Given a width it wraps; given a height too, it shrinks until it fits.
class Text : public Widget
{
public:
    static Text* create(std::string_view text, float fontSize);

    std::string_view getKind() const override { return "text"; }
    std::string getText() const override { return m_block.getText(); }
    void setText(std::string_view text);

    const TextStyle& getStyle() const { return m_block.getStyle(); }
    void setStyle(const TextStyle& style);
    void setFontSize(float size);
    void setTextColor(Color color);
    /// The extent of the text itself, whatever the widget's size.
    Size getTextSize() const { return m_block.getTextSize(); }

protected:
    void read(const Json& description) override;
    Widget* copyKind() const override;
    Size getNaturalSize() const override { return m_block.getSize(); }
    void onFixedSizeChanged() override { m_block.setBounds(getFixedSize()); }
    void draw(DrawList& list, const DrawState& state) override;

private:
    TextBlock m_block;
};

/// The style that the text members of a layout's widget describe.
TextStyle toTextStyle(const Json& description);

} // namespace engine::ui
