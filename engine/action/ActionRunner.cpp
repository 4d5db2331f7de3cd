#include "engine/action/ActionRunner.h"

#include "engine/action/Action.h"
#include "engine/scene/Node.h"

namespace engine {

ActionRunner& ActionRunner::instance()
{
    static auto* runner = new ActionRunner;
    return *runner;
}

void ActionRunner::add(Node& node)
{
    if (!std::exchange(node.m_knownToRunner, true))
        m_nodes.emplace_back(&node);
}

void ActionRunner::update(float dt)
{
    std::erase_if(m_nodes, [](Node* node) {
        if (node && node->m_actions.empty())
            node->m_knownToRunner = false;
        return !node || !node->m_knownToRunner;
    });

    struct Due
    {
        WeakRef<Node> node;
        RefPtr<Action> action;
    };
    std::vector<Due> due;
    due.reserve(m_nodes.size());
    for (const WeakRef<Node>& node : m_nodes)
        if (!node->isPaused())
            for (const RefPtr<Action>& action : node->m_actions)
                due.push_back({node, action});

    for (const Due& entry : due) {
        const RefPtr<Node> node = entry.node.get();
        Action* action = entry.action;
        if (node && !node->isPaused() && action->isRunning() && action->advance(dt))
            node->stopAction(action);
    }
}

void ActionRunner::clear()
{
    for (const WeakRef<Node>& entry : std::exchange(m_nodes, {})) {
        if (const RefPtr<Node> node = entry.get()) {
            node->m_knownToRunner = false;
            node->stopAllActions();
        }
    }
}

} // namespace engine
