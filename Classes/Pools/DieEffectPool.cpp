/*
 * Preloads thirty death effects in step 1, idles through steps 2 and 3, and reports the end in
 * step 4.
 */
#include "Classes/Pools/DieEffectPool.h"

namespace ZQ_Game {
namespace {

constexpr int PRELOADED = 30;
constexpr int STEPS = 3;

} // namespace

bool DieEffectPool::preloadByStep(int step)
{
    if (step == 1)
        preload(EFFECT_DEATH, PRELOADED);
    return step > STEPS;
}

} // namespace ZQ_Game
