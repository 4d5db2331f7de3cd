#pragma once

#include "engine/ui/Skin.h"
#include "engine/ui/Widget.h"

namespace engine::ui {

/// Base of the widgets that show a percentage.
class Gauge : public Widget
{
public:
    float getPercent() const { return m_percent; }
    /// Kept within 0 to 100. The outcome of dividing nothing by nothing counts as 0.
    void setPercent(float percent) { m_percent = percent > 0 ? std::min(percent, 100.f) : 0; }

private:
    float m_percent = 0;
};

/// A picture of which a percentage shows.
class Bar : public Gauge
{
public:
    static Bar* create(std::string_view picture, float percent = 100);

    std::string_view getKind() const override { return "bar"; }
    std::string getImageName() const override { return m_skin.getName(); }

    void setImage(std::string_view picture);
    /// Reversed, it grows from the right.
    void setReversed(bool reversed) { m_reversed = reversed; }

protected:
    void read(const Json& description) override;
    Widget* copyKind() const override;
    Size getNaturalSize() const override { return m_skin.getSize(); }
    void draw(DrawList& list, const DrawState& state) override;

private:
    Skin m_skin;
    bool m_reversed = false;
};

/// A bar on a track. With a knob the player can drag it; the touch handler then sees the new percentage.
class Slider : public Gauge
{
public:
    Slider() { setTouchEnabled(true); }

    std::string_view getKind() const override { return "slider"; }
    std::string getImageName() const override { return m_bar.getName(); }

protected:
    void read(const Json& description) override;
    Widget* copyKind() const override;
    Size getNaturalSize() const override { return (m_track.getFrame() ? m_track : m_bar).getSize(); }
    void onTouch(TouchPhase phase, const Touch& touch) override;
    void draw(DrawList& list, const DrawState& state) override;

private:
    Skin m_track;
    Skin m_bar;
    Skin m_knob;
};

} // namespace engine::ui
