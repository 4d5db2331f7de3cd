#pragma once

#include "Classes/Core/Singleton.h"
#include "Classes/Pools/BattleAssets.h"

#include <optional>
#include <vector>

namespace ZQ_Game {

class BaseObjPool;

/// Preloads, runs and clears the pools, always in the same order. That order decides the frame in which a
/// hit lands: a monster's in the one in which it is struck, a soldier's in the next.
class PoolMgr : public Singleton<PoolMgr>
{
public:
    /// One step of the first pool that is not ready. True when all are.
    bool preLoaded();
    void logic(float dt);
    void clearAllPool();

private:
    void registerPools();

    std::vector<BaseObjPool*> m_pools;
    std::optional<BattleAssets> m_assets;
};

} // namespace ZQ_Game
