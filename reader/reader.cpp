// Reads the call at the place asked for, or the first: the parser finds
// every call, then one is given its meaning.
#include "reader.h"

#include "describe.h"
#include "syntax.h"

namespace tasvorin {
namespace {

bool Holds(Span span, std::size_t at)
{
    return span.begin <= at && at <= span.end;
}

// The innermost call around the place; else the first in its statement;
// else the first of all.
const reading::CallSite *Chosen(const std::vector<reading::CallSite> &calls,
                                std::optional<std::size_t> at)
{
    if (calls.empty())
        return nullptr;
    if (!at)
        return &calls.front();
    const reading::CallSite *chosen = nullptr;
    for (const reading::CallSite &call : calls) {
        if (Holds(call.call, *at))
            chosen = &call;
    }
    if (chosen)
        return chosen;
    for (const reading::CallSite &call : calls) {
        if (Holds(call.statement, *at))
            return &call;
    }
    return &calls.front();
}

// A refused call keeps where it stands, so that a checker can point at it.
ReadResult ReadCall(std::u16string_view text, const reading::Parsed &parsed,
                    const reading::CallSite &call, const ReadOptions &options)
{
    ReadResult result;
    if (call.error) {
        result.error = call.error;
    } else {
        try {
            result = reading::Describe(text, parsed, call, options);
        } catch (const reading::Refusal &refusal) {
            result = ReadResult{};
            result.error = refusal.error;
        }
    }
    if (!result.description) {
        result.spans.function = call.function;
        result.spans.call = call.call;
        result.spans.statement = call.statement;
    }
    result.dialect = parsed.dialect;
    result.moreCalls = parsed.calls.size() > 1;
    return result;
}

} // namespace

ReadResult ReadStatement(std::u16string_view text, const ReadOptions &options)
{
    const reading::Parsed parsed = reading::Parse(text);
    const reading::CallSite *call = Chosen(parsed.calls, options.at);
    if (!call) {
        ReadResult result;
        ReadError none;
        none.line = none.column = 1;
        result.error = parsed.unterminated.value_or(none);
        result.dialect = parsed.dialect;
        return result;
    }
    return ReadCall(text, parsed, *call, options);
}

std::vector<ReadResult> ReadAllCalls(std::u16string_view text, const ReadOptions &options)
{
    const reading::Parsed parsed = reading::Parse(text);
    std::vector<ReadResult> results;
    results.reserve(parsed.calls.size());
    for (const reading::CallSite &call : parsed.calls)
        results.push_back(ReadCall(text, parsed, call, options));
    return results;
}

bool IsAssignable(std::u16string_view target, Dialect dialect)
{
    return reading::Assignable(target, dialect);
}

} // namespace tasvorin
