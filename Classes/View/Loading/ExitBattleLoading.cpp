/*
 * Sets up a screen that lasts at least 100 loading frames, walking a newly created hero instead of
 * asking the battle for one.
 */
#include "Classes/View/Loading/ExitBattleLoading.h"

#include "Classes/GameObject/Hero.h"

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
    if (Hero* hero = Hero::create()) {
        addWalker(hero);
        hero->playLooping(ACTION_MOVE);
    }
}

} // namespace ZQ_Game
