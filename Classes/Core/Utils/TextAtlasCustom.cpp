#include "Classes/Core/Utils/TextAtlasCustom.h"

#include "Classes/Core/Utils/Tools.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/ClippingNode.h"
#include "engine/scene/Sprite.h"

#include <algorithm>
#include <cmath>

namespace ZQ_Game {
namespace {

constexpr int ABBREVIATION_UNIT = 10000;
constexpr int GROUP_LENGTH = 3;
constexpr int RADIX = 10;
constexpr float LAYOUT_GAP = 10;
/// In points a second.
constexpr double MAX_ROLL_SPEED = 15920;

bool endsGroup(int place, int digits)
{
    return place % GROUP_LENGTH == 0 && place < digits;
}

} // namespace

TextAtlasCustom* TextAtlasCustom::create(int value, const DigitStyle& style)
{
    return makeInitialised<TextAtlasCustom>(value, style);
}

bool TextAtlasCustom::init(int value, const DigitStyle& style)
{
    m_style = style;
    setCascadeOpacityEnabled(true);
    if (!SpriteFrameCache::instance().addSheet(fmt::format("Img_UI_Common_Num{}.plist", int(style.digits))))
        return false;
    changeNum(value);
    return true;
}

void TextAtlasCustom::onExit()
{
    clear();
    unscheduleUpdate();
}

void TextAtlasCustom::changeNum(int value)
{
    m_value = value;
    MosaicFont();
}

void TextAtlasCustom::changeNum(int current, int maximum)
{
    changeNum(maximum);
    setShowNumForBar(current);
}

void TextAtlasCustom::setShowNumForBar(int current)
{
    m_barCurrent = current;
    prepend(makeGlyph("Gang"), m_style.spacing);
    prependNumber(current);
}

void TextAtlasCustom::MosaicFont()
{
    clear();
    m_barCurrent = -1;
    prependNumber(m_value);
    if (m_style.prefix != CUSTOM_TEXT_PLAIN)
        prepend(makeGlyph(m_style.prefix == CUSTOM_TEXT_MULTIPLY ? "X" : "+"), 0);
}

void TextAtlasCustom::clear()
{
    m_wheels.clear();
    removeAllChildren();
    setContentSize({});
}

Sprite* TextAtlasCustom::makeGlyph(std::string_view name) const
{
    Sprite* glyph = Sprite::create();
    glyph->setPicture(fmt::format("Img_UI_Common_Num{}_{}.png", int(m_style.digits), name));
    return glyph;
}

void TextAtlasCustom::prepend(Node* glyph, int spacing)
{
    const Size size = getContentSize();
    const Size added = glyph->getContentSize();
    glyph->setAnchorPoint({1, 0});
    glyph->setPosition(-size.width, 0);
    addChild(glyph, 0, getChildrenCount() + 1);
    setContentSize({size.width + added.width + static_cast<float>(spacing),
                    size.height > 0 ? size.height : added.height});
}

void TextAtlasCustom::prependNumber(int value)
{
    // The digit sets have no minus sign.
    value = std::max(value, 0);
    if (m_style.abbreviate && value >= ABBREVIATION_UNIT) {
        prepend(makeGlyph("TenThousand"), m_style.spacing);
        value /= ABBREVIATION_UNIT;
    }
    const int digits = Tools::getNumberDigits(value);
    for (int place = 1; place <= digits; ++place) {
        prepend(makeGlyph(std::to_string(Tools::getNumberDigitValue(value, place))), m_style.spacing);
        if (m_style.separators && endsGroup(place, digits))
            prepend(makeGlyph("Point"), m_style.spacing);
    }
}

void TextAtlasCustom::setThisLayout(eTextCustomLayout layout)
{
    const Node* parent = getParent();
    if (!parent)
        return;
    const Size outer = parent->getContentSize();
    const Size own = getContentSize();
    const Vec2 centered((outer.width + own.width) / 2, (outer.height - own.height) / 2);
    const bool mirroredX = parent->getScaleX() < 0;
    const bool mirroredY = parent->getScaleY() < 0;
    const auto mirror = [&](Vec2 point) {
        return Vec2(mirroredX ? outer.width - point.x : point.x,
                    mirroredY ? outer.height - point.y : point.y);
    };

    Vec2 position;
    switch (layout) {
    case TEXT_LAYOUT_CENTERED: position = centered; break;
    case TEXT_LAYOUT_LEFT: position = {-LAYOUT_GAP, centered.y}; break;
    case TEXT_LAYOUT_RIGHT: position = {outer.width + own.width + LAYOUT_GAP, centered.y}; break;
    case TEXT_LAYOUT_TOP: position = {centered.x, outer.height + LAYOUT_GAP}; break;
    case TEXT_LAYOUT_BOTTOM: position = {centered.x, -own.height - LAYOUT_GAP}; break;
    case TEXT_LAYOUT_RIGHT_EDGE:
        position = {outer.width, getScaleY() < 0 ? outer.height - getPositionY() : getPositionY()};
        break;
    default: return;
    }
    setPosition(mirror(position));
    setScale(std::copysign(getScaleX(), parent->getScaleX()),
             std::copysign(getScaleY(), parent->getScaleY()));
}

void TextAtlasCustom::runActionEffect(int target, float seconds, eDigitalLabelEffectType effect)
{
    if (seconds <= 0)
        return;
    m_effect = effect;
    m_target = target;
    m_current = m_value;
    m_speed = (target - m_current) / seconds;
    if (effect == DIGITAL_EFFECT_ROLL)
        buildWheels();
    scheduleUpdate();
}

void TextAtlasCustom::update(float dt)
{
    m_current += dt * m_speed;
    if (m_speed > 0 ? m_current >= m_target : m_current <= m_target) {
        unscheduleUpdate();
        changeNum(m_target);
    } else if (m_effect == DIGITAL_EFFECT_ROLL) {
        turnWheels(dt);
    } else {
        changeNum(static_cast<int>(m_current));
    }
    setThisLayout(m_layout);
}

void TextAtlasCustom::buildWheels()
{
    clear();
    const Size cell = makeGlyph("0")->getContentSize();
    const double speedLimit = MAX_ROLL_SPEED / std::max(cell.height, 1.f);
    const int digits = Tools::getNumberDigits(std::max(m_value, m_target));
    for (int place = 1; place <= digits; ++place) {
        // The 0 comes again after the 9, so that the strip can wrap round unseen.
        Node* strip = Node::create();
        for (int digit = 0; digit <= RADIX; ++digit) {
            Sprite* glyph = makeGlyph(std::to_string(digit % RADIX));
            glyph->setAnchorPoint({0, 0});
            glyph->setPositionY(static_cast<float>(digit) * cell.height);
            strip->addChild(glyph);
        }
        ClippingNode* window = ClippingNode::create(cell);
        window->addChild(strip);
        prepend(window, m_style.spacing);
        if (m_style.separators && endsGroup(place, digits))
            prepend(makeGlyph("Point"), m_style.spacing);
        const double speed = std::clamp(m_speed / std::pow(RADIX, place - 1), -speedLimit, speedLimit);
        m_wheels.push_back({strip, double(Tools::getNumberDigitValue(m_value, place)), speed});
    }
    turnWheels(0);
}

void TextAtlasCustom::turnWheels(float dt)
{
    for (Wheel& wheel : m_wheels) {
        wheel.digit += wheel.speed * dt;
        wheel.digit -= RADIX * std::floor(wheel.digit / RADIX);
        wheel.strip->setPositionY(static_cast<float>(-wheel.digit) * getContentSize().height);
    }
}

} // namespace ZQ_Game
