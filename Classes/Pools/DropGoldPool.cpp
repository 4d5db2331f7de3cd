/*
 * Spreads the coins of a gold battle over three preload steps, 5 in each for a capacity of 15;
 * other battles preload none.
 */
#include "Classes/Pools/DropGoldPool.h"

#include "Classes/Model/PlatformModel.h"

namespace ZQ_Game {
namespace {

constexpr int STEPS = 3;

} // namespace

bool DropGoldPool::preloadByStep(int step)
{
    if (step <= STEPS && battle().getIsGoldBattle())
        preload(DropGold::COIN_ID, getCapacity() / STEPS);
    return step > STEPS;
}

void DropGoldPool::addAllGold()
{
    forEachActive<DropGold>([](DropGold& coin) { coin.credit(); });
}

} // namespace ZQ_Game
