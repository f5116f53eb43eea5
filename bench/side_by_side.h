// Ratios measured side by side: each run of a benchmark measures our program
// and its bare baseline in turn and reports the counters "ours", "bare" and
// "ratio" (medians of the run's samples). The closing lines give the median
// ratio over all runs beside its target.
#pragma once

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace tasvorin::bench {

double Median(std::vector<double> values);

void ReportSamples(benchmark::State &state, const std::vector<double> &ours,
                   const std::vector<double> &bare);

struct Target
{
    std::string benchmark; // the name it was registered under
    std::string what;
    std::string limit; // as printed, e.g. "<= 1.2"
};

// Google Benchmark's usual table, then one ratio line per target.
int RunAndPrintRatios(int argc, char **argv, const std::vector<Target> &targets);

} // namespace tasvorin::bench
