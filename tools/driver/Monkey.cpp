/*
 * Plays the game with random inputs and stops at the first fault. Each input is text in the
 * script's own command language, made by nextInput, split into lines by execute and kept in a
 * short history for the report. After each input the player's counters are checked, and at set
 * intervals the monkey must also find its way back to the main menu. A null result means that no
 * fault was found before the inputs ran out or the game ended.
 */
#include "tools/driver/Monkey.h"

#include "tools/driver/Commands.h"
#include "tools/driver/Driver.h"
#include "tools/driver/Stage.h"

#include <fmt/core.h>

#include <array>
#include <cmath>
#include <sstream>

namespace driver {
namespace {

using engine::Json;

/// How many of the latest inputs a report shows.
constexpr std::size_t REPORTED_INPUTS = 40;

// Keys of the "player" object in the state reply. A name that is missing there reads as -1 in
// checkCounters and counts as a fault.
constexpr std::array COUNTERS = {"level", "exp", "gold", "vitality", "kills", "stage"};

/// Texts that a player might type, the awkward ones included.
constexpr std::array TEXTS = {"Arlo",     "",      "12345678901", "<b>&amp;</b>",
                              "ニンジャ", "a b c", "%s%s%n",      "'; DROP TABLE x"};

} // namespace

Json Monkey::run(int inputs, int inputsBetweenWaysHome)
{
    for (int input = 1; input <= inputs && !m_driver.hasEnded(); ++input) {
        const std::string line = nextInput();
        execute(line);
        // Stored before the checks, so the input that caused a fault is the last one in the
        // report.
        m_recent.push_back(line);
        if (m_recent.size() > REPORTED_INPUTS)
            m_recent.erase(m_recent.begin());
        std::string fault = checkCounters();
        // With an interval of 200 the walk follows inputs 200, 400 and so on. It is skipped after
        // a counter fault, so the first finding is the one reported.
        if (fault.empty() && inputsBetweenWaysHome > 0 && input % inputsBetweenWaysHome == 0) {
            // Read before the walk, which changes the layers that the message has to name.
            const Json start = runCommand(m_driver, "state")["layers"];
            if (!walkHome())
                fault = fmt::format("the main menu could not be reached from {}; the walk ended on {}",
                                    start.dump(), runCommand(m_driver, "state")["layers"].dump());
        }
        if (!fault.empty()) {
            Json recent = Json::array();
            for (const std::string& line : m_recent)
                recent.push(line);
            return Json::object({{"input", input}, {"fault", fault}, {"recent", std::move(recent)}});
        }
    }
    return Json();
}

std::string Monkey::nextInput()
{
    // Each limit is cumulative, so the share of an input is the gap to the limit before it: 28 in
    // 100 tap a random pixel, 27 tap a target, 6 drag, and the last 2 run a long step. Changing
    // one limit also changes the share of its neighbour.
    const int roll = uniform(0, 99);
    if (roll < 28)
        return fmt::format("tap {} {}", uniform(0, int(frameRect().size.width) - 1),
                           uniform(0, int(frameRect().size.height) - 1));
    if (roll < 55)
        return tapSomething();
    if (roll < 61)
        return dragSomewhere();
    if (roll < 68)
        return "back";
    if (roll < 81)
        return fmt::format("step {}", uniform(1, 90));
    if (roll < 88)
        return worldEvent();
    if (roll < 94)
        return payAnswer();
    if (roll < 96)
        return fmt::format("type {}", TEXTS[std::size_t(uniform(0, int(TEXTS.size()) - 1))]);
    if (roll < 98) {
        // The flag flips each time, so holding and letting go alternate and replies are not asked
        // to be held twice in a row.
        m_isHolding = !m_isHolding;
        return m_isHolding ? "hold on" : "hold off";
    }
    return fmt::format("step {}", uniform(300, 900));
}

std::string Monkey::tapSomething()
{
    std::vector<engine::Vec2> targets;
    for (const ShownWidget& shown : shownWidgets()) {
        if (shown.isInView && shown.isTappable())
            targets.push_back(shown.centre());
    }
    // The guide's target is added even when no widget lies there. If one does, that spot is listed
    // twice and is tapped more often.
    if (const std::optional<engine::Vec2> finger = guideTarget())
        targets.push_back(*finger);
    // Nothing can be tapped, for example while a screen loads, so a few frames pass instead.
    if (targets.empty())
        return "step 5";
    const engine::Vec2 point = targets[std::size_t(uniform(0, int(targets.size()) - 1))];
    return fmt::format("tap {} {}", std::lround(point.x), std::lround(point.y));
}

std::string Monkey::dragSomewhere()
{
    const engine::Size frame = frameRect().size;
    int x = uniform(0, int(frame.width) - 1);
    int y = uniform(0, int(frame.height) - 1);
    std::ostringstream lines;
    lines << fmt::format("press {} {}\n", x, y);
    for (int move = uniform(1, 6); move > 0; --move) {
        // Clamping keeps the finger on the frame: on one 800 wide, 750 plus 200 becomes 799.
        x = std::clamp(x + uniform(-200, 200), 0, int(frame.width) - 1);
        y = std::clamp(y + uniform(-120, 120), 0, int(frame.height) - 1);
        lines << fmt::format("move {} {}\nstep {}\n", x, y, uniform(1, 20));
    }
    // The drag ends with its own release, so the next input does not begin with the finger down.
    lines << "release";
    return lines.str();
}

std::string Monkey::payAnswer()
{
    // The value 1 is listed twice, which gives it two chances in five and each other value one.
    constexpr std::array RESULTS = {1, 1, 0, -1, 2};
    const int result = RESULTS[std::size_t(uniform(0, int(RESULTS.size()) - 1))];
    std::string answer = fmt::format(R"(java {{"JniMsgId":8032,"Result":{}}})", result);
    // The same answer twice, as a host may repeat itself.
    if (chance(0.3))
        answer += fmt::format("\nstep {}\n{}", uniform(0, 30), answer);
    // Replaces whatever was built above, a repeated answer included.
    if (chance(0.1))
        answer = R"(java {"JniMsgId":8024,"Result":false})";
    return answer;
}

std::string Monkey::worldEvent()
{
    // The clock moves forward by a minute to three days, back by a minute to one day, or forward
    // by 1 to 40 whole days.
    switch (uniform(0, 3)) {
    case 0: return fmt::format("background\nstep {}\nforeground", uniform(0, 10));
    case 1: return fmt::format("clock {}", uniform(60, 3 * 86400));
    case 2: return fmt::format("clock -{}", uniform(60, 86400));
    default: return fmt::format("clock {}", uniform(1, 40) * 86400);
    }
}

std::string Monkey::checkCounters()
{
    const Json state = runCommand(m_driver, "state");
    const Json& player = state["player"];
    // The state has no player before the launch, so there is nothing to check.
    if (player.isNull())
        return {};
    for (const char* counter : COUNTERS) {
        // The default of -1 makes a counter that is missing or no integer fail like a negative
        // one, and the message shows what was really there.
        const std::int64_t value = player[counter].int64Or(-1);
        if (value < 0)
            return fmt::format("the player's {} is {}", counter, player[counter].dump());
    }
    if (player["stage"].int64Or() < 1)
        return "the first stage not passed is below 1";
    return {};
}

void Monkey::execute(const std::string& input)
{
    std::istringstream lines(input);
    // An input may hold several commands, one on each line. Their replies are dropped, so a
    // refused command is not a fault, and the remaining lines are skipped once the game has ended.
    for (std::string line; std::getline(lines, line) && !m_driver.hasEnded();)
        runCommand(m_driver, line);
}

} // namespace driver
