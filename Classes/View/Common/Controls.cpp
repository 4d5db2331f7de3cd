/*
 * Ready-made behaviour that a screen puts onto its widgets: tints, a service line, a height
 * change, press-and-hold repetition, endless animations and a check for locked features. The
 * helpers do not depend on one another. The helpers that take a widget pointer do nothing when it
 * is null, so a caller may pass on the result of a failed search.
 */
#include "Classes/View/Common/Controls.h"

#include "Classes/Core/Utils/HttpHelper/Ht2pHp.h"
#include "Classes/Core/Utils/MsgHelper.h"
#include "Classes/Core/Utils/SoundHelper.h"
#include "Classes/Model/GameData.h"
#include "engine/action/Actions.h"

#include <algorithm>
#include <memory>

namespace ZQ_Game {
namespace {

// The timer is scheduled on the pressed button itself, so buttons can share this key without
// stopping each other.
constexpr std::string_view REPEAT_KEY = "repeat";
constexpr float REPEAT_INTERVAL = 0.1f;

} // namespace

void showAvailability(BaseWidgetLayer& screen, Widget* button, bool available, std::string_view cost)
{
    if (!button)
        return;
    button->setBright(available);
    // The normal tint is written back as well, so calling this again after the player's means
    // change undoes the red.
    if (!cost.empty())
        screen.setWidgetColor(button, cost, available ? TINT_NONE : TINT_COST_UNMET);
}

void showServiceLine(BaseWidgetLayer& screen, BaseWidgetLayer::Where label)
{
    const std::string phone = Ht2pHp::getInstance()->getServicePhone();
    screen.setWidgetVisible(label, !phone.empty());
    if (!phone.empty())
        screen.setText(label, fmt::format("客服号码：{}", phone));
}

void shortenWindow(Widget* window, float by, std::initializer_list<Widget*> stretched)
{
    if (!window || by == 0)
        return;
    const Size size = window->getContentSize();
    window->setContentSize({size.width, size.height - by});
    // Children are placed from the window's bottom, so when the top comes down by `by`, they must
    // go down as far to keep their distance from it. A stretched child also loses height, and its
    // anchor decides how far it moves: with `by` 40 and an anchor at 0.5 it goes down 20 and its
    // top half shrinks by 20, which again lowers its top by 40.
    for (const RefPtr<Node>& child : window->getChildren()) {
        float lowered = by;
        if (std::ranges::find(stretched, child.get()) != stretched.end()) {
            const Size own = child->getContentSize();
            child->setContentSize({own.width, own.height - by});
            lowered = by * child->getAnchorPoint().y;
        }
        child->setPositionY(child->getPositionY() - lowered);
    }
}

void bindHoldToRepeat(Widget* button, std::function<void()> step)
{
    if (!button)
        return;
    button->setTouchEnabled(true);
    // The flag is shared between the touch handler and the timer's callback, so the release can
    // tell whether the timer has fired. Held for 0.35 seconds, the button steps three times and
    // the release adds none; let go after 0.05 seconds, it steps once on release.
    button->setTouchHandler(
        [step = std::move(step), repeated = std::make_shared<bool>()](Widget* sender, ui::TouchPhase phase) {
            if (phase == ui::TouchPhase::Began) {
                SoundHelper::getInstance()->playEff(SOUND_BUTTON);
                *repeated = false;
                sender->schedule(REPEAT_KEY, REPEAT_INTERVAL, [step, repeated](float) {
                    *repeated = true;
                    step();
                });
            } else if (phase != ui::TouchPhase::Moved) {
                // Every phase but Began and Moved ends the press, so the timer cannot go on after
                // the finger has left.
                sender->unschedule(REPEAT_KEY);
                if (!*repeated)
                    step();
            }
        });
}

Action* pulseForever(float seconds, float first, float second)
{
    return act::forever(act::sequence(act::scaleTo(seconds, first), act::scaleTo(seconds, second)));
}

Action* spinForever(float seconds)
{
    return act::forever(act::rotateBy(seconds, 360));
}

// A locked feature brings up a tip, so this belongs in the answer to a tap. To draw a button, ask
// the game data directly.
bool checkFeatureOpen(eGameGuideID feature)
{
    const bool open = gameData().isFeatureOpen(feature);
    if (!open)
        showTip(TIP_FEATURE_LOCKED, gameData().getBattleIDForOpen(feature));
    return open;
}

} // namespace ZQ_Game
