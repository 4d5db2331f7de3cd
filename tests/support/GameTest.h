#pragma once

#include "tests/support/TempDir.h"
#include "tools/driver/Driver.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <functional>
#include <string>
#include <vector>

namespace engine {
/// Makes GoogleTest show a document as its text.
void PrintTo(const Json& json, std::ostream* stream);
} // namespace engine

/// The whole game on the built content, in a temporary directory and under the driver. The game's own classes
/// can be called alongside. A test fails if the game logs a failed assertion or something missing.
///
/// The game's singletons allow one start in a process: run tests through ctest, or one by one.
class GameTest : public testing::Test
{
protected:
    using Json = engine::Json;

    GameTest();
    ~GameTest() override;

    /// Launches the game with `options`. No frame has run yet.
    void start();
    /// Launches it as for a player who has been through the guide, and runs it until the menus are up.
    void startInMenus();
    /// Plays a whole run on the same directory, from a start to a normal exit, in a child process, and gives
    /// what `play` returns. Call it before this process starts the game.
    Json earlierRun(const std::function<Json()>& play);

    /// Runs a driver command, which must be accepted, and gives its reply: `run("event {} {}", EVENT_X, 3)`.
    template <class... Args>
    Json run(std::string_view command, const Args&... args)
    {
        if constexpr (sizeof...(args) == 0)
            return runAccepted(command);
        else
            return runAccepted(fmt::format(fmt::runtime(command), args...));
    }
    /// The same for a command that may be refused.
    Json tryRun(std::string_view command) { return game().execute(command); }

    // Acting. Paths are the driver's.
    void step(int frames = 1) { game().step(frames); }
    /// Fails the test when `isReached` does not come to hold.
    void stepUntil(const std::function<bool()>& isReached, int maxFrames = 2000);
    /// Steps until that layer or widget is there.
    void waitFor(std::string_view layerOrPath) { run("wait {}", layerOrPath); }
    /// Taps after a pause, as a person would: screens ignore taps in their first half second, and hasty ones.
    void tap(std::string_view path);
    void tapNow(std::string_view path) { run("tap {}", path); }
    void drag(engine::Vec2 from, engine::Vec2 to, int frames = 10);
    void set(std::string_view field, std::int64_t value) { run("set {} {}", field, value); }
    /// Answers the payment that is running, and lets the answer arrive: 1 paid, 0 cancelled, -1 failed.
    void answerPayment(int result = 1);

    // Looking
    Json state() { return run("state"); }
    int phase() { return state()["phase"].intOr(); }
    /// A number field of the state's "player".
    std::int64_t player(std::string_view field);
    std::vector<std::string> layers() const;
    bool hasLayer(std::string_view className) const;
    bool isShown(std::string_view path) const;
    bool isTappable(std::string_view path) const;
    /// These three fail the test when no such widget is shown.
    std::string text(std::string_view path) const;
    std::string image(std::string_view path) const;
    engine::Vec2 centre(std::string_view path) const;

    // The journal, from the start or the last clearJournal().
    std::vector<Json> journal(std::string_view kind);
    /// The parameters of the bus's messages of one type.
    std::vector<int> messages(int type);
    std::vector<int> tips();
    std::vector<std::string> sounds();
    /// The game's messages to the host with that id.
    std::vector<Json> sentToHost(int id);
    void clearJournal();

    /// Lets the game log failed assertions and missing names that contain `text`.
    void allowFault(std::string text) { m_allowedFaults.push_back(std::move(text)); }

    driver::Driver& game();

    /// The data directory. Tables written to "XML/" in it before the start replace the game's.
    TempDir directory;
    driver::Options options;

private:
    Json runAccepted(std::string_view command);
    void finish();

    std::unique_ptr<driver::Driver> m_driver;
    std::vector<Json> m_journal;
    std::vector<std::string> m_allowedFaults;
};
