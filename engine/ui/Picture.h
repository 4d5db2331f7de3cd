#pragma once

#include "engine/ui/Skin.h"
#include "engine/ui/Widget.h"

namespace engine::ui {

/// A widget that shows a picture: the kind `image` of a layout.
class Picture : public Widget
{
public:
    /// How the picture fills a size that is not its own. The last two keep its shape.
    enum class Fit { Stretch, Contain, Cover };

    static Picture* create(std::string_view picture = {});

    std::string_view getKind() const override { return "image"; }
    std::string getImageName() const override { return m_skin.getName(); }

    /// A frame of a sheet or else a file.
    void setImage(std::string_view picture);
    void setInsets(Insets insets) { m_skin.setInsets(insets); }
    void setFit(Fit fit) { m_fit = fit; }
    /// Mirrors the picture and leaves the children alone.
    bool isFlippedX() const { return m_flippedX; }
    void setFlippedX(bool flipped) { m_flippedX = flipped; }

protected:
    void read(const Json& description) override;
    Widget* copyKind() const override;
    Size getNaturalSize() const override { return m_skin.getSize(); }
    void draw(DrawList& list, const DrawState& state) override;

private:
    Skin m_skin;
    Fit m_fit = Fit::Stretch;
    bool m_flippedX = false;
};

} // namespace engine::ui
