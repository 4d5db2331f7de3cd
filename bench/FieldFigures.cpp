#include "bench/Field.h"
#include "bench/Figures.h"
#include "bench/Game.h"
#include "bench/Stopwatch.h"

#include <fmt/core.h>

namespace bench {
namespace {

constexpr int WARM_UP_FRAMES = 10;
constexpr int MEASURED_FRAMES = 90;
constexpr double TARGET_SECONDS = 0.002;
constexpr double MOST_GROWTH = 13;

struct Cost
{
    /// The whole frame.
    double frame = 0;
    /// Of that, the game's logic; the rest is the poses and the draw list.
    double logic = 0;
};

/// The median processor time of a frame with the field kept full: the machine may be busy with other work.
Cost frameCost(Game& game, const Crowd& crowd)
{
    engine::DrawList list;
    Samples samples;
    Samples logicSamples;
    for (int frame = 0; frame < WARM_UP_FRAMES + MEASURED_FRAMES; ++frame) {
        fillField(crowd);
        game.settle();
        const ThreadClock watch;
        game.stepBare();
        const double logic = watch.seconds();
        buildFrame(list);
        if (frame >= WARM_UP_FRAMES) {
            samples.add(watch.seconds());
            logicSamples.add(logic);
        }
        list.reset({});
    }
    return {samples.median(), logicSamples.median()};
}

} // namespace

Figures measureField()
{
    Game game;
    game.toMenus();
    game.enterBattle(FIELD_STAGE);
    const Cost one = frameCost(game, {1});
    const Cost ten = frameCost(game, {10});
    const double growth = ten.frame / one.frame;
    return {
        {1,
         fmt::format("full field (150 soldiers, 500 monsters, 100 bullets): logic {}, poses and draw list {}",
                     milliseconds(one.logic), milliseconds(one.frame - one.logic)),
         milliseconds(one.frame), milliseconds(TARGET_SECONDS), one.frame <= TARGET_SECONDS},
        {2,
         fmt::format(
             "ten times the units: logic {}, poses and draw list {}, as a multiple of the full field's",
             milliseconds(ten.logic), milliseconds(ten.frame - ten.logic)),
         fmt::format("{:.1f}x", growth), fmt::format("{:.0f}x", MOST_GROWTH), growth <= MOST_GROWTH}};
}

} // namespace bench
