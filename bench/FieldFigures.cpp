#include "bench/Field.h"
#include "bench/Figures.h"
#include "bench/Game.h"
#include "bench/Stopwatch.h"

#include <fmt/core.h>

namespace bench {
namespace {

/// The two crowds are measured in turns, since the load of a shared machine changes from one second to the
/// next: the growth is the median of the turns' own.
constexpr int TURNS = 7;
/// Longer than a damage number lives, so that a field that has just grown or thinned has come to its size.
constexpr int SETTLING_FRAMES = 40;
constexpr int MEASURED_FRAMES = 40;
constexpr double TARGET_SECONDS = 0.002;
constexpr double MOST_GROWTH = 13;

struct Cost
{
    /// The whole frame.
    double frame = 0;
    /// Of that, the game's logic; the rest is the poses and the draw list.
    double logic = 0;
};

/// The median processor time of a frame with the field kept at the crowd: the machine may be busy with
/// other work.
Cost frameCost(Game& game, const Crowd& crowd)
{
    engine::DrawList list;
    Samples samples;
    Samples logicSamples;
    thinField(crowd);
    for (int frame = 0; frame < SETTLING_FRAMES + MEASURED_FRAMES; ++frame) {
        fillField(crowd);
        game.settle();
        const ThreadClock watch;
        game.stepBare();
        const double logic = watch.seconds();
        buildFrame(list);
        if (frame >= SETTLING_FRAMES) {
            samples.add(watch.seconds());
            logicSamples.add(logic);
        }
        list.reset({});
    }
    return {samples.median(), logicSamples.median()};
}

/// The medians of the turns' costs.
class Costs
{
public:
    void add(const Cost& cost)
    {
        m_frames.add(cost.frame);
        m_logic.add(cost.logic);
    }
    Cost median() { return {m_frames.median(), m_logic.median()}; }

private:
    Samples m_frames;
    Samples m_logic;
};

} // namespace

Figures measureField()
{
    Game game;
    game.toMenus();
    game.enterBattle(FIELD_STAGE);
    Costs ones;
    Costs tens;
    Samples growths;
    for (int turn = 0; turn < TURNS; ++turn) {
        const Cost one = frameCost(game, {1});
        const Cost ten = frameCost(game, {10});
        ones.add(one);
        tens.add(ten);
        growths.add(ten.frame / one.frame);
    }
    const Cost one = ones.median();
    const Cost ten = tens.median();
    const double growth = growths.median();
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
