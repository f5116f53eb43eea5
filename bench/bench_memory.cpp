// Peak resident memory of tasvorin, each run once its window has painted and
// settled for half a second, against two floors started in turn with it: the
// bare window program (bare_window.cpp) of the same size, and a plain Qt
// program that builds the main window's widgets by hand with the catalog
// loaded (hand_built_window.cpp).
#include "child_process.h"
#include "side_by_side.h"

using namespace tasvorin::bench;

namespace {

constexpr int kSettleMs = 500;

void Compare(benchmark::State &state, const std::vector<std::string> &floor)
{
    if (PaintedSize(RunProbed({TASVORIN_EXE}, 0)).empty()) {
        state.SkipWithError("tasvorin painted no window; is DISPLAY set?");
        return;
    }
    std::vector<double> ours;
    std::vector<double> bare;
    Turns turns;
    for (auto _ : state) {
        const auto [o, b] = turns([] { return RunProbed({TASVORIN_EXE}, kSettleMs); },
                                  [&floor] { return RunProbed(floor, kSettleMs); });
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

void PeakMemory(benchmark::State &state)
{
    const std::string size = PaintedSize(RunProbed({TASVORIN_EXE}, 0));
    Compare(state, {TASVORIN_BARE_WINDOW, size.empty() ? "1x1" : size});
}

void PeakMemoryHandBuilt(benchmark::State &state)
{
    Compare(state, {TASVORIN_HAND_BUILT_WINDOW});
}

} // namespace

BENCHMARK(PeakMemory)
    ->Iterations(4)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(PeakMemoryHandBuilt)
    ->Iterations(4)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    return RunAndPrintRatios(
        argc, argv,
        {{"PeakMemory", "peak RSS once painted and settled, tasvorin/bare (MiB)", "<= 1.08"},
         {"PeakMemoryHandBuilt",
          "peak RSS once painted and settled, tasvorin/the same widgets by hand (MiB)",
          "<= 1.02"}});
}
