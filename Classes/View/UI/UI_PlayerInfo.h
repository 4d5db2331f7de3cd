#pragma once

#include "Classes/Control/LayerFactory.h"
#include "engine/ui/EditBox.h"

namespace ZQ_Game {

/// The player's profile: name, level and ids, the music and sound switches, linking the account, and the way
/// out of the game.
class UI_PlayerInfo final : public Screen<UI_PlayerInfo>, public ui::EditBoxDelegate
{
private:
    void onInitFinish() override;
    bool handleMsg(MsgData* msg) override;
    /// Renames the player.
    void editBoxReturn(ui::EditBox* box) override;

    void addNameBox();
    void bindButtons();
    void initUiInfo();
    void showExperience();
    void showSwitch(std::string_view button, bool on);
    void setMusicUi();
    void setSoundUi();
    /// Shows whether the account is linked.
    void updateUI();
};

} // namespace ZQ_Game
