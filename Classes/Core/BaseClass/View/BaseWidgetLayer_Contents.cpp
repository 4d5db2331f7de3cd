/*
 * Fills in and switches the widgets of a layer, each setter looking its target up from a Where and
 * doing nothing when the lookup gives null. Most calls just pass a value on, but custom digit
 * labels last between calls. setTextAtlasCustom hangs such a label on the widget under
 * DIGIT_LABEL_TAG, and setTextAtlasCustomRunEffect finds it again by that tag, so the first must
 * have run before the second has any effect.
 */
#include "Classes/Core/BaseClass/View/BaseWidgetLayer.h"
#include "Classes/Core/Utils/Tools.h"
#include "engine/ui/Bar.h"
#include "engine/ui/Button.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/Digits.h"
#include "engine/ui/Picture.h"
#include "engine/ui/Text.h"

namespace ZQ_Game {
namespace {

constexpr int DIGIT_LABEL_TAG = 5000;
constexpr int RESOURCE_OFFER_LIMIT = 10'000'000;

} // namespace

void BaseWidgetLayer::setText(Where where, std::string_view text)
{
    if (auto* widget = findWidget<ui::Text>(where))
        widget->setText(text);
}

void BaseWidgetLayer::setTextAtlas(Where where, std::string_view text)
{
    if (auto* widget = findWidget<ui::Digits>(where))
        widget->setText(text);
}

void BaseWidgetLayer::setImage(Where where, std::string_view picture)
{
    if (auto* widget = findWidget<ui::Picture>(where))
        widget->setImage(picture);
}

void BaseWidgetLayer::setButtonImage(Where where, std::string_view normal, std::string_view pressed,
                                     std::string_view disabled)
{
    if (auto* widget = findWidget<ui::Button>(where))
        widget->setImages(normal, pressed, disabled);
}

void BaseWidgetLayer::setButtonText(Where where, std::string_view text)
{
    if (auto* widget = findWidget<ui::Button>(where))
        widget->setText(text);
}

void BaseWidgetLayer::setCheckBoxSelected(Where where, bool selected)
{
    if (auto* widget = findWidget<ui::CheckBox>(where))
        widget->setSelected(selected);
}

void BaseWidgetLayer::setSliderPercent(Where where, int percent)
{
    if (auto* widget = findWidget<ui::Slider>(where))
        widget->setPercent(static_cast<float>(percent));
}

void BaseWidgetLayer::setLoadingBarPercent(Where where, float percent)
{
    if (auto* widget = findWidget<ui::Bar>(where))
        widget->setPercent(percent);
}

void BaseWidgetLayer::setWidgetVisible(Where where, bool visible)
{
    if (Widget* widget = findWidget(where))
        widget->setVisible(visible);
}

void BaseWidgetLayer::setWidgetColor(Where where, Color color)
{
    if (Widget* widget = findWidget(where))
        widget->setColor(color);
}

void BaseWidgetLayer::setWidgetOpacity(Where where, int opacity)
{
    if (Widget* widget = findWidget(where))
        widget->setOpacity(opacity);
}

void BaseWidgetLayer::setWidgetScale(Where where, float scale)
{
    if (Widget* widget = findWidget(where))
        widget->setScale(scale);
}

void BaseWidgetLayer::setWidgetBright(Where where, bool bright)
{
    if (Widget* widget = findWidget(where))
        widget->setBright(bright);
}

// Sets the brightness along with the touch state, while setWidgetBright changes the brightness
// alone.
void BaseWidgetLayer::setWidgetTouchEnabled(Where where, bool enabled)
{
    if (Widget* widget = findWidget(where)) {
        widget->setTouchEnabled(enabled);
        widget->setBright(enabled);
    }
}

// The widget is looked up once and held weakly, so the delayed call acts on that same widget
// without keeping it alive. It ends with touch and brightness on, whatever they were before.
void BaseWidgetLayer::setWidgetTouchDisableShortTime(Where where, float seconds)
{
    const WeakRef<Widget> widget = findWidget(where);
    setWidgetTouchEnabled(widget, false);
    delayExeFunc(seconds, [this, widget] { setWidgetTouchEnabled(widget, true); });
}

void BaseWidgetLayer::setTextAtlas_Format(Where where, const char* format, int number)
{
    setTextAtlas(where, Tools::Int2String(format, number));
}

// At 9,999,999 Image_3 is shown and the bar takes touches; from 10,000,000 on, both are switched
// off. The bar's touch state is set directly, so its brightness stays as it is.
void BaseWidgetLayer::setTextAtlas_ComRes(Widget* bar, std::string_view name, int number)
{
    setTextAtlas(bar, name, number);
    setWidgetVisible(bar, "Image_3", number < RESOURCE_OFFER_LIMIT);
    if (bar)
        bar->setTouchEnabled(number < RESOURCE_OFFER_LIMIT);
}

// The style counts only when the label is created: later calls on the same widget reuse the label
// and ignore a different style.
void BaseWidgetLayer::setTextAtlasCustom(Where where, const DigitStyle& style, int value,
                                         std::optional<int> maximum, eTextCustomLayout layout)
{
    Widget* widget = findWidget(where);
    if (!widget)
        return;
    auto* label = widget->getChildByTag<TextAtlasCustom>(DIGIT_LABEL_TAG);
    if (!label) {
        label = TextAtlasCustom::create(value, style);
        if (!label)
            return;
        widget->addChild(label, 0, DIGIT_LABEL_TAG);
    }
    if (maximum)
        label->changeNum(value, *maximum);
    else
        label->changeNum(value);
    // TEXT_LAYOUT_KEEP leaves the label's stored layout type alone, but that type is still applied
    // again below after each change of number.
    if (layout != TEXT_LAYOUT_KEEP)
        label->setnLayoutType(layout);
    label->setThisLayout(label->getnLayoutType());
}

// Does nothing if the widget has no custom digit label yet.
void BaseWidgetLayer::setTextAtlasCustomRunEffect(Where where, int target, float seconds,
                                                  eDigitalLabelEffectType effect)
{
    const Widget* widget = findWidget(where);
    if (auto* label = widget ? widget->getChildByTag<TextAtlasCustom>(DIGIT_LABEL_TAG) : nullptr)
        label->runActionEffect(target, seconds, effect);
}

} // namespace ZQ_Game
