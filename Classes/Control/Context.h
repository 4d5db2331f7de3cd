#pragma once

#include "Classes/Core/LayerDelegate.h"
#include "engine/scene/Scene.h"

namespace ZQ_Game {

class BaseControl;

/// The phases of the game. After start-up they go round from CTX_STATE_UI.
enum eContextState : int {
    CTX_STATE_NONE = 0,
    CTX_STATE_START_LOADING = 1,
    CTX_STATE_UI = 2,
    CTX_STATE_ENTER_BATTLE_LOADING = 3,
    CTX_STATE_BATTLE = 4,
    CTX_STATE_EXIT_BATTLE_LOADING = 5,
};

/// The root scene. It starts the game up, lives for the whole run and moves it between its phases: the
/// loading screens are layers of its own, while the menus and the battle are scenes pushed on top of it.
class Context final : public Scene, public LayerDelegate
{
public:
    Context();
    ~Context() override;

    /// Created on the first call; the engine keeps it alive.
    static Context* getInstance();
    /// The current state, without creating the root scene: CTX_STATE_NONE while there is none.
    static eContextState currentState();

    /// Prepares the screen and the search paths. False when the game cannot run on this screen.
    static bool handleApplicationDidFinishLaunching();
    static void handleApplicationDidEnterBackground();
    static void handleApplicationWillEnterForeground();

    bool init();
    void update(float /*dt*/) override { logic(); }
    void onGameEvent(eGameEventType type, int param, Ref* obj) override;

    eContextState getCurCtxState() const { return m_state; }
    void setCurCtxState(eContextState state) { m_state = state; }
    eContextState getNextCtxState() const { return m_nextState; }
    /// Takes effect in the next frame in which the root scene is the running one.
    void setNextCtxState(eContextState state) { m_nextState = state; }
    eEnterUIParam getEnterUIParam() const { return m_enterUIParam; }
    void setEnterUIParam(eEnterUIParam param) { m_enterUIParam = param; }
    /// The control that waits to be pushed. For the one that runs, see BaseControl::running().
    BaseControl* getCurControl() const { return m_control; }
    void setCurControl(BaseControl* control);

private:
    void logic();
    void checkState();
    void checkReleaseEffect();
    void showLoading(Node* screen);

    eContextState m_state = CTX_STATE_NONE;
    eContextState m_nextState = CTX_STATE_START_LOADING;
    eEnterUIParam m_enterUIParam = ENTER_UI_MAIN;
    RefPtr<BaseControl> m_control;
    int m_releaseEffectCountdown = -1;
};

} // namespace ZQ_Game
