/*
 * Plays the same stage in two ways, each in a fresh game that goes through the menus first. One
 * run is played by touches without drawing and gives the speed and the peak memory. The other
 * steps and draws frame by frame, with access counting switched on around each frame. Both return
 * rows with the measured value, its limit and whether the limit was kept.
 */
#include "Classes/Model/PlatformModel.h"
#include "bench/Access.h"
#include "bench/Figures.h"
#include "bench/Game.h"
#include "bench/Stopwatch.h"
#include "engine/scene/Director.h"

#include <fmt/core.h>
#include <sys/resource.h>

namespace bench {
namespace {

using ZQ_Game::battle;

/// A stage as shipped, played as a player who keeps calling the first soldier and casting the first skill.
constexpr int STAGE = 5;
constexpr int FRAMES_BETWEEN_MOVES = 20;
constexpr int LONGEST_BATTLE_SECONDS = 300;
constexpr int ACCESS_SECONDS = 60;
constexpr double LEAST_SPEED = 200;
constexpr double MOST_MEGABYTES = 150;

// At 60 frames a second, 300 seconds are 18000 frames.
int framesIn(int seconds)
{
    return seconds * engine::Director::instance().getFramesPerSecond();
}

/// Plays the battle by touches until it stops running, and gives the frames played.
std::int64_t play(Game& game)
{
    const std::int64_t first = game.driver().getFrame();
    const std::int64_t last = first + framesIn(LONGEST_BATTLE_SECONDS);
    // The frame limit ends a battle that neither side finishes. Frames are read from the driver,
    // not counted by turns of the loop, since a move may take more than one.
    while (battle().isRunning() && game.driver().getFrame() < last)
        game.playMove();
    return game.driver().getFrame() - first;
}

// Meant for the moment after play has returned. A paused battle does not run either, so the revive
// offer also ends the play, and any state not named here means that the frame limit was reached.
std::string ending()
{
    switch (battle().getPlatformState()) {
    case PLATFORM_STATE_WON: return "a win";
    case PLATFORM_STATE_LOST: return "a loss";
    case PLATFORM_STATE_PAUSED: return "the fallen hero's revive offer";
    default: return "the time limit";
    }
}

double peakMegabytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Linux gives the figure in kilobytes, so 102400 becomes 100 MB. It is the highest value since
    // the process began and never falls, so measurements made earlier in the same process count in
    // it.
    return static_cast<double>(usage.ru_maxrss) / 1024;
}

} // namespace

Figures measureBattle()
{
    Game game;
    game.toMenus();
    game.enterBattle(STAGE);
    const double interval = engine::Director::instance().getFrameInterval();
    // Started after the battle has been entered, which leaves menus and loading out of the time.
    const Stopwatch watch;
    const std::int64_t frames = play(game);
    const double wall = watch.seconds();
    const double played = static_cast<double>(frames) * interval;
    // 3600 frames of 1/60 s are 60 s of play; done in 0.25 s, they give 240 times real time, above
    // the 200 asked for.
    const double speed = played / wall;
    const double megabytes = peakMegabytes();
    return {{5,
             fmt::format("ordinary battle under the driver, not drawn: {:.0f} s of play, to {}, in {:.2f} s",
                         played, ending(), wall),
             fmt::format("{:.0f}x real time", speed), fmt::format("{:.0f}x", LEAST_SPEED),
             speed >= LEAST_SPEED},
            {7, "peak memory under the driver, that battle included", fmt::format("{:.0f} MB", megabytes),
             fmt::format("{:.0f} MB", MOST_MEGABYTES), megabytes <= MOST_MEGABYTES}};
}

Figures measureAccess()
{
    Game game;
    game.toMenus();
    game.enterBattle(STAGE);
    engine::Director& director = engine::Director::instance();
    // Every picture of the field has been drawn once before counting starts.
    director.draw();
    // The frame that ends the battle, which grants the rewards, is no longer one of a running battle.
    int frames = 0;
    access::Counts counts;
    for (; frames < framesIn(ACCESS_SECONDS) && battle().isRunning(); ++frames) {
        if (frames % FRAMES_BETWEEN_MOVES == 0)
            battle().callSoldier(0, false);
        // Starting clears the counts, so each frame has its own and can be left out as a whole if
        // the battle ended in it.
        access::start();
        game.step();
        director.draw();
        const access::Counts frame = access::stop();
        if (battle().isRunning())
            counts += frame;
    }
    std::string files;
    for (const std::string& file : counts.files)
        files += "; " + file;
    // The record's own opens and statements appear in the text but do not decide the result.
    return {
        {6,
         fmt::format("running battle, {} drawn frames: file opens and statements beside the record's write "
                     "({} opens, {} statements of it){}",
                     frames, counts.recordOpens, counts.recordStatements, files),
         fmt::format("{} opens, {} statements", counts.opens, counts.statements), "none",
         counts.opens == 0 && counts.statements == 0}};
}

} // namespace bench
