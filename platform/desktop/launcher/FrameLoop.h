#pragma once

namespace engine {
class Window;
}

namespace platform {

class WindowHost;

/// Runs the launched game in real time until it ends. SIGINT and SIGTERM end it as closing the window does.
/// Time spent in the background or on one of the host's questions is not frame time.
void runFrames(engine::Window& window, WindowHost& host);

/// From now on SIGINT and SIGTERM wait for runFrames() in place of ending the process.
void catchEndSignals();

} // namespace platform
