/*
 * Measures how long the game takes to its first drawn frame, and how much processor time the main
 * menu uses when left alone. The idle measurement runs frames at their real pace, takes readings
 * of the process and of each thread before and after, and divides the differences by the wall time
 * between. The thread figures show a spinning worker that the total might hide.
 */
#include "bench/Figures.h"
#include "bench/Game.h"
#include "bench/Stopwatch.h"
#include "engine/scene/Director.h"

#include <fmt/core.h>
#include <sys/resource.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <thread>

namespace bench {
namespace {

constexpr double MOST_START_SECONDS = 0.5;
constexpr int SETTLING_SECONDS = 3;
constexpr int IDLE_SECONDS = 10;
// A share of one core: over the 10 measured seconds, 0.02 allows 0.2 seconds of processor time.
constexpr double MOST_SHARE = 0.02;
/// A thread that waits as it should uses next to nothing; one that polls shows up well above this.
constexpr double MOST_THREAD_SHARE = 0.005;

double cpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval& time) { return time.tv_sec + time.tv_usec / 1e6; };
    // User and system time together, summed over all threads of the process, so the share can pass
    // 100% when several are busy.
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

/// The processor time of each thread, by its id.
std::map<int, double> threadSeconds()
{
    std::map<int, double> threads;
    // The kernel gives thread times in clock ticks: at 100 ticks a second, a field of 250 means
    // 2.5 seconds.
    const double tick = static_cast<double>(sysconf(_SC_CLK_TCK));
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/task")) {
        std::ifstream stat(entry.path() / "stat");
        std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
        // The name in brackets may hold spaces; user and system time are the 12th and 13th fields after it.
        std::istringstream fields(text.substr(text.rfind(')') + 2));
        std::string field;
        double used = 0;
        // Fields before the 12th are read only to get past them; the 12th and 13th are added
        // together.
        for (int index = 1; index <= 13 && fields >> field; ++index)
            if (index >= 12)
                used += std::stod(field) / tick;
        threads[std::stoi(entry.path().filename().string())] = used;
    }
    return threads;
}

/// The real frame pacing of the desktop: each frame is due one interval after the last was.
void runIdleFrames(Game& game, int seconds)
{
    using Clock = std::chrono::steady_clock;
    const engine::Director& director = engine::Director::instance();
    const auto interval = std::chrono::duration_cast<Clock::duration>(
        std::chrono::duration<float>(director.getFrameInterval()));
    const Clock::time_point end = Clock::now() + std::chrono::seconds(seconds);
    Clock::time_point due = Clock::now();
    while (Clock::now() < end) {
        game.stepBare();
        // A late frame moves the schedule instead of causing a burst to catch up. With an interval
        // of 16 ms and a frame due at 100, the next is due at 116, but if the work ends at 130 it
        // starts at 130, and the one after is due at 146.
        due = std::max(due + interval, Clock::now());
        std::this_thread::sleep_until(due);
    }
}

} // namespace

Figures measureStart(long long startNanoseconds)
{
    // The count includes making the game, one step and one draw. The start must come from the
    // steady clock of this same run, or the difference means nothing.
    Game game;
    game.step();
    engine::Director::instance().draw();
    const auto now = std::chrono::steady_clock::now().time_since_epoch();
    const double seconds =
        static_cast<double>(std::chrono::duration_cast<std::chrono::nanoseconds>(now).count() -
                            startNanoseconds) /
        1e9;
    return {{7, "start to first frame drawn, off screen", fmt::format("{:.2f} s", seconds),
             fmt::format("{:.1f} s", MOST_START_SECONDS), seconds <= MOST_START_SECONDS}};
}

Figures measureIdleMenu()
{
    Game game;
    game.toMenus();
    // Lets work left over from opening the menu die down before the first readings.
    runIdleFrames(game, SETTLING_SECONDS);
    const std::map<int, double> before = threadSeconds();
    const double cpuBefore = cpuSeconds();
    const Stopwatch watch;
    runIdleFrames(game, IDLE_SECONDS);
    const double share = (cpuSeconds() - cpuBefore) / watch.seconds();
    const std::map<int, double> after = threadSeconds();

    // On Linux the main thread's id equals the process id, which is how it is told apart from the
    // others.
    const int mainThread = getpid();
    double busiest = 0;
    for (const auto& [id, used] : after) {
        // A thread that began during the measurement has no earlier reading, so all its time
        // counts.
        const auto earlier = before.find(id);
        if (id != mainThread)
            busiest =
                std::max(busiest, (used - (earlier != before.end() ? earlier->second : 0)) / watch.seconds());
    }
    const int fps = engine::Director::instance().getFramesPerSecond();
    return {{8, fmt::format("idle main menu at {} fps, not drawn: share of one core", fps),
             fmt::format("{:.2f}%", share * 100), fmt::format("{:.0f}%", MOST_SHARE * 100),
             share <= MOST_SHARE},
            {8, fmt::format("the same: busiest of the other {} threads", after.size() - 1),
             fmt::format("{:.2f}%", busiest * 100), "no thread spins", busiest <= MOST_THREAD_SHARE}};
}

std::string milliseconds(double seconds)
{
    // For example, 0.00234 seconds gives "2.34 ms".
    return fmt::format("{:.2f} ms", seconds * 1000);
}

} // namespace bench
