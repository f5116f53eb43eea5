// The places come from reading the statement again, so that a cut can
// never fall where the reader would read something else: inside a piece of
// code, a Chr$ call, a doubled quote or a surrogate pair.
#include "long_lines.h"

#include "lexer.h"

#include <algorithm>
#include <optional>
#include <string_view>
#include <vector>

namespace tasvorin {
namespace {

using reading::IsBlank;
using reading::IsBreak;
using reading::IsNameUnit;

// A physical line, without its line end.
struct Line
{
    std::size_t begin = 0;
    std::size_t end = 0;
};

Line LineAt(std::u16string_view text, std::size_t at)
{
    Line line{at, at};
    while (line.begin > 0 && !IsBreak(text[line.begin - 1]))
        --line.begin;
    while (line.end < text.size() && !IsBreak(text[line.end]))
        ++line.end;
    return line;
}

std::u16string_view LineEndOf(std::u16string_view text, Line line)
{
    if (line.end == text.size())
        return {};
    const bool pair =
        text[line.end] == u'\r' && line.end + 1 < text.size() && text[line.end + 1] == u'\n';
    return text.substr(line.end, pair ? 2 : 1);
}

std::optional<Line> LineBefore(std::u16string_view text, Line line)
{
    if (line.begin == 0)
        return std::nullopt;
    std::size_t end = line.begin - 1;
    if (text[end] == u'\n' && end > 0 && text[end - 1] == u'\r')
        --end;
    return LineAt(text, end);
}

std::optional<Line> LineAfter(std::u16string_view text, Line line)
{
    if (line.end == text.size())
        return std::nullopt;
    return LineAt(text, line.end + LineEndOf(text, line).size());
}

bool IsHighSurrogate(char16_t c)
{
    return c >= 0xD800 && c < 0xDC00;
}

bool IsLowSurrogate(char16_t c)
{
    return c >= 0xDC00 && c < 0xE000;
}

// Whether a character starts at the unit at.
bool StartsCharacter(std::u16string_view text, std::size_t at)
{
    return at == 0 || !IsLowSurrogate(text[at]) || !IsHighSurrogate(text[at - 1]);
}

std::size_t Characters(std::u16string_view text, Line line)
{
    std::size_t count = 0;
    for (std::size_t i = line.begin; i < line.end; ++i)
        count += StartsCharacter(text, i) ? 1 : 0;
    return count;
}

bool IsLong(std::u16string_view text, Line line)
{
    return line.end - line.begin > kLineCharacters && Characters(text, line) > kLineCharacters;
}

// " _" at its end, as the lexer reads a continuation.
bool GoesOn(std::u16string_view text, Line line)
{
    std::size_t end = line.end;
    while (end > line.begin && IsBlank(text[end - 1]))
        --end;
    if (end == line.begin || text[end - 1] != u'_')
        return false;
    return end - 1 == line.begin || !IsNameUnit(text[end - 2]);
}

// The lines one statement takes: all those joined by continuations.
Line StatementAround(std::u16string_view text, Line line)
{
    Line statement = line;
    for (std::optional<Line> before = LineBefore(text, statement); before && GoesOn(text, *before);
         before = LineBefore(text, *before))
        statement.begin = before->begin;
    Line last = line;
    for (std::optional<Line> after = LineAfter(text, last); after && GoesOn(text, last);
         after = LineAfter(text, last))
        last = *after;
    statement.end = last.end;
    return statement;
}

std::size_t LineEndsIn(std::u16string_view text)
{
    std::size_t count = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == u'\n' ||
            (text[i] == u'\r' && (i + 1 == text.size() || text[i + 1] != u'\n')))
            ++count;
    }
    return count;
}

// Where a line may be cut: before a token, or inside a literal whose body
// starts at body, between lo and hi (both included), joined again with join.
struct CutRange
{
    std::size_t lo;
    std::size_t hi;
    std::size_t body;
    char16_t join;
};

struct Places
{
    std::vector<std::size_t> breaks;
    std::vector<CutRange> literals;
};

// A call inside another one is a piece of its code, so only the outermost
// calls on the line give places.
Places PlacesOn(std::u16string_view text, Line statement, Line line)
{
    const std::u16string_view region =
        text.substr(statement.begin, statement.end - statement.begin);
    const std::size_t offset = statement.begin;
    Places places;
    std::size_t reach = 0;
    for (const ReadResult &call : ReadAllCalls(region)) {
        const Span span = call.spans.call;
        const bool inner = span.begin < reach;
        reach = std::max(reach, span.end);
        if (inner || !call.description)
            continue;
        for (const std::size_t at : call.spans.breaks) {
            if (line.begin < offset + at && offset + at < line.end)
                places.breaks.push_back(offset + at);
        }
        for (const LiteralSpan &literal : call.spans.literals) {
            const Span quoted{offset + literal.span.begin, offset + literal.span.end};
            // Both pieces keep a character at least.
            if (quoted.begin < line.begin || quoted.end > line.end || quoted.end < quoted.begin + 4)
                continue;
            places.literals.push_back(
                {quoted.begin + 2, quoted.end - 2, quoted.begin + 1, literal.join});
        }
    }
    return places;
}

