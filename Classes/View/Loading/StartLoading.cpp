/*
 * Waits for two things that may finish in either order, the logo and the loading: each sets its
 * own flag, and the one that finds the other's flag set calls doEnter().
 */
#include "Classes/View/Loading/StartLoading.h"

namespace ZQ_Game {

void StartLoading::loadingInit()
{
    coverWindow();
    AnimSprite* logo = AnimSprite::create(this, ANIM_TYPE_EFFECT, EFFECT_LOGO);
    addChild(logo);
    logo->setPosition(getContentSize().center());
    logo->playAction();
    // A logo that failed to load will never end.
    m_logoOver = !logo->getArmature();
}

void StartLoading::showStartLayer()
{
    bindTouchEventListener(
        getRootWidget(), [this] { endLogo(); }, SOUND_NONE);
}

void StartLoading::onLoaded()
{
    m_loadingDone = true;
    if (m_logoOver)
        doEnter();
}

void StartLoading::onAnimPlayEnd(AnimSprite* /*sprite*/)
{
    endLogo();
}

void StartLoading::endLogo()
{
    m_logoOver = true;
    if (m_loadingDone)
        doEnter();
}

void StartLoading::doEnter()
{
    // Both a tap and the animation's end can get here, so the event goes out on the first call
    // alone.
    if (!std::exchange(m_entered, true))
        sendEvent(EVENT_UI_LOADED);
}

} // namespace ZQ_Game
