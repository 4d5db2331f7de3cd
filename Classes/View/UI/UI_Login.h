#pragma once

#include "Classes/Control/LayerFactory.h"

namespace ZQ_Game {

/// What a player without an account sees first, where the host offers WeChat: start as a guest, or log in.
/// It lies over the main menu, and lets that begin when it leaves.
class UI_Login final : public Screen<UI_Login>
{
public:
    void handleKeyBack() override;

private:
    void onInitFinish() override;
    bool handleMsg(MsgData* msg) override;
    void startAsGuest();
    void startWeChatLogin();
    void doEnterGame();

    bool m_ignoresRegisterReply = true;
    bool m_entering = false;
};

} // namespace ZQ_Game
