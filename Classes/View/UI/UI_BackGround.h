#pragma once

#include "Classes/Control/LayerFactory.h"
#include "Classes/Core/BaseResolution.h"
#include "Classes/Core/Utils/Tools.h"

namespace ZQ_Game {

/// The menus' backdrop as a screen of its own. Nothing in the game opens it; when it is opened, it covers the
/// frame as the backdrop behind the other screens does, and its close button closes it.
class UI_BackGround final : public Screen<UI_BackGround>
{
private:
    void onInitFinish() override
    {
        setWidgetScale("Image_360", Tools::getFullShowScaleRate(BASE_WIDTH, BASE_HEIGHT));
        bindCloseEvent("Button_9");
    }
};

} // namespace ZQ_Game
