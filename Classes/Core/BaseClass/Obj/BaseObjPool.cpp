#include "Classes/Core/BaseClass/Obj/BaseObjPool.h"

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
    Objects done;
    std::erase_if(m_busy, [&done](const RefPtr<IObject>& object) {
        if (!object->isActive())
            done.push_back(object);
        return !object->isActive();
    });
    for (IObject* object : done)
        pushToIdleList(object, true);
}

void BaseObjPool::moveAll(float dt)
{
    m_moving = true;
    for (std::size_t order = 0; order < m_busy.size(); ++order) {
        const RefPtr<IObject> object = m_busy[order];
        const bool wasAlive = object->isAlive();
        const Vec2 from = object->getPosition();
        if (object->isActive())
            object->onMove(dt);
        if (m_crowdIsCurrent && wasAlive)
            m_crowd.noteMoved(*object, order, from);
    }
    m_moving = false;
    m_crowdIsCurrent = false;
}

bool BaseObjPool::isPreloadFinish()
{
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
    m_idle[object->getObjId()].emplace_back(object);
    object->setObjState(OBJ_STATE_IDLE);
    if (detach)
        object->removeFromParent();
}

void BaseObjPool::removeFromBusyList(IObject* object)
{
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
