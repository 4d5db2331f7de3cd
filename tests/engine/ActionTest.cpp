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
    EXPECT_EQ(in->getOpacity(), 51);
    EXPECT_EQ(out->getOpacity(), 160);
}

TEST_F(ActionTest, MovesAddToOtherMovement)
{
    Node* node = add(Node::create(), {5, 5});
    node->runAction(act::moveBy(2, {100, 0}));
    node->runAction(act::jumpTo(2, {5, 25}, 50));
    step(1);
    EXPECT_THAT(node->getPosition(), IsAt(55, 65));
    node->setPositionX(node->getPositionX() - 30);
    step(1);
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
    EXPECT_THAT(events, ElementsAre("instant"));
    EXPECT_EQ(node, nullptr);
}

TEST_F(ActionTest, AnActionStartedByAnotherWaitsForTheNextFrame)
{
    Node* first = add();
    Node* second = add();
    first->runAction(act::call([&] { second->runAction(act::moveBy(2, {20, 0})); }));
    second->runAction(act::delay(9));
    step(1, 2);
    EXPECT_EQ(second->getPositionX(), 10);
}

TEST_F(ActionTest, ASequenceMayRestartItself)
{
    Action* loop = nullptr;
    loop = act::sequence(act::delay(1), act::call(note("lap")), act::call([&] { scene->runAction(loop); }));
    scene->runAction(loop);
    step(0.5f, 5);
    EXPECT_THAT(events, ElementsAre("lap", "lap"));
}

TEST_F(ActionTest, ForeverCarriesLeftOverTimeIntoTheNextRound)
{
    Node* node = add();
    node->runAction(act::forever(act::moveBy(1, {10, 0})));
    node->runAction(act::forever(act::rotateTo(3, 720)));
    node->runAction(act::forever(act::call(note("each frame"))));
    step(1.75f, 2);
    EXPECT_FLOAT_EQ(node->getPositionX(), 35);
    EXPECT_NEAR(node->getRotation(), 120, 0.01f);
    EXPECT_EQ(events.size(), 2U);
}

TEST_F(ActionTest, StoppingByTagLeavesTheOthersAndABlinkRestoresVisibility)
{
    Node* node = add();
    node->runAction(act::sequence(act::blink(4, 1), act::call(note("done"))), 7);
    node->runAction(act::tintTo(2, Color::RED));
    step(1);
    EXPECT_FALSE(node->isVisible());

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
        for (int i = 0; i < 1000; ++i)
            ASSERT_NEAR(curve(i / 1000.f), curve((i + 1) / 1000.f), 0.01f) << i;
    }
}

} // namespace
} // namespace engine
