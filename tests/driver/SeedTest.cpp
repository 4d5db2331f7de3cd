#include "tools/driver/Seed.h"

#include "Classes/Core/Utils/Tools.h"

#include <gmock/gmock.h>

#include <set>

namespace {

using ZQ_Game::Tools::getRandom;

/// The first draw after seeding with each of the seeds 1 to `count`.
std::vector<int> firstDraws(int count)
{
    std::vector<int> draws;
    for (int seed = 1; seed <= count; ++seed) {
        driver::seedGenerator(seed);
        draws.push_back(getRandom(0, 999));
    }
    return draws;
}

TEST(Seed, NeighbouringSeedsGiveUnrelatedDraws)
{
    // Seeded as they stand, seeds next to each other make draws a fixed step apart.
    const std::vector<int> draws = firstDraws(200);
    std::set<int> steps;
    for (std::size_t i = 1; i < draws.size(); ++i)
        steps.insert((draws[i] - draws[i - 1] + 1000) % 1000);
    EXPECT_GT(steps.size(), 100U);
}

} // namespace
