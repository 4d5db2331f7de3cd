/*
 * Starts the whole game under the driver in a temporary directory, and brings it to a known state
 * for measuring: menus first, then a battle. Commands go to the driver as text, and a refusal or a
 * wait that runs out ends the process through fail, except where a step is optional. toMenus sets
 * up the progress and squad, so it comes before enterBattle.
 */
#include "bench/Game.h"

#include "Classes/Control/Context.h"
#include "Classes/Core/BaseClass/Ctl/BaseControl.h"
#include "Classes/Core/GameEventType.h"
#include "Classes/Core/LayerTag.h"
#include "Classes/Core/Utils/HttpHelper/Ht2pHp.h"
#include "Classes/Model/GameData.h"
#include "Classes/Model/PlatformModel.h"
#include "Classes/Model/PlayerRequests.h"
#include "engine/base/Clock.h"
#include "engine/scene/Director.h"
#include "tools/driver/Stage.h"

#include <fmt/core.h>

#include <cstdlib>

namespace bench {
namespace {

using namespace ZQ_Game;

constexpr int START_FRAMES = 2000;
// Running out of these frames is not a failure: toMenus goes on whether or not the login has come
// through.
constexpr int LOGIN_FRAMES = 10;
constexpr int LOADING_FRAMES = 3000;
/// The player's progress: beyond every lesson, with stage 5 the first not passed. A battle is entered by its
/// event, so later stages are open to the bench too.
constexpr int OPEN_STAGE = 5;
constexpr int LEVEL = 20;
constexpr int VITALITY = 50;
/// Two soldiers that fight hand to hand and two that shoot, so that both kinds of bullet fly.
const std::vector<int> SQUAD{1, 2, 6, 7};
constexpr int FRAMES_BETWEEN_MOVES = 20;

std::filesystem::path makeDirectory()
{
    std::string pattern = (std::filesystem::temp_directory_path() / "tobrel-bench-XXXXXX").string();
    // mkdtemp writes the final name over the X's in place, so the string must be writable and
    // holds the real path afterwards.
    if (!mkdtemp(pattern.data()))
        fail("cannot make a data directory");
    return pattern;
}

} // namespace

void fail(std::string_view reason)
{
    fmt::print(stderr, "tobrel-bench: {}\n", reason);
    // _Exit runs no destructors or exit handlers and need not flush, so buffered output is written
    // out by hand first.
    std::fflush(nullptr);
    std::_Exit(EXIT_FAILURE);
}

Game::Game(engine::Size frameSize) : m_directory(makeDirectory())
{
    driver::Options options;
    options.dataDirectory = m_directory.string();
    options.frameSize = frameSize;
    std::string error;
    m_driver = driver::Driver::start(options, error);
    if (!m_driver)
        fail(error);
}

Game::~Game()
{
    // The driver is shut down before its data directory is removed. The error code keeps
    // remove_all from reporting a failure by throwing out of the destructor.
    m_driver.reset();
    std::error_code ignored;
    std::filesystem::remove_all(m_directory, ignored);
}

engine::Json Game::run(std::string_view command)
{
    engine::Json reply = m_driver->execute(command);
    if (!reply["ok"].boolOr())
        fail(fmt::format("{} was refused: {}", command, reply.dump()));
    return reply;
}

void Game::stepUntil(const std::function<bool()>& isReached, int maxFrames, std::string_view what)
{
    if (!m_driver->stepUntil(isReached, maxFrames))
        fail(fmt::format("still waiting for {} after {} frames", what, maxFrames));
}

void Game::toMenus()
{
    gameData().skipGuide();
    stepUntil([] { return BaseControl::running() != nullptr; }, START_FRAMES, "the first screen");
    step();
    if (driver::hasLayer("UI_Login")) {
        // Screens ignore taps in their first half second.
        step(engine::Director::instance().getFramesPerSecond());
        // The steps above amount to one second of frames, enough to outlast the half second
        // without taps.
        run("tap UI_Login/C_Button_Start");
        stepUntil([] { return !driver::hasLayer("UI_Login"); }, START_FRAMES, "the login to close");
    }
    m_driver->stepUntil([] { return Ht2pHp::getInstance()->isLoggedIn(); }, LOGIN_FRAMES);
    // Comes after the wait for the login, since a layer that opened later would not be caught by
    // this one removal.
    BaseControl::running()->removeChildByTag(TAG_UI_CHECKINS);
    run(fmt::format("set stage {}", OPEN_STAGE));
    run(fmt::format("set level {}", LEVEL));
    run(fmt::format("set vitality {}", VITALITY));
    for (const int soldier : SQUAD) {
        // Only soldiers not yet owned are added; the squad is set once all four are there.
        if (!requests::ownsSoldier(soldier))
            requests::addSoldier(soldier);
    }
    gameData().setSquad(SQUAD);
}

void Game::enterBattle(int stage)
{
    run(fmt::format("event {} {}", static_cast<int>(EVENT_START_BATTLE), stage));
    // The state is checked first, so the battle is asked whether it runs only once the battle
    // state is current.
    stepUntil([] { return Context::currentState() == CTX_STATE_BATTLE && battle().isRunning(); },
              LOADING_FRAMES, "the battle to run");
}

void Game::playMove()
{
    // Uses execute rather than run, so a refused tap is passed over instead of ending the program.
    m_driver->execute("tap C_Button_Solider1");
    m_driver->execute("tap C_Button_Skill1");
    step(FRAMES_BETWEEN_MOVES);
}

void Game::stepBare()
{
    engine::Director& director = engine::Director::instance();
    // The clock moves by the same interval as the director and before it, so code that reads the
    // clock during the step sees the new frame's time.
    engine::clock::advance(director.getFrameInterval());
    director.step(director.getFrameInterval());
}

} // namespace bench
