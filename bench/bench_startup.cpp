// Start-up: from process start to the first painted main window and back out,
// against the bare window program (bare_window.cpp) of the same size. The two
// are started in turn, the order swapped each time.
#include "child_process.h"
#include "side_by_side.h"

using namespace tasvorin::bench;

namespace {

void StartUp(benchmark::State &state)
{
    // Also the warm-up: the first start fills the font and file caches.
    const std::string size = PaintedSize(RunProbed({TASVORIN_EXE}, 0));
    if (size.empty()) {
        state.SkipWithError("tasvorin painted no window; is DISPLAY set?");
        return;
    }
    std::vector<double> ours;
    std::vector<double> bare;
    Turns turns;
    for (auto _ : state) {
        const auto [o, b] = turns([] { return RunProbed({TASVORIN_EXE}, 0); },
                                  [&size] {
                                      return RunProbed({TASVORIN_BARE_WINDOW, size}, 0);
                                  });
        if (!o.exitedCleanly || !b.exitedCleanly || PaintedSize(o).empty() ||
            PaintedSize(b).empty()) {
            state.SkipWithError("a program failed or painted nothing");
            return;
        }
        state.SetIterationTime(o.seconds);
        ours.push_back(o.seconds * 1000);
        bare.push_back(b.seconds * 1000);
    }
    ReportSamples(state, ours, bare);
}

} // namespace

BENCHMARK(StartUp)
    ->Iterations(10)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    return RunAndPrintRatios(
        argc, argv,
        {{"StartUp", "start-up to first paint and out, tasvorin/bare (ms)", "<= 1.05"}});
}
