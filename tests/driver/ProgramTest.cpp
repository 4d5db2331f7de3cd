/*
 * Runs the driver as a separate process, feeding it a whole script and reading one reply for each
 * command from its output. `play` waits for the exit before it parses the replies, so the tests
 * compare complete lists by position.
 */
#include "tests/support/GameTest.h"
#include "tests/support/Process.h"

namespace {

using engine::Json;

/// Runs tobrel-driver on a script, to a normal exit.
std::vector<Json> play(const TempDir& directory, const std::string& options, const std::string& script)
{
    Process driver(
        fmt::format(PROGRAM_DIRECTORY "/tobrel-driver --data-dir {} {}", directory.path(), options), script);
    EXPECT_EQ(driver.wait(), 0) << driver.errors();
    std::vector<Json> replies;
    std::istringstream lines(driver.output());
    // A line that is not JSON is kept as a string rather than dropped, so later replies keep their
    // places and the line shows up in a failed comparison.
    for (std::string line; std::getline(lines, line);)
        replies.push_back(Json::parse(line).value_or(Json(line)));
    return replies;
}

TEST(DriverProgram, APortraitFrameEndsTheGameBeforeAnyFileIsWritten)
{
    const TempDir directory;
    const std::vector<Json> replies = play(directory, "--size 540x960", "step 5\nstate\ntap 1 1\n");
    ASSERT_EQ(replies.size(), 3u);
    // Commands sent after the game has ended still get a reply each, which says so.
    for (const Json& reply : replies)
        EXPECT_TRUE(reply["ended"].boolOr()) << reply.dump();
    EXPECT_TRUE(std::filesystem::is_empty(directory.path()));
}

TEST(DriverProgram, BadCommandsAreRefusedAndChangeNothing)
{
    const std::string commands[] = {
        "dance",
        "step",
        "step -1",
        "step 1 2",
        "step 99999999999",
        "tap",
        "tap C_Absent",
        "tap 5000 5",
        "tap nan 1",
        "move 1 1",
        "release",
        "type nobody",
        "back twice",
        "autoplay",
        "autoplay 0",
        "autoplay 61",
        "autoplay 1005",
        "autoplay 3004",
        "autoplay endless twice",
        "autoplay 3 lazily",
        "clock soon",
        "clock 1e300",
        "java",
        "hold maybe",
        "event",
        "event 3 x",
        "message x",
        "fetch stick",
        "open UI_Absent",
        "screenshot",
        "screenshot /proc/absent/a.png",
        "\xFF\xFE",
    };
    // The blank line gets no reply. The step and the first state are replies 0 and 1, command i is
    // reply i + 2, and the closing state makes the total the number of commands plus 3.
    std::string script = "step 200\nstate\n\n";
    for (const std::string& command : commands)
        script += command + "\n";

    const std::vector<Json> replies = play(TempDir(), "", script + "state\r\n");
    ASSERT_EQ(replies.size(), std::size(commands) + 3);
    for (std::size_t i = 0; i < std::size(commands); ++i) {
        EXPECT_EQ(replies[i + 2]["ok"], Json(false)) << commands[i];
        EXPECT_TRUE(replies[i + 2]["error"].isString()) << commands[i];
    }
    // The state after all the refusals equals the one before them, and the carriage return after
    // the last command does no harm.
    EXPECT_EQ(replies[1], replies.back());
}

} // namespace
