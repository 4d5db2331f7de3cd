#pragma once

#include "Classes/Core/Prelude.h"
#include "engine/scene/Node.h"

#include <string_view>
#include <vector>

namespace engine {
class Sprite;
}

namespace ZQ_Game {

enum eDigitalLabelType : int { DIGITAL_LABEL_NUM1 = 1, DIGITAL_LABEL_NUM2 = 2 };

/// The sign in front of the number.
enum eCustomTextShowType : int { CUSTOM_TEXT_PLAIN = 0, CUSTOM_TEXT_MULTIPLY = 1, CUSTOM_TEXT_PLUS = 2 };

enum eDigitalLabelEffectType : int { DIGITAL_EFFECT_COUNT = 1, DIGITAL_EFFECT_ROLL = 2 };

/// Where the number lies relative to its parent.
enum eTextCustomLayout : int {
    TEXT_LAYOUT_KEEP = -1,
    TEXT_LAYOUT_CENTERED = 0,
    TEXT_LAYOUT_LEFT = 1,
    TEXT_LAYOUT_RIGHT = 2,
    TEXT_LAYOUT_TOP = 3,
    TEXT_LAYOUT_BOTTOM = 4,
    TEXT_LAYOUT_RIGHT_EDGE = 5,
};

/// How a TextAtlasCustom writes its numbers.
struct DigitStyle
{
    eDigitalLabelType digits = DIGITAL_LABEL_NUM1;
    eCustomTextShowType prefix = CUSTOM_TEXT_PLAIN;
    int spacing = 0;
    bool abbreviate = false; ///< above 9999, count in ten thousands
    bool separators = false; ///< between groups of three digits
};

/// A number made of one sprite per digit, which can count or roll to a new value. It is composed from
/// the right: the node's origin is the number's bottom right corner.
class TextAtlasCustom final : public Node
{
public:
    static TextAtlasCustom* create(int value, const DigitStyle& style);

    bool init(int value, const DigitStyle& style);
    void update(float dt) override;

    void changeNum(int value);
    /// Shows "current/maximum".
    void changeNum(int current, int maximum);
    /// Puts `current` and a slash in front of the number shown.
    void setShowNumForBar(int current);
    int getValue() const { return m_value; }
    /// The number before the slash; -1 without one.
    int getBarCurrent() const { return m_barCurrent; }

    /// Places the label on its parent, so that it reads the right way round on a mirrored one too.
    void setThisLayout(eTextCustomLayout layout);
    eTextCustomLayout getnLayoutType() const { return m_layout; }
    void setnLayoutType(eTextCustomLayout layout) { m_layout = layout; }

    void runActionEffect(int target, float seconds, eDigitalLabelEffectType effect);

private:
    /// One position of a rolling number: an endless column of digits behind the window.
    struct Wheel
    {
        Node* strip;
        double digit; ///< the one in the window, with a fraction while it turns
        double speed;
    };

    void onExit() override;
    void MosaicFont();
    void clear();
    Sprite* makeGlyph(std::string_view name) const;
    void prepend(Node* glyph, int spacing);
    void prependNumber(int value);
    void buildWheels();
    void turnWheels(float dt);

    DigitStyle m_style;
    eTextCustomLayout m_layout = TEXT_LAYOUT_CENTERED;
    int m_value = -1;
    int m_barCurrent = -1;

    eDigitalLabelEffectType m_effect = DIGITAL_EFFECT_COUNT;
    int m_target = 0;
    double m_current = 0;
    double m_speed = 0;
    std::vector<Wheel> m_wheels;
};

} // namespace ZQ_Game
