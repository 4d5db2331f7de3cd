#pragma once

#include "Classes/Core/BaseClass/Ctl/BaseControl.h"

namespace ZQ_Game {

/// The scene of the menus. It opens the screens that its layers ask for, offers gifts and starts battles.
class UIControl final : public BaseControl
{
public:
    static UIControl* create(eEnterUIParam screen) { return makeInitialised<UIControl>(screen); }

    bool init(eEnterUIParam screen);

    using BaseControl::onGameEvent;
    void onGameEvent(eGameEventType type, int param, Ref* obj) override;

    /// Opens the screen that the last battle's settlement chose.
    void jumpOtherLayerWithExitGame(eEnterUIParam screen);

private:
    void driver(float /*dt*/) override {}
    void handleMsg(MsgData* msg) override;

    void enterFirstTime();
    void offerGiftAfterBattle();
    void startBattle(int battleId);
    void openLottery();
};

} // namespace ZQ_Game
