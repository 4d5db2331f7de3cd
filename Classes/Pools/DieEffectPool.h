/*
 * Serves a single kind of object: requests use the id EFFECT_DEATH, and createObj ignores its
 * argument. The cast in getDieEffect relies on createObj making nothing but DieEffect objects.
 */
#pragma once

#include "Classes/Core/BaseClass/Obj/BaseObjPool.h"
#include "Classes/Core/Singleton.h"
#include "Classes/GameObject/DieEffect.h"

namespace ZQ_Game {

/// The puffs on dying units.
class DieEffectPool final : public Singleton<DieEffectPool>, public BaseObjPool
{
public:
    DieEffectPool() : BaseObjPool("DieEffectPool", 100) {}

    DieEffect* getDieEffect() { return static_cast<DieEffect*>(takeObj(EFFECT_DEATH)); }

private:
    IObject* createObj(int /*id*/) override { return DieEffect::create(); }
    bool preloadByStep(int step) override;
};

} // namespace ZQ_Game
