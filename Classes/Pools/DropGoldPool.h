#pragma once

#include "Classes/Core/BaseClass/Obj/BaseObjPool.h"
#include "Classes/Core/Singleton.h"
#include "Classes/GameObject/DropGold.h"

namespace ZQ_Game {

/// The coins of a gold battle.
class DropGoldPool final : public Singleton<DropGoldPool>, public BaseObjPool
{
public:
    DropGoldPool() : BaseObjPool("DropGoldPool", 15) {}

    DropGold* getDropGold(int id = DropGold::COIN_ID) { return static_cast<DropGold*>(takeObj(id)); }
    /// Credits the coins that are still on their way.
    void addAllGold();
    void setAllGoldIdle() { removeAllObj(false); }

private:
    IObject* createObj(int id) override { return DropGold::create(id); }
    bool preloadByStep(int step) override;
};

} // namespace ZQ_Game
