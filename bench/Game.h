#pragma once

#include "engine/io/Json.h"
#include "tools/driver/Driver.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <string_view>

namespace bench {

/// The whole game under the driver, on the built content, in a data directory of its own that goes with it.
/// A measurement that cannot be set up ends the program with the reason, since its figure would be false.
///
/// The game's singletons allow one start in a process: each row of the table runs in a process of its own.
class Game
{
public:
    explicit Game(engine::Size frameSize = {960, 540});
    ~Game();

    /// A driver command that must be accepted.
    engine::Json run(std::string_view command);
    void step(int frames = 1) { m_driver->step(frames); }
    /// Ends the program when `isReached` does not come to hold.
    void stepUntil(const std::function<bool()>& isReached, int maxFrames, std::string_view what);

    /// As a player who has been through the guide, up to the main menu with nothing over it.
    void toMenus();
    /// From the menus into that stage of the shipped tables, up to the battle's first running frame.
    void enterBattle(int stage);
    /// What the driver does between frames: waits for the server's replies and the sound worker.
    void settle() { m_driver->step(0); }
    /// One frame of the game as the driver runs it, without those waits.
    void stepBare();
    /// What the bench's player does in a battle: calls the first soldier, casts the first skill, and waits
    /// a little. A button that is cooling down is not there to tap.
    void playMove();

    driver::Driver& driver() { return *m_driver; }

private:
    std::filesystem::path m_directory;
    std::unique_ptr<driver::Driver> m_driver;
};

/// Reports why the bench cannot go on, and ends the program.
[[noreturn]] void fail(std::string_view reason);

} // namespace bench
