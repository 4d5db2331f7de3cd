#include "Classes/GameObject/Boss.h"

#include "Classes/Core/Utils/MsgHelper.h"
#include "Classes/Model/PlatformModel.h"
#include "engine/anim/Rig.h"

namespace ZQ_Game {

void Boss::onKilled()
{
    if (battle().isAppearAllBossBuilding(battle().getAtkBossIndex() + 1))
        postMessage(MSG_HIDE_PAUSE);
}

void Boss::onDeathEvent(RigEvent event)
{
    if (event != RigEvent::Complete)
        return;
    fadeAway([] {
        if (!battle().setAppearBossOrBuildingToNext(DIED_OBJ_BOSS) && !battle().isOver())
            postMessage(MSG_BATTLE_OVER, PLATFORM_STATE_WON);
    });
}

} // namespace ZQ_Game
