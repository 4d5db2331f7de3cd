#pragma once

/// Stands in for the C library's calls that change files, in this whole program and the libraries it loads,
/// so that any one of them can be made to go wrong.
namespace disk_faults {

enum class Kind {
    Kill,     ///< the process dies; a write gets half of its bytes out first
    FailOnce, ///< the call fails
    FillDisk, ///< the call fails, and so does every later one
};

/// Strikes at the call of that number, counted from 1 and from now.
void arm(Kind kind, int call);
/// Gives whether the fault has struck.
bool disarm();

} // namespace disk_faults
