/*
 * Pools the effects by skill id, which selects both what takeObj hands out and what createObj
 * builds. The cast in getSpineEffect relies on createObj making only SpineEffect objects.
 */
#pragma once

#include "Classes/Core/BaseClass/Obj/BaseObjPool.h"
#include "Classes/Core/Singleton.h"
#include "Classes/GameObject/SpineEffect.h"

namespace ZQ_Game {

/// What the hero's skills show on their targets.
class SpineEffectPool final : public Singleton<SpineEffectPool>, public BaseObjPool
{
public:
    SpineEffectPool() : BaseObjPool("SpineEffectPool", 150) {}

    SpineEffect* getSpineEffect(int skillId) { return static_cast<SpineEffect*>(takeObj(skillId)); }

private:
    IObject* createObj(int id) override { return SpineEffect::create(id); }
    bool preloadByStep(int step) override;
};

} // namespace ZQ_Game
