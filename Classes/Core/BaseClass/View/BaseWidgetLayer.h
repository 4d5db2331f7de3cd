#pragma once

#include "Classes/Core/AnimTypeId.h"
#include "Classes/Core/BaseClass/View/BaseLayer.h"
#include "Classes/Core/BaseClass/View/WidgetLocator.h"
#include "Classes/Core/SoundId.h"
#include "Classes/Core/Utils/TextAtlasCustom.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

class XmlInfo_Guidance;

namespace ZQ_Game {

class AnimSprite;
class GuideOverlay;

enum ePopupDialogType : int { POPUP_SCALE = 0, POPUP_JUMP = 1 };

/// What a tap does: any function that takes the tapped widget, or nothing.
struct TapHandler
{
    template <std::invocable<Widget*> Function>
    TapHandler(Function function) : call(std::move(function))
    {}
    template <std::invocable Function>
    TapHandler(Function function) : call([function = std::move(function)](Widget*) { function(); })
    {}

    std::function<void(Widget*)> call;
};

/// The base of every layer that is built from a layout file, and the toolkit with which it finds and fills
/// its widgets, binds taps, plays animations and shows the guide's finger.
///
/// An operation whose widget is absent, or of the wrong kind, reports that with log::missing() and does
/// nothing else. The commonest ones also take `(cell, "Name", ...)` without the locator's braces.
class BaseWidgetLayer : public BaseLayer
{
public:
    using Where = const WidgetLocator&;

    using BaseLayer::init;
    /// Loads the layout `name`, then calls onInitFinish(). False when the layout is missing.
    virtual bool init(LayerDelegate* delegate, std::string_view name, int extension);

    /// Closes the layer and sends its close event, unless it ignores the back key.
    virtual void handleKeyBack();
    void closeSelf() override;

    /// All input is off while it runs. A backdrop at the top of the layout keeps covering the window.
    void popupWithAnim(ePopupDialogType type);
    /// Shows or hides a dialog that is part of this layout. While it shows, the window below it has neither
    /// title ribbon nor close button, which would read as the dialog's own.
    void showChildDialog(Where panel, bool shown);
    /// Puts the shared background behind the layout, and binds its close button.
    void addGeneralBackGround();
    void reloadUISpriteFrame() const;

    Widget* getRootWidget() const { return m_root; }
    /// The screen's own argument, such as a hero's id.
    int getExtInitParam() const { return m_extension; }
    void setExtInitParam(int extension) { m_extension = extension; }
    bool getNeedGrayWdgOnTouch() const { return m_graysOnTouch; }
    void setNeedGrayWdgOnTouch(bool gray) { m_graysOnTouch = gray; }
    bool getIsIngnoreKeyBack() const { return m_ignoresKeyBack; }
    void setIsIngnoreKeyBack(bool ignore) { m_ignoresKeyBack = ignore; }
    /// The least time between two taps, in milliseconds.
    float getCanRepeatTouchMaxTime() const { return m_tapGap; }
    void setCanRepeatTouchMaxTime(float milliseconds) { m_tapGap = milliseconds; }
    /// Whether it is the guide that has switched the back key off.
    bool getNeedReSetKeyBack() const { return m_guideHoldsKeyBack; }
    void setNeedReSetKeyBack(bool need) { m_guideHoldsKeyBack = need; }

    // Finding

    template <class T = Widget>
    T* findWidget(Where where) const
    {
        T* found = findOptionalWidget<T>(where);
        if (!found)
            reportMissing(where);
        return found;
    }
    template <class T = Widget>
    T* findWidget(Widget* start, std::string_view name) const
    {
        return findWidget<T>({start, name});
    }
    /// Without the report, for a widget that a layout need not have.
    template <class T = Widget>
    T* findOptionalWidget(Where where) const
    {
        return dynamic_cast<T*>(where.resolve(m_root));
    }
    /// `parent` counts only without a start widget.
    Widget* getChildWidgetByName(Widget* start, std::string_view parent, std::string_view name) const;

