/*
 * Gives widgets their search, copying, layout and touch handling. A size that is given passes
 * through setFixedSize() and fitToContent() to layOutChildren(), which moves and stretches child
 * widgets by the container's growth, and so on down the tree. For touch, listen() installs
 * callbacks that feed track(), which follows one finger and passes it to onTouch(); that keeps the
 * state of the press and calls onTap() and then the handler.
 */
#include "engine/ui/Widget.h"

#include "engine/input/Input.h"
#include "engine/io/Document.h"
#include "engine/ui/Animator.h"

namespace engine::ui {

namespace {

template <class Predicate>
Widget* findBelow(const Node& top, Predicate matches)
{
    // Goes breadth first, so the nearest match wins. `parents` grows while it is walked, which is
    // why it is indexed and not iterated. A matching node that is no widget is passed over, but
    // its children are still searched.
    std::vector<const Node*> parents{&top};
    for (std::size_t next = 0; next < parents.size(); ++next) {
        for (Node* child : parents[next]->getChildren()) {
            if (Widget* widget = matches(*child) ? dynamic_cast<Widget*>(child) : nullptr)
                return widget;
            if (child->getChildrenCount() > 0)
                parents.push_back(child);
        }
    }
    return nullptr;
}

Widget* findNameBelow(const Node& top, std::string_view name)
{
    return findBelow(top, [name](const Node& node) { return node.getName() == name; });
}

Size stretched(Size size, Size parent, Vec2 stretch)
{
    return {size.width + parent.width * stretch.x, size.height + parent.height * stretch.y};
}

} // namespace

Widget::Widget()
{
    setAnchorPoint(ANCHOR_CENTER);
    setCascadeColorEnabled(true);
    setCascadeOpacityEnabled(true);
}

// Defined here because the header only declares Animator, and unique_ptr needs the whole type to
// delete it.
Widget::~Widget() = default;

Widget* Widget::findByName(std::string_view name)
{
    return getName() == name ? this : findNameBelow(*this, name);
}

Widget* Widget::findByTag(int tag)
{
    return getTag() == tag ? this
                           : findBelow(*this, [tag](const Node& node) { return node.getTag() == tag; });
}

Widget* Widget::findByPath(std::string_view path)
{
    std::size_t slash = path.find('/');
    Widget* widget = findByName(path.substr(0, slash));
    while (widget && slash != std::string_view::npos) {
        path.remove_prefix(slash + 1);
        slash = path.find('/');
        // Only the first match is followed, with no return to try another of the same name. In
        // "menu/ok", "menu" may be this widget itself, but "ok" has to lie below it.
        widget = findNameBelow(*widget, path.substr(0, slash));
    }
    return widget;
}

Widget* Widget::clone()
{
    Widget* copy = copyKind();
    copy->setName(getName());
    copy->setTag(getTag());
    copy->setLocalZOrder(getLocalZOrder());
    copy->setPosition(getPosition());
    copy->setAnchorPoint(getAnchorPoint());
    copy->setScale(getScaleX(), getScaleY());
    copy->setRotation(getRotation());
    copy->setColor(getColor());
    copy->setOpacity(getOpacity());
    copy->setVisible(isVisible());
    copy->setCascadeColorEnabled(isCascadeColorEnabled());
    copy->setCascadeOpacityEnabled(isCascadeOpacityEnabled());
    copy->setClippingEnabled(isClippingEnabled());

    copy->m_layoutPosition = m_layoutPosition;
    copy->m_dock = m_dock;
    copy->m_stretch = m_stretch;
    // Sized before the children are added, so that layOutChildren() does not shift the copies,
    // which already have their final places.
    copy->setFixedSize(m_fixedSize);
    copy->m_bright = m_bright;
    copy->m_swallowsTouches = m_swallowsTouches;
    copy->m_touchHandler = m_touchHandler;
    // Follows m_swallowsTouches, since listen() puts that value into the listener.
    copy->setTouchEnabled(m_touchEnabled);

    for (Node* child : getContainer()->getChildren()) {
        if (auto* widget = dynamic_cast<Widget*>(child))
            copy->addChild(widget->clone());
    }
    return copy;
}

void Widget::load(const Json& description, Size parentSize)
{
    setName(description["name"].stringOr());
    setTag(description["tag"].intOr(NO_TAG));
    setLocalZOrder(description["z"].intOr());
    setAnchorPoint(toVec2(description["anchor"], ANCHOR_CENTER));
    const Vec2 scale = toVec2(description["scale"], {1, 1});
    setScale(scale.x, scale.y);
    setRotation(description["rotation"].floatOr());
    setColor(toColor(description["color"]));
    setOpacity(description["opacity"].intOr(255));
    setVisible(description["visible"].boolOr(true));
    setTouchEnabled(description["touch"].boolOr(m_touchEnabled));
    // Has to precede the sizing below, since free sides are fitted to the picture or text read
    // here.
    read(description);

    m_dock = toVec2(description["dock"]);
    m_stretch = toVec2(description["stretch"]);
    // In a parent of 800 by 600, dock {1, 0} and position {-50, 40} give {750, 40}.
    m_layoutPosition = parentSize.at(m_dock) + toVec2(description["position"]);
    setPosition(m_layoutPosition);
    setFixedSize(stretched(toSize(description["size"]), parentSize, m_stretch));
}

Animator& Widget::getAnimator()
{
    if (!m_animator)
        m_animator = std::make_unique<Animator>(*this);
    return *m_animator;
}

void Widget::setFixedSize(Size size)
{
    m_fixedSize = size;
    onFixedSizeChanged();
    fitToContent();
}

void Widget::fitToContent()
{
    Size size = m_fixedSize;
    // A fixed size of {200, 0} and a natural size of {150, 40} give {200, 40}.
    if (size.width == 0 || size.height == 0) {
        const Size natural = getNaturalSize();
        size = {size.width == 0 ? natural.width : size.width,
                size.height == 0 ? natural.height : size.height};
    }
    // setContentSize() comes back through onContentSizeChanged(). Without the flag the fitted size
    // would count as given, and the free sides would stop following the content.
    m_fitting = true;
    setContentSize(size);
    m_fitting = false;
    layOutChildren();
}

void Widget::onContentSizeChanged()
{
    if (!m_fitting)
        setFixedSize(getContentSize());
}

// Children follow by the difference, so that whatever the code has done to them since loading stands.
void Widget::layOutChildren()
{
    // This is the container's size, not the widget's: in a scroll view the children dock to the
    // inner area.
    const Size size = getContainer()->getContentSize();
    const Size before = std::exchange(m_laidOutSize, size);
    if (size == before)
        return;
    for (Node* child : getContainer()->getChildren()) {
        if (auto* widget = dynamic_cast<Widget*>(child))
            widget->followParent({size.width - before.width, size.height - before.height});
    }
}

void Widget::followParent(Size growth)
{
    m_layoutPosition += growth.at(m_dock);
    setPosition(getPosition() + growth.at(m_dock));
    // Adding the growth's share equals starting over: a width of 20 with stretch 0.5 is 420 in a
    // parent of 800, and 470 once that grows by 100.
    if (m_stretch != Vec2())
        setFixedSize(stretched(m_fixedSize, growth, m_stretch));
}

void Widget::setTouchEnabled(bool enabled)
{
    // The listener outlasts switching off, so that a press in progress still gets its Cancelled.
    if (!std::exchange(m_touchEnabled, enabled) && enabled)
        listen();
}

void Widget::setSwallowTouches(bool swallow)
{
    m_swallowsTouches = swallow;
    listen();
}

void Widget::listen()
{
    TouchListener listener;
    listener.hitTest = [this](Vec2 point) { return m_touchEnabled && containsWorldPoint(point); };
    listener.onBegan = [this](const Touch& touch) {
        // A second finger does not displace the first while that is still down. It is claimed all
        // the same, and track() ignores it.
        if (!m_finger || !Input::instance().isTouching(*m_finger))
            m_finger = touch.id;
        track(TouchPhase::Began, touch);
        return true;
    };
    listener.onMoved = [this](const Touch& touch) { track(TouchPhase::Moved, touch); };
    listener.onEnded = [this](const Touch& touch) { track(TouchPhase::Ended, touch); };
    listener.onCancelled = [this](const Touch& touch) { track(TouchPhase::Cancelled, touch); };
    listener.swallows = m_swallowsTouches;
    extendListener(listener);
    setTouchListener(std::move(listener));
}

void Widget::track(TouchPhase phase, const Touch& touch)
{
    if (m_finger != touch.id)
        return;
    // A handler may drop the last other reference to this widget; `held` keeps it alive until
    // onTouch() has returned.
    const RefPtr<Widget> held(this);
    m_touch = touch;
    if (phase == TouchPhase::Ended || phase == TouchPhase::Cancelled)
        m_finger.reset();
    onTouch(phase, touch);
}

void Widget::onTouch(TouchPhase phase, const Touch& touch)
{
    // Once a press is over, even if cancelled midway, its remaining phases are dropped until the
    // next Began.
    if (phase != TouchPhase::Began && m_press == Press::None)
        return;
    if (phase == TouchPhase::Began && Input::instance().getTextFocus() != this)
        Input::instance().blurText();

    const bool inside = containsWorldPoint(touch.location);
    // Lifting the finger outside the widget, or when it is hidden, is no tap. Touch switched off
    // during a press turns the next phase, even Moved, into Cancelled.
    if (!m_touchEnabled || (phase == TouchPhase::Ended && !(inside && isVisibleInTree())))
        phase = TouchPhase::Cancelled;
    const bool over = phase == TouchPhase::Ended || phase == TouchPhase::Cancelled;
    // Set before onTap() and the handler run, so that isPressed() is already false when they hear
    // of the end.
    m_press = over ? Press::None : inside ? Press::Inside : Press::Outside;
    if (phase == TouchPhase::Ended)
        onTap();

    // A copy, since the handler may replace itself.
    if (const TouchHandler handler = m_touchHandler)
        handler(this, phase);
}

} // namespace engine::ui
