/*
 * Follows each finger from its beginning to its end or cancellation. beginTouch() offers the touch
 * from the top down, and the nodes that accept become the finger's takers, which alone hear of
 * later moves and the end. Callbacks may end touches, capture them or remove nodes, so the loops
 * walk copies and check hasTaken() before they notify.
 */
#include "engine/input/Input.h"
#include "engine/scene/Node.h"

#include <algorithm>

namespace engine {
namespace {

bool hits(const TouchListener& listener, Vec2 point)
{
    return !listener.hitTest || listener.hitTest(point);
}

} // namespace

void Input::beginTouch(int id, Vec2 point)
{
    // An id that is still down is cancelled first, so its old takers are not left waiting for an
    // end.
    finishTouch(id, &TouchListener::onCancelled);
    const Touch touch{id, point, point, point};
    m_fingers[id].touch = touch;

    for (Node* node : listenersAt(&point)) {
        // Fetched before the offer, so the listener that was asked decides on swallowing even if
        // onBegan replaces it.
        const auto listener = node->m_touchListener;
        if (offer(*node, touch) && listener->swallows) {
            offerToWatchers(*node, touch);
            return;
        }
    }
}

void Input::moveTouch(int id, Vec2 point)
{
    const auto finger = m_fingers.find(id);
    if (finger == m_fingers.end() || finger->second.touch.location == point)
        return;
    finger->second.touch.previousLocation = std::exchange(finger->second.touch.location, point);

    const Touch touch = finger->second.touch;
    // A taker that has died reads as null here; finishFor() then does nothing.
    for (Node* node : takersOf(id)) {
        if (!canReach(node))
            finishFor(id, node, &TouchListener::onCancelled);
        else if (hasTaken(id, node))
            notify(node, &TouchListener::onMoved, touch);
    }
}

void Input::endTouch(int id)
{
    finishTouch(id, &TouchListener::onEnded);
}

void Input::cancelTouches()
{
    while (!m_fingers.empty())
        finishTouch(m_fingers.begin()->first, &TouchListener::onCancelled);
}

Node* Input::findTouchTarget(Vec2 point) const
{
    // onBegan is not asked, so the node found may still decline a real touch.
    for (Node* node : listenersAt(&point))
        if (node->m_touchListener->swallows && hits(*node->m_touchListener, point))
            return node;
    return nullptr;
}

void Input::capture(int id, const Node* node)
{
    // `node` is not added as a taker: if it had not accepted the touch, nobody is left to hear of
    // it.
    for (Node* taker : takersOf(id))
        if (taker != node)
            finishFor(id, taker, &TouchListener::onCancelled);
}

// Takes the touch by value, because the callback may erase the finger it came from.
void Input::notify(Node* node, Event event, Touch touch)
{
    const RefPtr<Node> held = node;
    const auto listener = node->m_touchListener;
    if (listener && (*listener).*event)
        ((*listener).*event)(touch);
}

bool Input::offer(Node& node, const Touch& touch)
{
    const auto listener = node.m_touchListener;
    // The hasTaken() check keeps a node from being listed twice when it is offered the touch both
    // in the walk and as a watcher.
    if (!listener || !canReach(&node) || hasTaken(touch.id, &node) || !hits(*listener, touch.location))
        return false;
    if (listener->onBegan && !listener->onBegan(touch))
        return false;

    // onBegan may itself have ended the touch. No later event would reach the node then, so it is
    // cancelled at once.
    if (const auto finger = m_fingers.find(touch.id); finger != m_fingers.end())
        finger->second.takers.emplace_back(&node);
    else
        notify(&node, &TouchListener::onCancelled, touch);
    return true;
}

void Input::offerToWatchers(const Node& taker, const Touch& touch)
{
    for (RefPtr<Node> node = taker.getParent(); node; node = node->getParent())
        if (node->m_touchListener && node->m_touchListener->watchesDescendants)
            offer(*node, touch);
}

std::vector<WeakRef<Node>> Input::takersOf(int id) const
{
    const auto finger = m_fingers.find(id);
    return finger != m_fingers.end() ? finger->second.takers : std::vector<WeakRef<Node>>();
}

bool Input::hasTaken(int id, const Node* node) const
{
    return node && std::ranges::any_of(takersOf(id), [node](const Node* taker) { return taker == node; });
}

void Input::finishFor(int id, Node* node, Event event)
{
    if (!hasTaken(id, node))
        return;
    Finger& finger = m_fingers[id];
    // Removed before it is notified, so a callback that finishes the same touch cannot notify it
    // twice.
    std::erase_if(finger.takers, [node](const Node* taker) { return taker == node; });
    notify(node, event, finger.touch);
}

void Input::finishTouch(int id, Event event)
{
    for (Node* node : takersOf(id))
        finishFor(id, node, canReach(node) ? event : &TouchListener::onCancelled);
    m_fingers.erase(id);
}

} // namespace engine
