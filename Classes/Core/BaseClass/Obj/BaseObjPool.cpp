/*
 * Cycles battle objects between a busy list and idle queues kept by id, so that a spent object
 * serves again. Setting an object's state to idle only marks it; the next logic() moves it to its
 * queue before the rest move and update. Both lists hold references, while the pointers handed out
 * are plain ones. The crowd index is kept up to date only while the objects move.
 */
#include "Classes/Core/BaseClass/Obj/BaseObjPool.h"

#include "engine/base/Prefetch.h"

namespace ZQ_Game {
namespace {

/// After a longer frame, such as the first of a scene, nothing moves.
constexpr float LONGEST_MOVING_FRAME = 0.15f;

} // namespace

void BaseObjPool::logic(float dt)
{
    recycle();
    if (dt > 0 && dt < LONGEST_MOVING_FRAME)
        moveAll(dt);
    forEachActive([dt](IObject& object) { object.onUpdate(dt); });
}

void BaseObjPool::recycle()
{
    // The list is kept between frames, so that taking objects back allocates nothing.
    Objects done = std::exchange(m_done, {});
    // Packs the active objects to the front in their old order: with A and C active and B idle
    // between them, B moves out, C swaps into its slot, and the emptied tail is erased.
    std::size_t kept = 0;
    for (std::size_t i = 0; i < m_busy.size(); ++i) {
        fetchAhead(i, IObject::fetchState);
        if (!m_busy[i]->isActive())
            done.push_back(std::move(m_busy[i]));
        else
            std::swap(m_busy[kept++], m_busy[i]);
    }
    m_busy.erase(m_busy.begin() + static_cast<std::ptrdiff_t>(kept), m_busy.end());
    for (IObject* object : done)
        pushToIdleList(object, true);
    done.clear();
    m_done = std::move(done);
}

void BaseObjPool::moveAll(float dt)
{
    m_moving = true;
    for (std::size_t order = 0; order < m_busy.size(); ++order) {
        // A move reads little of the node, and most of what the object adds to it.
        if (order + OBJECTS_AHEAD < m_busy.size())
            IObject::fetchForMove(m_busy[order + OBJECTS_AHEAD], m_objectBytes);
        const RefPtr<IObject> object = m_busy[order];
        // Read before the move, since noteMoved needs the old place, and an object that was
        // already dead must not be taken off the count of the living.
        const bool wasAlive = object->isAlive();
        const Vec2 from = object->getPosition();
        if (object->isActive())
            object->onMove(dt);
        if (m_crowdIsCurrent && wasAlive)
            m_crowd.noteMoved(*object, order, from);
    }
    m_moving = false;
    // Later updates may move objects without telling the index, so the next merge attempt builds
    // it anew.
    m_crowdIsCurrent = false;
}

bool BaseObjPool::isPreloadFinish()
{
    // The first call only advances the counter from 0 to 1. If step 3 is the one that returns
    // true, the fourth call reports the finish.
    if (m_preloadStep > 0 && preloadByStep(m_preloadStep))
        return true;
    ++m_preloadStep;
    return false;
}

void BaseObjPool::preload(int id, int count)
{
    for (int i = 0; i < count; ++i)
        pushToIdleList(createObj(id), true);
}

void BaseObjPool::clear()
{
    removeAllObj(true);
    m_sorted.clear();
    m_attacks.clear();
    m_preloadStep = 0;
}

IObject* BaseObjPool::takeObj(int id)
{
    IObject* object = getObjFromIdleList(id);
    if (!object) {
        object = createObj(id);
        pushToBusyList(object);
    }
    if (object)
        object->resetObjInfo();
    return object;
}

IObject* BaseObjPool::getObjFromIdleList(int id)
{
    auto& idle = m_idle[id];
    if (idle.empty())
        return nullptr;
    m_busy.push_back(std::move(idle.front()));
    idle.pop_front();
    return m_busy.back();
}

void BaseObjPool::pushToBusyList(IObject* object)
{
    if (object)
        m_busy.emplace_back(object);
}

void BaseObjPool::pushToIdleList(IObject* object, bool detach)
{
    if (!object)
        return;
    // The queue takes its reference before the parent lets go, so the object outlives
    // removeFromParent. Taking it off the busy list is left to the caller.
    m_idle[object->getObjId()].emplace_back(object);
    object->setObjState(OBJ_STATE_IDLE);
    if (detach)
        object->removeFromParent();
}

void BaseObjPool::removeFromBusyList(IObject* object)
{
    // Erasing shifts the positions by which the index finds its entries.
    m_crowdIsCurrent = false;
    std::erase(m_busy, object);
}

void BaseObjPool::removeFromIdleList(IObject* object)
{
    if (object)
        std::erase(m_idle[object->getObjId()], object);
}

bool BaseObjPool::deleteObjFromBusyList(IObject* object)
{
    if (std::find(m_busy.begin(), m_busy.end(), object) == m_busy.end())
        return false;
    // Queued first, so that a reference remains when the busy list drops its own.
    pushToIdleList(object, true);
    removeFromBusyList(object);
    return true;
}

int BaseObjPool::getBusyObjNumById(int id) const
{
    return static_cast<int>(std::count_if(m_busy.begin(), m_busy.end(), [id](const IObject* object) {
        return object->isActive() && object->getObjId() == id;
    }));
}

int BaseObjPool::getIdleObjNumById(int id) const
{
    const auto found = m_idle.find(id);
    return found != m_idle.end() ? static_cast<int>(found->second.size()) : 0;
}

void BaseObjPool::removeObjById(int id)
{
    forEachActive([id](IObject& object) {
        if (object.getObjId() == id)
            object.setObjState(OBJ_STATE_IDLE);
    });
}

void BaseObjPool::removeAllObj(bool detach)
{
    m_crowdIsCurrent = false;
    for (IObject* object : m_busy)
        object->setObjState(OBJ_STATE_IDLE);
    // The objects stay on the busy list, and the next recycle() files them under their ids.
    if (!detach)
        return;
    for (IObject* object : std::exchange(m_busy, {}))
        object->removeFromParent();
    for (const auto& [id, idle] : std::exchange(m_idle, {})) {
        for (IObject* object : idle)
            object->removeFromParent();
    }
}

void BaseObjPool::pauseAllObj()
{
    for (IObject* object : m_busy)
        object->pause();
}

void BaseObjPool::resumeAllObj()
{
    for (IObject* object : m_busy)
        object->resume();
}

} // namespace ZQ_Game
