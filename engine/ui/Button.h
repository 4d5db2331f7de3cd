#pragma once

#include "engine/render/TextBlock.h"
#include "engine/ui/Skin.h"
#include "engine/ui/Widget.h"

namespace engine::ui {

/// A picture with a title that shows when it is pressed or not bright. Where it has no picture for such a
/// state it darkens, children and all. None of that changes its place, scale or colour as the code sees them.
class Button : public Widget
{
public:
    Button() { setTouchEnabled(true); }

    static Button* create(std::string_view normal = {}, std::string_view pressed = {});

    std::string_view getKind() const override { return "button"; }
    std::string getText() const override { return m_title.getText(); }
    std::string getImageName() const override { return m_normal.getName(); }

    /// The insets stay as they are.
    void setImages(std::string_view normal, std::string_view pressed = {}, std::string_view disabled = {});
    void setInsets(Insets insets);
    void setText(std::string_view text) { m_title.setText(text); }

    void visit(DrawList& list, const DrawState& parent) override;

protected:
    void read(const Json& description) override;
    Widget* copyKind() const override;
    Size getNaturalSize() const override;
    void draw(DrawList& list, const DrawState& state) override;

private:
    bool looksPressed() const { return isPressed() && isBright(); }

    Skin m_normal;
    Skin m_pressed;
    Skin m_disabled;
    TextBlock m_title;
    Vec2 m_titleOffset;
    float m_sink = 0;
};

} // namespace engine::ui
