// What the generator and reader benchmarks share: timing one call at a time
// with its input made and its result freed off the clock, and the medians
// kept for the closing ratio.
#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace tasvorin {

// The main window reads a fresh description for each command, moves it in,
// and only then lets its previous statement go. Inputs are made, and results
// freed, in that order while the clock is stopped, so only the call itself is
// timed; batching keeps the pause cost off small cases.
template <typename Make, typename Call>
void TimeCalls(benchmark::State &state, std::size_t batch, Make make, Call call)
{
    using Input = decltype(make());
    using Result = decltype(call(std::declval<Input &>()));
    std::vector<Input> inputs;
    std::vector<Result> results;
    std::size_t next = batch;
    for (auto _ : state) {
        if (next == batch) {
            state.PauseTiming();
            inputs.clear();
            for (std::size_t i = 0; i < batch; ++i)
                inputs.push_back(make());
            results.clear();
            results.reserve(batch);
            next = 0;
            state.ResumeTiming();
        }
        results.push_back(call(inputs[next++]));
    }
}

// Shows the usual table and keeps the medians for the closing ratio.
class MedianReporter : public benchmark::ConsoleReporter
{
public:
    MedianReporter() : ConsoleReporter(OO_Tabular) {}

    void ReportRuns(const std::vector<Run> &runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run &run : runs) {
            if (run.aggregate_name == "median")
                m_medians[run.run_name.function_name] = run.GetAdjustedRealTime();
        }
    }

    const std::map<std::string, double> &Medians() const { return m_medians; }

private:
    std::map<std::string, double> m_medians;
};

} // namespace tasvorin
