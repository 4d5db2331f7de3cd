#pragma once

#include "Classes/Model/Data/IData.h"

namespace ZQ_Game {

/// The soldiers that the player has unlocked, with their levels.
class SoldierData final : public IData
{
public:
    SoldierData();

    /// The price of the next level: 0 at level 0, GameData::TOP_LEVEL at the top, nothing for an unknown
    /// soldier.
    static std::optional<int> getSoldierLvUpGold(int soldierId, int level);

private:
    bool handleDataRequest(eDataReqId id, Ref* in, Ref** out) override;
    SqlValues defaultRow() const override;

    bool owns(int soldierId) { return findRow(soldierId).has_value(); }
    void unlock(int soldierId);
    void add(int soldierId);
    /// 1 or 0, and nothing at the top level.
    std::optional<int> levelUp(int soldierId);
};

} // namespace ZQ_Game
