#include "Classes/Control/Context.h"
#include "Classes/Core/BaseClass/Obj/BaseObjPool.h"
#include "Classes/Core/BaseClass/Obj/ISpineObject.h"
#include "Classes/Model/GameData.h"
#include "Classes/Model/PlatformModel.h"

namespace ZQ_Game {
namespace {

/// How many others of its kind must live before a unit merges, and how near one of them must be.
constexpr int MERGE_CROWD = 6;
constexpr float MERGE_DISTANCE = 2;
constexpr float LEAST_DAMAGE = 0.000001f;

/// Sorts keys that are mostly in order already. Between two frames only a few objects pass one another,
/// and those come out a little out of place: each is moved back among the last few. Those that are far out
/// of place, such as newcomers, are sorted apart and merged in. The keys are unique, so this gives the one
/// order that any sort gives.
template <class Key>
void sortMostlySorted(std::vector<Key>& keys, std::vector<Key>& kept, std::vector<Key>& strays)
{
    constexpr std::ptrdiff_t NEAR = 8;
    kept.clear();
    strays.clear();
    for (const Key& key : keys) {
        const auto nearest = kept.end() - std::min(NEAR, std::ssize(kept));
        auto place = kept.end();
        while (place != nearest && key < *std::prev(place))
            --place;
        if (place != kept.begin() && key < *std::prev(place))
            strays.push_back(key);
        else
            kept.insert(place, key);
    }
    std::sort(strays.begin(), strays.end());
    std::merge(kept.begin(), kept.end(), strays.begin(), strays.end(), keys.begin());
}

bool overlaps(int minX, int maxX, const IObject& target)
{
    return static_cast<float>(minX) < target.getRightEdge() &&
           target.getLeftEdge() < static_cast<float>(maxX);
}

} // namespace

bool BaseObjPool::isBattleRunning()
{
    return Context::currentState() == CTX_STATE_BATTLE && gameData().getCurGameType() != GAME_TYPE_NONE &&
           battle().isRunning();
}

void BaseObjPool::sortBusyBy(float (*key)(const IObject&))
{
    m_order.clear();
    m_order.reserve(m_busy.size());
    for (std::size_t i = 0; i < m_busy.size(); ++i) {
        fetchAhead(i, IObject::fetchPlace);
        m_order.emplace_back(key(*m_busy[i]), i);
    }
    if (std::is_sorted(m_order.begin(), m_order.end()))
        return;
    sortMostlySorted(m_order, m_inOrder, m_outOfOrder);

    m_reordered.clear();
    m_reordered.reserve(m_busy.size());
    for (const auto& [value, index] : m_order)
        m_reordered.push_back(std::move(m_busy[index]));
    std::swap(m_busy, m_reordered);
    m_reordered.clear();
    m_crowdIsCurrent = false;
}

void BaseObjPool::sortByType(eObjSortType type)
{
    switch (type) {
    case SORT_X_DESCENDING: sortBusyBy([](const IObject& object) { return -object.getPositionX(); }); break;
    case SORT_Y_ASCENDING: sortBusyBy([](const IObject& object) { return object.getPositionY(); }); break;
    case SORT_Y_DESCENDING: sortBusyBy([](const IObject& object) { return -object.getPositionY(); }); break;
    default: sortBusyBy([](const IObject& object) { return object.getPositionX(); }); break;
    }
}

void BaseObjPool::listTargetsWith(IObject& other, float (*key)(const IObject&))
{
    m_sorted.clear();
    for (std::size_t i = 0; i < m_busy.size(); ++i) {
        fetchAhead(i, IObject::fetchState);
        if (!m_busy[i]->getIsDying())
            m_sorted.push_back(m_busy[i]);
    }
    const auto place = std::partition_point(m_sorted.begin(), m_sorted.end(),
                                            [&](const IObject* object) { return key(*object) < key(other); });
    m_sorted.emplace(place, &other);
}

void BaseObjPool::pushOneAtk(int minX, int maxX, float damage, bool crit)
{
    m_attacks.push_back({minX, maxX, damage, crit});
}

void BaseObjPool::flushAtkInfo()
{
    if (m_attacks.empty())
        return;
    // Most targets stand clear of the whole fight, and need not be tried against each blow.
    int minX = m_attacks.front().minX;
    int maxX = m_attacks.front().maxX;
    for (const sAtkInfo& attack : m_attacks) {
        minX = std::min(minX, attack.minX);
        maxX = std::max(maxX, attack.maxX);
    }
    for (std::size_t i = 0; i < m_sorted.size() && !m_attacks.empty(); ++i) {
        if (const RefPtr<IObject> target = m_sorted[i]; target->isAlive() && overlaps(minX, maxX, *target))
            landBlowsOn(*target);
    }
    m_attacks.clear();
}

void BaseObjPool::landBlowsOn(IObject& target)
{
    float sum = 0;
    bool crit = false;
    std::erase_if(m_attacks, [&](const sAtkInfo& attack) {
        crit = crit || attack.crit;
        const bool lands = overlaps(attack.minX, attack.maxX, target);
        sum += lands ? attack.damage : 0;
        return lands;
    });
    if (sum <= LEAST_DAMAGE)
        return;
    target.setCurIsHaveCrit(crit);
    target.addObjHp(-sum);
    target.setCurIsHaveCrit(false);
}

bool BaseObjPool::tryMergeObj(IObject* mover)
{
    // While the pool moves its objects, it keeps the index up to date.
    if (!m_crowdIsCurrent)
        m_crowd.build(m_busy);
    m_crowdIsCurrent = m_moving;

    if (m_crowd.countAlive(mover->getObjId()) - (mover->isAlive() ? 1 : 0) < MERGE_CROWD)
        return false;
    IObject* neighbour = m_crowd.findNeighbour(*mover, MERGE_DISTANCE);
    return neighbour && neighbour->mergedWithObj(mover);
}

void BaseObjPool::setAllObjWait()
{
    forEachActive([](IObject& object) {
        if (auto* unit = dynamic_cast<ISpineObject*>(&object); unit && !unit->getIsDying())
            unit->playLooping(ACTION_WAIT);
    });
}

} // namespace ZQ_Game
