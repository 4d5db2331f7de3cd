/*
 * Treats the seven pools as one ordered list. The caller repeats preLoaded until it gives true;
 * the first call registers the pools and loads the shared assets, which stay until clearAllPool.
 */
#include "Classes/Pools/PoolMgr.h"

#include "Classes/Pools/BulletPool.h"
#include "Classes/Pools/DieEffectPool.h"
#include "Classes/Pools/DropGoldPool.h"
#include "Classes/Pools/MonsterPool.h"
#include "Classes/Pools/SkillObjectPool.h"
#include "Classes/Pools/SoldierPool.h"
#include "Classes/Pools/SpineEffectPool.h"
#include "engine/scene/Director.h"

namespace ZQ_Game {

bool PoolMgr::preLoaded()
{
    if (m_pools.empty())
        registerPools();
    if (!m_assets)
        m_assets.emplace();
    // The search stops at the first pool that is not finished, so later pools wait their turn and
    // the work is spread over many calls.
    return std::all_of(m_pools.begin(), m_pools.end(),
                       [](BaseObjPool* pool) { return pool->isPreloadFinish(); });
}

void PoolMgr::registerPools()
{
    m_pools = {BulletPool::getInstance(),  DieEffectPool::getInstance(),   MonsterPool::getInstance(),
               SoldierPool::getInstance(), SkillObjectPool::getInstance(), SpineEffectPool::getInstance(),
               DropGoldPool::getInstance()};
    // The pools outlive the engine, and their objects must not.
    Director::instance().addShutdownHook([this] {
        // Clearing walks m_pools, so the list may be emptied only afterwards.
        clearAllPool();
        m_pools.clear();
    });
}

void PoolMgr::logic(float dt)
{
    for (BaseObjPool* pool : m_pools)
        pool->logic(dt);
}

void PoolMgr::clearAllPool()
{
    for (BaseObjPool* pool : m_pools)
        pool->clear();
    // The pools stay registered, but the next preLoaded call loads the assets again.
    m_assets.reset();
}

} // namespace ZQ_Game
