/*
 * Binds the buttons of the pause dialog and keeps its one sound button in step with the two
 * settings behind it, music and effects.
 */
#include "Classes/View/Game/Game_Pause.h"

#include "Classes/Model/GameData.h"

namespace ZQ_Game {

void Game_Pause::onInitFinish()
{
    setIsIngnoreKeyBack(true);
    setSoundState();
    bindCloseEvent("C_Button_exit", EVENT_QUIT_BATTLE);
    bindWdgTouchEvent_WithCloseSelf("C_Button_continue", EVENT_RESUME);
    bindTouchEventListener("C_Button_soundopen", [this] { toggleSound(); });
}

void Game_Pause::toggleSound()
{
    // Both settings get the same value, so a mixed state ends with the first tap: with music on
    // and effects off, both go off.
    gameData().setMusicOpen(!m_soundOn);
    gameData().setSoundEffectOpen(!m_soundOn);
    setSoundState();
}

void Game_Pause::setSoundState()
{
    m_soundOn = gameData().getMusicOpen() || gameData().getSoundEffectOpen();
    const char* picture = m_soundOn ? "Pause_Btn_Music_1.png" : "Pause_Btn_Music_0.png";
    setButtonImage("C_Button_soundopen", picture, picture);
}

} // namespace ZQ_Game
