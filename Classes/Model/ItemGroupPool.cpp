/*
 * Builds a weighted pool of item groups for a player level and draws from it at random.
 */
#include "Classes/Model/ItemGroupPool.h"

#include "Classes/Core/Saturate.h"
#include "Classes/Core/Utils/Tools.h"
#include "Classes/Core/Utils/XMLReader.h"

#include <algorithm>
#include <optional>

namespace ZQ_Game {

ItemGroupPool::ItemGroupPool(int playerLevel)
{
    std::optional<int> lastBand;
    for (const XmlInfo_ItemGroup* group : XMLReader::rows<XmlInfo_ItemGroup>()) {
        if (group->getLevel() >= playerLevel) {
            // Rows must ascend by level. For player level 7 and bands 5, 10 and 20, bands 5 and 10
            // stay and 20 ends the loop.
            if (lastBand && *lastBand != group->getLevel())
                break;
            lastBand = group->getLevel();
        }
        if (group->getWeight() > 0) {
            m_groups.push_back(group);
            m_weightTotal = saturatingAdd(m_weightTotal, group->getWeight());
        }
    }
}

const XmlInfo_ItemGroup* ItemGroupPool::draw() const
{
    if (m_groups.empty())
        return nullptr;
    int roll = Tools::getRandom(1, m_weightTotal);
    for (const XmlInfo_ItemGroup* group : m_groups) {
        // With weights 3, 5 and 2, a roll of 4 falls to 1, then -4, and picks the second.
        roll -= group->getWeight();
        if (roll <= 0)
            return group;
    }
    return m_groups.back();
}

const XmlInfo_ItemGroup* ItemGroupPool::drawExcept(const std::set<int>& itemIds) const
{
    const auto excluded = [&](const XmlInfo_ItemGroup* group) {
        return itemIds.contains(group->getItemID());
    };
    // Also holds for an empty pool. Without this exit the loop below could not end when every
    // group is excluded.
    if (std::all_of(m_groups.begin(), m_groups.end(), excluded))
        return nullptr;
    const XmlInfo_ItemGroup* group = draw();
    while (excluded(group))
        group = draw();
    return group;
}

} // namespace ZQ_Game
