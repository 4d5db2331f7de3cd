#pragma once

#include "Classes/Core/Prelude.h"
#include "engine/base/Geometry.h"

#include <cstddef>
#include <span>
#include <unordered_map>
#include <vector>

namespace ZQ_Game {

class IObject;

/// Where the living objects of a pool stand, by id, so that one of them finds its neighbours without
/// looking at all the others. It holds for as long as every change is reported to noteMoved().
class CrowdIndex
{
public:
    void build(std::span<const RefPtr<IObject>> objects);
    /// For an object that was alive at `from` and has since moved or gone. `order` is its place in the list.
    void noteMoved(IObject& object, std::size_t order, Vec2 from);

    int countAlive(int objId) const;
    /// The first other living object of the same id that is less than `distance` away, or null.
    IObject* findNeighbour(const IObject& object, float distance) const;

private:
    static constexpr int END = -1;

    /// An entry holds what a search compares, so that the search reads only the objects that are near.
    struct Entry
    {
        /// Null once the object has moved to another cell, and has an entry there.
        IObject* object;
        /// Where the object stands: every move is noted.
        Vec2 place;
        std::size_t order;
        int objId;
        int next;
    };

    void insert(IObject& object, std::size_t order);
    std::size_t bucketOf(int objId, int column, int row) const;

    std::vector<int> m_buckets;
    std::vector<Entry> m_entries;
    /// By place in the list, the object's latest entry.
    std::vector<int> m_entryOf;
    std::unordered_map<int, int> m_alive;
};

} // namespace ZQ_Game
