#pragma once

#include "engine/base/Ref.h"

#include <vector>

namespace engine {

class Action;
class Node;

/// Advances the actions of every node that has some, once a frame. Nodes own their actions and sign up
/// here by themselves. An action that is started while others advance waits for the next frame.
class ActionRunner
{
public:
    static ActionRunner& instance();

    void add(Node& node);
    void update(float dt);
    void clear();

private:
    std::vector<WeakRef<Node>> m_nodes;
};

} // namespace engine
