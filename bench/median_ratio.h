// What the generator and reader benchmarks share: the descriptions they
// time, timing one call at a time with its input made and its result freed
// off the clock, and the medians kept for the closing ratio.
#pragma once

#include "dialog_description.h"

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tasvorin {

inline constexpr std::size_t kLongLineUnits = 10 * 1024 * 1024;
inline constexpr int kRepetitions = 5;

inline DialogDescription SmallDescription()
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

inline DialogDescription LongDescription()
{
    constexpr std::u16string_view kProse = u"The quick brown fox jumps over the lazy dog. ";
    DialogDescription d = SmallDescription();
    d.strLine1.clear();
    d.strLine1.reserve(kLongLineUnits);
    while (d.strLine1.size() < kLongLineUnits)
        d.strLine1 += kProse.substr(0, kLongLineUnits - d.strLine1.size());
    return d;
}

// The long description with function on its kind's tab.
inline DialogDescription LongDescription(BoxFunction function)
{
    DialogDescription d = LongDescription();
    d.more.function = function;
    d.more.seconds = 10;
    if (function == BoxFunction::ApplicationInputBox) {
        d.kind = BoxKind::InputBox;
        d.buttons = ButtonSet{1};
        d.icon = {};
        d.more.inputType = kInputNumber;
    }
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
