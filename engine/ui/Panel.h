#pragma once

#include "engine/ui/Skin.h"
#include "engine/ui/Widget.h"

namespace engine::ui {

/// A container that may have a colour and a picture behind its children, and may clip them.
class Panel : public Widget
{
public:
    static Panel* create() { return make<Panel>(); }

    std::string_view getKind() const override { return "panel"; }
    std::string getImageName() const override { return m_background.getName(); }

    /// The colour's alpha is the fill's own opacity, which the children do not share.
    Color getFill() const { return m_fill; }
    void setFill(Color color) { m_fill = color; }
    void setImage(std::string_view picture, Insets insets = {});

protected:
    void read(const Json& description) override;
    Widget* copyKind() const override { return copyBackgroundTo(create()); }
    Size getNaturalSize() const override { return m_background.getSize(); }
    void draw(DrawList& list, const DrawState& state) override;

    Panel* copyBackgroundTo(Panel* copy) const;

private:
    Color m_fill{0, 0, 0, 0};
    Skin m_background;
};

} // namespace engine::ui
