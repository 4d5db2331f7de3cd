#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// A stack of planes that follow this node's movement through the world at different rates.
class ParallaxNode : public Node
{
public:
    static ParallaxNode* create() { return make<ParallaxNode>(); }

    /// Adds `content`, which in the world lies at `offset` + `ratio` × this node's world position.
    void addPlane(Node* content, int z, Vec2 ratio, Vec2 offset = {});
};

} // namespace engine
