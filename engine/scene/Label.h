#pragma once

#include "engine/render/TextBlock.h"
#include "engine/scene/Node.h"

namespace engine {

/// UTF-8 text, anchored at its centre. It is as large as its text unless it is given dimensions.
class Label : public Node
{
public:
    explicit Label(std::string_view text = {}, const TextStyle& style = {});

    static Label* create(std::string_view text, float fontSize);

    const std::string& getString() const { return m_block.getText(); }
    void setString(std::string_view text);

    const TextStyle& getStyle() const { return m_block.getStyle(); }
    void setStyle(const TextStyle& style);
    void setFontSize(float size);
    void setTextColor(Color color);
    void setOutline(float width, Color color);
    void setAlignment(HAlign horizontal, VAlign vertical = VAlign::Center);

    /// With a width the text wraps; with a height too, it shrinks until it fits. 0 leaves a side free.
    void setDimensions(Size dimensions);

protected:
    void draw(DrawList& list, const DrawState& state) override;

private:
    TextBlock m_block;
};

} // namespace engine
