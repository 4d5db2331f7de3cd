#include "engine/scene/ParallaxNode.h"

namespace engine {
namespace {

/// Carries one plane. Its place is worked out whenever it is asked for, so it is never a frame behind.
class Plane final : public Node
{
public:
    explicit Plane(Vec2 ratio) : m_ratio(ratio) {}

    Affine getLocalTransform() const override
    {
        const Vec2 moved = getParent() ? getParent()->getWorldPosition() : Vec2();
        return Affine::translation({moved.x * (m_ratio.x - 1), moved.y * (m_ratio.y - 1)});
    }

private:
    Vec2 m_ratio;
};

} // namespace

void ParallaxNode::addPlane(Node* content, int z, Vec2 ratio, Vec2 offset)
{
    Node* plane = make<Plane>(ratio);
    plane->setCascadeColorEnabled(true);
    plane->setCascadeOpacityEnabled(true);
    if (content)
        content->setPosition(offset);
    plane->addChild(content);
    addChild(plane, z);
}

} // namespace engine
