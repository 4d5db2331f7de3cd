/*
 * Hashes each living object into a bucket by its id and grid cell, so that a search walks a few
 * chains instead of the whole list. build() starts afresh, and noteMoved() then updates places and
 * counts as objects move or die. Entries are not unlinked between builds: one left behind by a
 * move to another cell loses its object pointer, and one whose object has died is passed over by
 * the search.
 */
#include "Classes/Core/BaseClass/Obj/CrowdIndex.h"

#include "Classes/Core/BaseClass/Obj/IObject.h"

#include <bit>

namespace ZQ_Game {
namespace {

constexpr float CELL_SIZE = 8;
/// How far ahead of the object that it indexes the build asks for one.
constexpr std::size_t OBJECTS_AHEAD = 8;

int cellOf(float coordinate)
{
    // Floor keeps the cells equal in width below zero: -3 / 8 gives cell -1, where a plain cast
    // would put it in cell 0.
    return static_cast<int>(std::floor(coordinate / CELL_SIZE));
}

} // namespace

void CrowdIndex::build(std::span<const RefPtr<IObject>> objects)
{
    // A power of two, as bucketOf() masks with the size less one: 10 objects give 41, rounded up
    // to 64, and an empty list gives 1.
    m_buckets.assign(std::bit_ceil(4 * objects.size() + 1), END);
    m_entries.clear();
    m_entryOf.assign(objects.size(), END);
    for (auto& [id, count] : m_alive)
        count = 0;
    for (std::size_t order = 0; order < objects.size(); ++order) {
        if (order + OBJECTS_AHEAD < objects.size())
            IObject::fetchPlaceAndState(objects[order + OBJECTS_AHEAD]);
        if (IObject& object = *objects[order]; object.isAlive()) {
            insert(object, order);
            ++m_alive[object.getObjId()];
        }
    }
}

// Only the mover itself moves while the pool moves its objects, so the places held stay true. An object
// that has gone keeps its entry, since a search asks the object whether it lives.
void CrowdIndex::noteMoved(IObject& object, std::size_t order, Vec2 from)
{
    const Vec2 to = object.getPosition();
    const int latest = order < m_entryOf.size() ? m_entryOf[order] : END;
    if (!object.isAlive()) {
        --m_alive[object.getObjId()];
    } else if (cellOf(to.x) != cellOf(from.x) || cellOf(to.y) != cellOf(from.y)) {
        if (latest != END)
            m_entries[latest].object = nullptr;
        insert(object, order);
    } else if (latest != END) {
        m_entries[latest].place = to;
    }
}

int CrowdIndex::countAlive(int objId) const
{
    const auto found = m_alive.find(objId);
    return found != m_alive.end() ? found->second : 0;
}

IObject* CrowdIndex::findNeighbour(const IObject& object, float distance) const
{
    const Vec2 place = object.getPosition();
    const int objId = object.getObjId();
    const auto isNeighbour = [&](const Entry& entry) {
        const Vec2 way = entry.place - place;
        return way.x * way.x + way.y * way.y < distance * distance && entry.object != &object &&
               entry.objId == objId && entry.object && entry.object->isAlive();
    };

    const Entry* first = nullptr;
    // With x = 7 and a distance of 2, the columns run from cellOf(5) = 0 to cellOf(9) = 1.
    for (int column = cellOf(place.x - distance); column <= cellOf(place.x + distance); ++column) {
        for (int row = cellOf(place.y - distance); row <= cellOf(place.y + distance); ++row) {
            for (int i = m_buckets[bucketOf(objId, column, row)]; i != END; i = m_entries[i].next) {
                const Entry& entry = m_entries[i];
                // Chains run from newest to oldest and may mix cells that share a bucket, so the
                // lowest order is sought and the id and distance are checked for each candidate.
                if ((!first || entry.order < first->order) && isNeighbour(entry))
                    first = &entry;
            }
        }
    }
    return first ? first->object : nullptr;
}

void CrowdIndex::insert(IObject& object, std::size_t order)
{
    const Vec2 place = object.getPosition();
    int& head = m_buckets[bucketOf(object.getObjId(), cellOf(place.x), cellOf(place.y))];
    m_entries.push_back({&object, place, order, object.getObjId(), head});
    head = static_cast<int>(m_entries.size()) - 1;
    // An object added to the list since the build lies past the end.
    if (order >= m_entryOf.size())
        m_entryOf.resize(order + 1, END);
    m_entryOf[order] = head;
}

std::size_t CrowdIndex::bucketOf(int objId, int column, int row) const
{
    const auto spread = [](int value, std::size_t prime) { return static_cast<std::size_t>(value) * prime; };
    return (spread(objId, 83492791) ^ spread(column, 73856093) ^ spread(row, 19349663)) &
           (m_buckets.size() - 1);
}

} // namespace ZQ_Game
