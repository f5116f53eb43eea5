// ReadStatement on what Copy wrote for a small and for a 10 MB description,
// beside BuildStatement writing it, the 10 MB one also with each other
// function and with code pieces in its prompt; and prompts of 1, 4 and
// 16 MB, plain and with 10,000 code pieces in each MB; and the splice of
// one call in a 1 MB module beside copying it. Ends with the ratios of the
// medians.
#include "median_ratio.h"
#include "reader.h"
#include "splice.h"
#include "statement.h"

#include <benchmark/benchmark.h>

#include <cstddef>
#include <cstdio>
#include <iterator>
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
    const ReadResult read = ReadStatement(code);
    if (!read.description) {
        state.SkipWithError("the generated line does not read back");
        return;
    }
    if (read.codeInTexts != style.codeInTexts) {
        state.SkipWithError("the code pieces do not read back as code");
        return;
    }
    TimeCalls(
        state, batch, [&] { return std::u16string_view(code); },
        [](std::u16string_view text) { return ReadStatement(text); });
}

// The pairs whose ratio is printed: what is said, the one above the line,
// the one below it.
struct Ratio
{
    const char *what;
    const char *above;
    const char *below;
};
constexpr Ratio kRatios[] = {
    {"read/generate ratio", "ReadStatement/10MB", "BuildStatement/10MB"},
    {"Popup read/generate ratio", "ReadStatement/10MB/popup", "BuildStatement/10MB/popup"},
    {"MessageBox.Show read/generate ratio", "ReadStatement/10MB/show", "BuildStatement/10MB/show"},
    {"Application.InputBox read/generate ratio", "ReadStatement/10MB/excel",
     "BuildStatement/10MB/excel"},
    {"code pieces read/generate ratio", "ReadStatement/10MB/pieces", "BuildStatement/10MB/pieces"},
    {"1 MB prompt with 10,000 code pieces / plain read ratio", "ReadStatement/1MB/pieces",
     "ReadStatement/1MB"},
    // Reading stays linear: 4 is what four times the text should take.
    {"4 MB / 1 MB of code pieces read ratio (4 is linear)", "ReadStatement/4MB/pieces",
     "ReadStatement/1MB/pieces"},
    {"16 MB / 4 MB of code pieces read ratio (4 is linear)", "ReadStatement/16MB/pieces",
     "ReadStatement/4MB/pieces"},
    {"splice of a changed title / copy ratio, 1 MB module", "Splice/1MB", "Copy/1MB"},
};

constexpr CodeStyle kVbNet{.dialect = Dialect::VbNet};
constexpr CodeStyle kCodeInTexts{.codeInTexts = true};

constexpr std::size_t kMB = 1024 * 1024;
constexpr std::size_t kPiecesPerMB = 10'000;

// Code people join into a prompt.
constexpr std::u16string_view kCodes[] = {
    u"strName",
    u"Err.Number",
    u"Err.Description",
    u"rs!Customer",
    u"Format$(Now, \"hh:mm\")",
    u"Range(\"A1\").Value",
    u"UBound(arr) + 1",
    u".Caption",
};

// A prompt of about units units: prose with that many code pieces, in the
// brace form, spread evenly through it.
DialogDescription Prompt(std::size_t units, std::size_t pieces)
{
    constexpr std::u16string_view kProse = u"The quick brown fox jumps over the lazy dog. ";
    const std::size_t spacing = units / (pieces + 1);
    DialogDescription d = SmallDescription();
    d.strLine1.clear();
    d.strLine1.reserve(units + pieces * 32);
    for (std::size_t next = 0; d.strLine1.size() < units;) {
        if (next < pieces && d.strLine1.size() >= (next + 1) * spacing) {
            d.strLine1 += u'{';
            d.strLine1 += kCodes[next++ % std::size(kCodes)];
            d.strLine1 += u'}';
        } else {
            d.strLine1 += kProse.substr(0, units - d.strLine1.size());
        }
    }
    return d;
}

