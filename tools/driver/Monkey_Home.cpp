#include "tools/driver/Commands.h"
#include "tools/driver/Driver.h"
#include "tools/driver/Monkey.h"
#include "tools/driver/Stage.h"

#include <fmt/core.h>

#include <array>
#include <cmath>

// The way back to the main menu, found as a player finds it: by the buttons on screen and the back key.
namespace driver {
namespace {

using engine::Json;

/// Enough for a lesson's battle to be fought to its end on the way.
constexpr int MAX_STEPS_HOME = 400;
constexpr int FRAMES_BETWEEN_STEPS = 20;
/// The host answers a forgotten payment dialog this often on the way, as a player closes it.
constexpr int STEPS_BETWEEN_CANCELS = 10;

constexpr int PHASE_UI = 2;
constexpr int PHASE_BATTLE = 4;

/// The last words of button names that lead out, most wanted first. "continue" would resume a battle, and the
/// back key does nothing in one: its pause button leads to the way out.
constexpr std::array WAYS_OUT = {"C_Button_exit",   "C_Button_Close",  "C_Button_Close2", "C_Button_Back",
                                 "C_Button_Return", "C_Button_Cancel", "C_Button_Sure",   "C_Button_Pause"};
/// A story's page, which a tap turns. Its last page waits for the tap that the guide's finger asks for.
constexpr std::string_view STORY_PAGE = "C_Panel_1";

bool endsWith(std::string_view text, std::string_view end)
{
    return text.size() >= end.size() && text.substr(text.size() - end.size()) == end &&
           (text.size() == end.size() || text[text.size() - end.size() - 1] == '/');
}

/// The topmost tappable widget of that name: it is drawn last.
std::optional<engine::Vec2> tappable(const std::vector<ShownWidget>& shown, std::string_view name)
{
    for (auto widget = shown.rbegin(); widget != shown.rend(); ++widget) {
        if (widget->isInView && widget->isTappable() && endsWith(widget->path, name))
            return widget->centre();
    }
    return std::nullopt;
}

/// A button that leads out, else the guide's finger, else a story's page.
std::optional<engine::Vec2> wayOut()
{
    const std::vector<ShownWidget> shown = shownWidgets();
    for (const char* name : WAYS_OUT) {
        if (std::optional<engine::Vec2> point = tappable(shown, name))
            return point;
    }
    if (std::optional<engine::Vec2> finger = guideTarget())
        return finger;
    return tappable(shown, STORY_PAGE);
}

} // namespace

bool Monkey::isHome()
{
    const Json state = runCommand(m_driver, "state");
    const std::span<const Json> layers = state["layers"].items();
    if (state["phase"].intOr() != PHASE_UI || layers.empty())
        return false;
    const std::string top = layers.back().stringOr();
    return top == "UI_Main" || top == "UI_ResourceMod";
}

bool Monkey::walkHome()
{
    if (m_driver.isPressing())
        execute("release");
    if (m_isHolding) {
        m_isHolding = false;
        execute("hold off");
    }
    for (int step = 1; step <= MAX_STEPS_HOME && !m_driver.hasEnded(); ++step) {
        if (isHome()) {
            ++m_waysHome;
            return true;
        }
        if (step % STEPS_BETWEEN_CANCELS == 0)
            execute(R"(java {"JniMsgId":8032,"Result":0})");
        if (!takeOneStepHome())
            execute("back");
        execute(fmt::format("step {}", FRAMES_BETWEEN_STEPS));
    }
    return false;
}

bool Monkey::takeOneStepHome()
{
    const int phase = runCommand(m_driver, "state")["phase"].intOr();
    if (phase != PHASE_UI && phase != PHASE_BATTLE)
        return true; // a loading screen: waiting is the way
    const std::optional<engine::Vec2> target = wayOut();
    if (!target)
        return false;
    execute(fmt::format("tap {} {}", std::lround(target->x), std::lround(target->y)));
    return true;
}

} // namespace driver
