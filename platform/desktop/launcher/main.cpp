/*
 * Starts the game in a window and runs it to its end. The arguments are read first, then the data
 * directory is claimed, the window and the audio are opened, and the game is launched into the
 * frame loop. A failure on the way prints one line and gives the exit status through
 * CommandLine::fail().
 */
#include "engine/audio/Audio.h"
#include "engine/render/Window.h"
#include "engine/scene/Director.h"
#include "platform/desktop/CommandLine.h"
#include "platform/desktop/DataDirectory.h"
#include "platform/desktop/GameRun.h"
#include "platform/desktop/launcher/DesktopKeyring.h"
#include "platform/desktop/launcher/FrameLoop.h"
#include "platform/desktop/launcher/WindowHost.h"

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

// Points a player without a display to the driver, which plays without a window.
std::string noWindowHint(const char* program)
{
    // The driver is named beside this program: `./tobrel` gives `./tobrel-driver`, and a bare
    // `tobrel` gives `tobrel-driver`.
    const std::filesystem::path driver = std::filesystem::path(program).parent_path() / "tobrel-driver";
    return "\nWithout a display, the driver plays instead. This plays stage 1 and takes a screenshot:\n"
           "    printf 'autoplay 1\\nscreenshot stage1.png\\n' | " +
           driver.string() + " --data-dir \"$(mktemp -d)\"";
}

} // namespace

int main(int argc, char** argv)
{
    using namespace engine;
    using namespace platform;

    GameOptions options;
    options.dataDirectory = DataDirectory::defaultPath();
    // Replaces the 960 by 540 of GameOptions, before parsing so that an argument can still
    // override it.
    options.frameSize = {1280, 720};
    bool fullscreen = false;
    CommandLine commandLine("tobrel", "Tobrel, a side-scrolling battle game.", options);
    commandLine.addFlag("--fullscreen", fullscreen, "Fill the screen");
    if (const std::optional<int> status = commandLine.parse(argc, argv))
        return *status;

    catchEndSignals();
    // The host copies the options, so they must be parsed by now. It is declared before `run` and
    // thus destroyed after it, because the game holds its address until ~GameRun() clears the
    // channel.
    WindowHost host(options);
    DesktopKeyring keyring;
    credentials::setKeyring(&keyring);

    std::string error;
    const std::unique_ptr<GameRun> run = GameRun::prepare(options, error);
    if (!run)
        return commandLine.fail(error);
    // Opened only after prepare(), so a second copy on the same data directory gives up without
    // showing a window.
    std::unique_ptr<Window> window = Window::open({"Tobrel", options.frameSize, fullscreen}, error);
    if (!window)
        return commandLine.fail(error + noWindowHint(argv[0]));

    // The director owns the window from here on and the local pointer is empty, so the frame loop
    // has to get the window from the director.
    Director::instance().setWindow(std::move(window));
    audio::open();
    if (!run->launch(host))
        return commandLine.fail("the game did not start; it needs a window at least as wide as it is tall");
    runFrames(*Director::instance().getWindow(), host);
    return EXIT_SUCCESS;
}
