#pragma once

#include "engine/ui/Panel.h"

namespace engine::ui {

/// A window onto a larger area that the player drags, flings or turns the wheel over. A drag cancels the
/// press on whatever it began on.
///
/// What is added to the view goes into that area, getContainer(), and is placed from its bottom left.
class ScrollView : public Panel
{
public:
    enum class Direction { Vertical, Horizontal, Both };

    ScrollView();

    static ScrollView* create() { return make<ScrollView>(); }

    std::string_view getKind() const override { return "scroll"; }

    void setDirection(Direction direction) { m_direction = direction; }
    void setBounceEnabled(bool enabled) { m_bounces = enabled; }

    /// Never less than the view. When it changes, the area's top left corner stays where it is.
    Size getInnerSize() const { return m_area->getContentSize(); }
    void setInnerSize(Size size);

    /// How far the view's top left corner lies to the right of the area's, and below it.
    Vec2 getOffset() const { return m_offset; }
    Vec2 getMaxOffset() const;
    /// These stay within the area, and end any fling.
    void jumpTo(Vec2 offset);
    void jumpToTop() { jumpTo({m_offset.x, 0}); }
    void jumpToBottom() { jumpTo({m_offset.x, getMaxOffset().y}); }
    /// Glides there.
    void scrollTo(Vec2 offset);
    /// Jumps just far enough to show all of a descendant.
    void reveal(const Node& item);

    Node* getContainer() override { return m_area; }
    using Node::addChild;
    void addChild(Node* child) override { m_area->addChild(child); }
    void removeChild(Node* child, bool cleanup = true) override { m_area->removeChild(child, cleanup); }
    void removeAllChildren(bool cleanup = true) override { m_area->removeAllChildren(cleanup); }

    void update(float dt) override;

protected:
    void read(const Json& description) override;
    Widget* copyKind() const override;
    void onEnter() override { scheduleUpdate(); }
    void onContentSizeChanged() override;
    void extendListener(TouchListener& listener) override;
    void onTouch(TouchPhase phase, const Touch& touch) override;

private:
    enum class Hold { None, Pressed, Dragged };

    void moveTo(Vec2 offset);
    Vec2 clamped(Vec2 offset) const;
    Vec2 toOffsetChange(Vec2 worldMove) const;
    void drag(const Touch& touch);
    void coast(float dt);

    RefPtr<Node> m_area;
    Size m_wantedInnerSize;
    Direction m_direction = Direction::Vertical;
    bool m_bounces = true;

    Vec2 m_offset;
    Vec2 m_offsetLastFrame;
    Vec2 m_velocity;
    std::optional<Vec2> m_destination;
    Hold m_hold = Hold::None;
};

} // namespace engine::ui
