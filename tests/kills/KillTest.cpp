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

std::vector<Json> replies(const std::string& output)
{
    std::vector<Json> all;
    std::istringstream lines(output);
    for (std::string line; std::getline(lines, line);)
        all.push_back(Json::parse(line).value_or(Json()));
    return all;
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

namespace {

/// A request or a tap that takes from the player and gives, with what it needs first and the reads that show
/// both.
struct Deal
{
    const char* name;
    std::vector<std::string> setUp;
    std::string action;
    std::vector<std::string> reads;
};

const Deal DEALS[] = {
    {"a sale of chips",
     {R"(request 11 {"itemId":3,"itemNum":9})", "set gold 5000"},
     R"(request 13 {"itemId":3,"itemNum":3})",
     {"request 10 3"}},
    {"a shop slot",
     {R"(request 31 "1800000000,0")", "set gold 100000"},
     "request 34 1",
     {"request 33", "request 14"}},
    {"an achievement's gold",
     {R"(request 35 {"nTaskId":101,"nChangeData":5})"},
     "request 36 101",
     {"request 37 101"}},
    {"a soldier's unlock",
     {R"(request 11 {"itemId":3,"itemNum":99})"},
     "request 24 2",
     {"request 10 3", "request 28 2"}},
    {"a soldier's level", {"set level 10", "set gold 100000"}, "request 26 1", {"request 28 1"}},
    {"an equipment level", {"set gold 100000"}, R"(request 30 {"heroId":1,"equipId":1})", {"request 1 1"}},
    // Past the guide and its story, with three stars on the first stage and its detail open. The list of
    // items holds the cards too.
    {"a sweep",
     {"set guide 4294967295", "event 4", R"(request 21 {"battleId":1,"starNum":3})",
      R"(request 11 {"itemId":4,"itemNum":3})", "event 1006 1"},
     "tap C_Button_Sweep",
     {"request 14", "request 19 1"}},
};

/// Frames between the request and the kill: at once, within the record's deferred write, and just before it.
constexpr int KILL_MOMENTS[] = {0, 1, 3, 60, 149};

std::string lines(const std::vector<std::string>& commands)
{
    std::string text;
    for (const std::string& command : commands)
        text += command + '\n';
    return text;
}

/// The record's counters, and the tables' answers, from the replies to "state" and then the reads.
std::string holdings(const std::vector<Json>& all, std::size_t first, std::size_t reads)
{
    if (all.size() < first + 1 + reads)
        return "too few replies";
    const Json& player = all[first]["player"];
    std::string text = fmt::format("gold {}, vitality {}, experience {}", player["gold"].intOr(-1),
                                   player["vitality"].intOr(-1), player["exp"].intOr(-1));
    for (std::size_t i = 1; i <= reads; ++i)
        text += ", " + all[first + i]["out"].dump();
    return text;
}

} // namespace

/// A request or a sweep that takes a price and gives goods is killed at several moments after it: the next
/// start holds the record and the tables either both as they were before it or both as they were after it.
TEST(Kills, NeverSplitAPriceFromItsGoods)
{
    for (const Deal& deal : DEALS) {
        for (const int frames : KILL_MOMENTS) {
            SCOPED_TRACE(fmt::format("{}, killed {} frames after it", deal.name, frames));
            TempDir directory;
            std::vector<std::string> script{"step 200"};
            script.insert(script.end(), deal.setUp.begin(), deal.setUp.end());
            script.emplace_back("step 160");
            const std::size_t beforeAt = script.size();
            script.emplace_back("state");
            script.insert(script.end(), deal.reads.begin(), deal.reads.end());
            script.push_back(deal.action);
            const std::size_t afterAt = script.size();
            script.emplace_back("state");
            script.insert(script.end(), deal.reads.begin(), deal.reads.end());
            script.push_back(fmt::format("step {}", frames));

            // The input stays open, so that the game waits for more once it has carried all of it out.
            Process game(driverCommand(directory, 1), lines(script), Process::Input::StaysOpen);
            ASSERT_TRUE(game.waitForLines(script.size(), std::chrono::seconds(30))) << game.errors();
            game.signal(SIGKILL);
            game.wait();
            const std::vector<Json> played = replies(game.output());
            const std::string before = holdings(played, beforeAt, deal.reads.size());
            const std::string after = holdings(played, afterAt, deal.reads.size());
            ASSERT_NE(before, after) << "the deal changed nothing";

            std::vector<std::string> look{"step 200", "state"};
            look.insert(look.end(), deal.reads.begin(), deal.reads.end());
            Process next(driverCommand(directory, 1), lines(look));
            ASSERT_EQ(next.wait(), 0) << next.errors();
            const std::string found = holdings(replies(next.output()), 1, deal.reads.size());
            EXPECT_TRUE(found == before || found == after)
                << "before: " << before << "\nafter:  " << after << "\nfound:  " << found;
            EXPECT_EQ(damagedFiles(directory), std::vector<std::string>());
        }
    }
}
