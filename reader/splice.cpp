// The splice compares the call as read and as edited argument by argument,
// each written by the writer and read back for its place, so that what
// counts as a change is exactly what the writer would write differently.
#include "splice.h"

#include "functions.h"
#include "long_lines.h"
#include "statement.h"

#include <algorithm>
#include <optional>

namespace tasvorin {
namespace {

struct Edit
{
    std::size_t begin;
    std::size_t end;
    std::u16string text;
};

// A description's call as the writer writes it, and where its arguments are.
struct WrittenCall
{
    std::u16string code;
    ReadResult read;

    // The argument as written, or none when the writer leaves it out.
    std::optional<std::u16string_view> Argument(std::size_t index) const
    {
        if (!read.description || index >= read.spans.arguments.size())
            return std::nullopt;
        const ArgumentSpan &span = read.spans.arguments[index];
        if (!span.given)
            return std::nullopt;
        return std::u16string_view(code).substr(span.value.begin,
                                                span.value.end - span.value.begin);
    }
};

WrittenCall Write(const DialogDescription &description, const CodeStyle &style)
{
    WrittenCall written;
    written.code = BuildStatement(description, style).strCode;
    ReadOptions options;
    options.codeInTexts = style.codeInTexts;
    written.read = ReadStatement(written.code, options);
    return written;
}

std::u16string_view Slice(std::u16string_view text, Span span)
{
    return text.substr(span.begin, span.end - span.begin);
}

// The style as the line joins its parts.
std::u16string JoinedAsWritten(std::u16string text, std::u16string_view original)
{
    if (original.find(u" Or ") == std::u16string_view::npos ||
        original.find(u'+') != std::u16string_view::npos)
        return text;
    for (std::size_t at = text.find(u" + "); at != std::u16string::npos;
         at = text.find(u" + ", at + 4))
        text.replace(at, 3, u" Or ");
    return text;
}

std::u16string_view LineEndOf(std::u16string_view text)
{
    const std::size_t at = text.find_first_of(u"\r\n");
    if (at == std::u16string_view::npos || text[at] == u'\n')
        return u"\n";
    return at + 1 < text.size() && text[at + 1] == u'\n' ? u"\r\n" : u"\r";
}

// The writer's lines, ended and indented as the statement they replace.
std::u16string AsTheLine(std::u16string_view code, std::u16string_view original,
                         std::size_t statementBegin)
{
    std::size_t lineStart = statementBegin;
    while (lineStart > 0 && original[lineStart - 1] != u'\n' && original[lineStart - 1] != u'\r')
        --lineStart;
    std::u16string indent;
    for (std::size_t i = lineStart;
         i < statementBegin && (original[i] == u' ' || original[i] == u'\t'); ++i)
        indent += original[i];
    const std::u16string_view lineEnd = LineEndOf(original);
    std::u16string text;
    for (const char16_t c : code) {
        if (c != u'\n') {
            text += c;
            continue;
        }
        text += lineEnd;
        text += indent;
    }
    return text;
}

struct Appended
{
    std::size_t index;
    std::u16string text;
    bool named;
};

class Splicer
{
public:
    Splicer(std::u16string_view original, const ReadResult &read, const DialogDescription &edited,
            const CodeStyle &style)
        : m_original(original), m_read(read), m_edited(edited), m_style(style),
          m_facts(FactsOf(edited.more.function, edited.kind))
    {
        // The line's function, written in a dialect that has it.
        if (!m_facts.dialects[std::size_t(m_style.dialect)])
            m_style.dialect = FirstDialectOf(m_facts.function);
    }

    SpliceResult Run(bool rewriteStatement)
    {
        m_result.text = std::u16string(m_original);
        if (!m_read.description)
            return std::move(m_result);
        const DialogDescription &before = *m_read.description;
        if (rewriteStatement) {
            RewriteStatement();
        } else if (before.kind != m_edited.kind || before.more.function != m_edited.more.function) {
            RewriteCall();
        } else if (!SpliceArguments()) {
            RewriteCall();
        }
        std::sort(m_edits.begin(), m_edits.end(),
                  [](const Edit &a, const Edit &b) { return a.begin > b.begin; });
        for (const Edit &edit : m_edits)
            m_result.text.replace(edit.begin, edit.end - edit.begin, edit.text);
        ContinueChangedLines();
        return std::move(m_result);
    }

private:
    const CallSpans &Spans() const { return m_read.spans; }

    // Where the edits stand in the text spliced, first first. A line that was
    // too long before is the user's, and stays as they wrote it, unless the
    // call or statement on it is written anew.
    void ContinueChangedLines()
    {
        const bool anew = m_result.callRewritten || m_result.statementRewritten;
        std::vector<Span> changed;
        std::size_t shift = 0;
        for (auto edit = m_edits.rbegin(); edit != m_edits.rend(); ++edit) {
            const std::size_t begin = edit->begin + shift;
            shift += edit->text.size() - (edit->end - edit->begin);
            if (!edit->text.empty() &&
                (anew || !TouchesLongLine(m_original, {edit->begin, edit->end})))
                changed.push_back({begin, begin + edit->text.size()});
        }
        ContinuedText continued =
            ContinueLongLines(std::move(m_result.text), changed, m_style.dialect);
        m_result.text = std::move(continued.text);
        m_result.tooLong = continued.tooLong;
    }

