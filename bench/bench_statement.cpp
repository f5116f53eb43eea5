// BuildStatement on a small and on a 10 MB description, beside a baseline that
// copies as many units as the 10 MB statement holds. Ends with the ratio of
// the two medians.
#include "statement.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

using namespace tasvorin;

namespace {

constexpr std::size_t kLongLineUnits = 10 * 1024 * 1024;
constexpr int kRepetitions = 5;

DialogDescription SmallDescription()
{
    DialogDescription d;
    d.strTitle = u"Greeting";
    d.strLine1 = u"Hello";
    d.strLine2 = u"How are you today?";
    d.strVariable = u"intAnswer";
    d.buttons = ButtonSet{2};
    d.icon = IconChoice{2};
    return d;
}

DialogDescription LongDescription()
{
    constexpr std::u16string_view kProse = u"The quick brown fox jumps over the lazy dog. ";
    DialogDescription d = SmallDescription();
    d.strLine1.clear();
    d.strLine1.reserve(kLongLineUnits);
    while (d.strLine1.size() < kLongLineUnits)
        d.strLine1 += kProse.substr(0, kLongLineUnits - d.strLine1.size());
    return d;
}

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

void Generate(benchmark::State &state, const DialogDescription &description, std::size_t batch)
{
    TimeCalls(
        state, batch, [&] { return description; },
        [](DialogDescription &d) { return BuildStatement(std::move(d)); });
}

// One plain copy of as many units as the generated statement holds.
void Copy(benchmark::State &state, const DialogDescription &description, std::size_t batch)
{
    const std::u16string source(BuildStatement(description).strCode.size(), u'x');
    TimeCalls(
        state, batch, [&] { return std::u16string_view(source); },
        [](std::u16string_view s) { return std::u16string(s); });
}

constexpr const char *kLongGenerate = "BuildStatement/10MB";
constexpr const char *kLongCopy = "CopyOutput/10MB";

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

} // namespace

int main(int argc, char **argv)
{
    const DialogDescription small = SmallDescription();
    const DialogDescription large = LongDescription();
    const struct
    {
        const char *name;
        void (*run)(benchmark::State &, const DialogDescription &, std::size_t);
        const DialogDescription &description;
        std::size_t batch;
    } benchmarks[] = {
        {"BuildStatement/small", Generate, small, 1000},
        {"CopyOutput/small", Copy, small, 1000},
        {kLongGenerate, Generate, large, 1},
        {kLongCopy, Copy, large, 1},
    };
    for (const auto &b : benchmarks) {
        benchmark::RegisterBenchmark(b.name, b.run, b.description, b.batch)
            ->Repetitions(kRepetitions)
            ->ReportAggregatesOnly(true)
            ->UseRealTime()
            ->Unit(benchmark::kMicrosecond);
    }

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    MedianReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    const auto &medians = reporter.Medians();
    const auto generate = medians.find(kLongGenerate);
    const auto copy = medians.find(kLongCopy);
    if (generate == medians.end() || copy == medians.end()) {
        std::printf("generate/copy ratio: not measured (both 10MB benchmarks must run)\n");
        return 0;
    }
    std::printf("generate/copy ratio: %.2f\n", generate->second / copy->second);
    return 0;
}
