/*
 * Keeps an action's clock and turns it into the progress that update() gets, and lets relative
 * moves share a node with other movement.
 */
#include "engine/action/Action.h"

#include "engine/base/Timing.h"
#include "engine/scene/Node.h"

namespace engine {

void Action::start(Node* target)
{
    m_target = target;
    m_elapsed = 0;
    m_running = true;
    onStart();
}

bool Action::advance(float dt)
{
    m_elapsed += dt;
    update(hasElapsed(m_elapsed, m_duration) ? 1 : static_cast<float>(m_elapsed / m_duration));
    // Asked again, because update() may have started the action anew.
    return hasElapsed(m_elapsed, m_duration);
}

void Action::stop()
{
    if (std::exchange(m_running, false))
        onStop();
}

void MoveAction::onStart()
{
    m_start = m_lastSet = getTarget()->getPosition();
}

void MoveAction::update(float t)
{
    // Whatever moved the node since the last update shifts the start too: last set to 10 and found
    // at 13, it goes up by 3.
    m_start += getTarget()->getPosition() - m_lastSet;
    m_lastSet = m_start + offsetAt(t);
    getTarget()->setPosition(m_lastSet);
}

} // namespace engine
