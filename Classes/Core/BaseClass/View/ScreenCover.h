#pragma once

#include "Classes/Core/Prelude.h"
#include "engine/scene/Director.h"
#include "engine/ui/Panel.h"

namespace ZQ_Game {

/// An empty widget over the whole window, whatever its shape. It goes directly on a scene, whose space it
/// shares.
class ScreenCover : public ui::Panel
{
public:
    ScreenCover()
    {
        setContentSize(Director::instance().getWinSize());
        setPosition(getContentSize().center());
    }
};

} // namespace ZQ_Game
