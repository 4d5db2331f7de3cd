#pragma once

#include <set>
#include <vector>

class XmlInfo_ItemGroup;

namespace ZQ_Game {

/// The item groups that the shop and the summon draw from: the bands below a player's level and the first
/// that reaches it, without what has no weight.
class ItemGroupPool
{
public:
    explicit ItemGroupPool(int playerLevel);

    int getWeightTotal() const { return m_weightTotal; }

    /// By weight. Null when the pool is empty.
    const XmlInfo_ItemGroup* draw() const;
    /// The same, among the groups whose item is not one of `itemIds`. Null when there is no such group.
    const XmlInfo_ItemGroup* drawExcept(const std::set<int>& itemIds) const;

private:
    std::vector<const XmlInfo_ItemGroup*> m_groups;
    int m_weightTotal = 0;
};

} // namespace ZQ_Game
