#include "platform/desktop/launcher/FrameLoop.h"

#include "engine/render/Window.h"
#include "engine/scene/Director.h"
#include "platform/desktop/launcher/QuestionDialog.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <csignal>
#include <thread>

namespace platform {
namespace {

using namespace engine;
using Clock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<float>;

/// A longer gap, as after a suspended machine, does not count in full.
constexpr float MAX_FRAME_SECONDS = 0.25f;
/// How soon a signal is noticed while nothing runs.
constexpr float IDLE_SECONDS = 0.2f;

std::atomic<bool> endSignalled = false;

void takeEvents(Window& window)
{
    window.pollEvents();
    if (endSignalled)
        Director::instance().end();
}

/// The game stands still meanwhile. A window that is closed leaves the question unanswered.
void put(const Question& question, Window& window)
{
    Director& director = Director::instance();
    const RefPtr<QuestionDialog> dialog = make<QuestionDialog>(question);
    director.setModal(dialog);
    while (!dialog->getAnswer().has_value() && !director.isEnding()) {
        if (!director.isInBackground())
            director.draw();
        window.waitForEvent(IDLE_SECONDS);
        takeEvents(window);
    }
    director.setModal(nullptr);
    if (const std::optional<bool> agreed = dialog->getAnswer())
        question.onAnswer(*agreed);
}

/// Gives whether any time passed.
bool waitWhileInterrupted(Window& window, WindowHost& host)
{
    const Director& director = Director::instance();
    bool waited = false;
    for (; const std::optional<Question> question = host.takeQuestion(); waited = true)
        put(*question, window);
    for (; director.isInBackground() && !director.isEnding(); waited = true) {
        window.waitForEvent(IDLE_SECONDS);
        takeEvents(window);
    }
    return waited;
}

} // namespace

void catchEndSignals()
{
    for (const int number : {SIGINT, SIGTERM})
        std::signal(number, [](int) { endSignalled = true; });
}

void runFrames(Window& window, WindowHost& host)
{
    Director& director = Director::instance();
    Clock::time_point previous = Clock::now();
    Clock::time_point due = previous;
    while (!director.hasEnded()) {
        const auto interval =
            std::chrono::duration_cast<Clock::duration>(Seconds(director.getFrameInterval()));
        if (waitWhileInterrupted(window, host)) {
            due = Clock::now();
            previous = due - interval;
        }

        takeEvents(window);
        const Clock::time_point now = Clock::now();
        director.runFrame(std::min(Seconds(now - previous).count(), MAX_FRAME_SECONDS));
        previous = now;

        // Counting from when the frame was due keeps the rate exact; a slow machine does not catch up.
        due = std::max(due + interval, now);
        std::this_thread::sleep_until(due);
    }
}

} // namespace platform
