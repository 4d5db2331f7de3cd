#pragma once

#include "engine/action/ActionList.h"
#include "engine/base/Arena.h"
#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Action;
class DrawList;
class Scene;
struct TouchListener;
enum class Key;

/// How a node is to be drawn, with all that its ancestors contribute.
struct DrawState
{
    /// From the node's own space to the pixels of the output.
    Affine transform;
    /// The displayed colour and opacity.
    Color color;
};

/// An element of the scene tree: it has a place in its parent, owns its children, and can run actions,
/// be scheduled and listen to input.
///
/// A node's own space starts at the bottom left of its content; its position is where its anchor lies in
/// the parent's space. Actions, schedules and listeners work only while it is on the stage, and wait
/// otherwise. Any callback may remove its own node.
class Node : public Ref
{
public:
    static constexpr int NO_TAG = -1;

    Node();
    ~Node() override;

    // A crowded scene has its nodes by the thousand, so they live apart from the rest of the heap.
    static void* operator new(std::size_t bytes) { return arena::allocate(bytes); }
    static void operator delete(void* node, std::size_t bytes) { arena::release(node, bytes); }

    static Node* create() { return make<Node>(); }

    // Place

    Vec2 getPosition() const { return m_position; }
    float getPositionX() const { return m_position.x; }
    float getPositionY() const { return m_position.y; }
    void setPosition(Vec2 position) { m_position = position; }
    void setPosition(float x, float y) { m_position = {x, y}; }
    void setPositionX(float x) { m_position.x = x; }
    void setPositionY(float y) { m_position.y = y; }

    float getScale() const { return m_scale.x; }
    float getScaleX() const { return m_scale.x; }
    float getScaleY() const { return m_scale.y; }
    void setScale(float scale) { m_scale = {scale, scale}; }
    void setScale(float x, float y) { m_scale = {x, y}; }
    void setScaleX(float x) { m_scale.x = x; }
    void setScaleY(float y) { m_scale.y = y; }

    /// Degrees, clockwise.
    float getRotation() const { return m_rotation; }
    void setRotation(float degrees) { m_rotation = degrees; }

    /// In fractions of the content size; (0, 0) for a plain node.
    Vec2 getAnchorPoint() const { return m_anchor; }
    Vec2 getAnchorPointInPoints() const { return m_contentSize.at(m_anchor); }
    void setAnchorPoint(Vec2 anchor) { m_anchor = anchor; }
    /// Makes the position that of the bottom left corner; the node still turns and scales about its anchor.
    void setIgnoreAnchorForPosition(bool ignore) { m_ignoreAnchor = ignore; }

    Size getContentSize() const { return m_contentSize; }
    void setContentSize(Size size);

    /// From this node's space to its parent's.
    virtual Affine getLocalTransform() const;
    Affine getWorldTransform() const;
    Vec2 convertToWorldSpace(Vec2 local) const { return getWorldTransform().apply(local); }
    Vec2 convertToNodeSpace(Vec2 world) const { return getWorldTransform().inverse().apply(world); }
    /// The position, in world space.
    Vec2 getWorldPosition() const;
    /// The upright box around the content, in the parent's space.
    virtual Rect getBoundingBox() const;
    Rect getWorldBoundingBox() const { return getWorldTransform().apply(Rect({}, m_contentSize)); }
    bool containsWorldPoint(Vec2 world) const;

    // Look

    bool isVisible() const { return m_visible; }
    void setVisible(bool visible) { m_visible = visible; }
    /// Whether this node and all its ancestors are visible.
    bool isVisibleInTree() const;

    Color getColor() const { return m_color.withAlpha(255); }
    /// The colour's alpha is ignored.
    void setColor(Color color) { m_color = color.withAlpha(m_color.a); }
    int getOpacity() const { return m_color.a; }
    void setOpacity(int opacity) { m_color = m_color.withAlpha(opacity); }
    /// Colour and opacity with what the ancestors pass on.
    Color getDisplayedColor() const;

    /// Whether this node's displayed colour, or opacity, passes on to its children. Off for a plain node.
    bool isCascadeColorEnabled() const { return m_cascadeColor; }
    void setCascadeColorEnabled(bool enabled) { m_cascadeColor = enabled; }
    bool isCascadeOpacityEnabled() const { return m_cascadeOpacity; }
    void setCascadeOpacityEnabled(bool enabled) { m_cascadeOpacity = enabled; }

    /// Whether the node and its descendants are drawn and touched only within its upright bounds.
    bool isClippingEnabled() const { return m_clipping; }
    void setClippingEnabled(bool enabled) { m_clipping = enabled; }

    // Tree

    int getTag() const { return m_tag; }
    void setTag(int tag) { m_tag = tag; }
    const std::string& getName() const { return m_name; }
    void setName(std::string name) { m_name = std::move(name); }
    /// Children are drawn by ascending z, those below 0 behind their parent. Among equals, the one that
    /// was added, or given a new z, last is on top.
    int getLocalZOrder() const { return m_zOrder; }
    void setLocalZOrder(int z);

    Node* getParent() const { return m_parent; }
    /// The scene at the root of this node's tree, or null.
    Scene* getScene();
    /// In drawing order. A loop that adds or removes children must use the copy.
    const std::vector<RefPtr<Node>>& getChildren() const;
    std::vector<RefPtr<Node>> copyChildren() const { return getChildren(); }
    int getChildrenCount() const { return static_cast<int>(m_children.size() - m_emptySlots); }
    /// The first direct child that matches, or null.
    Node* getChildByTag(int tag) const;
    Node* getChildByName(std::string_view name) const;
    template <class T>
    T* getChildByTag(int tag) const
    {
        return dynamic_cast<T*>(getChildByTag(tag));
    }

