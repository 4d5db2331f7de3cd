#pragma once

#include "engine/input/Touch.h"
#include "engine/scene/Node.h"

#include <optional>

namespace engine {
class Json;
}

namespace engine::ui {

class Animator;

/// A press is Began, any number of Moved, and then Ended when the finger lifts on the widget or else
/// Cancelled.
enum class TouchPhase { Began, Moved, Ended, Cancelled };

/// Base of everything that a screen is made of, and an empty container by itself.
///
/// A widget is anchored at its centre and passes colour and opacity on. It is as large as its picture or
/// text, and follows it, until it is given a size; a side given as 0 keeps following.
class Widget : public Node
{
public:
    using TouchHandler = std::function<void(Widget* sender, TouchPhase phase)>;

    Widget();
    ~Widget() override;

    static Widget* create() { return make<Widget>(); }

    /// The name of its kind in a layout.
    virtual std::string_view getKind() const { return "widget"; }
    /// What it says, and the name of its main picture; empty for a kind that has none.
    virtual std::string getText() const { return {}; }
    virtual std::string getImageName() const { return {}; }

    // Tree

    /// The node that holds the children: the widget itself, or the area that a scroll view moves.
    virtual Node* getContainer() { return this; }

    /// This widget or the descendant nearest to it that matches; null when there is none.
    Widget* findByName(std::string_view name);
    Widget* findByTag(int tag);
    /// Null too when what is found is of another kind.
    template <class T>
    T* findByName(std::string_view name)
    {
        return dynamic_cast<T*>(findByName(name));
    }
    /// Names joined by '/', each looked for below the one before.
    Widget* findByPath(std::string_view path);

    /// A copy with copies of its child widgets, its touch settings and its handlers. Other nodes, actions
    /// and schedules are not copied.
    Widget* clone();

    // Layout

    /// Takes its place and look from a widget of a layout document, children aside.
    void load(const Json& description, Size parentSize);
    /// Where the layout puts it, wherever it has been moved since.
    Vec2 getLayoutPosition() const { return m_layoutPosition; }
    /// The named animations of the layout whose root this is. Any other widget has none.
    Animator& getAnimator();

    // Touch

    /// Switched off, it lets touches through. Its children decide for themselves.
    bool isTouchEnabled() const { return m_touchEnabled; }
    void setTouchEnabled(bool enabled);
    /// Whether a touch that it takes is kept from what lies below. On at first.
    bool isSwallowingTouches() const { return m_swallowsTouches; }
    void setSwallowTouches(bool swallow);
    /// Replaces the handler; null removes it. Touch has to be enabled as well.
    void setTouchHandler(TouchHandler handler) { m_touchHandler = std::move(handler); }
    /// The finger that pressed it last.
    const Touch& getTouch() const { return m_touch; }
    /// Whether a finger that came down on it is on it now.
    bool isPressed() const { return m_press == Press::Inside; }

    /// Only the look: a button or check box that is not bright appears disabled.
    bool isBright() const { return m_bright; }
    void setBright(bool bright) { m_bright = bright; }

protected:
    /// Reads the members of its own kind.
    virtual void read(const Json& /*description*/) {}
    /// A new widget of the same kind with the same members of that kind.
    virtual Widget* copyKind() const { return create(); }

    /// The size of its picture or text. Call fitToContent() when that changes.
    virtual Size getNaturalSize() const { return {}; }
    void fitToContent();
    /// The size that it was given; 0 on a side that follows the content.
    Size getFixedSize() const { return m_fixedSize; }
    /// Called when it is given a size, before the free sides are fitted.
    virtual void onFixedSizeChanged() {}
    void onContentSizeChanged() override;
    /// Docks and stretches the children to the container's present size.
    void layOutChildren();

    /// Lets a kind ask for more than its own touches.
    virtual void extendListener(TouchListener& /*listener*/) {}
    /// Follows one finger at a time, and turns it into a press for the handler.
    virtual void onTouch(TouchPhase phase, const Touch& touch);
    /// A press has ended on the widget; the handler is told next.
    virtual void onTap() {}

private:
    enum class Press { None, Inside, Outside };

    void setFixedSize(Size size);
    void followParent(Size growth);
    void listen();
    void track(TouchPhase phase, const Touch& touch);

    Vec2 m_layoutPosition;
    Vec2 m_dock;
    Vec2 m_stretch;
    Size m_fixedSize;
    Size m_laidOutSize;
    bool m_fitting = false;

    bool m_touchEnabled = false;
    bool m_swallowsTouches = true;
    bool m_bright = true;
    Press m_press = Press::None;
    std::optional<int> m_finger;
    Touch m_touch;
    TouchHandler m_touchHandler;

    std::unique_ptr<Animator> m_animator;
};

} // namespace engine::ui
