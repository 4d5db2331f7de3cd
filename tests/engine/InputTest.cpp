/*
 * Drives the shared input instance with scripted touches, keys and text, then compares the log of
 * what the nodes heard with the expected sequence. Pads write into the event list that the fixture
 * inherits, so one list shows both who was told and in which order. Touches go by id: a begin
 * picks the receivers, and later moves, ends and cancels with that id go to them, wherever the
 * finger is by then.
 */
#include "engine/input/Input.h"

#include "tests/engine/Stage.h"

namespace engine {
namespace {

using testing::ElementsAre;

class InputTest : public Stage
{
protected:
    /// A 100 × 100 node that notes its touches under its name.
    Node* addPad(const std::string& name, Node* parent, Vec2 position = {},
                 const std::function<void(TouchListener&)>& adjust = {})
    {
        Node* pad = Node::create();
        pad->setContentSize({100, 100});
        pad->setPosition(position);
        parent->addChild(pad);

        TouchListener listener;
        listener.hitTest = [pad](Vec2 point) { return pad->containsWorldPoint(point); };
        listener.onBegan = [this, name](const Touch&) {
            // The new entry is not empty, so this one expression both logs the touch and returns
            // true, which claims it.
            return !events.emplace_back(name + " began").empty();
        };
        listener.onMoved = [this, name](const Touch&) { events.push_back(name + " moved"); };
        listener.onEnded = [this, name](const Touch&) { events.push_back(name + " ended"); };
        listener.onCancelled = [this, name](const Touch&) { events.push_back(name + " cancelled"); };
        // Runs after the defaults are in place, so a test can replace any callback. A replaced one
        // no longer logs.
        if (adjust)
            adjust(listener);
        pad->setTouchListener(listener);
        return pad;
    }

    void tap(Vec2 point)
    {
        input.beginTouch(0, point);
        input.endTouch(0);
    }

    Input& input = Input::instance();
};

// From front to back the pads lie glass, middle, behind, bottom, since a child below zero is under
// its own parent. Glass hears the touch without counting as the target, and middle stops it before
// it gets to the other two.
TEST_F(InputTest, TheTopmostSwallowsUnlessItLetsTouchesThrough)
{
    addPad("bottom", scene);
    Node* middle = addPad("middle", scene);
    addPad("behind", middle)->setLocalZOrder(-1);
    addPad("glass", scene, {}, [](TouchListener& listener) { listener.swallows = false; });

    EXPECT_EQ(input.findTouchTarget({50, 50}), middle);
    EXPECT_EQ(input.findTouchTarget({150, 50}), nullptr);
    tap({50, 50});
    EXPECT_THAT(events, ElementsAre("glass began", "middle began", "glass ended", "middle ended"));
}

TEST_F(InputTest, HiddenDisabledAndClippedSubtreesLetTouchesThrough)
{
    Node* bottom = addPad("bottom", scene);
    const std::vector<std::function<void(Node*)>> ways{[](Node* node) { node->setVisible(false); },
                                                       [](Node* node) { node->setInputEnabled(false); },
                                                       [](Node* node) { node->setClippingEnabled(true); }};
    for (const auto& putOutOfReach : ways) {
        Node* group = add();
        // The group is 10 × 10 and its pad 100 × 100, so (50, 50) hits the pad outside the group's
        // box. Clipping cuts that overhang off; without clipping it can be touched.
        group->setContentSize({10, 10});
        Node* top = addPad("top", group);
        EXPECT_EQ(input.findTouchTarget({50, 50}), top);
        putOutOfReach(group);
        EXPECT_EQ(input.findTouchTarget({50, 50}), bottom);
    }
}

TEST_F(InputTest, EachFingerStaysWithTheNodeThatTookIt)
{
    addPad("walk", scene);
    addPad("summon", scene, {200, 0});
    input.beginTouch(1, {50, 50});
    input.beginTouch(2, {250, 50});
    input.endTouch(2);
    // This point lies on the summon pad, yet walk hears the move. Going to the background cancels
    // the touch, so the end that follows finds nobody.
    input.moveTouch(1, {250, 50});
    director.enterBackground();
    input.endTouch(1);
    EXPECT_THAT(events,
                ElementsAre("walk began", "summon began", "summon ended", "walk moved", "walk cancelled"));
}

TEST_F(InputTest, AWatchingAncestorCanTakeADragFromItsChild)
{
    Node* view = addPad("view", scene, {}, [&](TouchListener& listener) {
        listener.watchesDescendants = true;
        // The view variable is captured by reference because it has no value until addPad returns;
        // the callback reads it later, at the first move.
        listener.onMoved = [&](const Touch& touch) { input.capture(touch.id, view); };
    });
    addPad("item", view);

    input.beginTouch(0, {50, 50});
    // The item hears this move first, then the view captures the touch and the item is cancelled.
    // The second move goes to the view, whose replaced callback logs nothing.
    input.moveTouch(0, {50, 70});
    input.moveTouch(0, {50, 90});
    input.endTouch(0);
    EXPECT_THAT(events,
                ElementsAre("item began", "view began", "item moved", "item cancelled", "view ended"));
}

TEST_F(InputTest, ANodeThatGoesDuringATouchGetsNoRelease)
{
    const WeakRef<Node> suicidal = addPad("first", scene, {}, [&](TouchListener& listener) {
        listener.onBegan = [&](const Touch&) {
            suicidal->removeFromParent();
            return true;
        };
    });
    // The strong reference keeps this node alive off the stage, so it is leaving the stage, not
    // dying, that cancels its touch.
    const RefPtr<Node> kept = addPad("kept", scene, {200, 0});
    step(0);

    tap({50, 50});
    EXPECT_EQ(suicidal, nullptr);
    input.beginTouch(0, {250, 50});
    kept->removeFromParent();
    input.endTouch(0);
    EXPECT_THAT(events, ElementsAre("kept began", "kept cancelled"));
}

TEST_F(InputTest, InputThatALayerLockedComesBackWhenTheLayerGoes)
{
    addPad("pad", scene);
    scene->setKeyListener(note("back"));
    Node* layer = add();
    input.lock(layer);
    tap({50, 50});
    input.sendKey(Key::Back);
    EXPECT_THAT(events, ElementsAre());

    layer->removeFromParent();
    tap({50, 50});
    input.sendKey(Key::Back);
    EXPECT_THAT(events, ElementsAre("pad began", "pad ended", "back"));
}

TEST_F(InputTest, TextGoesToTheFocusUntilItIsTakenOrLeavesTheStage)
{
    Node* second = add();
    // Loses the focus to the next call, which logs its blur. The second has an empty last
    // callback, so its own loss of focus logs nothing.
    input.focusText(add(), {note("first text"), {}, {}, note("blur")});
    input.focusText(
        second,
        {[&](std::string_view text) { events.emplace_back(text); }, note("erase"), note("return"), {}});
    input.sendText("é");
    input.sendKey(Key::Backspace);
    input.sendKey(Key::Return);
    second->removeFromParent();
    input.sendText("late");
    EXPECT_THAT(events, ElementsAre("blur", "é", "erase", "return"));
    EXPECT_EQ(input.getTextFocus(), nullptr);
}

} // namespace
} // namespace engine
