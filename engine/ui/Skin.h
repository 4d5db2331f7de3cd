#pragma once

#include "engine/render/SpriteFrame.h"
#include "engine/scene/Node.h"

namespace engine::ui {

/// What a widget that is not bright is tinted with when it has no picture for that.
inline constexpr Color DISABLED_TINT{140, 140, 140};

/// One picture of a widget, kept with its name. With insets it is drawn as a nine-slice.
class Skin
{
public:
    /// A frame of a sheet or else a file. An empty name shows nothing; so does a missing one, which is
    /// logged.
    void setPicture(std::string_view name);
    const std::string& getName() const { return m_name; }
    SpriteFrame* getFrame() const { return m_frame; }
    Size getSize() const { return m_frame ? m_frame->getSize() : Size(); }

    Insets getInsets() const { return m_insets; }
    void setInsets(Insets insets) { m_insets = insets; }

    /// Stretched over `target`.
    void draw(DrawList& list, const DrawState& state, const Rect& target) const;
    /// Only that fraction of `target`, from its left or its right: a nine-slice is narrowed, any other cut.
    void drawFraction(DrawList& list, const DrawState& state, const Rect& target, float fraction,
                      bool fromRight = false) const;
    /// At its own size around `center`.
    void drawAt(DrawList& list, const DrawState& state, Vec2 center) const;

private:
    std::string m_name;
    RefPtr<SpriteFrame> m_frame;
    Insets m_insets;
};

} // namespace engine::ui
