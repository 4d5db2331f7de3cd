#pragma once

#include "Classes/Control/LayerFactory.h"

namespace ZQ_Game {

/// Tells that the player has gained a level, and with it a higher limit for heroes and soldiers. Its
/// parameter is the old level.
class UI_PlayerLvUp final : public Screen<UI_PlayerLvUp>
{
private:
    void onInitFinish() override;

    void setUi();
    void leave();
};

} // namespace ZQ_Game
