// Peak resident memory of tasvorin and of the bare window program
// (bare_window.cpp) of the same size, each once its window has painted and
// settled for half a second, started in turn.
#include "child_process.h"
#include "side_by_side.h"

using namespace tasvorin::bench;

namespace {

constexpr int kSettleMs = 500;

void PeakMemory(benchmark::State &state)
{
    const std::string size = PaintedSize(RunProbed({TASVORIN_EXE}, 0));
    if (size.empty()) {
        state.SkipWithError("tasvorin painted no window; is DISPLAY set?");
        return;
    }
    std::vector<double> ours;
    std::vector<double> bare;
    for (auto _ : state) {
        const ChildRun o = RunProbed({TASVORIN_EXE}, kSettleMs);
        const ChildRun b = RunProbed({TASVORIN_BARE_WINDOW, size}, kSettleMs);
        if (!o.exitedCleanly || !b.exitedCleanly || PaintedSize(o).empty() ||
            PaintedSize(b).empty()) {
            state.SkipWithError("a program failed or painted nothing");
            return;
        }
        state.SetIterationTime(o.seconds);
        ours.push_back(o.peakRssMiB);
        bare.push_back(b.peakRssMiB);
    }
    ReportSamples(state, ours, bare);
}

} // namespace

BENCHMARK(PeakMemory)
    ->Iterations(3)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    return RunAndPrintRatios(
        argc, argv,
        {{"PeakMemory", "peak RSS once painted and settled, tasvorin/bare (MiB)", "<= 1.08"}});
}