    /// A null child, or one that has a parent, is logged and ignored.
    virtual void addChild(Node* child);
    void addChild(Node* child, int z);
    void addChild(Node* child, int z, int tag);
    /// With `cleanup`, the actions and schedules of the child and its descendants stop.
    virtual void removeChild(Node* child, bool cleanup = true);
    void removeChildByTag(int tag, bool cleanup = true);
    virtual void removeAllChildren(bool cleanup = true);
    /// May destroy this node before it returns.
    void removeFromParent(bool cleanup = true);

    /// Whether the node is on the stage: in the tree of the running scene.
    bool isRunning() const { return m_stage != Stage::Off; }

    // Actions and schedules

    /// Gives the action back. An action runs on one node at a time; once over, it may be run again.
    Action* runAction(Action* action);
    Action* runAction(Action* action, int tag);
    Action* getActionByTag(int tag) const;
    int getNumberOfRunningActions() const { return static_cast<int>(m_actions.size()); }
    void stopAction(Action* action);
    void stopActionByTag(int tag);
    void stopAllActions();

    /// Has update() called every frame; lower priorities come first.
    void scheduleUpdate(int priority = 0);
    void unscheduleUpdate();
    virtual void update(float /*dt*/) {}
    /// Calls every `interval` seconds (0: every frame) with the time since the previous call.
    void schedule(std::string_view key, float interval, std::function<void(float)> callback);
    void scheduleOnce(std::string_view key, float delay, std::function<void()> callback);
    void unschedule(std::string_view key);
    bool isScheduled(std::string_view key) const;
    void unscheduleAll();

    /// Holds this node's own actions and schedules until resume() or its next entering.
    void pause();
    void resume();
    bool isPaused() const { return m_paused || !isRunning(); }
    /// Stops the actions and schedules of this node and its descendants.
    void cleanup();

    // Input

    /// Replaces the node's touch listener; see engine/input/Touch.h.
    void setTouchListener(TouchListener listener);
    void removeTouchListener() { m_touchListener.reset(); }
    /// Called when a key is released; null removes it.
    void setKeyListener(std::function<void(Key)> listener) { m_keyListener = std::move(listener); }
    /// Switched off, this node and its descendants get no touches or keys; what lies below them does.
    bool isInputEnabled() const { return m_inputEnabled; }
    void setInputEnabled(bool enabled) { m_inputEnabled = enabled; }

    // Drawing

    /// Draws this node and its descendants; `parent` is what the parent passes on. Override it to leave
    /// a whole subtree out.
    virtual void visit(DrawList& list, const DrawState& parent);

protected:
    // The hooks do nothing here. A node's children have theirs called before it.
    virtual void onEnter() {}
    /// Follows onEnter() once the whole tree that is entering has had that.
    virtual void onEnterTransitionDidFinish() {}
    virtual void onExit() {}
    virtual void onContentSizeChanged() {}

    /// Draws the node's own content. It must not change the tree.
    virtual void draw(DrawList& /*list*/, const DrawState& /*state*/) {}
    /// Asks for the memory, beyond the node's first bytes, that its drawing reads, a little before it is
    /// visited (see engine/base/Prefetch.h). It reads only the node's first bytes, which have come by then.
    virtual void fetchContent() const {}

private:
    friend class ActionRunner;
    friend class Director;
    friend class Input;

    enum class Stage : std::uint8_t { Off, Entering, On };

    void enter();
    void finishEntering();
    void exit();
    void noteScheduled();
    void syncSchedules();
    bool isDrawnBefore(const Node& sibling) const;
    void tidyChildren() const;
    void releaseSlotOf(Node* child);
    template <class Predicate>
    Node* findChild(Predicate matches) const;
    Color passedOn(Color displayed) const;

    /// A visit reads no further into a node than its list of children, which ends within this many bytes.
    static constexpr std::size_t VISITED_BYTES = 112;
    static void fetchNode(const Node* node);
    /// Once the node's first bytes have come: its list of children and what its drawing reads.
    static void fetchPartsOf(const Node* node);
    static void fetchGrandchildrenOf(const Node* node);

    // What a visit reads comes first, and ends within VISITED_BYTES.
    Vec2 m_position;
    Vec2 m_scale{1, 1};
    Vec2 m_anchor;
    Size m_contentSize;
    float m_rotation = 0;
    Color m_color;
    int m_zOrder = 0;
    bool m_visible = true;
    bool m_ignoreAnchor = false;
    bool m_cascadeColor = false;
    bool m_cascadeOpacity = false;
    bool m_clipping = false;
    /// With the z order, what sorting siblings reads.
    std::uint64_t m_arrival = 0;
    // A crowded node gains and loses many children a frame. Only those that came since the last sort are
    // sorted then, and merged into the rest; a removed child leaves an empty slot, found through its own
    // m_slot, and the slots are closed up when the children are next read.
    mutable std::vector<RefPtr<Node>> m_children;
    /// The first this many children are in drawing order, but for the empty slots among them.
    mutable std::uint32_t m_sortedChildren = 0;
    mutable std::uint32_t m_emptySlots = 0;

    int m_tag = NO_TAG;
    /// Where this node stands among its parent's children.
    mutable std::size_t m_slot = 0;
    Node* m_parent = nullptr;

    Stage m_stage = Stage::Off;
    bool m_paused = false;
    bool m_inputEnabled = true;
    bool m_hasSchedules = false;
    NodeActions m_actions;
    std::shared_ptr<TouchListener> m_touchListener;
    std::function<void(Key)> m_keyListener;
    std::string m_name;
};

} // namespace engine
