#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

class Action;
class Node;

/// Advances the actions of every node that has some, once a frame. Nodes own their actions and sign up
/// here by themselves. An action that is started while others advance waits for the next frame.
///
/// The list holds plain pointers, in the order the nodes signed up: a node that dies takes itself off,
/// so that a frame reads only the nodes and their actions, and holds each node only while its actions
/// advance.
class ActionRunner
{
public:
    static ActionRunner& instance();

    /// Notes that `node` has been given `action`, which starts to advance from the next update.
    void add(Node& node, Action& action);
    void update(float dt);
    /// Stops every action and forgets every node.
    void clear();

private:
    friend class NodeActions;

    static constexpr std::size_t NODES_AHEAD = 8;
    static constexpr std::size_t ACTIONS_AHEAD = 4;
    static constexpr std::size_t PARTS_AHEAD = 2;
    /// How much of a node an update reads, but for its list of actions: its count, flags and colour.
    static constexpr std::size_t NODE_BYTES = 96;

    void forget(std::uint32_t slot);
    void advanceActionsOf(Node& node, float dt);
    void keepOrDrop(Node& node, std::size_t& kept);

    /// Null where a node died during the update.
    std::vector<Node*> m_nodes;
    /// Counts the updates; an action given to a node is marked with the count, and one marked with the
    /// current count has come during this update.
    std::uint32_t m_update = 0;
};

} // namespace engine
