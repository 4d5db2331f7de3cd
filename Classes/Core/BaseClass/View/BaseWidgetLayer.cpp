/*
 * Builds a layer from a layout file and routes the taps on its widgets to handlers, delegate
 * events and sounds. init loads and fits the layout before onInitFinish, in which a screen can
 * bind its widgets. Every bound tap passes through handleWidgetTouchEnd, which holds the start
 * widget and the last tap time for the whole layer. Closing sends the delegate the close first and
 * any follow-up event after it; the back key takes the same path with the event that
 * bindCloseEvent stored.
 */
#include "Classes/Core/BaseClass/View/BaseWidgetLayer.h"

#include "Classes/Core/BaseClass/View/GuideOverlay.h"
#include "Classes/Core/BaseResolution.h"
#include "Classes/Core/Utils/MsgHelper.h"
#include "Classes/Core/Utils/SoundHelper.h"
#include "Classes/Core/Utils/Tools.h"
#include "Classes/Model/GameData.h"
#include "engine/input/Input.h"
#include "engine/io/Files.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Layout.h"

namespace ZQ_Game {
namespace {

/// Milliseconds for which a layer that has just appeared takes no taps.
constexpr double SETTLING_TIME = 500;
constexpr int BACKGROUND_Z = -1;

Widget* loadFitted(const std::string& file)
{
    Widget* root = ui::loadLayout(file);
    if (root) {
        root->setAnchorPoint(ANCHOR_CENTER);
        root->setPosition(Tools::getScreenCenter());
        Tools::autoAdaptNodeContentSize(root);
    }
    return root;
}

/// A time that lies ahead, because the clock was set back, must not hold the taps off until it comes.
bool isRecent(std::optional<double> time, double now, double span)
{
    // With a time of 1000 and a span of 200, 1150 is recent, while 1200 and 900 are not. No time
    // at all counts as not recent.
    return time && now >= *time && now - *time < span;
}

void playSound(eSoundId sound, bool async)
{
    if (async)
        SoundHelper::getInstance()->playEffAsync(sound);
    else
        SoundHelper::getInstance()->playEff(sound);
}

} // namespace

bool BaseWidgetLayer::init(LayerDelegate* delegate, std::string_view name, int extension)
{
    // Both are stored before anything loads, since parseWidget builds file names from the one and
    // onInitFinish may read the other.
    m_extension = extension;
    m_layoutName = name;
    if (name.empty() || !BaseLayer::init(delegate) || !parseWidget())
        return false;
    onInitFinish();
    return true;
}

bool BaseWidgetLayer::parseWidget()
{
    const std::string text = m_layoutName + ".json";
    const std::string compiled = m_layoutName + ".csb";
    // The compiled layout is used only when the text one is absent. With neither there, the text
    // name goes to the loader, and a null result makes init fail.
    m_root = loadFitted(!files::exists(text) && files::exists(compiled) ? compiled : text);
    if (m_root)
        addChild(m_root);
    return m_root != nullptr;
}

void BaseWidgetLayer::reloadUISpriteFrame() const
{
    if (const std::string sheet = m_layoutName + ".plist"; files::exists(sheet))
        SpriteFrameCache::instance().addSheet(sheet);
}

void BaseWidgetLayer::onEnter()
{
    BaseLayer::onEnter();
    // Starts the settling time, during which handleWidgetTouchEnd refuses taps.
    m_enterTime = Tools::getCurrentDate_long_ms();
    coverLayersBelow();
}

void BaseWidgetLayer::onExit()
{
    BaseLayer::onExit();
    uncoverLayersBelow();
    if (m_root)
        m_root->getAnimator().stopAll();
    // Releases a lock held in this layer's name, which would otherwise outlast it if it left in
    // the middle of a locked animation.
    Input::instance().unlock(this);
}

void BaseWidgetLayer::closeSelf()
{
    // An overlay that points into a closed layer could never be answered.
    if (const GuideOverlay* overlay = findGuideOverlay(); overlay && overlay->getOwner() == this)
        removeButtonGuide();
    BaseLayer::closeSelf();
}

void BaseWidgetLayer::handleKeyBack()
{
    if (m_ignoresKeyBack)
        return;
    // The event can still be sent after the close, because closeSelf keeps the layer alive until
    // the frame ends and leaves its delegate set.
    closeSelf();
    playSound(SOUND_BUTTON_BACK, false);
    if (m_closeEvent != EVENT_NONE)
        sendEvent(m_closeEvent, m_closeParam);
}

Widget* BaseWidgetLayer::getChildWidgetByName(Widget* start, std::string_view parent,
                                              std::string_view name) const
{
    return start ? findWidget(start, name) : findWidget({parent, name});
}

void BaseWidgetLayer::reportMissing(Where where) const
{
    // Looks the widget up again without the type test, to tell a widget of another kind from one
    // that is not there. An empty name with no widget is passed over in silence.
    const Widget* other = where.resolve(m_root);
    if (other)
        log::missing(other->getName(),
                     fmt::format("is of the wrong kind ({}) in {}", other->getKind(), m_layoutName));
    else if (!where.getName().empty())
        log::missing(where.getName(), fmt::format("not found in {}", m_layoutName));
}

void BaseWidgetLayer::bindTouchEventListener(Where where, TapHandler handler, eSoundId sound, bool async)
{
    Widget* widget = findWidget(where);
    if (!widget)
        return;
    widget->setTouchEnabled(true);
    // A copy of the widget takes this handler along, and may outlive the layer.
    widget->setTouchHandler([self = WeakRef(this), call = std::move(handler.call), sound,
                             async](Widget* sender, ui::TouchPhase phase) {
        // The strong reference holds the layer through the handler, which may well close it.
        const RefPtr<BaseWidgetLayer> layer = self.get();
        if (!layer)
            return;
        if (phase == ui::TouchPhase::Began) {
            layer->m_touched = sender;
        } else if (phase == ui::TouchPhase::Cancelled) {
            layer->m_touched = nullptr;
        } else if (phase == ui::TouchPhase::Ended && layer->handleWidgetTouchEnd(sender)) {
            call(sender);
            playSound(sound, async);
        }
    });
}

bool BaseWidgetLayer::handleWidgetTouchEnd(const Widget* sender)
{
    const double now = Tools::getCurrentDate_long_ms();
    // The start widget is forgotten whatever the outcome, so each tap needs a new beginning. The
    // gap runs across all widgets of the layer and from the last accepted tap: with 200 ms, after
    // one at 1000, a tap at 1150 is refused and one at 1210 counts.
    if (std::exchange(m_touched, nullptr).get() != sender || isRecent(m_lastTapTime, now, m_tapGap) ||
        isRecent(m_enterTime, now, SETTLING_TIME))
        return false;
    m_lastTapTime = now;
    return true;
}

void BaseWidgetLayer::bindWdgTouchEvent(Where where, eGameEventType event, int param, eSoundId sound,
                                        bool async)
{
    // The plain `this` holds because the listener calls the handler only while the layer is alive.
    bindTouchEventListener(
        where, [this, event, param] { sendEvent(event, param); }, sound, async);
}

void BaseWidgetLayer::bindWdgTouchEvent_WithCloseSelf(Where where, eGameEventType event, int param,
                                                      eSoundId sound, bool async)
{
    const auto closeAndSend = [this, event, param] {
        closeSelf();
        sendEvent(event, param);
    };
    bindTouchEventListener(where, closeAndSend, sound, async);
}

void BaseWidgetLayer::bindCloseEvent(Where where, eGameEventType event, int param, eSoundId sound, bool async)
{
    // The back key has one event, so a later call replaces it, while buttons bound earlier keep
    // their own.
    m_closeEvent = event;
    m_closeParam = param;
    bindWdgTouchEvent_WithCloseSelf(where, event, param, sound, async);
}

void BaseWidgetLayer::addGeneralBackGround()
{
    Widget* background = loadFitted("BackGround.json");
    if (!background)
        return;
    addChild(background, BACKGROUND_Z);
    // The background lies behind the layout, whose root would otherwise stand between a tap and
    // the close button. The root must be loaded by now.
    m_root->setTouchEnabled(false);
    Widget* picture = findWidget(background, "Image_360");
    setWidgetScale(picture, Tools::getFullShowScaleRate(BASE_WIDTH, BASE_HEIGHT));

    Widget* close = findWidget(background, "Button_9");
    // Compared with literal class names below, so a renamed screen class would fall through to the
    // plain close.
    const std::string screen = getClassName();
    // Tested first, so during a battle every screen resumes the game, and the picture is hidden to
    // leave the battle in sight. The back key's close event stays as it was.
    if (gameData().getCurGameType() != GAME_TYPE_NONE) {
        setWidgetVisible(picture, false);
        bindWdgTouchEvent_WithCloseSelf(close, EVENT_RESUME, 0, SOUND_BUTTON_BACK, true);
    } else if (screen == "UI_Equipment" && m_extension > 0) {
        // The extension travels on as the event's parameter: with 7, both the button and the back
        // key send EVENT_OPEN_HERO with 7.
        bindCloseEvent(close, EVENT_OPEN_HERO, m_extension);
    } else if (screen == "UI_Checkins" && m_extension == CHECKINS_AFTER_BATTLE) {
        // By the time the message is posted, closeSelf has ended this layer's own subscription, so
        // only other listeners get it.
        const auto closeAndGoOn = [this] {
            closeSelf();
            postMessage(MSG_MAIN_READY);
        };
        bindTouchEventListener(close, closeAndGoOn, SOUND_BUTTON_BACK, true);
    } else {
        bindCloseEvent(close);
    }
}

} // namespace ZQ_Game
