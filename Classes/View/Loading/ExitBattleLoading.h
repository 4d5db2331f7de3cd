#pragma once

#include "Classes/Control/LayerFactory.h"
#include "Classes/Core/BaseClass/View/ILoading.h"

namespace ZQ_Game {

/// The screen after a battle. The hero walks home under a hint.
class ExitBattleLoading final : public Screen<ExitBattleLoading, ILoading>
{
private:
    void loadingInit() override;
    void onLoaded() override { sendEvent(EVENT_UI_LOADED); }
};

} // namespace ZQ_Game