// The places inside the changed spans.
Places Within(const Places &places, std::span<const Span> changed)
{
    Places within;
    for (const std::size_t at : places.breaks) {
        if (std::any_of(changed.begin(), changed.end(),
                        [&](Span span) { return span.begin <= at && at <= span.end; }))
            within.breaks.push_back(at);
    }
    for (const CutRange &range : places.literals) {
        for (const Span span : changed) {
            const CutRange part{std::max(range.lo, span.begin), std::min(range.hi, span.end),
                                range.body, range.join};
            if (part.lo <= part.hi)
                within.literals.push_back(part);
        }
    }
    std::sort(within.literals.begin(), within.literals.end(),
              [](const CutRange &a, const CutRange &b) { return a.lo < b.lo; });
    return within;
}

struct Cut
{
    std::size_t at;
    char16_t join; // cuts a literal, joined again with it; 0 between tokens
};

struct Layout
{
    std::vector<Cut> cuts;
    bool fits = true; // every piece holds no more than the editor does
};

bool IsSpaceOrTab(char16_t c)
{
    return c == u' ' || c == u'\t';
}

class LineCutter
{
public:
    LineCutter(std::u16string_view text, Line line, std::size_t indent)
        : m_text(text), m_line(line), m_indent(indent), m_before(line.end - line.begin + 1)
    {
        for (std::size_t i = line.begin; i < line.end; ++i)
            m_before[i - line.begin + 1] =
                m_before[i - line.begin] + (StartsCharacter(text, i) ? 1 : 0);
    }

    // Each piece as long as it may be, so that as few cuts as can be are
    // made; but where the rest fits after a place between tokens, it goes
    // there whole rather than with a literal cut.
    Layout Run(const Places &places) const
    {
        Layout layout;
        std::size_t from = m_line.begin;
        std::size_t lead = 0;
        while (lead + Count(from, m_line.end) > kLineCharacters &&
               layout.cuts.size() <= kStatementContinuations) {
            std::optional<Cut> best;
            std::optional<Cut> first;
            const auto consider = [&](Cut cut, bool fits) {
                if (fits && (!best || cut.at > best->at))
                    best = cut;
                if (!first || cut.at < first->at)
                    first = cut;
            };
            for (const std::size_t at : places.breaks) {
                if (at <= from)
                    continue;
                const std::size_t ending = IsSpaceOrTab(m_text[at - 1]) ? 1 : 2; // "_" or " _"
                const bool fits = lead + Count(from, at) + ending <= kLineCharacters;
                consider(Cut{at, 0}, fits);
                if (!fits)
                    break;
            }
            const std::optional<Cut> between = best;
            for (const CutRange &range : places.literals) {
                if (range.hi <= from)
                    continue;
                const std::size_t lo = std::max(range.lo, from + 1);
                if (const std::optional<std::size_t> at = FirstCut(range, lo))
                    consider(Cut{*at, range.join}, false);
                if (const std::optional<std::size_t> at = LastCut(range, lo, from, lead))
                    consider(Cut{*at, range.join}, true);
                else if (lead + Count(from, lo) > kLineCharacters)
                    break;
            }
            std::optional<Cut> cut = best ? best : first;
            if (between && m_indent + Count(between->at, m_line.end) <= kLineCharacters)
                cut = between;
            if (!cut) {
                layout.fits = false;
                break;
            }
            layout.fits = layout.fits && best.has_value();
            layout.cuts.push_back(*cut);
            from = cut->at;
            lead = m_indent + (cut->join != 0 ? 1 : 0);
        }
        return layout;
    }

private:
    std::size_t Count(std::size_t from, std::size_t to) const
    {
        return m_before[to - m_line.begin] - m_before[from - m_line.begin];
    }

    // Never between a doubled quote's two halves nor a surrogate pair's: a
    // literal's quotes come in pairs from the start of each run.
    bool CanCut(const CutRange &range, std::size_t at) const
    {
        std::size_t quotes = 0;
        while (at - quotes > range.body && m_text[at - quotes - 1] == u'"')
            ++quotes;
        return quotes % 2 == 0 && StartsCharacter(m_text, at);
    }

    std::optional<std::size_t> FirstCut(const CutRange &range, std::size_t lo) const
    {
        for (std::size_t at = lo; at <= range.hi; ++at) {
            if (CanCut(range, at))
                return at;
        }
        return std::nullopt;
    }