    // Taps. One counts when it ends on the widget where it began, and not too soon after the last one or
    // after the layer appeared. Binding enables the widget's touch; `async` queues the sound for the worker.

    /// On the guide's overlay the handler gets a copy of the widget, with the same name and tag.
    void bindTouchEventListener(Where where, TapHandler handler, eSoundId sound = SOUND_BUTTON,
                                bool async = false);
    void bindTouchEventListener(Widget* start, std::string_view name, TapHandler handler,
                                eSoundId sound = SOUND_BUTTON, bool async = false)
    {
        bindTouchEventListener({start, name}, std::move(handler), sound, async);
    }
    /// Sends an event to the delegate.
    void bindWdgTouchEvent(Where where, eGameEventType event, int param = 0, eSoundId sound = SOUND_BUTTON,
                           bool async = false);
    /// Closes the layer, then sends the event. From now on the back key sends it too.
    void bindCloseEvent(Where where, eGameEventType event = EVENT_NONE, int param = NO_PARAM,
                        eSoundId sound = SOUND_BUTTON_BACK, bool async = false);
    /// The same, leaving the back key as it is.
    void bindWdgTouchEvent_WithCloseSelf(Where where, eGameEventType event, int param = 0,
                                         eSoundId sound = SOUND_BUTTON, bool async = false);

    // Contents

    void setText(Where where, std::string_view text);
    void setText(Where where, std::int64_t number) { setText(where, std::to_string(number)); }
    void setText(Widget* start, std::string_view name, const auto& value) { setText({start, name}, value); }
    void setTextAtlas(Where where, std::string_view text);
    void setTextAtlas(Where where, std::int64_t number) { setTextAtlas(where, std::to_string(number)); }
    void setTextAtlas(Widget* start, std::string_view name, const auto& value)
    {
        setTextAtlas({start, name}, value);
    }
    /// Through a printf format.
    void setTextAtlas_Format(Where where, const char* format, int number);
    /// A figure of the resource bar `bar`, which stops offering more once the figure is huge.
    void setTextAtlas_ComRes(Widget* bar, std::string_view name, int number);
    /// A frame of a sheet or else a file.
    void setImage(Where where, std::string_view picture);
    void setImage(Widget* start, std::string_view name, std::string_view picture)
    {
        setImage({start, name}, picture);
    }
    void setButtonImage(Where where, std::string_view normal, std::string_view pressed = {},
                        std::string_view disabled = {});
    void setButtonText(Where where, std::string_view text);
    void setCheckBoxSelected(Where where, bool selected);
    void setSliderPercent(Where where, int percent);
    void setLoadingBarPercent(Where where, float percent);

    /// Keeps one digit label on the widget, made in `style` the first time. With a `maximum` it shows
    /// "value/maximum".
    void setTextAtlasCustom(Where where, const DigitStyle& style, int value, std::optional<int> maximum = {},
                            eTextCustomLayout layout = TEXT_LAYOUT_KEEP);
    void setTextAtlasCustomRunEffect(Where where, int target, float seconds,
                                     eDigitalLabelEffectType effect = DIGITAL_EFFECT_COUNT);

    // Looks

    void setWidgetVisible(Where where, bool visible);
    void setWidgetVisible(Widget* start, std::string_view name, bool visible)
    {
        setWidgetVisible({start, name}, visible);
    }
    void setWidgetColor(Where where, Color color);
    void setWidgetColor(Widget* start, std::string_view name, Color color)
    {
        setWidgetColor({start, name}, color);
    }
    void setWidgetOpacity(Where where, int opacity);
    void setWidgetScale(Where where, float scale);
    void setWidgetBright(Where where, bool bright);
    /// Its brightness follows.
    void setWidgetTouchEnabled(Where where, bool enabled);
    void setWidgetTouchEnabled(Widget* start, std::string_view name, bool enabled)
    {
        setWidgetTouchEnabled({start, name}, enabled);
    }
    void setWidgetTouchDisableShortTime(Where where, float seconds);

    // Animations and effects

