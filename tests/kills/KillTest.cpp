#include "engine/io/Json.h"
#include "tests/support/Process.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <random>
#include <thread>

namespace {

using engine::Json;

/// TOBREL_KILLS asks for more, as for a long run by hand.
int killCount()
{
    const char* wanted = std::getenv("TOBREL_KILLS");
    return wanted ? std::max(1, std::atoi(wanted)) : 12;
}

std::string driverCommand(const TempDir& directory, int seed)
{
    return fmt::format(PROGRAM_DIRECTORY "/tobrel-driver --data-dir {} --seed {}", directory.path(), seed);
}

/// What a run found at its start, once the save had loaded.
Json openingState(const std::string& output)
{
    std::istringstream lines(output);
    for (std::string line; std::getline(lines, line);) {
        if (std::optional<Json> reply = Json::parse(line); reply && (*reply)["player"].isObject())
            return (*reply)["player"];
    }
    return Json();
}

std::vector<std::string> damagedFiles(const TempDir& directory)
{
    std::vector<std::string> damaged;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(directory.path())) {
        if (entry.path().extension() == ".damaged")
            damaged.push_back(entry.path().filename());
    }
    return damaged;
}

/// Progress that play only ever adds to. Kills are not: the wheel spends them.
void expectNoLessThan(const Json& now, const Json& before, int kill)
{
    SCOPED_TRACE(fmt::format("after kill {}: {} before, {} now", kill, before.dump(), now.dump()));
    ASSERT_TRUE(now.isObject());
    EXPECT_EQ(now["userId"].intOr(), before["userId"].intOr());
    EXPECT_GE(now["level"].intOr(), before["level"].intOr());
    EXPECT_GE(now["stage"].intOr(), before["stage"].intOr());
    const auto guide = now["guide"].int64Or();
    EXPECT_EQ(guide & before["guide"].int64Or(), before["guide"].int64Or());
}

} // namespace

/// The program is killed at random moments of careless play. Each time the save loads again, whole: never
/// reset, never set aside as damaged, and never behind what an earlier start had loaded.
TEST(Kills, NeverLoseOrResetTheSave)
{
    TempDir directory;
    std::mt19937 random(20261229);
    Json before;
    int afterLoading = 0;
    for (int kill = 1; kill <= killCount(); ++kill) {
        // Careless play and purposeful play by turns: the scripted player wins battles and spends.
        const std::string play = kill % 2 ? fmt::format("monkey 1000000 {} 0", kill) : "autoplay 60";
        Process game(driverCommand(directory, kill), fmt::format("step 200\nstate\n{}\n", play));
        const auto lifetime = std::chrono::milliseconds(std::uniform_int_distribution(300, 2500)(random));
        std::this_thread::sleep_for(lifetime);
        game.signal(SIGKILL);
        game.wait();

        const Json opening = openingState(game.output());
        if (!opening.isNull()) {
            ++afterLoading;
            if (!before.isNull())
                expectNoLessThan(opening, before, kill - 1);
            before = opening;
        }
        ASSERT_EQ(damagedFiles(directory), std::vector<std::string>()) << "after kill " << kill;
        if (HasFailure())
            return;
    }
    // Kills while the save is still loading count too; the figure says how many fell in play.
    std::cout << fmt::format("{} kills, {} of them after the save had loaded\n", killCount(), afterLoading);
    RecordProperty("killsAfterLoading", afterLoading);
    Process look(driverCommand(directory, 0), "step 200\nstate\n");
    ASSERT_EQ(look.wait(), 0) << look.errors();
    expectNoLessThan(openingState(look.output()), before, killCount());
}
