// Starts a program and waits for it: the wall time from start to exit, its
// peak resident memory and what it printed.
#pragma once

#include <string>
#include <vector>

namespace tasvorin::bench {

struct ChildRun
{
    double seconds = 0;
    double peakRssMiB = 0;
    std::string output;
    bool exitedCleanly = false;
};

// environment: NAME=value entries added to this process's own.
ChildRun RunChild(const std::vector<std::string> &command,
                  const std::vector<std::string> &environment);

} // namespace tasvorin::bench

namespace tasvorin::bench {

// command with the paint probe (paint_probe.cpp) preloaded: it quits
// settleMs after its first window has painted.
ChildRun RunProbed(const std::vector<std::string> &command, int settleMs);

// "<width>x<height>" of the window the probe saw painted; empty if none.
std::string PaintedSize(const ChildRun &run);

} // namespace tasvorin::bench
