/*
 * Initialises the battle from the loading screen and, once loading is reported done, checks frame
 * by frame until the battle has preloaded and at least 80 frames are counted, then sends
 * EVENT_BATTLE_LOADED.
 */
#include "Classes/View/Loading/EnterBattleLoading.h"

#include "Classes/GameObject/Hero.h"
#include "Classes/Model/PlatformModel.h"

namespace ZQ_Game {
namespace {

constexpr int MIN_COUNT = 80;

} // namespace

void EnterBattleLoading::loadingInit()
{
    showRandomHint();
    coverWindow();
    playActionByName("Animation0");
    battle().init();
    // Without a current hero the screen carries on with no walker.
    if (Hero* hero = battle().getCurHero()) {
        addWalker(hero);
        hero->playLooping(ACTION_MOVE);
    }
}

void EnterBattleLoading::logic(float /*dt*/)
{
    if (!m_loadingDone)
        return;
    // From here on every frame counts twice.
    countFrame();
    if (battle().preLoaded() && getFrameCount() >= MIN_COUNT) {
        showLoadingTimeLog();
        sendEvent(EVENT_BATTLE_LOADED);
    }
}

} // namespace ZQ_Game
