#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// A rectangular window onto its children, anchored at its bottom left.
class ClippingNode : public Node
{
public:
    explicit ClippingNode(Size size)
    {
        setContentSize(size);
        setClippingEnabled(true);
    }

    static ClippingNode* create(Size size) { return make<ClippingNode>(size); }
};

} // namespace engine