    void RewriteStatement()
    {
        const std::u16string code = BuildCode(BuildStatement(m_edited, m_style));
        m_edits.push_back({Spans().statement.begin, Spans().statement.end,
                           AsTheLine(code, m_original, Spans().statement.begin)});
        m_result.statementRewritten = true;
    }

    // A statement's call without parentheses stays one, as the dialect
    // writes a call whose answer goes nowhere.
    void RewriteCall()
    {
        GeneratedStatement statement = BuildStatement(m_edited, m_style);
        std::u16string code = statement.strCode;
        if (!Spans().open) {
            statement.style.result = ResultForm::Call;
            code = BuildCode(statement);
        }
        m_edits.push_back({Spans().call.begin, Spans().call.end, std::move(code)});
        m_result.callRewritten = true;
    }

    // Each argument the edit writes differently goes in, in the form the
    // line gives it; false when the calls cannot be compared.
    bool SpliceArguments()
    {
        const WrittenCall before = Write(*m_read.description, m_style);
        const WrittenCall after = Write(m_edited, m_style);
        if (!before.read.description || !after.read.description)
            return false;
        const std::vector<ArgumentSpan> &spans = Spans().arguments;
        const bool named = std::any_of(spans.begin(), spans.end(),
                                       [](const ArgumentSpan &s) { return s.named && s.given; });
        std::optional<std::size_t> last;
        for (std::size_t i = 0; i < spans.size(); ++i) {
            if (spans[i].given)
                last = i;
        }
        // Arguments left out after the last one written, in their order.
        std::vector<Appended> appended;
        for (std::size_t i = 0; i < spans.size(); ++i) {
            const std::optional<std::u16string_view> was = before.Argument(i);
            const std::optional<std::u16string_view> now = after.Argument(i);
            if (was == now)
                continue;
            const ArgumentSpan &span = spans[i];
            std::u16string text(now.value_or(std::u16string_view()));
            if (span.argument == Argument::Style && span.given)
                text = JoinedAsWritten(std::move(text), Slice(m_original, span.value));
            m_result.rewritten.push_back(span.argument);
            if (span.given) {
                if (now)
                    m_edits.push_back({span.value.begin, span.value.end, std::move(text)});
                else
                    Remove(i, last);
            } else if (!now) {
                continue;
            } else if (span.commaBefore) {
                m_edits.push_back({span.value.begin, span.value.end, u" " + text});
            } else {
                const bool asNamed = named || (after.read.spans.arguments.size() > i &&
                                               after.read.spans.arguments[i].named);
                appended.push_back({i, asNamed ? Named(i, text) : std::move(text), asNamed});
            }
        }
        Append(appended, after, last);
        SpliceVariable();
        return true;
    }

    std::u16string Named(std::size_t index, std::u16string_view value) const
    {
        std::u16string text(m_facts.arguments[index].names[0]);
        text += u":=";
        text += value;
        return text;
    }

    // An argument the edit leaves out: the last one goes with its comma, one
    // before others leaves its place empty.
    void Remove(std::size_t index, std::optional<std::size_t> last)
    {
        const ArgumentSpan &span = Spans().arguments[index];
        const std::vector<Span> &commas = Spans().commas;
        const bool alone = span.named || index == last;
        if (alone && span.commaBefore && *span.commaBefore < commas.size()) {
            m_edits.push_back({commas[*span.commaBefore].begin, span.value.end, {}});
            return;
        }
        m_edits.push_back({span.named ? span.name.begin : span.value.begin, span.value.end, {}});
    }

    // After the last argument written: positional ones with the places
    // between left empty, except where the function takes no empty place.
    void Append(const std::vector<Appended> &appended, const WrittenCall &after,
                std::optional<std::size_t> last)
    {
        if (appended.empty())
            return;
        const bool fillsPlaces = m_facts.overloads;
        std::u16string text;
        std::size_t next = last ? *last + 1 : 0;
        for (const auto &[index, value, named] : appended) {
            if (!named) {
                for (; next < index; ++next) {
                    text += u", ";
                    if (fillsPlaces)
                        text += after.Argument(next).value_or(std::u16string_view());
                }
                next = index + 1;
            }
            text += u", ";
            text += value;
        }
        std::size_t place = Spans().function.end;
        for (const ArgumentSpan &span : Spans().arguments) {
            if (span.given)
                place = std::max(place, span.value.end);
        }
        m_edits.push_back({place, place, std::move(text)});
    }

    // The variable an assignment gives the answer to, when the user renamed it.
    void SpliceVariable()
    {
        const Span target = Spans().target;
        if (target.end == target.begin || m_edited.strVariable.empty() ||
            m_edited.strVariable == m_read.description->strVariable)
            return;
        m_edits.push_back({target.begin, target.end, m_edited.strVariable});
    }

    std::u16string_view m_original;
    const ReadResult &m_read;
    const DialogDescription &m_edited;
    CodeStyle m_style;
    const FunctionFacts &m_facts;
    std::vector<Edit> m_edits;
    SpliceResult m_result;
};

} // namespace

SpliceResult Splice(std::u16string_view original, const ReadResult &read,
                    const DialogDescription &edited, const CodeStyle &style, bool rewriteStatement)
{
    return Splicer(original, read, edited, style).Run(rewriteStatement);
}

} // namespace tasvorin
