#include "Classes/GameApplication.h"

#include "Classes/Control/Context.h"
#include "Classes/Model/GameData.h"
#include "engine/scene/Director.h"

using namespace ZQ_Game;

namespace {

void saveProgress()
{
    // The record holds a spin's cost but not its prize, and the process may not live to see that taken.
    gameData().receiveDrawAward();
    gameData().realFlushData();
}

} // namespace

bool GameApplication::onLaunch()
{
    // A screen that the game cannot use is an ordinary end, which the root scene has asked for already.
    if (Context::handleApplicationDidFinishLaunching())
        Director::instance().pushScene(Context::getInstance());
    return true;
}

void GameApplication::onEnterBackground()
{
    Director::instance().pause();
    Context::handleApplicationDidEnterBackground();
    saveProgress();
}

void GameApplication::onEnterForeground()
{
    Director::instance().resume();
    Context::handleApplicationWillEnterForeground();
}

void GameApplication::onExit()
{
    saveProgress();
}
