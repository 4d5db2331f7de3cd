/*
 * Plays the game's own node actions in millisecond steps and compares where the node ends up with
 * positions worked out by hand. The fixture's helper puts its one node back at a fixed point
 * before it starts an action, so a test can play several in a row. The shake test calls its action
 * directly instead, to sample one instant many times.
 */
#include "Classes/Core/Utils/CustomActions.h"

#include "engine/scene/Node.h"

#include <gmock/gmock.h>

using namespace engine;

namespace {

constexpr Vec2 START{100, 200};

MATCHER_P2(IsAt, x, y, "")
{
    *result_listener << arg.x << ", " << arg.y;
    return arg.distanceTo({x, y}) < 0.5F;
}

class CustomActions : public testing::Test
{
protected:
    ~CustomActions() override { drainAutoreleasePool(); }

    /// Where the node is after that much of the action, in steps of a millisecond.
    Vec2 play(Action* action, int milliseconds)
    {
        m_node->setPosition(START);
        action->start(m_node);
        for (int i = 0; i < milliseconds; ++i)
            action->advance(0.001F);
        return m_node->getPosition();
    }

    Node* m_node = Node::create();
};

TEST_F(CustomActions, AnArrowFollowsItsCurveAndPointsAlongIt)
{
    auto* arrow = ArrowPathBezier::create(2, {{200, 0}, {100, 100}});

    // Halfway, the offset is half the control point (100, 100) plus a quarter of the end (200, 0):
    // (100, 50) from START.
    EXPECT_THAT(play(arrow, 1000), IsAt(200, 250));
    EXPECT_NEAR(std::remainder(m_node->getRotation(), 360), 0, 1);
    EXPECT_THAT(play(arrow->clone(), 1999), IsAt(300, 200));
    EXPECT_NEAR(std::remainder(m_node->getRotation(), 360), 45, 1);
    EXPECT_THAT(play(arrow->reverse(), 1000), IsAt(0, 250));
}

TEST_F(CustomActions, ConstantAccelerationMovesTurnsAndCanRunAgain)
{
    // The speed goes from (10, 0) to (50, 20), so its average of (30, 10) over 2 seconds moves the
    // node by (60, 20).
    auto* speeding = ConstAccMoveBy::create(2, {10, 0}, {50, 20}, 0);

    EXPECT_THAT(play(speeding, 2000), IsAt(160, 220));
    EXPECT_THAT(play(speeding, 2000), IsAt(160, 220));
    // Half a circle of radius 50.
    EXPECT_THAT(play(ConstAccMoveBy::create(1, {50 * PI, 0}, {50 * PI, 0}, PI), 1000), IsAt(100, 300));
}

TEST_F(CustomActions, FallsAndJumpsAreVertical)
{
    EXPECT_THAT(play(FreeFallBy::create(2, {30, 80}, 0), 1000), IsAt(100, 180));
    EXPECT_THAT(play(FreeFallBy::create(2, {30, -80}, 10), 2000), IsAt(100, 100));
    EXPECT_THAT(play(FreeFallBy::create(2, {30, 0}, 10), 2000), IsAt(100, 220));

    auto* jump = JumpByEx::create(2, 100);
    EXPECT_THAT(play(jump, 1000), IsAt(100, 250));
    EXPECT_THAT(play(jump, 2000), IsAt(100, 200));
    // Reversing flips the starting speed of 100 but not the pull of 100: after a second that is
    // -100 - 50 = -150, where the forward jump has 100 - 50 = 50.
    EXPECT_THAT(play(jump->reverse(), 1000), IsAt(100, 50));
}

TEST_F(CustomActions, AnOvalIsAbsoluteAndRunsEitherWay)
{
    auto* quarter = MoveByOval::create(1, {{10, 20}, 60, 30, true, 0, 90});

    EXPECT_THAT(play(quarter, 1), IsAt(70, 20));
    EXPECT_THAT(play(quarter, 1000), IsAt(10, 50));
    EXPECT_THAT(play(quarter->reverse(), 1000), IsAt(10, -10));
}

TEST_F(CustomActions, AShakeGrowsWithinItsStrengthAndEndsWhereItBegan)
{
    Shake* shake = Shake::createWithStrength(1, 40, 0);
    play(shake, 0);
    float least = 0;
    float most = 0;
    for (int i = 0; i < 200; ++i) {
        // Half the duration allows half the strength of 40, so the offsets spread to nearly 20
        // either way.
        shake->update(0.5F);
        least = std::min(least, m_node->getPositionX() - START.x);
        most = std::max(most, m_node->getPositionX() - START.x);
        ASSERT_EQ(m_node->getPositionY(), START.y);
    }
    EXPECT_NEAR(least, -19, 1);
    EXPECT_NEAR(most, 19, 1);

    shake->stop();
    EXPECT_EQ(m_node->getPosition(), START);
}

} // namespace
