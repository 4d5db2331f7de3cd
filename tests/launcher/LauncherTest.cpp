/*
 * Runs the built launcher as a child process and judges it by its exit code, its output and the
 * files it leaves. The fixture first points the environment, which the child inherits, at a
 * temporary home with no display and no sound. Tests that need a window then start a virtual
 * display, which sets the display variables again.
 */
#include "tests/launcher/VirtualDisplay.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <filesystem>

namespace {

using testing::HasSubstr;

class LauncherTest : public testing::Test
{
protected:
    /// Away from the user's saves, keyring and speakers.
    LauncherTest()
    {
        // VirtualDisplay sets DISPLAY and SDL_VIDEODRIVER for the whole process, so a test that
        // ran before this one may have left them behind.
        for (const char* name :
             {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER", "DBUS_SESSION_BUS_ADDRESS", "XDG_RUNTIME_DIR"})
            unsetenv(name);
        // Members are built before the constructor's body runs, so home already has its path here.
        setenv("XDG_DATA_HOME", home.path().c_str(), 1);
        setenv("SDL_AUDIODRIVER", "none-such", 1);
    }

    static void expectRefusal(const std::string& arguments, const std::string& reason)
    {
        // The process must be waited for before its errors are read, or the text could still be
        // incomplete.
        Process game(LAUNCHER " " + arguments);
        EXPECT_GT(game.wait(), 0) << arguments;
        const std::string errors = game.errors();
        EXPECT_THAT(errors, HasSubstr(reason));
        // One newline in all means the reason stands alone, with no usage text or second message
        // after it.
        EXPECT_EQ(std::count(errors.begin(), errors.end(), '\n'), 1) << errors;
    }

    TempDir home;
};

TEST_F(LauncherTest, BadInputGetsOneLine)
{
    // The long width does not fit in 32 bits. The last two directories cannot be made even by
    // root: /proc takes no new files, and the other path leads through a regular file.
    const std::pair<std::string, std::string> cases[] = {
        {"--colour", "--colour"},
        {"--size 1280", "--size"},
        {"--size 0x0", "--size"},
        {"--size 99999999999x720", "--size"},
        {"--server ftp://127.0.0.1/", "--server"},
        {"--answer 8031", "--answer"},
        {"--data-dir /proc", "cannot write"},
        {"--data-dir " + home.write("file", "") + "/saves", "cannot write"},
    };
    for (const auto& [arguments, reason] : cases)
        expectRefusal(arguments, reason);
}

TEST_F(LauncherTest, WithoutADisplayItPointsToTheDriver)
{
    Process game(LAUNCHER);
    EXPECT_GT(game.wait(), 0);
    const std::string errors = game.errors();
    EXPECT_THAT(errors.substr(0, errors.find('\n')), HasSubstr("no display"));
    const std::string driver = (std::filesystem::path(LAUNCHER).parent_path() / "tobrel-driver").string();
    // The doubled backslashes leave \n as two characters in the expected text, for the shell's
    // printf to turn into line ends.
    EXPECT_THAT(errors, HasSubstr("printf 'autoplay 1\\nscreenshot stage1.png\\n' | " + driver));
}

TEST_F(LauncherTest, HelpAndVersionNeedNoDisplay)
{
    for (const auto& [option, text] :
         {std::pair(" --help", "--fullscreen"), std::pair(" --version", "tobrel 1.")}) {
        Process game(std::string(LAUNCHER) + option);
        EXPECT_EQ(game.wait(), 0);
        EXPECT_THAT(game.output(), HasSubstr(text));
    }
}

TEST_F(LauncherTest, OneCopyRunsWithoutSoundAndSavesOnASignal)
{
    const VirtualDisplay display;
    for (const int signal : {SIGINT, SIGTERM}) {
        // Without this, the second pass would find the database that the first one saved and prove
        // nothing about SIGTERM.
        std::filesystem::remove_all(home.path("tobrel"));
        Process game(LAUNCHER " --size 640x360");
        // Waits for the first copy's window, so that the copy is surely running before a second
        // one is started against it.
        ASSERT_TRUE(display.act("search --sync --onlyvisible --name '^Tobrel$'")) << game.errors();
        expectRefusal("", "another copy");

        game.signal(signal);
        EXPECT_EQ(game.wait(), 0) << game.errors();
        EXPECT_TRUE(home.has("tobrel/BaseData.db"));
    }
}

} // namespace