    // The furthest cut whose piece, with its closing `" & _`, fits.
    std::optional<std::size_t> LastCut(const CutRange &range, std::size_t lo, std::size_t from,
                                       std::size_t lead) const
    {
        constexpr std::size_t kEnding = 5;
        if (lead + kEnding > kLineCharacters)
            return std::nullopt;
        const std::size_t most = m_before[from - m_line.begin] + kLineCharacters - kEnding - lead;
        const auto begin = m_before.begin() + std::ptrdiff_t(lo - m_line.begin);
        const auto end = m_before.begin() + std::ptrdiff_t(range.hi - m_line.begin + 1);
        const auto past = std::upper_bound(begin, end, most);
        if (past == begin)
            return std::nullopt;
        for (std::size_t at = lo + std::size_t(past - begin) - 1;; --at) {
            if (CanCut(range, at))
                return at;
            if (at == lo)
                return std::nullopt;
        }
    }

    std::u16string_view m_text;
    Line m_line;
    std::size_t m_indent;
    std::vector<std::size_t> m_before; // characters before each unit of the line
};

// A statement's first line goes on one step further in; the lines that
// continue it already stand where it goes on.
std::u16string IndentOf(std::u16string_view text, Line line, bool first)
{
    std::size_t end = line.begin;
    while (end < line.end && IsSpaceOrTab(text[end]))
        ++end;
    std::u16string indent(text.substr(line.begin, end - line.begin));
    if (first)
        indent += indent.find(u'\t') != std::u16string::npos ? u"\t" : u"    ";
    return indent;
}

std::u16string_view LineEndFor(std::u16string_view text, Line line)
{
    if (const std::u16string_view own = LineEndOf(text, line); !own.empty())
        return own;
    const std::size_t at = text.find_first_of(u"\r\n");
    if (at == std::u16string_view::npos)
        return u"\n";
    return LineEndOf(text, LineAt(text, at));
}

void Apply(std::u16string &text, const std::vector<Cut> &cuts, std::u16string_view indent,
           std::u16string_view lineEnd)
{
    for (auto cut = cuts.rbegin(); cut != cuts.rend(); ++cut) {
        std::u16string inserted;
        if (cut->join != 0) {
            inserted = u"\" ";
            inserted += cut->join;
            inserted += u" _";
        } else {
            inserted = IsSpaceOrTab(text[cut->at - 1]) ? u"_" : u" _";
        }
        inserted += lineEnd;
        inserted += indent;
        if (cut->join != 0)
            inserted += u'"';
        text.insert(cut->at, inserted);
    }
}

// The long lines the changes touch, last first.
std::vector<Line> LongLines(std::u16string_view text, std::span<const Span> changed)
{
    std::vector<Line> lines;
    for (const Span span : changed) {
        if (span.end == span.begin)
            continue;
        for (std::optional<Line> line = LineAt(text, span.begin); line && line->begin < span.end;
             line = LineAfter(text, *line)) {
            if (IsLong(text, *line))
                lines.push_back(*line);
        }
    }
    std::sort(lines.begin(), lines.end(),
              [](const Line &a, const Line &b) { return a.begin > b.begin; });
    lines.erase(std::unique(lines.begin(), lines.end(),
                            [](const Line &a, const Line &b) { return a.begin == b.begin; }),
                lines.end());
    return lines;
}

} // namespace

bool TouchesLongLine(std::u16string_view text, Span span)
{
    for (std::optional<Line> line = LineAt(text, span.begin); line; line = LineAfter(text, *line)) {
        if (IsLong(text, *line))
            return true;
        if (line->end >= span.end)
            return false;
    }
    return false;
}

ContinuedText ContinueLongLines(std::u16string text, std::span<const Span> changed, Dialect dialect)
{
    const std::vector<Line> lines =
        dialect == Dialect::Vb6 ? LongLines(text, changed) : std::vector<Line>{};
    if (lines.empty())
        return ContinuedText{std::move(text)};
    std::u16string continued = text;
    // Last first: cutting one line leaves the places before it where they were.
    for (const Line &line : lines) {
        const Line statement = StatementAround(continued, line);
        const std::size_t continuations = LineEndsIn(std::u16string_view(continued).substr(
            statement.begin, statement.end - statement.begin));
        // Each line holds so many characters at most, cut or not.
        const std::size_t fewest = (Characters(continued, line) - 1) / kLineCharacters;
        if (continuations + fewest > kStatementContinuations)
            return ContinuedText{std::move(text), true};
        const Places places = PlacesOn(continued, statement, line);
        const std::u16string indent = IndentOf(continued, line, line.begin == statement.begin);
        const LineCutter cutter(continued, line, indent.size());
        Layout layout = cutter.Run(Within(places, changed));
        if (!layout.fits)
            layout = cutter.Run(places);
        if (continuations + layout.cuts.size() > kStatementContinuations)
            return ContinuedText{std::move(text), true};
        const std::u16string lineEnd(LineEndFor(continued, line));
        Apply(continued, layout.cuts, indent, lineEnd);
    }
    return ContinuedText{std::move(continued)};
}

} // namespace tasvorin
