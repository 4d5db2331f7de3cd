/*
 * Runs actions on the nodes of a stage and checks where time takes them. Each test adds nodes,
 * starts actions and calls `step` with the seconds of a frame and, optionally, the number of
 * frames; long frames are used on purpose, to make several steps of an action fall into one.
 * Callbacks made by `note` put their names into `events`, so the order of calls can be checked as
 * well as positions. The last test samples the easing curves alone, without a stage.
 */
#include "engine/action/Actions.h"
#include "tests/engine/Stage.h"

namespace engine {
namespace {

using testing::ElementsAre;
using ActionTest = Stage;

TEST_F(ActionTest, FadeInStartsFromNothingAndOtherFadesFromTheCurrentOpacity)
{
    Node* in = add();
    Node* out = add();
    in->setOpacity(200);
    out->setOpacity(200);
    in->runAction(act::fadeIn(5));
    out->runAction(act::fadeOut(5));
    step(1);
    // The fade in ignores the 200 and has done a fifth of 255, which is 51. The fade out has lost
    // a fifth of 200, which leaves 160.
    EXPECT_EQ(in->getOpacity(), 51);
    EXPECT_EQ(out->getOpacity(), 160);
}

TEST_F(ActionTest, MovesAddToOtherMovement)
{
    Node* node = add(Node::create(), {5, 5});
    node->runAction(act::moveBy(2, {100, 0}));
    node->runAction(act::jumpTo(2, {5, 25}, 50));
    step(1);
    // Halfway, the move has added 50 to x, and the jump has added half its climb of 20 and its
    // full height of 50 to y: 5 + 10 + 50 = 65.
    EXPECT_THAT(node->getPosition(), IsAt(55, 65));
    node->setPositionX(node->getPositionX() - 30);
    step(1);
    // The 30 taken away in between is kept: 55 - 30 + 50 = 75. Both actions add their own change
    // since the last frame instead of setting a position.
    EXPECT_THAT(node->getPosition(), IsAt(75, 25));
    EXPECT_EQ(node->getNumberOfRunningActions(), 0);
}

TEST_F(ActionTest, EveryStepOfASequenceRunsOnceHoweverTheTimeIsCut)
{
    for (const int frames : {1, 7, 135}) {
        Node* node = add();
        node->runAction(act::sequence(
            act::call(note("first")), act::together(act::moveBy(1, {10, 0}), act::call(note("with"))),
            act::repeat(act::sequence(act::moveBy(1, {0, 5}), act::call(note("loop"))), 2),
            act::call(note("last"))));
        // The sequence lasts 3 seconds, 1 for the move and 2 for the repeats, cut here into 1, 7
        // or 135 frames. In the first case all of it must happen in a single frame.
        step(3.f / frames, frames);
        EXPECT_THAT(takeEvents(), ElementsAre("first", "with", "loop", "loop", "last")) << frames;
        EXPECT_THAT(node->getPosition(), IsAt(10, 10));
        EXPECT_EQ(node->getNumberOfRunningActions(), 0);
    }
}

TEST_F(ActionTest, AStepMayRemoveItsNodeWhichEndsTheTimedStepsAfterIt)
{
    const WeakRef<Node> node = add();
    node->runAction(act::forever(act::sequence(act::delay(1), act::removeSelf(), act::call(note("instant")),
                                               act::tween(1, note("timed")))));
    node->runAction(act::tween(9, note("other")));
    step(5);
    // The callback after the removal takes no time and still runs. The tween after it does not,
    // nor does the node's other action, though the frame has 4 seconds left.
    EXPECT_THAT(events, ElementsAre("instant"));
    EXPECT_EQ(node, nullptr);
}

TEST_F(ActionTest, AnActionStartedByAnotherWaitsForTheNextFrame)
{
    Node* earlier = add();
    Node* starter = add();
    Node* later = add();
    Node* idle = add();
    earlier->runAction(act::delay(9));
    later->runAction(act::delay(9));
    const std::vector<Node*> nodes{earlier, starter, later, idle};
    starter->runAction(act::call([&] {
        for (Node* node : nodes)
            node->runAction(act::moveBy(2, {20, 0}));
    }));
    // The moves are started in the first frame and advance only in the second, by half of 20. Had
    // a node's move also run in the first, it would stand at 20.
    step(1, 2);
    for (std::size_t index = 0; index < nodes.size(); ++index)
        EXPECT_EQ(nodes[index]->getPositionX(), 10) << index;
}

TEST_F(ActionTest, AnActionMovedToAnotherNodeWaitsAndThenRunsOnlyThere)
{
    Node* from = add();
    Node* to = add();
    // Held here so that the action outlives the moment between leaving one node and joining the
    // other.
    const RefPtr<Action> move = act::moveBy(2, {20, 0});
    to->runAction(act::call([&] {
        from->stopAction(move);
        to->runAction(move);
    }));
    from->runAction(move);
    std::vector<float> way;
    for (int frame = 0; frame < 3; ++frame) {
        step(1);
        way.push_back(to->getPositionX());
    }
    // The first frame only hands the move over, so `to` stands still in it and the 2 seconds fill
    // the next two frames.
    EXPECT_THAT(way, ElementsAre(0, 10, 20));
    EXPECT_EQ(from->getPositionX(), 0);
    EXPECT_EQ(to->getNumberOfRunningActions(), 0);

    // Once over, it may run again, on a node that has had actions before.
    from->runAction(move);
    step(1, 2);
    EXPECT_EQ(from->getPositionX(), 20);
    EXPECT_EQ(to->getPositionX(), 20);
}

TEST_F(ActionTest, ACallbackMayKillNodesWhoseActionsComeBeforeOrAfterIt)
{
    // An action that is over at once, ahead of all the others, so that the list also changes in
    // front of them.
    add()->runAction(act::delay(0));
    const WeakRef<Node> before = add();
    Node* killer = add();
    const WeakRef<Node> after = add();
    before->runAction(act::forever(act::call(note("before"))));
    killer->runAction(act::sequence(act::delay(1.5f), act::call([&] {
                                        before->removeFromParent();
                                        after->removeFromParent();
                                    }),
                                    act::delay(1), act::call(note("went on"))));
    after->runAction(act::forever(act::call(note("after"))));
    step(1, 3);
    // The second frame reaches 1.5 seconds: `before` has already had its turn, `after` loses its
    // own. The killer's next callback is due at 2.5 and comes in the third frame.
    EXPECT_THAT(events, ElementsAre("before", "after", "before", "went on"));
    EXPECT_EQ(before, nullptr);
    EXPECT_EQ(after, nullptr);
    EXPECT_EQ(killer->getNumberOfRunningActions(), 0);
}

TEST_F(ActionTest, ANodeKeepsTheOrderOfManyActionsThroughStops)
{
    Node* node = add();
    for (int tag = 0; tag < 6; ++tag)
        node->runAction(act::forever(act::call([this, tag] { events.push_back(std::to_string(tag)); })), tag);
    node->stopActionByTag(1);
    node->stopActionByTag(4);
    step(1);
    EXPECT_THAT(events, ElementsAre("0", "2", "3", "5"));
    EXPECT_EQ(node->getNumberOfRunningActions(), 4);
    EXPECT_EQ(node->getActionByTag(4), nullptr);
    ASSERT_NE(node->getActionByTag(5), nullptr);
    EXPECT_EQ(node->getActionByTag(5)->getTag(), 5);
}

TEST_F(ActionTest, ASequenceMayRestartItself)
{
    Action* loop = nullptr;
    // The callback takes `loop` by reference because the sequence it restarts is assigned only
    // after the callback is made.
    loop = act::sequence(act::delay(1), act::call(note("lap")), act::call([&] { scene->runAction(loop); }));
    scene->runAction(loop);
    step(0.5f, 5);
    // Laps end in the second and fourth frames, as a restarted sequence begins with the following
    // frame. A third would need a sixth.
    EXPECT_THAT(events, ElementsAre("lap", "lap"));
}

TEST_F(ActionTest, ForeverCarriesLeftOverTimeIntoTheNextRound)
{
    Node* node = add();
    node->runAction(act::forever(act::moveBy(1, {10, 0})));
    node->runAction(act::forever(act::rotateTo(3, 720)));
    node->runAction(act::forever(act::call(note("each frame"))));
    step(1.75f, 2);
    // In 3.5 seconds the node moves 35, the half second beyond the third round included.
    EXPECT_FLOAT_EQ(node->getPositionX(), 35);
    // A round turns 240 degrees a second. The half second of the second round gives 120, counted
    // from zero again and not from 720.
    EXPECT_NEAR(node->getRotation(), 120, 0.01f);
    // A round that takes no time is run once a frame; otherwise it would repeat without end.
    EXPECT_EQ(events.size(), 2U);
}

TEST_F(ActionTest, StoppingByTagLeavesTheOthersAndABlinkRestoresVisibility)
{
    Node* node = add();
    node->runAction(act::sequence(act::blink(4, 1), act::call(note("done"))), 7);
    node->runAction(act::tintTo(2, Color::RED));
    step(1);
    EXPECT_FALSE(node->isVisible());

    // The tag is that of the whole sequence, so "done" is not called either, while the tint runs
    // on to its goal.
    node->stopActionByTag(7);
    step(9);
    EXPECT_TRUE(node->isVisible());
    EXPECT_EQ(node->getColor(), Color::RED);
    EXPECT_THAT(events, ElementsAre());
}

TEST_F(ActionTest, AnOvershootingEaseComesBackToTheGoal)
{
    Node* node = add();
    node->runAction(act::ease(act::together(act::scaleTo(1, 2), act::moveBy(1, {100, 0})), easing::backOut));
    step(0.6f);
    EXPECT_GT(node->getPositionX(), 105);
    // The second step passes the end at 1 second, and the values must be those of the goal
    // exactly, with nothing left of the overshoot.
    step(0.6f);
    EXPECT_EQ(node->getScale(), 2);
    EXPECT_THAT(node->getPosition(), IsAt(100, 0));
}

TEST(EasingTest, EveryCurveRunsFromZeroToOneWithoutAJump)
{
    const std::vector<easing::Curve> curves{easing::in(),      easing::out(3),  easing::inOut(1.2f),
                                            easing::sineInOut, easing::backOut, easing::bounceOut};
    for (const easing::Curve& curve : curves) {
        SCOPED_TRACE(&curve - curves.data());
        EXPECT_NEAR(curve(0), 0, 1e-5);
        EXPECT_NEAR(curve(1), 1, 1e-5);
        // Neighbouring samples are a thousandth apart and may differ by a hundredth, so a slope of
        // up to 10 passes and a jump does not.
        for (int i = 0; i < 1000; ++i)
            ASSERT_NEAR(curve(i / 1000.f), curve((i + 1) / 1000.f), 0.01f) << i;
    }
}

} // namespace
} // namespace engine
