/*
 * Reduces paired samples to one ratio per run and prints the median ratio of each benchmark beside
 * its target. ReportSamples stores the ratio as a counter, Google Benchmark aggregates that
 * counter over the repetitions, and RatioReporter picks it out of the "median" aggregate.
 * RunAndPrintRatios then looks it up by benchmark name, so a target must use the registered
 * function name.
 */
#include "side_by_side.h"

#include <algorithm>
#include <cstdio>
#include <map>

namespace tasvorin::bench {

double Median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    // {3, 1, 2} gives 2, and {1, 2, 3, 4} gives (2 + 3) / 2 = 2.5.
    const std::size_t mid = values.size() / 2;
    return values.size() % 2 == 1 ? values[mid] : (values[mid - 1] + values[mid]) / 2;
}

void ReportSamples(benchmark::State &state, const std::vector<double> &ours,
                   const std::vector<double> &bare)
{
    const double o = Median(ours);
    const double b = Median(bare);
    state.counters["ours"] = o;
    state.counters["bare"] = b;
    // A baseline of zero reports 0 instead of dividing by it.
    state.counters["ratio"] = b > 0 ? o / b : 0;
}

namespace {

class RatioReporter : public benchmark::ConsoleReporter
{
public:
    // Plain text: the output is read in logs and through pipes.
    RatioReporter() : ConsoleReporter(OO_Tabular) {}

    void ReportRuns(const std::vector<Run> &runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run &run : runs) {
            // Aggregates exist only for repeated benchmarks; one run once ends up as "not
            // measured".
            if (run.aggregate_name != "median")
                continue;
            const auto ratio = run.counters.find("ratio");
            if (ratio != run.counters.end())
                m_medians[run.run_name.function_name] = {ratio->second.value, run.repetitions};
        }
    }

    struct Median
    {
        double ratio;
        long runs;
    };
    std::map<std::string, Median> m_medians;
};

} // namespace

int RunAndPrintRatios(int argc, char **argv, const std::vector<Target> &targets)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    for (const Target &target : targets) {
        const auto found = reporter.m_medians.find(target.benchmark);
        if (found == reporter.m_medians.end()) {
            std::printf("%s: not measured\n", target.what.c_str());
            continue;
        }
        std::printf("%s: ratio %.3f (median of %ld runs; target %s)\n", target.what.c_str(),
                    found->second.ratio, found->second.runs, target.limit.c_str());
    }
    return 0;
}

} // namespace tasvorin::bench
