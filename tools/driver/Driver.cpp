/*
 * Runs the game one frame at a time under a scripted clock and carries out commands between
 * frames. Before each frame it waits for the server and the sound worker and gathers what they
 * recorded, then it moves the clock and steps the director. Once the game has ended, or if it
 * never launched, stepping does nothing, but commands still get replies.
 */
#include "tools/driver/Driver.h"

#include "Classes/Core/Utils/SoundHelper.h"
#include "engine/base/Clock.h"
#include "engine/input/Input.h"
#include "engine/net/Http.h"
#include "engine/scene/Director.h"
#include "platform/desktop/GameRun.h"
#include "tools/driver/Commands.h"
#include "tools/driver/Seed.h"

#include <cmath>

namespace driver {
namespace {

using namespace engine;

constexpr int FINGER = 0;
constexpr int TAPPING_FINGER = 1;
constexpr std::chrono::seconds SERVER_PATIENCE{1};

} // namespace

std::unique_ptr<Driver> Driver::start(const Options& options, std::string& error)
{
    std::unique_ptr<platform::GameRun> run = platform::GameRun::prepare(options, error);
    return run ? std::make_unique<Driver>(options, std::move(run)) : nullptr;
}

Driver::Driver(const Options& options, std::unique_ptr<platform::GameRun> run)
    : m_host(options, m_journal), m_run(std::move(run))
{
    // The clock is scripted before the launch, so loading already reads the scripted time. The
    // seed is set afterwards, so numbers drawn while loading do not come from it.
    clock::script(options.time);
    m_hasLaunched = m_run->launch(m_host);
    seedGenerator(options.seed);
    settle();
}

// Defined here because the header only declares GameRun, and unique_ptr needs the complete type to
// delete it.
Driver::~Driver() = default;

Json Driver::execute(std::string_view line)
{
    Json reply = runCommand(*this, line);
    // Collects what the command set off on other threads, so that a following journal command
    // finds it.
    settle();
    if (hasEnded())
        reply.set("ended", true);
    return reply;
}

void Driver::step(int frames)
{
    Director& director = Director::instance();
    for (; frames > 0 && !hasEnded(); --frames) {
        settle();
        // The clock moves before the director, so the frame sees its own time.
        advanceClock(1.0 / director.getFramesPerSecond());
        director.step(director.getFrameInterval());
        ++m_frame;
    }
    settle();
}

bool Driver::stepUntil(const std::function<bool()>& isReached, int maxFrames)
{
    for (int frame = 0; !isReached(); ++frame) {
        // The condition is tested once more than frames are run: with a limit of 2 it is tested,
        // stepped, tested, stepped and tested a last time.
        if (frame == maxFrames || hasEnded())
            return false;
        step();
    }
    return true;
}

void Driver::press(Vec2 point)
{
    Input::instance().beginTouch(FINGER, Director::instance().frameToWorld(point));
    m_isPressing = true;
}

void Driver::move(Vec2 point)
{
    Input::instance().moveTouch(FINGER, Director::instance().frameToWorld(point));
}

void Driver::release()
{
    Input::instance().endTouch(FINGER);
    m_isPressing = false;
}

void Driver::tap(Vec2 point)
{
    // A finger of its own, so that a script can tap while it holds.
    Input::instance().beginTouch(TAPPING_FINGER, Director::instance().frameToWorld(point));
    // The frame between press and release lets the game see the finger down.
    step();
    Input::instance().endTouch(TAPPING_FINGER);
    step();
}

bool Driver::hasEnded() const
{
    return !m_hasLaunched || Director::instance().hasEnded();
}

void Driver::advanceClock(double seconds)
{
    // The clock moves in whole microseconds and the remainder is carried over. At 60 frames per
    // second the steps are 0.016667, 0.016666 and 0.016667, which add up to exactly 0.05, so no
    // drift builds up.
    const double whole = std::round((m_clockLag + seconds) * 1e6) / 1e6;
    clock::advance(whole);
    m_clockLag += seconds - whole;
}

// The server reads the clock and the sound worker writes the journal, each on its own thread.
void Driver::settle()
{
    if (!hasEnded()) {
        http::waitForReplies(SERVER_PATIENCE);
        ZQ_Game::SoundHelper::getInstance()->waitForWorker();
    }
    // Collected after the waits, and also when the game has ended, so that late entries are not
    // lost.
    m_journal.collectFromOtherThreads();
}

} // namespace driver
