#include "Classes/View/Loading/ExitBattleLoading.h"

namespace ZQ_Game {
namespace {

constexpr int MIN_FRAMES = 100;

} // namespace

void ExitBattleLoading::loadingInit()
{
    showRandomHint();
    coverWindow();
    playActionByName("Animation0");
    setMinLoadingFrame(MIN_FRAMES);
    // TODO(wire): Hero* hero = Hero::create(0);
    // addWalker(hero);
    // hero->playAction(2: walk, track 0, looping);
}

} // namespace ZQ_Game
