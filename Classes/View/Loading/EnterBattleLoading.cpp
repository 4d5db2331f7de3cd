#include "Classes/View/Loading/EnterBattleLoading.h"

namespace ZQ_Game {
namespace {

constexpr int MIN_COUNT = 80;

} // namespace

void EnterBattleLoading::loadingInit()
{
    showRandomHint();
    coverWindow();
    playActionByName("Animation0");
    // TODO(wire): PlatformModel::getInstance()->init();
    // Hero* hero = PlatformModel::getInstance()->getCurHero();
    // addWalker(hero);
    // hero->playAction(2: walk, track 0, looping);
}

void EnterBattleLoading::logic(float /*dt*/)
{
    if (!m_loadingDone)
        return;
    // From here on every frame counts twice.
    countFrame();
    const bool poolsReady = true; // TODO(wire): PlatformModel::getInstance()->preLoaded()
    if (poolsReady && getFrameCount() >= MIN_COUNT)
        sendEvent(EVENT_BATTLE_LOADED);
}

} // namespace ZQ_Game