    /// Plays an animation of the layout.
    void playActionByName(std::string_view name, std::function<void()> onEnd = {});
    void playActionByNameWithTouchDisable(std::string_view name, std::function<void()> onEnd = {});
    void stopActionByName(std::string_view name);
    /// The call is dropped if the layer goes first.
    void delayExeFunc(float seconds, std::function<void()> call);
    void bindWdgAction(Where where, Action* action);

    /// Inside the widget: in its middle when `centred`, else at its anchor. Only centred: behind it.
    void addNodeToWidget(Where where, Node* node, bool inside = true, bool centred = true);
    void removeWdgChildByTag(Where where, int tag);
    /// A pulsing frame.
    void addWidgetEffect(Where where) { addWdgEffect_Round(where); }
    void addWdgEffect_Round(Where where, std::string_view picture = {});
    /// `place` is in fractions of the widget's size. A `scale` other than 1 is a multiple of that size.
    AnimSprite* addWdgEffect_Anim(Where where, eEffectId effect, int tag, float scale = 1,
                                  Vec2 place = ANCHOR_CENTER);
    void addWdgEffect_Particle(Where where, std::string_view file, Vec2 offset = {});
    void addWdgEffect_MoveLight(Where where);
    /// A trail of sparks that runs round the widget's edge, or round an area of that size.
    void drawButtonRoundEffect(Where where, std::optional<Size> area = {});

    // The guide

    /// Notes that a guide step runs and shows it, at once or after a delay: the answer to MSG_START_GUIDE.
    void startGuide(int guideId, float delay = 0);
    /// Makes that row of the guidance table the running step and, if it is this layer's, shows its finger.
    void setShowGuidance(int guideId);
    /// The step last shown; 0 at first.
    int getRunningGuide() const { return m_runningGuide; }
    void setRunningGuide(int guideId) { m_runningGuide = guideId; }
    /// Closes the story dialog if one is on screen.
    void closeStory();
    /// Replaces any overlay that is up. With `keepTouches` nothing but `widget` can be tapped.
    void addButtonGuide(Widget* widget, int guideId, std::string_view sheet, bool keepTouches);
    /// Removes the overlay, whichever layer put it up, and gives that layer its back key again.
    void removeButtonGuide();
    /// The number of the highest step in a mask.
    static int getGuideIndex(int mask);

protected:
    /// The layout is loaded: the screen builds itself here. It has neither tag nor parent yet.
    virtual void onInitFinish() = 0;
    /// The widget that a guidance row points at; for the name "0", its father's first visible child.
    virtual Widget* findGuideTarget(const XmlInfo_Guidance& row);
    /// `number` counts from 1.
    Widget* findVisibleChild(Where parent, int number) const;

    void onEnter() override;
    void onExit() override;

private:
    bool parseWidget();
    /// Hides the ribbons and close buttons, except those within `keep`, until as many uncoverChrome() calls.
    void coverChrome(const Widget* keep);
    void uncoverChrome();
    /// A dimming dialog covers the chrome of the layers that it dims.
    void coverLayersBelow();
    void uncoverLayersBelow();
    void reportMissing(Where where) const;
    bool handleWidgetTouchEnd(const Widget* sender);
    GuideOverlay* findGuideOverlay() const;

    std::string m_layoutName;
    Widget* m_root = nullptr;
    int m_extension = 0;
    bool m_graysOnTouch = true;

    bool m_ignoresKeyBack = false;
    bool m_guideHoldsKeyBack = false;
    eGameEventType m_closeEvent = EVENT_NONE;
    int m_closeParam = NO_PARAM;

    float m_tapGap = 200;
    WeakRef<Widget> m_touched;
    std::optional<double> m_enterTime;
    std::optional<double> m_lastTapTime;

    int m_runningGuide = 0;

    int m_chromeCovers = 0;
    std::vector<WeakRef<Widget>> m_coveredChrome;
    std::vector<WeakRef<BaseWidgetLayer>> m_coveredLayers;
};

} // namespace ZQ_Game
