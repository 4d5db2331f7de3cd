#pragma once

#include "Classes/Control/LayerFactory.h"

namespace engine::ui {
class TextField;
}

namespace ZQ_Game {

/// The dialog in which the player types a gift code for the server. After each try its button is locked for
/// a while, and counts down.
class UI_ExchangeCode final : public Screen<UI_ExchangeCode>
{
private:
    void onInitFinish() override;
    bool handleMsg(MsgData* msg) override;
    void submit();
    void timeUpdate(float dt);

    ui::TextField* m_field = nullptr;
    float m_lockSeconds = -1;
};

} // namespace ZQ_Game
