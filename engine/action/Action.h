#pragma once

#include "engine/base/Arena.h"
#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"

#include <cstddef>
#include <cstdint>

namespace engine {

class Node;

/// A change to a node that takes a fixed time, possibly none. The ready-made ones are in Actions.h; a new
/// kind overrides update(), and onStart() to note where the node starts from.
class Action : public Ref
{
public:
    explicit Action(float duration = 0) : m_duration(std::max(duration, 0.f)) {}

    // Started by the thousand on a crowded field, they live beside the nodes that run them.
    static void* operator new(std::size_t bytes) { return arena::allocate(bytes); }
    static void operator delete(void* action, std::size_t bytes) { arena::release(action, bytes); }

    float getDuration() const { return m_duration; }
    int getTag() const { return m_tag; }
    void setTag(int tag) { m_tag = tag; }
    /// The node that it was last started on.
    Node* getTarget() const { return m_target; }
    bool isRunning() const { return m_running; }

    // For whatever runs the action: a node, or an action that is made of others.

    /// Begins, from the start, on `target`.
    void start(Node* target);
    /// Lets `dt` seconds pass. True when the action has reached its end.
    virtual bool advance(float dt);
    /// Applies the state at progress `t`, which goes from 0 to 1; an ease may overshoot either end.
    virtual void update(float t) = 0;
    /// Ends it, whether or not it is complete.
    void stop();

protected:
    void setDuration(float seconds) { m_duration = std::max(seconds, 0.f); }

    virtual void onStart() {}
    virtual void onStop() {}

    /// How much of an action of a simple kind an advance reads, from its start.
    static constexpr std::size_t FETCHED_BYTES = 128;
    /// Asks for the memory of the actions that this one will advance in turn, ahead of the next frame's
    /// advance. Those made of others override it.
    virtual void fetchParts() const {}

private:
    friend class ActionRunner;

    Node* m_target = nullptr;
    double m_elapsed = 0;
    float m_duration;
    int m_tag = -1;
    bool m_running = false;
    /// The runner's count of updates when the action was last given to a node.
    std::uint32_t m_givenIn = 0;
};

/// Base of the relative moves. They add to whatever else moves the node meanwhile.
class MoveAction : public Action
{
public:
    using Action::Action;

    void update(float t) override;

protected:
    void onStart() override;
    /// How far from its start the node is at progress `t`.
    virtual Vec2 offsetAt(float t) const = 0;

private:
    Vec2 m_start;
    Vec2 m_lastSet;
};

} // namespace engine
