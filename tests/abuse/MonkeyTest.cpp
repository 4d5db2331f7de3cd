#include "tests/support/GameTest.h"

namespace {

/// A careless player in an unreliable world: after each input no counter may be negative, after every 200 the
/// main menu must still be reachable, and nothing may be logged as failed or missing.
class Monkey : public GameTest, public testing::WithParamInterface<int>
{};

TEST_P(Monkey, LeavesNoDeadEndAndNoNegativeCounter)
{
    start();
    step(200);
    const Json reply = tryRun(fmt::format("monkey 1500 {}", GetParam()));
    EXPECT_TRUE(reply["ok"].boolOr()) << reply.dump();
}

INSTANTIATE_TEST_SUITE_P(Seeds, Monkey, testing::Values(1, 2, 3));

} // namespace
