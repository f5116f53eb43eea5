// Starts a program and waits for it: the wall time from start to exit, its
// peak resident memory and what it printed.
#pragma once

#include <string>
#include <utility>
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

namespace tasvorin::bench {

// One sample of ours and one of its baseline, taken in turn; which goes
// first changes with every call, so neither always meets caches the other
// has just warmed.
class Turns
{
public:
    template <typename Ours, typename Bare> auto operator()(Ours ours, Bare bare)
    {
        std::pair<decltype(ours()), decltype(bare())> samples;
        if (m_oursFirst) {
            samples.first = ours();
            samples.second = bare();
        } else {
            samples.second = bare();
            samples.first = ours();
        }
        m_oursFirst = !m_oursFirst;
        return samples;
    }

private:
    bool m_oursFirst = true;
};

} // namespace tasvorin::bench
