// BuildStatement on a small and on a 10 MB description, beside a baseline that
// copies as many units as the 10 MB statement holds. Ends with the ratio of
// the two medians.
#include "median_ratio.h"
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
