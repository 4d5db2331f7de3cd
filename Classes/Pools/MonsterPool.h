#pragma once

#include "Classes/Core/BaseClass/Obj/BaseObjPool.h"
#include "Classes/Core/Singleton.h"
#include "Classes/GameObject/Monster.h"

namespace ZQ_Game {

/// The monsters and bosses. With the building, they are the targets of the player's side, from left to
/// right. Nothing happens to them unless the battle is running.
class MonsterPool final : public Singleton<MonsterPool>, public BaseObjPool
{
public:
    /// As a `maxCount`: no limit.
    static constexpr int ALL_IN_RANGE = 100000;

    MonsterPool() : BaseObjPool("MonsterPool", 500, sizeof(Monster)) {}

    void logic(float dt) override;

    /// A Boss for a boss's id.
    Monster* getMonster(int id) { return static_cast<Monster*>(takeObj(id)); }
    /// Hits up to `maxCount` targets between two points, from the left, and gives their number. `kind` is
    /// the small skill behind the hit; a charge knocks them back.
    int getAtkedMonsterNum(int maxCount, int minX, int maxX, float damage, eSmSkillID kind, int knockBack);
    /// All but the bosses.
    void setAllMonsterDie();

    /// The left edge of the foremost living monster; without one, the end of the field.
    int getLeftMostMonsterPosX() const { return m_frontX; }
    /// -1 without one.
    int getLeftMostMonsterPosY() const { return m_frontY; }
    int getAddMstTotal() const { return m_lastBatch; }

private:
    IObject* createObj(int id) override;
    bool preloadByStep(int step) override;
    void resetFront();
    void findFront();
    void dimThoseBehind(const IObject* building);

    std::vector<int> m_ids;
    std::vector<int> m_counts;
    int m_lastBatch = 0;
    int m_frontX = 0;
    int m_frontY = -1;
};

} // namespace ZQ_Game
