/*
 * Routes wheel, key and text events to nodes, and keeps the locks and the text focus that decide
 * who gets them. Candidates come from listenersAt(), topmost first and held by counted pointers.
 * Callbacks may change the tree at any moment, so canReach() is asked again right before a key or
 * text callback. Touches use the same two checks.
 */
#include "engine/input/Input.h"

#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

#include <algorithm>

namespace engine {
namespace {

/// Calls a copy, since the callback may replace itself.
template <class Callback, class... Args>
void callIfSet(const Callback& callback, Args&&... args)
{
    if (const Callback copy = callback)
        copy(std::forward<Args>(args)...);
}

} // namespace

Input& Input::instance()
{
    static auto* input = new Input;
    return *input;
}

void Input::sendWheel(Vec2 point, float notches)
{
    for (RefPtr<Node> node = findTouchTarget(point); node; node = node->getParent())
        if (node->m_touchListener && node->m_touchListener->onWheel)
            return callIfSet(node->m_touchListener->onWheel, notches);
}

void Input::sendKey(Key key)
{
    // While a modal is up, Return and the other keys go to the key listeners under it, like Back,
    // and not to the text focus.
    if (key == Key::Back || Director::instance().getModal()) {
        for (Node* node : listenersAt(nullptr))
            if (canReach(node))
                callIfSet(node->m_keyListener, key);
    } else if (const RefPtr<Node> focus = getTextFocus(); canReach(focus)) {
        callIfSet(key == Key::Return ? m_textListener.onReturn : m_textListener.onBackspace);
    }
}

void Input::sendText(std::string_view text)
{
    if (const RefPtr<Node> focus = getTextFocus(); canReach(focus))
        callIfSet(m_textListener.onText, text);
}

void Input::lock(Node* owner)
{
    // Dropping an earlier lock first leaves one per owner, so a single unlock() is enough however
    // often it locked.
    unlock(owner);
    m_locks.emplace_back(owner);
}

void Input::unlock(const Node* owner)
{
    std::erase_if(m_locks, [owner](const Node* holder) { return !holder || holder == owner; });
}

bool Input::isLocked() const
{
    // An owner off the stage keeps its entry, so its lock holds again if it comes back.
    return std::ranges::any_of(m_locks, [](const Node* holder) { return holder && holder->isRunning(); });
}

void Input::focusText(Node* node, TextListener listener)
{
    // Focusing the same node again swaps its listener without calling onBlur.
    if (m_textFocus != node)
        blurText();
    m_textFocus = node;
    m_textListener = std::move(listener);
}

void Input::blurText()
{
    // Both members are emptied before onBlur runs, so a focus set from inside it is not wiped
    // afterwards.
    const RefPtr<Node> focus = std::exchange(m_textFocus, nullptr).get();
    const TextListener listener = std::exchange(m_textListener, {});
    if (focus)
        callIfSet(listener.onBlur);
}

Node* Input::getTextFocus() const
{
    return m_textFocus && m_textFocus->isRunning() ? m_textFocus.get() : nullptr;
}

void Input::clear()
{
    *this = {};
}

/// Those with a touch listener that `point` is not clipped from or, without a point, with a key listener.
void Input::collect(Node& node, const Vec2* point, std::vector<RefPtr<Node>>& topmostFirst)
{
    if (!node.m_visible || !node.m_inputEnabled)
        return;
    if (point && node.m_clipping && !node.getWorldBoundingBox().contains(*point))
        return;

    // Reverse drawing order, which relies on children sorted by z order: with children at -1, 0
    // and 2 the result is 2, 0, the node itself, then -1.
    const auto& children = node.getChildren();
    auto child = children.rbegin();
    for (; child != children.rend() && (*child)->m_zOrder >= 0; ++child)
        collect(**child, point, topmostFirst);
    if (point ? node.m_touchListener != nullptr : node.m_keyListener != nullptr)
        topmostFirst.emplace_back(&node);
    for (; child != children.rend(); ++child)
        collect(**child, point, topmostFirst);
}

std::vector<RefPtr<Node>> Input::listenersAt(const Vec2* point) const
{
    std::vector<RefPtr<Node>> nodes;
    // Locks hold back the scene only; a modal still gets its input.
    if (Node* modal = Director::instance().getModal())
        collect(*modal, point, nodes);
    else if (Scene* scene = Director::instance().getRunningScene(); scene && !isLocked())
        collect(*scene, point, nodes);
    return nodes;
}

bool Input::canReach(const Node* node) const
{
    if (!node || !node->isRunning())
        return false;
    const Node* root = nullptr;
    // Leaves `root` at the topmost ancestor, since it trails `node` by one step. Under a modal,
    // that ancestor must be the modal itself.
    for (; node; root = std::exchange(node, node->getParent()))
        if (!node->m_visible || !node->m_inputEnabled)
            return false;
    const Node* modal = Director::instance().getModal();
    return modal ? root == modal : !isLocked();
}

} // namespace engine
