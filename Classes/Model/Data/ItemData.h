#pragma once

#include "Classes/Model/Data/IData.h"

namespace ZQ_Game {

/// The backpack: a count for every item but gold and vitality. An item that runs out loses its row.
class ItemData final : public IData
{
public:
    ItemData();

private:
    bool handleDataRequest(eDataReqId id, Ref* in, Ref** out) override;

    void add(int itemId, int count);
    bool use(int itemId, int count);
    void sell(int itemId, int count);
    void store(int itemId, int count);
    /// "id/count," for each item in the range.
    std::string list(int firstId, int lastId);
};

} // namespace ZQ_Game
