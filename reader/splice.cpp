// The splice compares the call as read and as edited argument by argument,
// each written by the writer and read back for its place, so that what
// counts as a change is exactly what the writer would write differently.
#include "splice.h"

#include "functions.h"
#include "lexer.h"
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

// A text's tokens, each with how deep in parentheses it stands; a
// parenthesis stands at the depth outside it.
struct Placed
{
    reading::Token token;
    int depth = 0;
};

std::vector<Placed> TokensOf(std::u16string_view text)
{
    std::vector<Placed> tokens;
    reading::Lexer lexer(text);
    int depth = 0;
    for (reading::Token token = lexer.Next(); token.kind != reading::Tok::End;
         token = lexer.Next()) {
        if (token.kind == reading::Tok::Close)
            --depth;
        tokens.push_back({token, depth});
        if (token.kind == reading::Tok::Open)
            ++depth;
    }
    return tokens;
}

// An & or + that joins the text's own pieces, not one inside a call.
bool IsJoin(const Placed &placed, reading::Tok kind)
{
    return placed.depth == 0 && placed.token.kind == kind;
}

// The spelling of the & that joins a text's pieces, blanks included, when
// the user joined them with & alone. Only & is taken over: + between pieces
// of code would add numbers.
std::optional<std::u16string> AmpersandJoin(std::u16string_view text,
                                            const std::vector<Placed> &tokens)
{
    if (std::ranges::any_of(tokens, [](const Placed &p) { return IsJoin(p, reading::Tok::Plus); }))
        return std::nullopt;
    for (std::size_t i = 1; i + 1 < tokens.size(); ++i) {
        if (!IsJoin(tokens[i], reading::Tok::Amp))
            continue;
        std::size_t from = tokens[i].token.begin;
        while (from > tokens[i - 1].token.end && reading::IsBlank(text[from - 1]))
            --from;
        return std::u16string(text.substr(from, tokens[i + 1].token.begin - from));
    }
    return std::nullopt;
}

// A written text whose + joins are spelled as join instead.
std::u16string JoinedWith(std::u16string_view written, std::u16string_view join)
{
    const std::vector<Placed> tokens = TokensOf(written);
    std::u16string text;
    std::size_t copied = 0;
    for (std::size_t i = 1; i + 1 < tokens.size(); ++i) {
        if (!IsJoin(tokens[i], reading::Tok::Plus))
            continue;
        text += written.substr(copied, tokens[i - 1].token.end - copied);
        text += join;
        copied = tokens[i + 1].token.begin;
    }
    text += written.substr(copied);
    return text;
}

// The lines of a text argument, as the writer joins them.
std::vector<std::u16string_view> LinesOf(const DialogDescription &description, Argument argument)
{
    switch (argument) {
    case Argument::Prompt: {
        std::vector<std::u16string_view> lines{description.strLine1, description.strLine2,
                                               description.strLine3};
        while (lines.size() > 1 && lines.back().empty())
            lines.pop_back();
        return lines;
    }
    case Argument::Title:
        return {description.strTitle};
    case Argument::DefaultText:
        return {description.more.defaultText};
    default:
        return {};
    }
}

// The names a line break is spelled with between a text's literals.
constexpr std::u16string_view kLineBreaks[] = {
    u"vbCrLf",
    u"vbNewLine",
    u"vbLf",
    u"vbCr",
    u"Environment.NewLine",
    u"ControlChars.CrLf",
    u"ControlChars.Lf",
    u"ControlChars.Cr",
    u"ControlChars.NewLine",
};

bool SpellsLineBreak(std::u16string_view spelling)
{
    return std::ranges::any_of(kLineBreaks, [spelling](std::u16string_view name) {
        return reading::SameName(spelling, name);
    });
}

// Where each line of a text stands: the pieces between the line breaks it
// is joined with, none for an empty line; and how it joins its pieces.
struct LineRuns
{
    std::vector<std::optional<Span>> lines;
    bool plus = false;
    std::optional<std::u16string> ampersand; // AmpersandJoin's
};

