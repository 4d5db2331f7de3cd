#pragma once

#include "engine/ui/Skin.h"
#include "engine/ui/Widget.h"

namespace engine::ui {

/// A box with a mark that a tap turns on or off, before the touch handler hears of it.
class CheckBox : public Widget
{
public:
    CheckBox() { setTouchEnabled(true); }

    std::string_view getKind() const override { return "checkbox"; }
    std::string getImageName() const override { return (m_selected ? m_mark : m_box).getName(); }

    bool isSelected() const { return m_selected; }
    void setSelected(bool selected) { m_selected = selected; }

protected:
    void read(const Json& description) override;
    Widget* copyKind() const override;
    Size getNaturalSize() const override { return m_box.getSize(); }
    void onTap() override { m_selected = !m_selected; }
    void draw(DrawList& list, const DrawState& state) override;

private:
    Skin m_box;
    Skin m_mark;
    bool m_selected = false;
};

} // namespace engine::ui
