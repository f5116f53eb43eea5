// ReadStatement on what Copy wrote for a small and for a 10 MB description,
// beside BuildStatement writing it, the 10 MB one also with each other
// function. Ends with the ratios of the 10 MB medians.
#include "median_ratio.h"
#include "reader.h"
#include "statement.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <string_view>

using namespace tasvorin;

namespace {

void Generate(benchmark::State &state, const DialogDescription &description, std::size_t batch,
              const CodeStyle &style)
{
    TimeCalls(
        state, batch, [&] { return description; },
        [&](DialogDescription &d) { return BuildStatement(std::move(d), style); });
}

void Read(benchmark::State &state, const DialogDescription &description, std::size_t batch,
          const CodeStyle &style)
{
    const std::u16string code = BuildCode(BuildStatement(description, style));
    if (!ReadStatement(code).description) {
        state.SkipWithError("the generated line does not read back");
        return;
    }
    TimeCalls(
        state, batch, [&] { return std::u16string_view(code); },
        [](std::u16string_view text) { return ReadStatement(text); });
}

// The 10 MB pairs whose ratio is printed: what is said, read, generate.
struct Ratio
{
    const char *what;
    const char *read;
    const char *generate;
};
constexpr Ratio kRatios[] = {
    {"read/generate ratio", "ReadStatement/10MB", "BuildStatement/10MB"},
    {"Popup read/generate ratio", "ReadStatement/10MB/popup", "BuildStatement/10MB/popup"},
    {"MessageBox.Show read/generate ratio", "ReadStatement/10MB/show", "BuildStatement/10MB/show"},
    {"Application.InputBox read/generate ratio", "ReadStatement/10MB/excel",
     "BuildStatement/10MB/excel"},
};

constexpr CodeStyle kVbNet{.dialect = Dialect::VbNet};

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
        {"ReadStatement/small", Read, small, 1000, plain},
        {"BuildStatement/small", Generate, small, 1000, plain},
        {kRatios[0].read, Read, large, 1, plain},
        {kRatios[0].generate, Generate, large, 1, plain},
        {kRatios[1].read, Read, popup, 1, plain},
        {kRatios[1].generate, Generate, popup, 1, plain},
        {kRatios[2].read, Read, show, 1, kVbNet},
        {kRatios[2].generate, Generate, show, 1, kVbNet},
        {kRatios[3].read, Read, excel, 1, plain},
        {kRatios[3].generate, Generate, excel, 1, plain},
    };
    for (const auto &b : benchmarks) {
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
        const auto read = medians.find(ratio.read);
        const auto generate = medians.find(ratio.generate);
        if (read == medians.end() || generate == medians.end())
            std::printf("%s: not measured (%s and %s must run)\n", ratio.what, ratio.read,
                        ratio.generate);
        else
            std::printf("%s: %.2f\n", ratio.what, read->second / generate->second);
    }
    return 0;
}
