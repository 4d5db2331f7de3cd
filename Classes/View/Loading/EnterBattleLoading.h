#pragma once

#include "Classes/Control/LayerFactory.h"
#include "Classes/Core/BaseClass/View/ILoading.h"

namespace ZQ_Game {

/// The screen before a battle. The hero walks under a hint while the battle model fills its pools.
class EnterBattleLoading final : public Screen<EnterBattleLoading, ILoading>
{
private:
    void loadingInit() override;
    void logic(float dt) override;
    void onLoaded() override { m_loadingDone = true; }

    bool m_loadingDone = false;
};

} // namespace ZQ_Game
