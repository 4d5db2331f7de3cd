#pragma once

#include "engine/io/Json.h"
#include "platform/desktop/GameOptions.h"
#include "tools/driver/Arguments.h"
#include "tools/driver/Journal.h"
#include "tools/driver/ScriptedHost.h"

#include <functional>
#include <memory>

namespace platform {
class GameRun;
}

namespace driver {

/// The end of the year 9999, in Unix seconds.
inline constexpr std::int64_t LATEST_TIME = 253'402'300'799;

struct Options : platform::GameOptions
{
    std::int64_t seed = 1;
    /// The wall clock at the start, in Unix seconds.
    std::int64_t time = 1'800'000'000;
};

/// The real game without a window, run frame by frame. Only the clock, the speaker and the host's answers are
/// scripted, and every thread is waited for between frames, so the same commands always do the same.
///
/// A process can start one; destroying it is a normal exit of the game. Points are frame pixels from the top
/// left.
class Driver
{
public:
    /// Null, with the reason in `error`, when the game cannot be set up.
    static std::unique_ptr<Driver> start(const Options& options, std::string& error);

    Driver(const Options& options, std::unique_ptr<platform::GameRun> run);
    ~Driver();

    /// Carries out one command of docs/driver.md and gives its reply.
    engine::Json execute(std::string_view line);

    /// Stops early when the game ends.
    void step(int frames = 1);
    /// Steps until `isReached` holds, which may be at once. False when it does not within that many frames.
    bool stepUntil(const std::function<bool()>& isReached, int maxFrames);

    // A finger that stays down. These run no frame.
    void press(engine::Vec2 point);
    void move(engine::Vec2 point);
    void release();
    bool isPressing() const { return m_isPressing; }
    /// Press, a frame, release, a frame.
    void tap(engine::Vec2 point);

    /// False when the game ended before it had loaded anything.
    bool hasLaunched() const { return m_hasLaunched; }
    bool hasEnded() const;
    std::int64_t getFrame() const { return m_frame; }
    Journal& getJournal() { return m_journal; }
    ScriptedHost& getHost() { return m_host; }

private:
    void advanceClock(double seconds);
    void settle();

    Journal m_journal;
    ScriptedHost m_host;
    std::unique_ptr<platform::GameRun> m_run;
    bool m_hasLaunched = false;
    bool m_isPressing = false;
    std::int64_t m_frame = 0;
    /// The fraction of a microsecond by which the clock lags the frames.
    double m_clockLag = 0;
};

} // namespace driver
