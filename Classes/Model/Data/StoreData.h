#pragma once

#include "Classes/Model/Data/IData.h"

namespace ZQ_Game {

/// The shop, in a single row: the item group that each slot offers, which slots are sold, and when they were
/// drawn.
class StoreData final : public IData
{
public:
    StoreData();

    /// Draws item groups for the player's level, by weight and no two of one item: six, if there are as many.
    static std::vector<int> refreshStoreIdForXml();

private:
    bool handleDataRequest(eDataReqId id, Ref* in, Ref** out) override;
    SqlValues defaultRow() const override;

    /// Empty when the table has no row.
    std::vector<std::string> shopRow();
    void refresh(const std::string& timeAndPaid);
    void buy(int slot);
};

} // namespace ZQ_Game
