// BuildStatement on a small and on a 10 MB description, in the default style
// and with named constants and ASCII-safe text, and the 10 MB one with each
// other function, each beside a baseline that copies as many units as that
// statement holds. Ends with the ratios of the 10 MB medians.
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

constexpr CodeStyle kStyled{.namedConstants = true, .asciiSafe = true};
constexpr CodeStyle kVbNet{.dialect = Dialect::VbNet};

void Generate(benchmark::State &state, const DialogDescription &description, std::size_t batch,
              const CodeStyle &style)
{
    TimeCalls(
        state, batch, [&] { return description; },
        [&](DialogDescription &d) { return BuildStatement(std::move(d), style); });
}

// One plain copy of as many units as the generated statement holds.
void Copy(benchmark::State &state, const DialogDescription &description, std::size_t batch,
          const CodeStyle &style)
{
    const std::u16string source(BuildStatement(description, style).strCode.size(), u'x');
    TimeCalls(
        state, batch, [&] { return std::u16string_view(source); },
        [](std::u16string_view s) { return std::u16string(s); });
}

// The 10 MB pairs whose ratio is printed: what is said, generate, copy.
struct Ratio
{
    const char *what;
    const char *generate;
    const char *copy;
};
constexpr Ratio kRatios[] = {
    {"generate/copy ratio", "BuildStatement/10MB", "CopyOutput/10MB"},
    {"named ASCII-safe generate/copy ratio", "BuildStatement/10MB/named-ascii",
     "CopyOutput/10MB/named-ascii"},
    {"Popup generate/copy ratio", "BuildStatement/10MB/popup", "CopyOutput/10MB/popup"},
    {"MessageBox.Show generate/copy ratio", "BuildStatement/10MB/show", "CopyOutput/10MB/show"},
    {"Application.InputBox generate/copy ratio", "BuildStatement/10MB/excel",
     "CopyOutput/10MB/excel"},
};

} // namespace

int main(int argc, char **argv)
{
    const DialogDescription small = SmallDescription();
    const DialogDescription large = LongDescription();
    const DialogDescription popup = LongDescription(BoxFunction::Popup);
    const DialogDescription show = LongDescription(BoxFunction::MessageBoxShow);
    const DialogDescription excel = LongDescription(BoxFunction::ApplicationInputBox);
    const CodeStyle plain;
    const struct
    {
        const char *name;
        void (*run)(benchmark::State &, const DialogDescription &, std::size_t, const CodeStyle &);
        const DialogDescription &description;
        std::size_t batch;
        const CodeStyle &style;
    } benchmarks[] = {
        {"BuildStatement/small", Generate, small, 1000, plain},
        {"CopyOutput/small", Copy, small, 1000, plain},
        {kRatios[0].generate, Generate, large, 1, plain},
        {kRatios[0].copy, Copy, large, 1, plain},
        {"BuildStatement/small/named-ascii", Generate, small, 1000, kStyled},
        {kRatios[1].generate, Generate, large, 1, kStyled},
        {kRatios[1].copy, Copy, large, 1, kStyled},
        {kRatios[2].generate, Generate, popup, 1, plain},
        {kRatios[2].copy, Copy, popup, 1, plain},
        {kRatios[3].generate, Generate, show, 1, kVbNet},
        {kRatios[3].copy, Copy, show, 1, kVbNet},
        {kRatios[4].generate, Generate, excel, 1, plain},
        {kRatios[4].copy, Copy, excel, 1, plain},
    };
    for (const auto &b : benchmarks) {
        // By reference: a copy of the 10 MB description for every benchmark
        // would change the heap the timed calls allocate from.
        benchmark::RegisterBenchmark(
            b.name,
            [&b](benchmark::State &state) { b.run(state, b.description, b.batch, b.style); })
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
    for (const Ratio &ratio : kRatios) {
        const auto generate = medians.find(ratio.generate);
        const auto copy = medians.find(ratio.copy);
        if (generate == medians.end() || copy == medians.end())
            std::printf("%s: not measured (%s and %s must run)\n", ratio.what, ratio.generate,
                        ratio.copy);
        else
            std::printf("%s: %.2f\n", ratio.what, generate->second / copy->second);
    }
    return 0;
}