LineRuns RunsOfLines(std::u16string_view text, Span argument)
{
    const std::u16string_view written = Slice(text, argument);
    const std::vector<Placed> tokens = TokensOf(written);
    LineRuns runs;
    runs.ampersand = AmpersandJoin(written, tokens);
    std::vector<Span> pieces;
    bool joined = true;
    for (const Placed &placed : tokens) {
        if (IsJoin(placed, reading::Tok::Amp) || IsJoin(placed, reading::Tok::Plus)) {
            runs.plus = runs.plus || placed.token.kind == reading::Tok::Plus;
            joined = true;
            continue;
        }
        const Span span{argument.begin + placed.token.begin, argument.begin + placed.token.end};
        if (joined)
            pieces.push_back(span);
        else
            pieces.back().end = span.end;
        joined = false;
    }
    runs.lines.emplace_back();
    for (const Span piece : pieces) {
        if (SpellsLineBreak(Slice(text, piece))) {
            runs.lines.emplace_back();
            continue;
        }
        std::optional<Span> &line = runs.lines.back();
        line = line ? Span{line->begin, piece.end} : piece;
    }
    return runs;
}

bool JoinsWithAmp(std::u16string_view text)
{
    return std::ranges::any_of(TokensOf(text),
                               [](const Placed &p) { return IsJoin(p, reading::Tok::Amp); });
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
            if (span.given && now && m_facts.arguments[i].type == ArgumentType::Text &&
                SpliceLines(span)) {
                m_result.rewritten.push_back(span.argument);
                continue;
            }
            std::u16string text(now.value_or(std::u16string_view()));
            if (span.argument == Argument::Style && span.given)
                text = JoinedAsWritten(std::move(text), Slice(m_original, span.value));
            if (span.given && m_facts.arguments[i].type == ArgumentType::Text) {
                const std::u16string_view was = Slice(m_original, span.value);
                if (const auto join = AmpersandJoin(was, TokensOf(was)))
                    text = JoinedWith(text, *join);
            }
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

    // A text whose lines the user joined with line breaks: only the lines
    // changed are written again, so its joins and breaks stay theirs. What
    // the breaks cut must read back as the lines, or the whole is written.
    bool SpliceLines(const ArgumentSpan &span)
    {
        const std::vector<std::u16string_view> was = LinesOf(*m_read.description, span.argument);
        const std::vector<std::u16string_view> now = LinesOf(m_edited, span.argument);
        const LineRuns runs = RunsOfLines(m_original, span.value);
        if (was.empty() || now.size() != was.size() || runs.lines.size() != was.size())
            return false;
        std::vector<Edit> edits;
        for (std::size_t line = 0; line < was.size(); ++line) {
            if (was[line] == now[line])
                continue;
            // A line's CR is the CR LF's that breaks it from the next.
            std::u16string_view wanted = now[line];
            if (line + 1 < now.size() && wanted.ends_with(u'\r'))
                wanted.remove_suffix(1);
            std::optional<std::u16string> written = LineAsWritten(wanted);
            // & binds after +: a line joined with & among + joins would add.
            if (!runs.lines[line] || !written || (runs.plus && JoinsWithAmp(*written)))
                return false;
            if (runs.ampersand)
                written = JoinedWith(*written, *runs.ampersand);
            edits.push_back({runs.lines[line]->begin, runs.lines[line]->end, std::move(*written)});
        }
        if (!ReadsAs(edits, span.argument, now))
            return false;
        m_edits.insert(m_edits.end(), edits.begin(), edits.end());
        return true;
    }

    // One line of text as the writer writes a text of one line.
    std::optional<std::u16string> LineAsWritten(std::u16string_view line) const
    {
        const auto title =
            std::ranges::find(m_facts.arguments, Argument::Title, &Parameter::argument);
        if (title == m_facts.arguments.end())
            return std::nullopt;
        DialogDescription probe = m_edited;
        probe.strTitle = std::u16string(line);
        const WrittenCall written = Write(probe, m_style);
        const std::optional<std::u16string_view> text =
            written.Argument(std::size_t(title - m_facts.arguments.begin()));
        if (!text)
            return std::nullopt;
        return std::u16string(*text);
    }

    bool ReadsAs(const std::vector<Edit> &edits, Argument argument,
                 const std::vector<std::u16string_view> &lines) const
    {
        std::u16string text(m_original);
        for (auto edit = edits.rbegin(); edit != edits.rend(); ++edit)
            text.replace(edit->begin, edit->end - edit->begin, edit->text);
        ReadOptions options;
        options.at = Spans().call.begin;
        options.codeInTexts = m_style.codeInTexts;
        const ReadResult again = ReadStatement(text, options);
        return again.description && LinesOf(*again.description, argument) == lines;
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
