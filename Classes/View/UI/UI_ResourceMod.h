#pragma once

#include "Classes/Control/LayerFactory.h"

namespace ZQ_Game {

/// The bar above the menus that shows gold and vitality, each with a button that offers more.
class UI_ResourceMod final : public Screen<UI_ResourceMod>
{
public:
    void setGlod();
    void setPlayerVit();
    void setDiamond();

private:
    void onInitFinish() override;
    bool handleMsg(MsgData* msg) override;

    void buyGold();
};

} // namespace ZQ_Game
