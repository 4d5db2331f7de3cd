#pragma once

#include "tests/support/Process.h"

#include <chrono>
#include <thread>

/// An X server of the test's own, which this process and its children use from then on.
class VirtualDisplay
{
public:
    VirtualDisplay()
    {
        for (int attempt = 0; attempt < 6000 && !m_server.output().ends_with('\n'); ++attempt)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        setenv("DISPLAY", (":" + std::to_string(std::stoi(m_server.output()))).c_str(), 1);
        setenv("SDL_VIDEODRIVER", "x11", 1);
    }

    /// Runs xdotool to its end.
    static bool act(const std::string& arguments)
    {
        return Process("timeout 60 xdotool " + arguments).wait() == 0;
    }

private:
    Process m_server{"Xvfb -displayfd 1 -screen 0 1280x720x24 -nolisten tcp -noreset"};
};
