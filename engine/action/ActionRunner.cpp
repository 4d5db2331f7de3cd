#include "engine/action/ActionRunner.h"

#include "engine/action/Action.h"
#include "engine/base/Prefetch.h"
#include "engine/scene/Node.h"

namespace engine {

ActionRunner& ActionRunner::instance()
{
    static auto* runner = new ActionRunner;
    return *runner;
}

NodeActions::~NodeActions()
{
    if (m_slot != UNLISTED)
        ActionRunner::instance().forget(m_slot);
}

void ActionRunner::add(Node& node, Action& action)
{
    action.m_givenIn = m_update;
    if (node.m_actions.m_slot == NodeActions::UNLISTED) {
        node.m_actions.m_slot = static_cast<std::uint32_t>(m_nodes.size());
        m_nodes.push_back(&node);
    }
}

void ActionRunner::forget(std::uint32_t slot)
{
    m_nodes[slot] = nullptr;
}

// The list is closed up in the same pass. Callbacks may meanwhile add nodes at the end, which join the
// rest without advancing, or kill any node, which leaves its place empty.
void ActionRunner::update(float dt)
{
    ++m_update;
    const std::size_t count = m_nodes.size();
    std::size_t kept = 0;
    for (std::size_t index = 0; index < count; ++index) {
        // A frame's nodes and actions are more than the processor's caches hold, and each is found through
        // the one before. The nodes a few places ahead are asked for, their actions once the nodes have
        // come, and the parts of those once they have come, so that the waits overlap.
        if (index + NODES_AHEAD < count)
            if (const Node* node = m_nodes[index + NODES_AHEAD]) {
                prefetch(node, NODE_BYTES);
                prefetch(&node->m_actions, sizeof(NodeActions));
            }
        if (index + ACTIONS_AHEAD < count)
            if (const Node* node = m_nodes[index + ACTIONS_AHEAD])
                for (const Action* action : node->m_actions)
                    prefetch(action, Action::FETCHED_BYTES);
        if (index + PARTS_AHEAD < count)
            if (const Node* node = m_nodes[index + PARTS_AHEAD])
                for (const Action* action : node->m_actions)
                    action->fetchParts();
        if (Node* node = m_nodes[index]; node && !node->isPaused())
            advanceActionsOf(*node, dt);
        if (Node* node = m_nodes[index])
            keepOrDrop(*node, kept);
    }
    for (std::size_t index = count; index < m_nodes.size(); ++index)
        if (Node* node = m_nodes[index])
            keepOrDrop(*node, kept);
    m_nodes.resize(kept);
}

// A node whose actions have all ended leaves the list; the others move down, keeping their order.
void ActionRunner::keepOrDrop(Node& node, std::size_t& kept)
{
    if (node.m_actions.empty()) {
        node.m_actions.m_slot = NodeActions::UNLISTED;
        return;
    }
    node.m_actions.m_slot = static_cast<std::uint32_t>(kept);
    m_nodes[kept++] = &node;
}

void ActionRunner::advanceActionsOf(Node& node, float dt)
{
    // The node stays alive while its actions advance, even if one of them removes it: the instant steps
    // of a sequence after the removal still run on it.
    const RefPtr<Node> held = &node;
    ActionList<4> due;
    for (Action* action : node.m_actions)
        if (action->m_givenIn != m_update)
            due.push_back(action);
    for (Action* action : due)
        if (!node.isPaused() && action->isRunning() && action->getTarget() == &node && action->advance(dt))
            node.stopAction(action);
}

void ActionRunner::clear()
{
    // Stopping an action may kill other nodes, or give some new actions, so the list stays in use and is
    // read by place: it may grow meanwhile.
    for (std::size_t index = 0; index < m_nodes.size(); ++index) { // NOLINT(modernize-loop-convert)
        if (Node* node = m_nodes[index]) {
            const RefPtr<Node> held = node;
            node->stopAllActions();
        }
    }
    std::size_t kept = 0;
    for (Node* node : m_nodes)
        if (node)
            keepOrDrop(*node, kept);
    m_nodes.resize(kept);
}

} // namespace engine
