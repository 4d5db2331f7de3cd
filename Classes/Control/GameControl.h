#pragma once

#include "Classes/Core/BaseClass/Ctl/BaseControl.h"

namespace ZQ_Game {

class Game_UI;

/// The scene of one battle. It turns the HUD's events into calls on the battle model, and when the battle
/// is over records the result and opens the settlement. The model goes when this scene goes.
class GameControl final : public BaseControl
{
public:
    ~GameControl() override;

    static GameControl* create() { return makeInitialised<GameControl>(); }

    bool init();

    using BaseControl::onGameEvent;
    void onGameEvent(eGameEventType type, int param, Ref* obj) override;

private:
    void driver(float dt) override;
    void handleMsg(MsgData* msg) override;

    void pauseBattle();
    void resumeBattle();
    void quitBattle();
    void giveUp();
    void leaveBattle(int screen);
    void endBattle(int result, bool quit);

    WeakRef<Game_UI> m_hud;
    bool m_over = false;
};

} // namespace ZQ_Game