// A module of about 1 MB with the call to change in its middle.
std::u16string Module()
{
    constexpr std::u16string_view kLine = u"    total = total + Cells(i, 2).Value ' add\r\n";
    std::u16string text;
    while (text.size() < kMB / 2)
        text += kLine;
    text += u"    If MsgBox(\"Quit without saving?\", vbYesNo + vbQuestion, \"Editor\") = vbNo "
            u"Then Exit Sub\r\n";
    while (text.size() < kMB)
        text += kLine;
    return text;
}

} // namespace

int main(int argc, char **argv)
{
    const DialogDescription small = SmallDescription();
    const DialogDescription large = LongDescription();
    const DialogDescription popup = LongDescription(BoxFunction::Popup);
    const DialogDescription show = LongDescription(BoxFunction::MessageBoxShow);
    const DialogDescription excel = LongDescription(BoxFunction::ApplicationInputBox);
    const DialogDescription pieces = Prompt(kLongLineUnits, kLongLineUnits / kMB * kPiecesPerMB);
    const DialogDescription plain1 = Prompt(kMB, 0);
    const DialogDescription pieces1 = Prompt(kMB, kPiecesPerMB);
    const DialogDescription pieces4 = Prompt(4 * kMB, 4 * kPiecesPerMB);
    const DialogDescription pieces16 = Prompt(16 * kMB, 16 * kPiecesPerMB);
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
        {kRatios[0].above, Read, large, 1, plain},
        {kRatios[0].below, Generate, large, 1, plain},
        {kRatios[1].above, Read, popup, 1, plain},
        {kRatios[1].below, Generate, popup, 1, plain},
        {kRatios[2].above, Read, show, 1, kVbNet},
        {kRatios[2].below, Generate, show, 1, kVbNet},
        {kRatios[3].above, Read, excel, 1, plain},
        {kRatios[3].below, Generate, excel, 1, plain},
        {kRatios[4].above, Read, pieces, 1, kCodeInTexts},
        {kRatios[4].below, Generate, pieces, 1, kCodeInTexts},
        {kRatios[5].above, Read, pieces1, 1, kCodeInTexts},
        {kRatios[5].below, Read, plain1, 1, plain},
        {kRatios[6].above, Read, pieces4, 1, kCodeInTexts},
        {kRatios[7].above, Read, pieces16, 1, kCodeInTexts},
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

    // What the window hands the splice: the text read, and the call with its
    // title changed; beside it, copying the text as it is.
    const std::u16string module = Module();
    const ReadResult read = ReadStatement(module);
    DialogDescription retitled = *read.description;
    retitled.strTitle = u"Notes";
    const CodeStyle written = InWrittenForm(CodeStyle{}, read.form);
    benchmark::RegisterBenchmark(
        kRatios[8].above,
        [&](benchmark::State &state) {
            TimeCalls(
                state, 1, [&] { return 0; },
                [&](int) { return Splice(module, read, retitled, written).text; });
        })
        ->Repetitions(kRepetitions)
        ->ReportAggregatesOnly(true)
        ->UseRealTime()
        ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark(kRatios[8].below,
                                 [&](benchmark::State &state) {
                                     TimeCalls(
                                         state, 1, [&] { return 0; },
                                         [&](int) { return std::u16string(module); });
                                 })
        ->Repetitions(kRepetitions)
        ->ReportAggregatesOnly(true)
        ->UseRealTime()
        ->Unit(benchmark::kMicrosecond);

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    MedianReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    const auto &medians = reporter.Medians();
    for (const Ratio &ratio : kRatios) {
        const auto above = medians.find(ratio.above);
        const auto below = medians.find(ratio.below);
        if (above == medians.end() || below == medians.end())
            std::printf("%s: not measured (%s and %s must run)\n", ratio.what, ratio.above,
                        ratio.below);
        else
            std::printf("%s: %.2f\n", ratio.what, above->second / below->second);
    }
    return 0;
}
