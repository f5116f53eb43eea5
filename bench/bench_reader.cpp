// ReadStatement on what Copy wrote for a small and for a 10 MB description,
// beside BuildStatement writing it. Ends with the ratio of the two 10 MB
// medians.
#include "median_ratio.h"
#include "reader.h"
#include "statement.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <string_view>

using namespace tasvorin;

namespace {

void Generate(benchmark::State &state, const DialogDescription &description, std::size_t batch)
{
    TimeCalls(
        state, batch, [&] { return description; },
        [](DialogDescription &d) { return BuildStatement(std::move(d)); });
}

void Read(benchmark::State &state, const DialogDescription &description, std::size_t batch)
{
    const std::u16string code = BuildCode(BuildStatement(description));
    if (!ReadStatement(code).description) {
        state.SkipWithError("the generated line does not read back");
        return;
    }
    TimeCalls(
        state, batch, [&] { return std::u16string_view(code); },
        [](std::u16string_view text) { return ReadStatement(text); });
}

constexpr const char *kLongRead = "ReadStatement/10MB";
constexpr const char *kLongGenerate = "BuildStatement/10MB";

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
        {"ReadStatement/small", Read, small, 1000},
        {"BuildStatement/small", Generate, small, 1000},
        {kLongRead, Read, large, 1},
        {kLongGenerate, Generate, large, 1},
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
    const auto read = medians.find(kLongRead);
    const auto generate = medians.find(kLongGenerate);
    if (read == medians.end() || generate == medians.end()) {
        std::printf("read/generate ratio: not measured (both 10MB benchmarks must run)\n");
        return 0;
    }
    std::printf("read/generate ratio: %.2f\n", read->second / generate->second);
    return 0;
}
