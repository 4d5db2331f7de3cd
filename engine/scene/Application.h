#pragma once

namespace engine {

/// The program that the engine runs. The director owns it and calls it on the main thread.
class Application
{
public:
    virtual ~Application() = default;

    /// Sets the screen up and runs the first scene. False ends the program.
    virtual bool onLaunch() = 0;
    virtual void onEnterBackground() {}
    virtual void onEnterForeground() {}
    /// The program is ending; the scenes and the engine still work.
    virtual void onExit() {}
};

} // namespace engine
