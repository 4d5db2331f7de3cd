#pragma once

#include "engine/base/Ref.h"
#include "engine/input/Touch.h"

#include <functional>
#include <map>
#include <memory>
#include <string_view>
#include <vector>

namespace engine {

class Node;

/// How the node that has the text focus gets what is typed. Every member may be left empty.
struct TextListener
{
    /// UTF-8.
    std::function<void(std::string_view)> onText;
    std::function<void()> onBackspace;
    std::function<void()> onReturn;
    /// The focus was taken away.
    std::function<void()> onBlur;
};

/// Delivers touches, keys and text to the nodes of the running scene, at once. A window or a tool feeds it.
class Input
{
public:
    static Input& instance();

    // Events. Points are in world space (see Director::frameToWorld); `id` tells fingers apart.

    void beginTouch(int id, Vec2 point);
    void moveTouch(int id, Vec2 point);
    /// Lifts the finger where it last was.
    void endTouch(int id);
    void cancelTouches();
    bool isTouching(int id) const { return m_fingers.contains(id); }
    /// Goes to what a touch there would reach, or else to its nearest ancestor that listens for the wheel.
    void sendWheel(Vec2 point, float notches);
    /// Back goes to every key listener, topmost first; the editing keys go to the text focus.
    void sendKey(Key key);
    void sendText(std::string_view text);

    /// The topmost node whose listener would swallow a touch at that point, or null. Calls only hit tests.
    Node* findTouchTarget(Vec2 point) const;
    /// Makes a touch `node`'s alone: it is cancelled for all the others that took it.
    void capture(int id, const Node* node);

    /// Switches all touches and keys off, until unlock() or until `owner` is no longer on the stage.
    void lock(Node* owner);
    void unlock(const Node* owner);
    bool isLocked() const;

    /// Gives `node` the text focus, which it keeps until another takes it or it leaves the stage.
    void focusText(Node* node, TextListener listener);
    void blurText();
    Node* getTextFocus() const;

    /// Forgets everything without telling anyone.
    void clear();

private:
    using Event = std::function<void(const Touch&)> TouchListener::*;

    struct Finger
    {
        Touch touch;
        std::vector<WeakRef<Node>> takers;
    };

    static void collect(Node& node, const Vec2* point, std::vector<RefPtr<Node>>& topmostFirst);
    static void notify(Node* node, Event event, Touch touch);
    std::vector<RefPtr<Node>> listenersAt(const Vec2* point) const;
    bool canReach(const Node* node) const;
    bool offer(Node& node, const Touch& touch);
    void offerToWatchers(const Node& taker, const Touch& touch);
    std::vector<WeakRef<Node>> takersOf(int id) const;
    bool hasTaken(int id, const Node* node) const;
    void finishFor(int id, Node* node, Event event);
    void finishTouch(int id, Event event);

    std::map<int, Finger> m_fingers;
    std::vector<WeakRef<Node>> m_locks;
    WeakRef<Node> m_textFocus;
    TextListener m_textListener;
};

} // namespace engine
