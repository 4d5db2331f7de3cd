#pragma once

#include <string>
#include <vector>

namespace bench {

/// One measured figure beside its target. `row` is its row of the design's table of speed targets, which
/// orders the printed table.
struct Figure
{
    int row = 0;
    std::string what;
    std::string measured;
    std::string target;
    bool met = false;
};

using Figures = std::vector<Figure>;

/// A full field and ten times that: game logic, poses and the draw list.
Figures measureField();
/// A full field's draw list drawn through the engine, and handed to SDL directly.
Figures measureDrawnFrame();
/// The camp, the camp under the sign-in, the heaviest dialog and an ordinary battle at its busiest, drawn
/// in a window on the desktop: the pixels drawn, and the processor time against a full-screen layer.
Figures measureWindowFrames();
/// An ordinary battle played by touches under the driver, not drawn, and the peak memory of that run.
Figures measureBattle();
/// The file and database access of a running battle's frames, drawn.
Figures measureAccess();
/// From the program's start, which the caller timed on the steady clock, to the first frame on screen.
Figures measureStart(long long startNanoseconds);
/// The main menu left alone at the real frame pacing.
Figures measureIdleMenu();

/// Milliseconds with two decimals.
std::string milliseconds(double seconds);

} // namespace bench
