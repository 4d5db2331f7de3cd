#include "engine/scene/Node.h"

#include "engine/action/Action.h"
#include "engine/base/Prefetch.h"
#include "engine/input/Touch.h"
#include "engine/render/DrawList.h"

namespace engine {

Node::Node() = default;

Node::~Node()
{
    for (Node* child : m_children)
        if (child)
            child->m_parent = nullptr;
}

void Node::setContentSize(Size size)
{
    if (size == m_contentSize)
        return;
    m_contentSize = size;
    onContentSizeChanged();
}

Affine Node::getLocalTransform() const
{
    const Vec2 anchor = getAnchorPointInPoints();
    Affine transform =
        Affine::place(m_ignoreAnchor ? m_position + anchor : m_position, m_rotation, m_scale.x, m_scale.y);
    transform.origin -= transform.applyToVector(anchor);
    return transform;
}

Affine Node::getWorldTransform() const
{
    return m_parent ? m_parent->getWorldTransform() * getLocalTransform() : getLocalTransform();
}

Vec2 Node::getWorldPosition() const
{
    return m_parent ? m_parent->convertToWorldSpace(m_position) : m_position;
}

Rect Node::getBoundingBox() const
{
    return getLocalTransform().apply(Rect({}, m_contentSize));
}

bool Node::containsWorldPoint(Vec2 world) const
{
    const Affine transform = getWorldTransform();
    return transform.determinant() != 0 && !m_contentSize.isEmpty() &&
           Rect({}, m_contentSize).contains(transform.inverse().apply(world));
}

bool Node::isVisibleInTree() const
{
    return m_visible && (!m_parent || m_parent->isVisibleInTree());
}

Color Node::getDisplayedColor() const
{
    return m_parent ? m_color * m_parent->passedOn(m_parent->getDisplayedColor()) : m_color;
}

Color Node::passedOn(Color displayed) const
{
    return (m_cascadeColor ? displayed : Color::WHITE).withAlpha(m_cascadeOpacity ? displayed.a : 255);
}

void Node::setTouchListener(TouchListener listener)
{
    m_touchListener = std::make_shared<TouchListener>(std::move(listener));
}

// A crowded layer has more nodes than the processor's caches hold. The nodes to be visited next are asked
// for ahead, and the lists of their children once the nodes have come.
void Node::fetchNode(const Node* node)
{
    prefetch(node, VISITED_BYTES);
}

void Node::fetchChildrenOf(const Node* node)
{
    if (node && !node->m_children.empty())
        prefetch(node->m_children.data());
}

void Node::visit(DrawList& list, const DrawState& parent)
{
    if (!m_visible)
        return;
    const DrawState state{parent.transform * getLocalTransform(), m_color * parent.color};
    if (m_clipping)
        list.pushClip({{}, m_contentSize}, state.transform);

    const DrawState inherited{state.transform, passedOn(state.color)};
    const auto& children = getChildren();
    const std::size_t count = children.size();
    for (std::size_t ahead = 0; ahead < std::min(count, NODES_AHEAD); ++ahead)
        fetchNode(children[ahead]);
    std::size_t next = 0;
    const auto visitNext = [&] {
        if (next + NODES_AHEAD < count)
            fetchNode(children[next + NODES_AHEAD]);
        if (next + CHILDREN_AHEAD < count)
            fetchChildrenOf(children[next + CHILDREN_AHEAD]);
        children[next++]->visit(list, inherited);
    };
    while (next < count && children[next]->m_zOrder < 0)
        visitNext();
    draw(list, state);
    while (next < count)
        visitNext();

    if (m_clipping)
        list.popClip();
}

} // namespace engine
