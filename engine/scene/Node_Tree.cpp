/*
 * Keeps a node's children in drawing order and passes entering and leaving down the tree. The
 * order is mended late: adding appends, removing empties a slot and a new z resets the parent's
 * m_sortedChildren, until getChildren() sees holes or an unsorted tail and calls tidyChildren().
 * Entering takes two steps, enter() and then finishEntering(), and exit() undoes both; in each of
 * the three the children go before their parent's own hook.
 */
#include "engine/base/Log.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

#include <algorithm>

namespace engine {
namespace {

std::uint64_t nextArrival()
{
    static std::uint64_t arrivals = 0;
    return ++arrivals;
}

} // namespace

bool Node::isDrawnBefore(const Node& sibling) const
{
    return m_zOrder != sibling.m_zOrder ? m_zOrder < sibling.m_zOrder : m_arrival < sibling.m_arrival;
}

// A fresh arrival number puts the node after the siblings already at its new z. With A at z 0,
// arrival 1, and B at z 1, arrival 2, moving A to z 1 gives it arrival 3, so it is drawn after B.
// Setting the same z again keeps its place.
void Node::setLocalZOrder(int z)
{
    if (z == m_zOrder)
        return;
    m_zOrder = z;
    m_arrival = nextArrival();
    if (m_parent)
        m_parent->m_sortedChildren = 0;
}

Scene* Node::getScene()
{
    return m_parent ? m_parent->getScene() : dynamic_cast<Scene*>(this);
}

const std::vector<RefPtr<Node>>& Node::getChildren() const
{
    if (m_emptySlots > 0 || m_sortedChildren < m_children.size())
        tidyChildren();
    return m_children;
}

void Node::tidyChildren() const
{
    std::size_t kept = 0;
    std::size_t sorted = 0;
    for (std::size_t slot = 0; slot < m_children.size(); ++slot) {
        if (!m_children[slot])
            continue;
        // Holes in the sorted part shorten it. From [A, empty, C, D] with three slots sorted, A
        // and C stay as a sorted run of two, and just D is sorted and merged in.
        if (slot < m_sortedChildren)
            ++sorted;
        if (kept != slot)
            m_children[kept] = std::move(m_children[slot]);
        ++kept;
    }
    m_children.resize(kept);
    m_emptySlots = 0;

    // The order is total, since no two siblings arrived at once: this gives what sorting all of them would.
    const auto byDrawing = [](const Node* a, const Node* b) { return a->isDrawnBefore(*b); };
    const auto newcomers = m_children.begin() + static_cast<std::ptrdiff_t>(sorted);
    std::sort(newcomers, m_children.end(), byDrawing);
    std::inplace_merge(m_children.begin(), newcomers, m_children.end(), byDrawing);
    m_sortedChildren = static_cast<std::uint32_t>(m_children.size());
    // Packing and sorting moved the children, and releaseSlotOf() looks at m_slot first.
    for (std::size_t slot = 0; slot < m_children.size(); ++slot)
        m_children[slot]->m_slot = slot;
}

// It does not sort, since the caller may be walking the children.
template <class Predicate>
Node* Node::findChild(Predicate matches) const
{
    Node* first = nullptr;
    // Slots may be empty or out of order here, so the match that is drawn first is picked by
    // comparison.
    for (Node* child : m_children)
        if (child && matches(*child) && (!first || child->isDrawnBefore(*first)))
            first = child;
    return first;
}

Node* Node::getChildByTag(int tag) const
{
    return findChild([tag](const Node& child) { return child.m_tag == tag; });
}

Node* Node::getChildByName(std::string_view name) const
{
    return findChild([name](const Node& child) { return child.m_name == name; });
}

void Node::addChild(Node* child)
{
    if (!log::check(child && child != this && !child->m_parent))
        return;
    child->m_parent = this;
    child->m_arrival = nextArrival();
    // The sorted run grows only if it already spans the whole list and the newcomer belongs at the
    // end. The test for holes comes before back(), which could otherwise be an empty slot.
    if (m_sortedChildren == m_children.size() && m_emptySlots == 0 &&
        (m_children.empty() || !child->isDrawnBefore(*m_children.back())))
        ++m_sortedChildren;
    child->m_slot = m_children.size();
    m_children.emplace_back(child);

    if (!isRunning())
        return;
    const RefPtr<Node> held = child;
    // Read before enter(), whose hooks may change this node's stage. If this node is still
    // Entering, its own finishEntering() will reach the child later.
    const bool finish = m_stage == Stage::On;
    child->enter();
    if (finish)
        child->finishEntering();
}

void Node::addChild(Node* child, int z)
{
    if (child)
        child->setLocalZOrder(z);
    addChild(child);
}

void Node::addChild(Node* child, int z, int tag)
{
    if (child)
        child->setTag(tag);
    addChild(child, z);
}

void Node::removeChild(Node* child, bool cleanup)
{
    if (!child || child->m_parent != this)
        return;
    // The hooks may drop the last outside reference to either node, and both are still needed
    // below.
    const RefPtr<Node> self = this;
    const RefPtr<Node> held = child;
    child->exit();
    if (cleanup)
        child->cleanup();

    // Its onExit() may have removed it already.
    if (child->m_parent == this) {
        child->m_parent = nullptr;
        releaseSlotOf(child);
    }
}

void Node::releaseSlotOf(Node* child)
{
    std::size_t slot = child->m_slot;
    // m_slot is a hint that is checked before use, with a search to fall back on.
    if (slot >= m_children.size() || m_children[slot] != child)
        slot = static_cast<std::size_t>(std::find(m_children.begin(), m_children.end(), child) -
                                        m_children.begin());
    if (slot < m_children.size()) {
        // Emptying the slot instead of erasing it leaves the other children's slots, and any walk
        // by index, undisturbed.
        m_children[slot].reset();
        ++m_emptySlots;
    }
}

void Node::removeChildByTag(int tag, bool cleanup)
{
    removeChild(getChildByTag(tag), cleanup);
}

void Node::removeAllChildren(bool cleanup)
{
    const RefPtr<Node> self = this;
    for (Node* child : copyChildren())
        Node::removeChild(child, cleanup);
}

void Node::removeFromParent(bool cleanup)
{
    if (m_parent)
        m_parent->removeChild(this, cleanup);
}

// The hooks may change the tree in any way, so each of these three works on a copy and looks again at
// every step.

void Node::enter()
{
    if (isRunning())
        return;
    m_stage = Stage::Entering;
    resume();
    for (Node* child : copyChildren())
        if (isRunning() && child->m_parent == this)
            child->enter();
    if (isRunning())
        onEnter();
}

void Node::finishEntering()
{
    if (m_stage != Stage::Entering)
        return;
    // Set before the children are visited, so that a child added by one of their hooks gets both
    // steps from addChild().
    m_stage = Stage::On;
    for (Node* child : copyChildren())
        child->finishEntering();
    if (isRunning())
        onEnterTransitionDidFinish();
}

void Node::exit()
{
    if (!isRunning())
        return;
    m_stage = Stage::Off;
    syncSchedules();
    for (Node* child : copyChildren())
        if (child->m_parent == this)
            child->exit();
    onExit();
}

} // namespace engine
