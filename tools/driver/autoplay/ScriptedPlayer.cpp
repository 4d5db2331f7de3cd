/*
 * Plays in turns, each of which takes a fresh look at the screen. A turn acts only when the look's
 * summary equals the last one; after a change it just waits. What it does goes by priority: the
 * guide and stories, then popups, pause and settlement, then the fight or the menus. The
 * settlement sets the flags that steer later turns: a pass leads back to the main menu, where play
 * ends, and a loss leads there too, to spend on upgrades if they are allowed. An error set along
 * the way ends the play.
 */
#include "tools/driver/autoplay/ScriptedPlayer.h"

#include "tools/driver/Driver.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <cmath>

namespace driver::autoplay {
namespace {

// The root scene's phases, as the `state` reply numbers them.
constexpr int PHASE_MENUS = 2;
constexpr int PHASE_BATTLE = 4;

/// Outside a battle, nothing should stay the same for longer than this.
constexpr std::int64_t STILL_FRAMES_LIMIT = 20'000;
constexpr std::string_view GUIDE_LAYER = "Guide";
/// A battle's clock runs out well before this.
constexpr std::int64_t BATTLE_FRAMES_LIMIT = 45'000;
/// The main menu, with the counters above it and perhaps a story that it tells.
constexpr std::array<std::string_view, 3> MAIN_MENU_LAYERS = {"UI_Main", "UI_ResourceMod", "UI_NewPlayer"};
/// About two days of play at sixty frames a second.
constexpr std::int64_t FRAMES_LIMIT = 10'000'000;
constexpr std::string_view BOSS_TITLE = "Boss Battle";
/// When upgrades no longer help.
constexpr int MAX_LOSSES_IN_A_ROW = 10;

/// What it does on a screen that it has no use for: takes what is given, then the ways out, in that order.
constexpr std::array CLOSE_BUTTONS = {"C_Button_Get",  "Button_9",        "C_Button_Close",
                                      "C_Button_Back", "C_Button_Close2", "C_Button_CloseItem"};

/// The main menu's way to the goal.
std::string_view entryOf(int stage)
{
    // Has to be tested first: ENDLESS is 0 and would otherwise get the button for stages. A boss
    // such as 1002 shares that button.
    if (stage == ScriptedPlayer::ENDLESS)
        return "C_Button_Forever";
    return stage >= ScriptedPlayer::FIRST_BOUNTY ? "C_Button_Reward" : "C_Button_Battle";
}

} // namespace

ScriptedPlayer::ScriptedPlayer(Driver& driver, Options options) : m_driver(driver), m_options(options) {}

std::optional<std::string> ScriptedPlayer::play()
{
    Turn turn = Turn::PLAYING;
    while (turn == Turn::PLAYING)
        turn = takeTurn();
    // STUCK comes only with m_error set, so null means that the goal was reached.
    return turn == Turn::DONE ? std::nullopt : m_error;
}

ScriptedPlayer::Turn ScriptedPlayer::takeTurn()
{
    // Set on the first turn, so the frames that the driver ran before play began are not counted.
    if (!m_started)
        m_started = m_driver.getFrame();
    m_record.frames = m_driver.getFrame() - *m_started;
    if (m_driver.hasEnded())
        m_error = "the game ended";
    else if (m_record.frames > FRAMES_LIMIT)
        m_error = fmt::format("the goal was not reached in {} frames", FRAMES_LIMIT);
    if (m_error)
        return Turn::STUCK;

    const Sight sight = Sight::take(m_driver);
    const std::string summary = sight.summary();
    // Any change restarts the count of still frames, so the limits below measure how long one
    // summary has lasted.
    if (summary != m_lastSummary) {
        m_lastSummary = summary;
        m_sameSince = m_driver.getFrame();
        wait(FRAMES_ON_NEW_SCREEN);
        return Turn::PLAYING;
    }
    // At sixty frames a second these are 12.5 minutes in a battle and about 5.6 elsewhere.
    const std::int64_t stillLimit = sight.phase() == PHASE_BATTLE ? BATTLE_FRAMES_LIMIT : STILL_FRAMES_LIMIT;
    if (m_driver.getFrame() - m_sameSince > stillLimit)
        m_error = fmt::format("stuck on {}", summary);
    else if (m_isPassed && isOnMainMenu(sight))
        return Turn::DONE;
    else
        act(sight);
    return m_error ? Turn::STUCK : Turn::PLAYING;
}

// The first branch that fits takes the turn, so their order matters. Pause and settlement stand
// before the battle's phase, or fight would get the turn while either is up in that phase.
void ScriptedPlayer::act(const Sight& sight)
{
    // Between phases and where no menu offers a move alike, the player only looks again.
    if (sight.phase() != PHASE_MENUS && sight.phase() != PHASE_BATTLE)
        wait(FRAMES_TO_LOOK); // NOLINT(bugprone-branch-clone)
    else if (sight.finger())
        tap(*sight.finger());
    else if (const SeenWidget* lit = litByGuide(sight))
        tap(*lit);
    else if (const SeenWidget* story = sight.find("UI_NewPlayer", "C_Panel_1"))
        tap(*story);
    else if (answerPopup(sight))
        return;
    else if (sight.topLayer() == "Game_Pause")
        leaveBattle(sight);
    else if (sight.hasLayer("Game_Settlement"))
        noteSettlement(sight);
    else if (sight.phase() == PHASE_BATTLE)
        fight(sight);
    else if (!useMenus(sight))
        wait(FRAMES_TO_LOOK);
}

const SeenWidget* ScriptedPlayer::litByGuide(const Sight& sight)
{
    // The guide's overlay shows the widget that it asks for above its shade, even where it draws no finger.
    for (const SeenWidget& widget : sight.widgets()) {
        if (widget.layer == GUIDE_LAYER && widget.tappable && !widget.path.empty())
            return &widget;
    }
    return nullptr;
}

bool ScriptedPlayer::isOnMainMenu(const Sight& sight)
{
    if (sight.phase() != PHASE_MENUS)
        return false;
    // One layer that is not in the list, such as a popup, is enough to say no.
    return std::all_of(sight.layers().begin(), sight.layers().end(), [](const std::string& layer) {
        return std::find(MAIN_MENU_LAYERS.begin(), MAIN_MENU_LAYERS.end(), layer) != MAIN_MENU_LAYERS.end();
    });
}

// True ends the turn, even if it only waited; false leaves the screen to the later branches of
// act.
bool ScriptedPlayer::answerPopup(const Sight& sight)
{
    const std::string_view top = sight.topLayer();
    if (top == "UI_PlayerLvUp" || top == "UI_Gift") {
        if (const SeenWidget* no = sight.find(top, "C_Button_Close"))
            return tap(*no), true;
        // Waiting still claims the turn, so that no later rule acts on this popup before its
        // button is found.
        return wait(FRAMES_TO_LOOK), true;
    }
    if (top == "UI_Checkins") {
        if (const SeenWidget* free = sight.find(top, "C_Panel_A/C_Button_Once"))
            return tap(*free), true;
        return close(sight);
    }
    if (top == "UI_AccountFound") {
        if (const SeenWidget* sure = sight.find(top, "C_Button_Sure"))
            return tap(*sure), true;
    }
    // Looked for in the main menu's layer, whichever layer is on top.
    if (const SeenWidget* news = sight.find("UI_Main", "C_Panel_New"))
        return tap(*news), true;
    if (top == "UI_DynamicTips")
        return wait(FRAMES_TO_LOOK), true;
    return false;
}

bool ScriptedPlayer::useMenus(const Sight& sight)
{
    const std::string_view top = sight.topLayer();
    // An errand with no move on this screen falls through to the rules below.
    if (m_errand != Errand::NONE && runErrand(sight))
        return true;
    if (top == "UI_Main") {
        // Clearing the flag makes one loss start one round of errands. Without upgrades the flag
        // is ignored, and the player goes straight back to the goal.
        if (m_isStuck && m_options.upgrades && m_errand == Errand::NONE) {
            m_isStuck = false;
            m_errand = Errand::HERO;
            return runErrand(sight);
        }
        if (const SeenWidget* entry =
                sight.find(top, m_replaying ? "C_Button_Battle" : entryOf(m_options.stage)))
            return tap(*entry), true;
        return false;
    }
    // Backs out of screen after screen until the main menu is on top, where the rules above take
    // over.
    if (m_isPassed || (m_isStuck && m_options.upgrades))
        return close(sight);
    // A goal in the bounty has a use for the map only while it replays passed stages.
    if (top == "UI_Battle")
        return m_replaying || m_options.stage < FIRST_BOUNTY ? useMap(sight) : close(sight);
    if (top == "UI_Bounty")
        return useBounty(sight);
    if (top == "UI_BattleState")
        return useStageDetail(sight);
    if (top == "UI_BattleInfo")
        return useSquad(sight);
    return close(sight);
}

void ScriptedPlayer::leaveBattle(const Sight& sight)
{
    // Only the endless goal takes the exit; for any other the battle goes on.
    const bool leaving = m_options.stage == ENDLESS;
    if (const SeenWidget* button = sight.find("Game_Pause", leaving ? "C_Button_exit" : "C_Button_continue"))
        tap(*button);
    else
        wait(FRAMES_TO_LOOK);
}

// The order of the list decides which button is tapped when the top layer has several. False when
// it has none, and act then waits if the menus asked.
bool ScriptedPlayer::close(const Sight& sight)
{
    for (const char* name : CLOSE_BUTTONS) {
        if (const SeenWidget* button = sight.find(sight.topLayer(), name))
            return tap(*button), true;
    }
    return false;
}

void ScriptedPlayer::noteSettlement(const Sight& sight)
{
    letGo();
    // The settlement can stay up for several turns, and only the first may count the battle. The
    // next battle counts only if the flag is false again by then.
    if (!m_inSettlement) {
        m_inSettlement = true;
        ++m_record.battles;
        const bool won = sight.find("Game_Settlement", "C_Panel_Win", false) != nullptr;
        // Two losses, a win and a loss leave 1 here but 3 in the record. Losses on replayed stages
        // count as well.
        m_lossesInARow = won ? 0 : m_lossesInARow + 1;
        m_record.losses += won ? 0 : 1;
        m_isStuck = !won;
        // A win may have opened the bounty's level: it looks again.
        m_replaying &= !won;
        // The endless battle always ends in a loss: playing it to the end is the goal.
        m_isPassed |= (won || m_options.stage == ENDLESS) && wasTarget(m_battleTitle);
        fmt::print(stderr, "autoplay: {} {} after {} frames of battle, at frame {}\n", m_battleTitle,
                   won ? "won" : "lost", m_driver.getFrame() - m_battleBegan, m_driver.getFrame());
        // The hero's figures belong to one battle and must not carry over into the next.
        m_heroStartX.reset();
        m_heroFullHp = 0;
        if (m_lossesInARow >= MAX_LOSSES_IN_A_ROW)
            m_error = fmt::format("lost {} battles in a row before stage {} was passed", m_lossesInARow,
                                  m_options.stage);
    }
    const SeenWidget* leave = sight.find("Game_Settlement", "C_Panel_Win/C_Button_Close");
    if (!leave)
        leave = sight.find("Game_Settlement", "C_Panel_Lose/C_Button_Close2");
    if (leave)
        tap(*leave);
    else
        wait(FRAMES_TO_LOOK);
}

// Keeps a win on a replayed stage from passing for the goal.
bool ScriptedPlayer::wasTarget(std::string_view title) const
{
    if (m_options.stage == ENDLESS)
        return title == "Endless Battle";
    // The title does not tell the level, so the poster tapped last has to: goal 3002 needs level
    // 3002 - 3001 + 1 = 2. This test precedes the one for bosses, as 3002 is above FIRST_BOSS too.
    if (m_options.stage >= FIRST_BOUNTY)
        return title == "Bounty" && m_bountyChosen == m_options.stage - FIRST_BOUNTY + 1;
    // Pages count from 0: goal 1003 needs page 1003 - 1001 = 2.
    if (m_options.stage >= FIRST_BOSS)
        return title == BOSS_TITLE && m_mapPage == m_options.stage - FIRST_BOSS;
    // The whole title has to be equal, so "Stage 12" does not pass for stage 1.
    return title == fmt::format("Stage {}", m_options.stage);
}

void ScriptedPlayer::tap(const SeenWidget& widget)
{
    tap(widget.centre());
}

void ScriptedPlayer::tap(engine::Vec2 point)
{
    const engine::Json reply =
        m_driver.execute(fmt::format("tap {} {}", std::lround(point.x), std::lround(point.y)));
    // A refused tap ends the play: takeTurn sees the error and gives STUCK.
    if (!reply["ok"].boolOr())
        m_error = fmt::format("cannot tap {},{}: {}", point.x, point.y, reply["error"].stringOr());
    // 14 frames are about 0.23 s at sixty a second, just past the time in which a second tap is
    // ignored.
    wait(FRAMES_AFTER_TAP);
}

void ScriptedPlayer::wait(int frames)
{
    m_driver.execute(fmt::format("step {}", frames));
}

} // namespace driver::autoplay
