#pragma once

#include "Classes/Core/BaseClass/Obj/BaseObjPool.h"
#include "Classes/Core/Singleton.h"
#include "Classes/GameObject/Soldier.h"

namespace ZQ_Game {

/// The soldiers and summoned monsters. With the hero, they are the targets of the enemy, from right to
/// left. Nothing happens to them unless the battle is running.
class SoldierPool final : public Singleton<SoldierPool>, public BaseObjPool
{
public:
    SoldierPool() : BaseObjPool("SoldierPool", 150, sizeof(Soldier)) {}

    void logic(float dt) override;

    Soldier* getSoldier(int id) { return static_cast<Soldier*>(takeObj(id)); }
    /// Hits up to `maxCount` targets between two points, from the right, and gives their number.
    int getAtkedObjNum(int maxCount, int minX, int maxX, float damage);
    void setAllSoldierDie();

    /// The right edge of the foremost living soldier; -1 without one.
    int getRightMostSoldierPosX() const { return m_frontX; }

private:
    IObject* createObj(int id) override { return Soldier::create(id); }
    bool preloadByStep(int step) override;

    int m_frontX = -1;
};

} // namespace ZQ_Game
