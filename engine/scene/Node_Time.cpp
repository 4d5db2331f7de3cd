/*
 * Ties a node to the two singletons that move it through time: the runner that takes its actions
 * and the scheduler that calls it back. An action joins the runner when it enters m_actions. Each
 * way of scheduling here ends in noteScheduled(), which sets m_hasSchedules and passes the node's
 * paused state on, and pause() and resume() reach the scheduler through the same syncSchedules().
 */
#include "engine/action/Action.h"
#include "engine/action/ActionRunner.h"
#include "engine/base/Log.h"
#include "engine/base/Scheduler.h"
#include "engine/scene/Node.h"

namespace engine {

Action* Node::runAction(Action* action)
{
    if (!log::check(action != nullptr))
        return nullptr;
    if (!m_actions.contains(action)) {
        m_actions.push_back(action);
        ActionRunner::instance().add(*this, *action);
    }
    // An action that is already listed starts again here without joining the list or the runner
    // twice.
    action->start(this);
    return action;
}

Action* Node::runAction(Action* action, int tag)
{
    if (action)
        action->setTag(tag);
    return runAction(action);
}

Action* Node::getActionByTag(int tag) const
{
    for (Action* action : m_actions)
        if (action->getTag() == tag)
            return action;
    return nullptr;
}

void Node::stopAction(Action* action)
{
    // The reference keeps the action alive through stop(), even if the list held the last one.
    if (const RefPtr<Action> removed = m_actions.remove(action))
        removed->stop();
}

void Node::stopActionByTag(int tag)
{
    stopAction(getActionByTag(tag));
}

void Node::stopAllActions()
{
    for (Action* action : m_actions.take())
        action->stop();
}

void Node::scheduleUpdate(int priority)
{
    Scheduler::instance().scheduleUpdate(this, priority, [this](float dt) { update(dt); });
    noteScheduled();
}

void Node::unscheduleUpdate()
{
    Scheduler::instance().unscheduleUpdate(this);
}

void Node::schedule(std::string_view key, float interval, std::function<void(float)> callback)
{
    Scheduler::instance().schedule(this, key, interval, std::move(callback));
    noteScheduled();
}

void Node::scheduleOnce(std::string_view key, float delay, std::function<void()> callback)
{
    Scheduler::instance().scheduleOnce(this, key, delay, std::move(callback));
    noteScheduled();
}

void Node::unschedule(std::string_view key)
{
    Scheduler::instance().unschedule(this, key);
}

bool Node::isScheduled(std::string_view key) const
{
    return Scheduler::instance().isScheduled(this, key);
}

// The flag means that something may be scheduled: unschedule() and unscheduleUpdate() leave it
// set. Clearing it here makes a second call do nothing until the node schedules again.
void Node::unscheduleAll()
{
    if (std::exchange(m_hasSchedules, false))
        Scheduler::instance().unscheduleAll(this);
}

void Node::pause()
{
    m_paused = true;
    syncSchedules();
}

void Node::resume()
{
    m_paused = false;
    syncSchedules();
}

void Node::cleanup()
{
    stopAllActions();
    unscheduleAll();
    for (Node* child : copyChildren())
        child->cleanup();
}

void Node::noteScheduled()
{
    m_hasSchedules = true;
    syncSchedules();
}

void Node::syncSchedules()
{
    if (m_hasSchedules)
        Scheduler::instance().setPaused(this, isPaused());
}

} // namespace engine
