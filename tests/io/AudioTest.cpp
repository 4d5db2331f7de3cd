/*
 * Plays a generated tone and a broken file through the audio module and checks what reaches the
 * device, the observer and the fault log. The device is SDL's disk driver, which writes the mixed
 * sound to a file the test can read. The driver is chosen through environment variables, so these
 * must be set before audio::open.
 */
#include "engine/audio/Audio.h"

#include "engine/io/Files.h"
#include "tests/support/FaultLog.h"
#include "tests/support/TempDir.h"

#include <gmock/gmock.h>

#include <chrono>
#include <thread>

namespace {

using namespace engine;
using namespace std::literals;
using testing::ElementsAre;

class AudioTest : public testing::Test
{
protected:
    AudioTest()
    {
        // 4096 bytes of 16-bit mono at 44.1 kHz, all at one level.
        const auto header =
            "RIFF\x24\x10\0\0WAVEfmt \x10\0\0\0\1\0\1\0\x44\xAC\0\0\x88\x58\1\0\2\0\x10\0data\0\x10\0\0"s;
        // The s suffix keeps the header's zero bytes. The samples are not zero, which tells the
        // tone from silence.
        directory.write("tone.wav", header + std::string(4096, '\x20'));
        directory.write("broken.ogg", "OggS and no more");
        files::setResourceDirectory(directory.path());
    }
    // Runs before the members are destroyed, so the device is closed while the directory it writes
    // to still exists.
    ~AudioTest() override { audio::close(); }

    bool openRecordingDevice()
    {
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", directory.path("speaker").c_str(), 1);
        return audio::open();
    }

    bool hearsSomething() const
    {
        // Sound is mixed on its own thread, so this looks again every 10 ms, for about 30 seconds
        // at most. Silence is written as zeros.
        for (int attempt = 0; attempt < 3000; ++attempt) {
            if (directory.read("speaker").find_first_not_of('\0') != std::string::npos)
                return true;
            std::this_thread::sleep_for(10ms);
        }
        return false;
    }

    TempDir directory;
    FaultLog faults;
};

TEST_F(AudioTest, AnEffectReachesTheDevice)
{
    ASSERT_TRUE(openRecordingDevice());
    audio::playEffect("tone.wav");
    EXPECT_TRUE(hearsSomething());
}

TEST_F(AudioTest, MusicReachesTheDeviceAfterBrokenFiles)
{
    ASSERT_TRUE(openRecordingDevice());
    audio::playMusic("broken.ogg");
    audio::playEffect("broken.ogg");
    audio::playEffect("broken.ogg");
    audio::playMusic("tone.wav");
    EXPECT_TRUE(hearsSomething());
    // Three requests for the broken file leave two reports, and the tone still plays after them.
    EXPECT_THAT(faults.missing, ElementsAre("broken.ogg", "broken.ogg"));
}

TEST_F(AudioTest, WithoutADeviceSoundsAreStillObservedAndChecked)
{
    setenv("SDL_AUDIODRIVER", "none-such", 1);
    EXPECT_FALSE(audio::open());

    std::vector<std::string> played;
    audio::setObserver([&](std::string_view file) { played.emplace_back(file); });
    audio::playMusic("tone.wav");
    audio::pauseMusic();
    audio::playEffect("absent.ogg");
    audio::stopAllEffects();
    // The observer refers to a local vector, so it has to be removed before the test returns.
    audio::setObserver(nullptr);

    EXPECT_THAT(played, ElementsAre("tone.wav", "absent.ogg"));
    EXPECT_THAT(faults.missing, ElementsAre("absent.ogg"));
}

} // namespace
