#pragma once

#include "engine/scene/Sprite.h"

namespace engine {

/// A picture of which only a percentage shows: a sector swept from twelve o'clock, or a bar.
class ProgressTimer : public Sprite
{
public:
    enum class Type { Radial, Bar };

    ProgressTimer(SpriteFrame* frame, Type type) : Sprite(frame), m_type(type) {}

    /// At 0 percent. Null, and logged, when the picture is missing.
    static ProgressTimer* create(std::string_view picture, Type type = Type::Radial);

    float getPercentage() const { return m_percentage; }
    void setPercentage(float percentage) { m_percentage = std::clamp(percentage, 0.f, 100.f); }

    /// A sector grows clockwise and a bar from the left; reversed, anticlockwise and from the right.
    bool isReversed() const { return m_reversed; }
    void setReversed(bool reversed) { m_reversed = reversed; }

protected:
    void draw(DrawList& list, const DrawState& state) override;

private:
    Type m_type;
    float m_percentage = 0;
    bool m_reversed = false;
};

} // namespace engine
