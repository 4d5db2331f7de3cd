/*
 * Exercises the node tree: placement, child order, drawing order, the hooks for entering and
 * leaving, and what becomes of actions and schedules when nodes go on and off the stage. Two
 * randomised tests keep a plain model beside the real tree, apply each change to both, and compare
 * the two after each round. Time passes in seconds through step, while places, colours and child
 * order are read straight from the nodes without a frame in between.
 */
#include "engine/action/Actions.h"
#include "engine/render/DrawList.h"
#include "engine/scene/Layer.h"
#include "engine/scene/ParallaxNode.h"
#include "tests/engine/Stage.h"

#include <algorithm>
#include <array>
#include <random>

namespace engine {
namespace {

using testing::ElementsAre;
using NodeTest = Stage;

// Hands a node's hooks to the test. The functions start as empty bodies because calling an unset
// std::function throws. The overrides do not call the ones in Node, yet children are still entered
// and left, so that walk does not depend on them.
struct Hooked : Node
{
    std::function<void()> entered = [] {};
    std::function<void()> finished = [] {};
    std::function<void()> exited = [] {};

    void onEnter() override { entered(); }
    void onEnterTransitionDidFinish() override { finished(); }
    void onExit() override { exited(); }
};

TEST_F(NodeTest, ChildrenArePlacedFromTheParentsBottomLeft)
{
    Node* parent = add(Node::create(), {100, 100});
    parent->setContentSize({40, 20});
    parent->setAnchorPoint(ANCHOR_CENTER);
    // The anchor is the middle of a 40 × 20 box, so the corner lies at 100 - 20 and 100 - 10.
    EXPECT_THAT(parent->convertToWorldSpace({}), IsAt(80, 90));

    parent->setScale(2);
    parent->setRotation(90);
    // (40, 10) is 20 to the right of the anchor, 40 once scaled, and a clockwise quarter turn
    // points that down: y = 100 - 40. The box turns into 40 × 80, which puts its origin at (80,
    // 60).
    EXPECT_THAT(parent->convertToWorldSpace({40, 10}), IsAt(100, 60));
    EXPECT_THAT(parent->convertToNodeSpace({100, 60}), IsAt(40, 10));
    EXPECT_THAT(parent->getBoundingBox().origin, IsAt(80, 60));

    // At scale 0 the transform has no inverse, so even the anchor's own point counts as outside.
    parent->setScale(0);
    EXPECT_FALSE(parent->containsWorldPoint({100, 100}));
}

TEST_F(NodeTest, ALayerIsPlacedByItsCornerAndScaledAboutItsCentre)
{
    Layer* layer = add(Layer::create(), {10, 0});
    EXPECT_THAT(layer->convertToWorldSpace({}), IsAt(10, 0));
    layer->setScale(2);
    // The centre of the 960 × 540 layer stays at (490, 270). At twice the size the corner is 960
    // and 540 away from it, at (-470, -270).
    EXPECT_THAT(layer->convertToWorldSpace({}), IsAt(-470, -270));
}

TEST_F(NodeTest, ChildrenAreOrderedByZThenArrivalAndLookupsTakeTheFirstDirectOne)
{
    Node* a = Node::create();
    Node* b = Node::create();
    Node* c = Node::create();
    scene->addChild(a, 1, 7);
    scene->addChild(b, 0, 7);
    scene->addChild(c, 1);
    c->addChild(Node::create(), 0, 8);

    // Both a and b carry tag 7, and b is found because its lower depth puts it first. Tag 8
    // belongs to a grandchild, which the lookup does not reach.
    EXPECT_EQ(scene->getChildByTag(7), b);
    EXPECT_EQ(scene->getChildByTag(8), nullptr);
    EXPECT_THAT(scene->getChildren(), ElementsAre(b, a, c));
    // A new depth counts as a new arrival, so b goes after a and c, which were at depth 1 before
    // it.
    b->setLocalZOrder(1);
    EXPECT_THAT(scene->getChildren(), ElementsAre(a, c, b));
}

// A crowded parent sorts only its newcomers and closes up removed slots late: the order must still be
// that of a full sort, whatever mix of changes comes between two reads.
TEST_F(NodeTest, ACrowdKeepsItsOrderThroughAddsRemovalsAndNewDepths)
{
    // One child in the model. Arrival numbers are not reused, so depth and arrival together leave
    // no ties.
    struct Entry
    {
        RefPtr<Node> node;
        int z;
        int arrival;
    };
    std::vector<Entry> inside;
    std::vector<RefPtr<Node>> outside;
    // The fixed seed gives the same changes in every run, so a failing round can be repeated.
    std::minstd_rand random(3);
    int arrivals = 0;
    Node* crowd = add(Node::create(), {});
    for (int round = 0; round < 200; ++round) {
        // The bound is drawn anew before each pass, so a round makes at least one change and at
        // most eight.
        for (int change = 0; change < 1 + static_cast<int>(random() % 8); ++change) {
            const int z = static_cast<int>(random() % 5);
            const unsigned kind = random() % 4;
            if (kind == 0 || inside.empty()) {
                // Nodes taken out earlier go back in before new ones are made, so nothing of a
                // node's former place may affect its new one.
                RefPtr<Node> node = outside.empty() ? RefPtr<Node>(Node::create()) : outside.back();
                if (!outside.empty())
                    outside.pop_back();
                crowd->addChild(node, z);
                inside.push_back({node, z, ++arrivals});
            } else if (kind == 1) {
                const auto gone = inside.begin() + static_cast<std::ptrdiff_t>(random() % inside.size());
                outside.push_back(gone->node);
                crowd->removeChild(gone->node, true);
                inside.erase(gone);
            } else if (kind == 2) {
                Entry& moved = inside[random() % inside.size()];
                // The model gives a fresh arrival number for a real change of depth, which puts
                // the node last among those at its new depth.
                if (moved.z != z) {
                    moved.node->setLocalZOrder(z);
                    moved = {moved.node, z, ++arrivals};
                }
            } else {
                // Gone before anyone looked: its slot stays empty, and lookups pass over it.
                Node* passing = Node::create();
                crowd->addChild(passing, z, 99);
                passing->removeFromParent();
                ASSERT_EQ(crowd->getChildByTag(99), nullptr);
            }
        }
        std::stable_sort(inside.begin(), inside.end(), [](const Entry& a, const Entry& b) {
            return a.z != b.z ? a.z < b.z : a.arrival < b.arrival;
        });
        std::vector<Node*> expected;
        expected.reserve(inside.size());
        for (const Entry& entry : inside)
            expected.push_back(entry.node);
        // Asked before the children are read, so the count must already leave out slots emptied
        // during the round.
        ASSERT_EQ(crowd->getChildrenCount(), std::ssize(expected));
        ASSERT_THAT(crowd->getChildren(), testing::ElementsAreArray(expected)) << "round " << round;
    }
}

// Drawing follows the children's order through every change of visibility, depth and parent, made before
// or after the children were last read: hidden children draw nothing, nor do their own, and those below
// zero come before the parent's own content.
TEST_F(NodeTest, DrawingFollowsEveryChangeOfVisibilityOrderAndParent)
{
    struct Marked : Node
    {
        std::vector<const Node*>* drawn = nullptr;
        // Notes the call in place of drawing, so the order of the calls is the result.
        void draw(DrawList& /*list*/, const DrawState& /*state*/) override { drawn->push_back(this); }
    };
    struct Entry
    {
        RefPtr<Marked> node;
        int parent;
        int z;
        int arrival;
    };
    std::vector<const Node*> drawn;
    const auto marked = [&] {
        auto* node = make<Marked>();
        node->drawn = &drawn;
        return node;
    };
    // A crowd of them, well past the few a unit has.
    constexpr int CHILDREN = 40;
    // Added one after the other, so the first parent and its children are drawn before the second.
    const std::array<Marked*, 2> parents{add(marked()), add(marked())};
    std::vector<Entry> entries;
    std::minstd_rand random(5);
    int arrivals = 0;
    for (int i = 0; i < CHILDREN; ++i) {
        // Depths run from -2 to 2. The cast comes before the subtraction because the random number
        // is unsigned and would wrap instead of going below zero.
        Entry& entry =
            entries.emplace_back(Entry{marked(), i % 2, static_cast<int>(random() % 5) - 2, ++arrivals});
        entry.node->setVisible(random() % 3 != 0);
        // A hidden child's own children stay undrawn with it.
        entry.node->addChild(marked());
        parents[entry.parent]->addChild(entry.node, entry.z);
    }

    for (int round = 0; round < 300; ++round) {
        for (int change = 0; change < 1 + static_cast<int>(random() % 6); ++change) {
            Entry& entry = entries[random() % entries.size()];
            Marked* node = entry.node;
            switch (random() % 5) {
            case 0:
            case 1: node->setVisible(!node->isVisible()); break;
            case 2:
                if (const int z = static_cast<int>(random() % 5) - 2; z != entry.z) {
                    node->setLocalZOrder(z);
                    entry.z = z;
                    entry.arrival = ++arrivals;
                }
                break;
            case 3: {
                // Out and back in, to either parent, perhaps with its visibility changed while away.
                node->removeFromParent();
                if (random() % 2 != 0)
                    node->setVisible(!node->isVisible());
                entry.parent = static_cast<int>(random() % 2);
                // No depth is passed, so the node comes back at the one it had, and the model
                // leaves z alone while renewing the arrival.
                parents[entry.parent]->addChild(node);
                entry.arrival = ++arrivals;
                break;
            }
            default: {
                // Gone and back before anyone looks, which leaves an empty slot behind it.
                node->removeFromParent();
                parents[entry.parent]->addChild(node);
                entry.arrival = ++arrivals;
            }
            }
        }

        std::vector<const Node*> expected;
        for (int parent = 0; parent < 2; ++parent) {
            std::vector<const Entry*> own;
            for (const Entry& entry : entries)
                if (entry.parent == parent)
                    own.push_back(&entry);
            std::ranges::sort(own, [](const Entry* a, const Entry* b) {
                return a->z != b->z ? a->z < b->z : a->arrival < b->arrival;
            });
            bool parentDrawn = false;
            for (const Entry* entry : own) {
                // The parent's own content goes just before its first child at zero or above.
                if (!parentDrawn && entry->z >= 0) {
                    expected.push_back(parents[parent]);
                    parentDrawn = true;
                }
                if (entry->node->isVisible()) {
                    expected.push_back(entry->node);
                    // Each entry has one child at depth 0, drawn straight after it.
                    expected.push_back(entry->node->getChildren().front());
                }
            }
            // With no child at zero or above, the loop has not placed the parent, so it comes
            // last.
            if (!parentDrawn)
                expected.push_back(parents[parent]);
        }
        // The nodes append to this list on each build, so it must be emptied before the next
        // comparison.
        drawn.clear();
        DrawList list;
        director.buildDrawList(list, director.getFrameSize());
        ASSERT_THAT(drawn, testing::ElementsAreArray(expected)) << "round " << round;
    }
}

TEST_F(NodeTest, AddingToTheStageEntersTheWholeTreeAtOnceAndOnlyOnce)
{
    auto* parent = make<Hooked>();
    auto* late = make<Hooked>();
    // The child arrives while its parent is entering, so both this call and the walk through the
    // tree could enter it. A second entry in the log would give that away.
    parent->entered = [&] { parent->addChild(late); };
    parent->finished = note("parent finished");
    parent->exited = note("parent exited");
    late->entered = note("entered");
    late->finished = note("finished");
    late->exited = note("exited");

    add(parent);
    EXPECT_THAT(takeEvents(), ElementsAre("entered", "finished", "parent finished"));
    parent->removeFromParent();
    // The child leaves before its parent, just as it finished entering before it.
    EXPECT_THAT(takeEvents(), ElementsAre("exited", "parent exited"));
}

TEST_F(NodeTest, HooksMayRemoveTheirNodeAndItsSiblings)
{
    Node* parent = Node::create();
    auto* first = make<Hooked>();
    auto* second = make<Hooked>();
    first->entered = [&] {
        // The second node is gone before the walk gets to it, so its hook must stay silent.
        second->removeFromParent();
        first->removeFromParent();
    };
    // Runs during the removal above and asks for it again, which must find nothing left to do.
    first->exited = [&] { first->removeFromParent(); };
    second->entered = note("second entered");
    parent->addChild(first);
    parent->addChild(second);

    add(parent);
    EXPECT_EQ(parent->getChildrenCount(), 0);
    EXPECT_THAT(events, ElementsAre());
}

TEST_F(NodeTest, WorkWaitsOffStageAndCleanupStopsItRecursively)
{
    // Held here because nothing else owns the parent while it is off the stage.
    const RefPtr<Node> parent = Node::create();
    Node* child = Node::create();
    parent->addChild(child);
    // 40 points in 4 seconds, so each second on the stage moves the child by 10.
    child->runAction(act::moveBy(4, {40, 0}));
    child->schedule("tick", 0, note("tick"));
    step(1);
    EXPECT_EQ(child->getPositionX(), 0);

    add(parent.get());
    step(1);
    // Passing false skips the cleanup: the child's action and schedule wait, then carry on from 10
    // to 20. The later removal does clean up, down to the child, so the last step adds neither
    // movement nor a tick.
    parent->removeFromParent(false);
    step(1);
    add(parent.get());
    step(1);
    parent->removeFromParent();
    add(parent.get());
    step(1);

    EXPECT_EQ(child->getPositionX(), 20);
    EXPECT_THAT(events, ElementsAre("tick", "tick"));
    EXPECT_EQ(child->getParent(), parent);
}

TEST_F(NodeTest, PauseHoldsActionsAndSchedules)
{
    Node* node = add();
    node->runAction(act::moveBy(2, {20, 0}));
    node->scheduleOnce("once", 1, note("once"));
    node->pause();
    // Longer than both the action and the timer. The paused time is not made up afterwards: one
    // second after resuming gives 10 of 20 points.
    step(5);
    EXPECT_THAT(events, ElementsAre());

    node->resume();
    step(1);
    EXPECT_EQ(node->getPositionX(), 10);
    EXPECT_THAT(events, ElementsAre("once"));
}

TEST_F(NodeTest, ARemovedNodeDiesAtOnceAndOrphansItsChildren)
{
    // A weak reference, so the stage is what keeps this node alive.
    const WeakRef<Node> parent = add();
    const RefPtr<Node> child = Node::create();
    parent->addChild(child);
    parent->scheduleUpdate();
    parent->runAction(act::delay(10));
    step(1);

    parent->removeFromParent(false);
    EXPECT_EQ(parent, nullptr);
    EXPECT_EQ(child->getParent(), nullptr);
    // The removal skipped the cleanup, so this step checks that the dead node's update and action
    // are not run.
    step(1);
}

TEST_F(NodeTest, ColourAndOpacityCascadeOnlyWhenEnabled)
{
    Node* parent = add();
    Node* child = Node::create();
    parent->addChild(child);
    parent->setColor(Color::RED);
    parent->setOpacity(51);
    child->setOpacity(100);

    EXPECT_EQ(child->getDisplayedColor(), Color(255, 255, 255, 100));
    parent->setCascadeOpacityEnabled(true);
    // The child's 100 is scaled by 51 / 255, a fifth, which gives 20. White tinted by red gives
    // red.
    EXPECT_EQ(child->getDisplayedColor(), Color(255, 255, 255, 20));
    parent->setCascadeColorEnabled(true);
    EXPECT_EQ(child->getDisplayedColor(), Color(255, 0, 0, 20));
}

TEST_F(NodeTest, AParallaxPlaneIsInPlaceWithoutAFrame)
{
    Layer* field = add(Layer::create());
    ParallaxNode* parallax = ParallaxNode::create();
    Node* hills = Node::create();
    field->addChild(parallax);
    parallax->addPlane(hills, -1, {0.2f, 1}, {5, 0});

    field->setPosition(-100, 30);
    // -100 × 0.2 + 5 = -15 across and 30 × 1 + 0 = 30 up. No step comes between the move and this
    // reading, so the place cannot wait for a frame.
    EXPECT_THAT(hills->getWorldPosition(), IsAt(-15, 30));
}

} // namespace
} // namespace engine
