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

namespace {

// How many children ahead of the one visited their memory is asked for: first their own first bytes, then,
// once those have come, the lists of their children and what their drawing reads, and last, one step
// ahead, their children's first bytes. A unit on the field is a handful of nodes, and this reaches them all
// before the unit is visited.
constexpr std::size_t NODES_AHEAD = 6;
constexpr std::size_t PARTS_AHEAD = 3;
constexpr std::size_t GRANDCHILDREN_AHEAD = 1;

} // namespace

// A crowded layer has more nodes than the processor's caches hold, and a visit waits on memory more than it
// computes: see engine/base/Prefetch.h.
void Node::fetchNode(const Node* node)
{
    prefetch(node, VISITED_BYTES);
}

// Of a crowded node's children, only those that its own visit asks for first.

void Node::fetchPartsOf(const Node* node)
{
    const auto& children = node->m_children;
    if (!children.empty())
        prefetch(children.data(), std::min(children.size(), NODES_AHEAD) * sizeof(RefPtr<Node>));
    node->fetchContent();
}

void Node::fetchGrandchildrenOf(const Node* node)
{
    const auto& children = node->m_children;
    for (std::size_t i = 0; i < std::min(children.size(), NODES_AHEAD); ++i)
        if (children[i])
            fetchNode(children[i]);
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
    for (std::size_t ahead = 0; ahead < std::min(count, PARTS_AHEAD); ++ahead)
        fetchPartsOf(children[ahead]);
    std::size_t next = 0;
    const auto visitNext = [&] {
        if (next + NODES_AHEAD < count)
            fetchNode(children[next + NODES_AHEAD]);
        if (next + PARTS_AHEAD < count)
            fetchPartsOf(children[next + PARTS_AHEAD]);
        if (next + GRANDCHILDREN_AHEAD < count)
            fetchGrandchildrenOf(children[next + GRANDCHILDREN_AHEAD]);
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
