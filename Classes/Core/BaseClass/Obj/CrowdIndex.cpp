#include "Classes/Core/BaseClass/Obj/CrowdIndex.h"

#include "Classes/Core/BaseClass/Obj/IObject.h"

#include <bit>

namespace ZQ_Game {
namespace {

constexpr float CELL_SIZE = 8;

int cellOf(float coordinate)
{
    return static_cast<int>(std::floor(coordinate / CELL_SIZE));
}

} // namespace

void CrowdIndex::build(std::span<const RefPtr<IObject>> objects)
{
    m_buckets.assign(std::bit_ceil(4 * objects.size() + 1), END);
    m_entries.clear();
    for (auto& [id, count] : m_alive)
        count = 0;
    for (std::size_t order = 0; order < objects.size(); ++order) {
        if (IObject& object = *objects[order]; object.isAlive()) {
            insert(object, order);
            ++m_alive[object.getObjId()];
        }
    }
}

// An entry that is left behind does no harm, since a search looks at the object itself.
void CrowdIndex::noteMoved(IObject& object, std::size_t order, Vec2 from)
{
    const Vec2 to = object.getPosition();
    if (!object.isAlive())
        --m_alive[object.getObjId()];
    else if (cellOf(to.x) != cellOf(from.x) || cellOf(to.y) != cellOf(from.y))
        insert(object, order);
}

int CrowdIndex::countAlive(int objId) const
{
    const auto found = m_alive.find(objId);
    return found != m_alive.end() ? found->second : 0;
}

IObject* CrowdIndex::findNeighbour(const IObject& object, float distance) const
{
    const Vec2 place = object.getPosition();
    const auto isNeighbour = [&](const IObject& other) {
        const Vec2 way = other.getPosition() - place;
        return way.x * way.x + way.y * way.y < distance * distance && &other != &object &&
               other.getObjId() == object.getObjId() && other.isAlive();
    };

    const Entry* first = nullptr;
    for (int column = cellOf(place.x - distance); column <= cellOf(place.x + distance); ++column) {
        for (int row = cellOf(place.y - distance); row <= cellOf(place.y + distance); ++row) {
            for (int i = m_buckets[bucketOf(object.getObjId(), column, row)]; i != END;
                 i = m_entries[i].next) {
                const Entry& entry = m_entries[i];
                if ((!first || entry.order < first->order) && isNeighbour(*entry.object))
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
    m_entries.push_back({&object, order, head});
    head = static_cast<int>(m_entries.size()) - 1;
}

std::size_t CrowdIndex::bucketOf(int objId, int column, int row) const
{
    const auto spread = [](int value, std::size_t prime) { return static_cast<std::size_t>(value) * prime; };
    return (spread(objId, 83492791) ^ spread(column, 73856093) ^ spread(row, 19349663)) &
           (m_buckets.size() - 1);
}

} // namespace ZQ_Game
