#include "Classes/GameObject/Boss.h"

#include "Classes/Core/Utils/MsgHelper.h"
#include "Classes/Model/PlatformModel.h"
#include "engine/anim/Rig.h"

namespace ZQ_Game {
namespace {

/// A boss's bar is always shown, and this much larger than a monster's, so that it is found at a glance.
constexpr float BAR_SCALE = 2.5f;

} // namespace

bool Boss::init(int id)
{
    if (!initAs(ANIM_TYPE_BOSS, id > BOSS_ID_BASE ? id : id + BOSS_ID_BASE))
        return false;
    keepHpBarShown(BAR_SCALE);
    return true;
}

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
