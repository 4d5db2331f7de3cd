#pragma once

#include "Classes/Control/LayerFactory.h"

namespace ZQ_Game {

/// The menus' backdrop as a screen of its own. Nothing in the game opens it.
class UI_BackGround final : public Screen<UI_BackGround>
{
private:
    void onInitFinish() override {}
};

} // namespace ZQ_Game
