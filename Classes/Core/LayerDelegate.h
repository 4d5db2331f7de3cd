#pragma once

#include "Classes/Core/GameEventType.h"
#include "Classes/Core/Prelude.h"

namespace ZQ_Game {

/// Whoever created a layer: the root scene or a control. Events are handled within the call.
class LayerDelegate
{
public:
    virtual void onGameEvent(eGameEventType type, int param, Ref* obj) = 0;

protected:
    ~LayerDelegate() = default;
};

} // namespace ZQ_Game
