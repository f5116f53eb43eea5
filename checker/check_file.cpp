// One pass of the lexer over the file splits it into statements, as the
// reader's parser splits them, and follows what the rules need between
// statements: declarations, variables holding an answer, Select Case
// blocks. Only a statement that may hold a call is handed to the reader,
// on its own, so that each call costs its statement and no more.
#include "check_file.h"

#include "constant_names.h"
#include "fault_text.h"
#include "functions.h"
#include "lexer.h"
#include "long_lines.h"
#include "msgbox_style.h"
#include "names.h"
#include "reader.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <optional>
#include <unordered_map>
#include <unordered_set>
#include <utility>

namespace tasvorin::checking {
namespace {

using reading::Lexer;
using reading::SameName;
using reading::Tok;
using reading::Token;

// Longer statements are not read: their calls would cost more than the file.
constexpr int kMostCallsInStatement = 4096;
// The most findings of one rule in one call: a pathological line stays readable.
constexpr std::size_t kMostFindingsOfRule = 16;
// The VB6 editor's, as Copy keeps to them.
constexpr std::size_t kLongestLine = kLineCharacters;
constexpr std::size_t kMostContinuations = kStatementContinuations;
constexpr std::size_t kLongestPrompt = 1024;

// The words after which a line goes on by itself, as the reader's parser
// has them: a statement ends where the parser's does.
constexpr std::u16string_view kContinuingWords[] = {
    u"And", u"AndAlso", u"Or", u"OrElse", u"Xor", u"Not", u"Mod", u"Like", u"Is", u"IsNot",
};

constexpr Tok kContinuingMarks[] = {
    Tok::Comma,   Tok::Open,      Tok::NamedArg,     Tok::Amp,      Tok::Plus,   Tok::Minus,
    Tok::Star,    Tok::Slash,     Tok::Backslash,    Tok::Caret,    Tok::Equals, Tok::Less,
    Tok::Greater, Tok::LessEqual, Tok::GreaterEqual, Tok::NotEqual,
};

template <std::size_t N>
bool IsOneOf(std::u16string_view spelling, const std::u16string_view (&words)[N])
{
    return std::any_of(std::begin(words), std::end(words),
                       [&](std::u16string_view w) { return SameName(w, spelling); });
}

// A token, or a name with the names dotted onto it: MsgBoxStyle.YesNo.
struct Unit
{
    Tok kind = Tok::End;
    std::size_t begin = 0;
    std::size_t end = 0;
};

class Units
{
public:
    explicit Units(std::u16string_view text) : m_lexer(text) {}

    std::u16string_view Text() const { return m_lexer.Text(); }
    std::u16string_view Spelling(const Unit &u) const
    {
        return Text().substr(u.begin, u.end - u.begin);
    }

    Unit Next()
    {
        const Token first = Raw();
        Unit unit{first.kind, first.begin, first.end};
        while (unit.kind == Tok::Name) {
            const Saved saved = Save();
            const Token dot = Raw();
            if (dot.kind == Tok::Dot && dot.begin == unit.end) {
                const Token name = Raw();
                if (name.kind == Tok::Name && name.begin == dot.end) {
                    unit.end = name.end;
                    continue;
                }
            }
            Restore(saved);
            break;
        }
        return unit;
    }

private:
    struct Saved
    {
        Lexer::State state;
        Token previous;
    };
    Saved Save() const { return Saved{m_lexer.Save(), m_previous}; }
    void Restore(const Saved &saved)
    {
        m_lexer.Restore(saved.state);
        m_previous = saved.previous;
    }

    Token Raw()
    {
        Token next = m_lexer.Next();
        while (next.kind == Tok::LineEnd && (Continues() || BeforeClose()))
            next = m_lexer.Next();
        m_previous = next;
        return next;
    }

    bool Continues() const
    {
        const Tok kind = m_previous.kind;
        return std::find(std::begin(kContinuingMarks), std::end(kContinuingMarks), kind) !=
                   std::end(kContinuingMarks) ||
               (kind == Tok::Name &&
                IsOneOf(Text().substr(m_previous.begin, m_previous.end - m_previous.begin),
                        kContinuingWords));
    }

    bool BeforeClose() const
    {
        Lexer ahead = m_lexer;
        return ahead.Next().kind == Tok::Close;
    }

    Lexer m_lexer;
    Token m_previous;
};

bool EndsStatement(Tok kind)
{
    return kind == Tok::End || kind == Tok::LineEnd || kind == Tok::Colon;
}

// A whole number as written: 6, &H40, &O10, with a type character or not.
std::optional<std::int64_t> NumberValue(std::u16string_view written)
{
    int radix = 10;
    if (written.size() > 2 && written[0] == u'&') {
        radix = reading::FoldCase(written[1]) == u'h' ? 16 : 8;
        written.remove_prefix(2);
    }
    std::int64_t value = 0;
    std::size_t digits = 0;
    for (; digits < written.size() && digits < 15; ++digits) {
        const char16_t c = reading::FoldCase(written[digits]);
        const int digit = reading::IsDigit(c)                     ? c - u'0'
                          : radix == 16 && c >= u'a' && c <= u'f' ? c - u'a' + 10
                                                                  : radix;
        if (digit >= radix)
            break;
        value = value * radix + digit;
    }
    const std::u16string_view rest = written.substr(digits);
    if (digits == 0 || rest.find_first_of(u".eE") != std::u16string_view::npos || rest.size() > 2)
        return std::nullopt;
    return value;
}

// How a term joins the one before it.
enum class Join
{
    Plus,
    Minus,
    Or,
    And,
};

constexpr struct
{
    Tok kind;
    std::u16string_view word;
    Join join;
    std::string_view written; // in a message
} kJoins[] = {
    {Tok::Plus, {}, Join::Plus, " + "},
    {Tok::Minus, {}, Join::Minus, " - "},
    {Tok::Name, u"Or", Join::Or, " Or "},
    {Tok::Name, u"And", Join::And, " And "},
};

std::string_view Joined(Join join)
{
    return std::find_if(std::begin(kJoins), std::end(kJoins),
                        [&](const auto &j) { return j.join == join; })
        ->written;
}

// Names a style is wrapped in without changing it: CType(x, MsgBoxStyle).
constexpr std::u16string_view kWrappers[] = {
    u"CType",
    u"CInt",
    u"CLng",
    u"CShort",
    u"MsgBoxStyle",
    u"MessageBoxButtons",
    u"MessageBoxIcon",
    u"MessageBoxDefaultButton",
    u"MessageBoxOptions",
    u"MessageBoxButton",
    u"MessageBoxImage",
    u"Integer",
    u"Long",
    u"Short",
};

// One constant or number of a style argument.
struct Term
{
    Unit unit;
    std::int64_t value = 0;
    Join join = Join::Plus;
};

struct StyleArgument
{
    std::vector<Term> terms;
    std::vector<std::pair<std::size_t, Unit>> ands; // the term after it, and the And
    bool pure = true;                               // constants and numbers only
    std::vector<Unit> unknown;
};

// What each group of a style is, for the clash rule: its bits and its noun.
struct StylePart
{
    std::int32_t mask;
    Group group;
    std::string_view noun; // two of them
};

constexpr StylePart kStyleParts[] = {
    {kButtonMask, Group::Buttons, "two button sets"},
    {kIconMask, Group::Icon, "two icons"},
    {kDefaultButtonMask, Group::DefaultButton, "two default buttons"},
};

// The flags each count as a group of their own.
std::vector<StylePart> AllStyleParts()
{
    std::vector<StylePart> parts(std::begin(kStyleParts), std::end(kStyleParts));
    for (const StyleFlag &flag : kStyleFlags)
        parts.push_back(StylePart{flag.value, Group::Flag, "the same flag twice"});
    return parts;
}

// The arguments that are a style or a part of one.
constexpr Argument kStyleArguments[] = {
    Argument::Style, Argument::Buttons, Argument::Icon, Argument::DefaultButton, Argument::Options,
};

// Where an answer a variable or a Select Case holds came from.
struct Answers
{
    std::size_t call;            // in the file's reports
    std::array<bool, 8> gives{}; // by MsgBoxResult value
    std::optional<std::int32_t> timedOut;
    std::u16string set;        // the button set as the line names it
    std::u16string answerLike; // an answer name of the family the line would use
};

// The language's own functions a project may define a procedure of the same name as.
std::vector<std::u16string> HideableNames()
{
    std::vector<std::u16string> names;
    for (const FunctionFacts &facts : Functions()) {
        if (facts.function == BoxFunction::Standard)
            names.push_back(Folded(facts.name));
    }
    return names;
}

// The last names of the calls the reader looks for, to pick the statements to read.
std::vector<std::u16string> CallNames()
{
    std::vector<std::u16string> names{u"inputbox$"};
    for (const FunctionFacts &facts : Functions()) {
        const std::u16string_view name = facts.name;
        const std::size_t dot = name.rfind(u'.');
        names.push_back(Folded(dot == std::u16string_view::npos ? name : name.substr(dot + 1)));
    }
    return names;
}

constexpr std::u16string_view kModifiers[] = {
    u"Public",       u"Private", u"Global",    u"Friend",    u"Protected",   u"Shared",
    u"Static",       u"Dim",     u"Const",     u"ReDim",     u"Preserve",    u"WithEvents",
    u"ReadOnly",     u"Shadows", u"Overloads", u"Overrides", u"Overridable", u"NotOverridable",
    u"MustOverride", u"Partial", u"Declare",   u"PtrSafe",
};
constexpr std::u16string_view kPublic[] = {u"Public", u"Global"};
constexpr std::u16string_view kProcedures[] = {u"Sub", u"Function"};
constexpr std::u16string_view kShell = u"\"WScript.Shell\"";

// Words before a variable given a value: Set x = ..., For x = ...
constexpr std::u16string_view kAssigningWords[] = {u"Set", u"Let", u"For"};
constexpr std::u16string_view kEnds[] = {u"Sub", u"Function", u"Property"};

std::string Ordinal(std::int64_t n)
{
    constexpr std::string_view kOrdinals[] = {"first", "second", "third", "fourth"};
    return n >= 1 && n <= 4 ? std::string(kOrdinals[n - 1]) : std::to_string(n) + "th";
}

std::string Count(std::int64_t n)
{
    constexpr std::string_view kCounts[] = {"none", "one", "two", "three", "four"};
    return n >= 0 && n <= 4 ? std::string(kCounts[n]) : std::to_string(n);
}

class FileChecker
{
public:
    FileChecker(std::u16string_view text, Dialect dialect, Keep keep)
        : m_text(text), m_dialect(dialect), m_keep(keep), m_where(text), m_units(text),
          m_hideable(HideableNames()), m_callNames(CallNames()), m_parts(AllStyleParts())
    {
    }

    FileReport Run()
    {
        for (;;) {
            const Unit unit = m_units.Next();
            if (EndsStatement(unit.kind)) {
                EndStatement();
                if (unit.kind == Tok::End)
                    break;
                continue;
            }
            OnUnit(unit);
        }
        DropHidden();
        for (CallReport &call : m_report.calls)
            std::stable_sort(call.findings.begin(), call.findings.end(),
                             [](const Finding &a, const Finding &b) {
                                 return std::pair(a.begin.line, a.begin.column) <
                                        std::pair(b.begin.line, b.begin.column);
                             });
        return std::move(m_report);
    }

private:
    // ---------------------------------------------------------- the statement scan

    struct Statement
    {
        std::size_t begin = 0;
        std::size_t end = 0; // of its last unit
        int units = 0;
        int calls = 0;
        Unit first;
        Unit second;
        // Declarations.
        bool modifiers = false;
        bool isPublic = false;
        bool procedure = false; // the next name is a procedure's
        bool declaring = false; // Dim, Const and their kind
        bool names = false;     // the next name is declared
        bool enumeration = false;
        int depth = 0;
        // Select Case x, and Case items.
        bool select = false;
        bool caseLine = false;
        bool shell = false; // names WScript.Shell, as its CreateObject does
        std::optional<Unit> subject;
        int subjectUnits = 0;
        std::array<Unit, 4> item{};
        int itemUnits = 0;
        // The last units, for x = vbYes.
        std::array<Unit, 3> last{};
    };

    std::u16string_view Spelling(const Unit &u) const
    {
        return m_text.substr(u.begin, u.end - u.begin);
    }
    bool Is(const Unit &u, std::u16string_view word) const
    {
        return u.kind == Tok::Name && SameName(Spelling(u), word);
    }
    template <std::size_t N> bool IsAny(const Unit &u, const std::u16string_view (&words)[N]) const
    {
        return u.kind == Tok::Name && IsOneOf(Spelling(u), words);
    }

    void OnUnit(const Unit &u)
    {
        Statement &s = m_statement;
        if (s.units == 0)
            s.begin = u.begin;
        s.end = u.end;
        if (s.units == 0)
            s.first = u;
        else if (s.units == 1)
            s.second = u;
        ++s.units;
        if (u.kind == Tok::Open)
            ++s.depth;
        else if (u.kind == Tok::Close)
            --s.depth;
        if (u.kind == Tok::Name && IsCallName(u))
            ++s.calls;
        Declarations(u);
        SelectAndCase(u);
        Comparison(u);
    }

    bool IsCallName(const Unit &u) const
    {
        const std::u16string_view spelling = Spelling(u);
        const std::size_t dot = spelling.rfind(u'.');
        const std::u16string_view last =
            dot == std::u16string_view::npos ? spelling : spelling.substr(dot + 1);
        return std::any_of(m_callNames.begin(), m_callNames.end(),
                           [&](const std::u16string &name) { return SameName(name, last); });
    }

    void Declare(std::u16string name)
    {
        if (!name.empty())
            m_report.declared.push_back(std::move(name));
    }

    void Declarations(const Unit &u)
    {
        Statement &s = m_statement;
        if (s.units == 1) {
            s.modifiers = true;
            if (m_inEnum && u.kind == Tok::Name && !Is(u, u"End"))
                Declare(DeclaredPart(Spelling(u)));
        }
        if (s.procedure || s.enumeration) {
            const std::u16string name = Folded(Spelling(u));
            if (s.enumeration)
                Declare(name);
            else if (std::find(m_hideable.begin(), m_hideable.end(), name) != m_hideable.end())
                HideBuiltIn(name, s.isPublic);
            s.procedure = s.enumeration = false;
            return;
        }
        if (s.modifiers && IsAny(u, kModifiers)) {
            s.isPublic = s.isPublic || IsAny(u, kPublic);
            s.declaring = s.names = true;
            return;
        }
        const bool modifiers = std::exchange(s.modifiers, false);
        if (modifiers && IsAny(u, kProcedures)) {
            s.procedure = true;
            s.declaring = s.names = false;
        } else if (modifiers && Is(u, u"Enum")) {
            s.enumeration = m_inEnum = true;
            s.declaring = s.names = false;
        } else if (s.names && u.kind == Tok::Name) {
            Declare(DeclaredPart(Spelling(u)));
            s.names = false;
        } else if (s.declaring && s.depth == 0 && u.kind == Tok::Comma) {
            s.names = true;
        }
    }

    void HideBuiltIn(const std::u16string &name, bool everywhere)
    {
        m_ownProcedures.insert(name);
        if (everywhere)
            m_report.publicProcedures.push_back(name);
    }

    // The unit n before the one being scanned.
    Unit Previous(int n) const { return m_statement.last[std::size_t(n - 1)]; }

    void SelectAndCase(const Unit &u)
    {
        Statement &s = m_statement;
        if (s.units == 1)
            s.caseLine = Is(u, u"Case");
        if (s.units == 2)
            s.select = Is(s.first, u"Select") && Is(u, u"Case");
        if (u.kind == Tok::String && SameName(Spelling(u), kShell))
            s.shell = true;
        if (s.units >= 3 && s.select) {
            s.subject = u;
            ++s.subjectUnits;
            return;
        }
        if (!s.caseLine || s.units == 1 || m_frames.empty() || !m_frames.back())
            return;
        if (u.kind == Tok::Comma && s.depth == 0) {
            CaseItem();
            return;
        }
        if (s.itemUnits < int(s.item.size()))
            s.item[std::size_t(s.itemUnits)] = u;
        ++s.itemUnits;
    }

    // One item of a Case line: an answer, Is = answer, or anything else,
    // which is not checked.
    void CaseItem()
    {
        Statement &s = m_statement;
        const int count = s.itemUnits;
        s.itemUnits = 0;
        if (!m_frames.empty() && m_frames.back() && count > 0 && count <= 4) {
            const bool is = Is(s.item[0], u"Is");
            const int from = is ? 2 : 0;
            if (!is || IsComparison(s.item[1]))
                Tested(*m_frames.back(), s.item.data() + from, count - from);
        }
    }

    static bool IsComparison(const Unit &u)
    {
        return u.kind == Tok::Equals || u.kind == Tok::NotEqual;
    }

    void Comparison(const Unit &u)
    {
        Statement &s = m_statement;
        const std::array<Unit, 4> w{s.last[2], s.last[1], s.last[0], u};
        s.last = {u, s.last[0], s.last[1]};
        // At the statement's start, x = ... gives x a value.
        const int index = s.units - 1;
        const auto tests = [&](const Unit &op, int left) {
            const bool assigns = left == 0 || (left == 1 && IsAny(s.first, kAssigningWords));
            return IsComparison(op) && !(op.kind == Tok::Equals && assigns);
        };
        if (tests(w[2], index - 2)) {
            TestedVariable(w[1], &w[3], 1);
            TestedVariable(w[3], &w[1], 1);
        }
        if (w[2].kind == Tok::Minus && tests(w[1], index - 3))
            TestedVariable(w[0], &w[2], 2);
    }

    void TestedVariable(const Unit &variable, const Unit *value, int count)
    {
        if (variable.kind != Tok::Name || m_live.empty())
            return;
        const auto live = m_live.find(Folded(Spelling(variable)));
        if (live != m_live.end())
            Tested(live->second, value, count);
    }

    void EndStatement()
    {
        Statement &s = m_statement;
        if (s.units == 0)
            return;
        if (s.caseLine)
            CaseItem();
        if (s.shell && s.first.kind == Tok::Name)
            m_shells.insert(Folded(
                Spelling(IsAny(s.first, kModifiers) || IsAny(s.first, kAssigningWords) ? s.second
                                                                                       : s.first)));
        if (Is(s.first, u"End") && (Is(s.second, u"Select") && !m_frames.empty()))
            m_frames.pop_back();
        if (Is(s.first, u"End") && IsAny(s.second, kEnds)) {
            m_live.clear();
            m_frames.clear();
        }
        if (Is(s.first, u"End") && Is(s.second, u"Enum"))
            m_inEnum = false;
        if (s.select) {
            std::optional<std::size_t> answers;
            if (s.subjectUnits == 1 && s.subject->kind == Tok::Name) {
                const auto live = m_live.find(Folded(Spelling(*s.subject)));
                if (live != m_live.end())
                    answers = live->second;
            }
            m_frames.push_back(answers);
        }
        // x = anything but a dialog call: it no longer holds an answer.
        if (s.first.kind == Tok::Name && s.second.kind == Tok::Equals)
            m_live.erase(Folded(Spelling(s.first)));
        if (s.calls > 0)
            ReadStatement();
        m_statement = Statement{};
    }

    // ---------------------------------------------------------- the calls

    Position At(std::size_t offset) const { return m_where.At(offset); }

    // A place the reader gave in the statement, as lines and columns of it.
    std::size_t OffsetInStatement(int line, int column) const
    {
        if (line <= 1)
            return m_statement.begin + std::size_t(std::max(column, 1)) - 1;
        const std::size_t first = m_where.LineOf(m_statement.begin);
        return m_where.OffsetOf(int(first) + line, column);
    }

    Span Absolute(Span span) const
    {
        return Span{span.begin + m_statement.begin, span.end + m_statement.begin};
    }

    void ReadStatement()
    {
        const Statement &s = m_statement;
        const std::u16string_view view = m_text.substr(s.begin, s.end - s.begin);
        bool first = true;
        if (s.calls > kMostCallsInStatement) {
            CallReport report;
            report.begin = report.reasonAt = At(s.begin);
            report.end = At(s.end);
            report.reason = "the statement holds more calls than are read in one statement (" +
                            std::to_string(kMostCallsInStatement) + ")";
            m_report.calls.push_back(std::move(report));
            Settle(first);
        } else {
            for (const ReadResult &result : ReadAllCalls(view)) {
                Call(result);
                Settle(first);
            }
        }
    }

    // The statement's lines go with its first call; a call nothing will be
    // printed of is let go at once, so that a file of many calls stays small.
    void Settle(bool &first)
    {
        const std::size_t index = m_report.calls.size() - 1;
        if (std::exchange(first, false))
            StatementLines(m_report.calls[index]);
        const CallReport &call = m_report.calls[index];
        const bool answers = !m_answers.empty() && m_answers.back().call == index;
        if (!m_keep.all && call.findings.empty() && !answers && (call.read || !m_keep.unread))
            m_report.calls.pop_back();
    }

    void Add(CallReport &call, std::string rule, std::string message, std::size_t begin,
             std::size_t end, std::u16string unlessDeclared = {})
    {
        const auto same = std::count_if(call.findings.begin(), call.findings.end(),
                                        [&](const Finding &f) { return f.rule == rule; });
        if (std::size_t(same) >= kMostFindingsOfRule)
            return;
        call.findings.push_back(Finding{std::move(rule), std::move(message), At(begin), At(end),
                                        std::move(unlessDeclared)});
    }

    std::string Written(std::size_t begin, std::size_t end) const
    {
        return Utf8(m_text.substr(begin, std::min<std::size_t>(end - begin, 80)));
    }
    std::string Written(const Unit &u) const { return Written(u.begin, u.end); }

    void Call(const ReadResult &result)
    {
        CallReport report;
        const Span call = Absolute(result.spans.call);
        const Span function = Absolute(result.spans.function);
        report.begin = At(call.begin);
        report.end = At(call.end);
        report.function = Written(function.begin, function.end);
        const std::u16string_view name =
            m_text.substr(function.begin, function.end - function.begin);
        if (name.find(u'.') == std::u16string_view::npos)
            report.bareName = Folded(name);
        report.read = result.description.has_value();
        m_report.calls.push_back(std::move(report));
        const std::size_t index = m_report.calls.size() - 1;
        if (result.error)
            Refused(index, *result.error, function);
        else
            Read(index, result);
    }

    // ---------------------------------------------------------- style arguments

    StyleArgument Analysed(std::size_t begin, std::size_t end) const
    {
        StyleArgument argument;
        Units units(m_text.substr(begin, end - begin));
        Join join = Join::Plus;
        std::optional<Unit> andUnit;
        for (Unit u = units.Next(); u.kind != Tok::End; u = units.Next()) {
            u.begin += begin;
            u.end += begin;
            const auto joined =
                std::find_if(std::begin(kJoins), std::end(kJoins), [&](const auto &j) {
                    return j.kind == u.kind && (j.word.empty() || Is(u, j.word));
                });
            if (joined != std::end(kJoins)) {
                join = joined->join;
                if (join == Join::And)
                    andUnit = u;
                continue;
            }
            if (u.kind == Tok::Open || u.kind == Tok::Close || u.kind == Tok::Comma ||
                u.kind == Tok::LineEnd)
                continue;
            std::optional<std::int64_t> value;
            if (u.kind == Tok::Number)
                value = NumberValue(Spelling(u));
            else if (u.kind == Tok::Name)
                value = StyleValue(u);
            if (value) {
                if (andUnit)
                    argument.ands.emplace_back(argument.terms.size(), *andUnit);
                andUnit.reset();
                if (argument.terms.size() < 64)
                    argument.terms.push_back(Term{u, *value, join});
                else
                    argument.pure = false;
                continue;
            }
            andUnit.reset();
            if (u.kind == Tok::Name && IsAny(u, kWrappers))
                continue;
            argument.pure = false;
            if (u.kind == Tok::Name && Unknown(u))
                argument.unknown.push_back(u);
        }
        return argument;
    }

    std::optional<std::int64_t> StyleValue(const Unit &u) const
    {
        const ConstantName *named = FindConstant(Spelling(u));
        if (named && named->group != Group::Answer)
            return named->value;
        const std::optional<reading::Known> known = Known(u);
        if (known && known->meaning == reading::Meaning::Style)
            return known->number;
        return std::nullopt;
    }

    std::optional<reading::Known> Known(const Unit &u) const
    {
        const std::u16string_view spelling = Spelling(u);
        reading::Chain chain;
        for (std::size_t from = 0;;) {
            const std::size_t dot = spelling.find(u'.', from);
            chain.push_back(spelling.substr(from, dot - from));
            if (dot == std::u16string_view::npos)
                break;
            from = dot + 1;
        }
        return reading::Lookup(chain);
    }

    bool Unknown(const Unit &u) const
    {
        const std::u16string_view spelling = Spelling(u);
        return LooksLikeConstant(spelling) && !FindConstant(spelling) && !Known(u);
    }

    void UnknownConstant(CallReport &call, const Unit &u, bool answer)
    {
        const std::u16string_view spelling = Spelling(u);
        Add(call, "unknown-constant",
            Written(u) + " is no constant of the language; did you mean " +
                Utf8(Nearest(spelling, answer)) + "?",
            u.begin, u.end, DeclaredPart(spelling));
    }

    // The style's arguments of a call read, where they stand.
    std::vector<StyleArgument> StyleArguments(const ReadResult &result) const
    {
        std::vector<StyleArgument> arguments;
        for (const ArgumentSpan &argument : result.spans.arguments) {
            const bool style = std::find(std::begin(kStyleArguments), std::end(kStyleArguments),
                                         argument.argument) != std::end(kStyleArguments);
            if (style && argument.given) {
                const Span value = Absolute(argument.value);
                arguments.push_back(Analysed(value.begin, value.end));
            }
        }
        return arguments;
    }

    // A refused call's arguments from the one the reader stopped at to the
    // call's end: the reader gives no argument's place then.
    std::vector<StyleArgument> ArgumentsFrom(std::size_t from, std::size_t end) const
    {
        std::vector<StyleArgument> arguments;
        Units units(m_text.substr(from, end - from));
        std::size_t begin = from;
        int depth = 0;
        for (Unit u = units.Next();; u = units.Next()) {
            const bool last = u.kind == Tok::End || (u.kind == Tok::Close && depth == 0);
            if (last || (u.kind == Tok::Comma && depth == 0)) {
                arguments.push_back(Analysed(begin, from + u.begin));
                begin = from + u.end;
                if (last)
                    break;
                continue;
            }
            depth += u.kind == Tok::Open ? 1 : u.kind == Tok::Close ? -1 : 0;
        }
        return arguments;
    }

    void StyleRules(CallReport &call, const std::vector<StyleArgument> &arguments)
    {
        std::string join = Utf8(SpellingOf(m_dialect).styleJoin);
        join.erase(std::remove(join.begin(), join.end(), ' '), join.end());
        for (const StyleArgument &argument : arguments) {
            for (const Unit &u : argument.unknown)
                UnknownConstant(call, u, false);
            for (const auto &[after, andUnit] : argument.ands) {
                const Term &left = argument.terms[after - 1];
                const Term &right = argument.terms[after];
                Add(call, "and-flags",
                    Written(left.unit) + " And " + Written(right.unit) + " is " +
                        std::to_string(left.value & right.value) +
                        ", the bits both share; join flags with " + join,
                    andUnit.begin, andUnit.end);
            }
            if (argument.pure && argument.ands.empty())
                Clashes(call, argument);
        }
    }

    void Clashes(CallReport &call, const StyleArgument &argument)
    {
        for (const StylePart &part : m_parts) {
            std::vector<const Term *> members;
            std::int64_t combined = 0;
            for (const Term &term : argument.terms) {
                const std::int64_t value = term.value & part.mask;
                if (value == 0)
                    continue;
                members.push_back(&term);
                combined = members.size() == 1        ? value
                           : term.join == Join::Or    ? combined | value
                           : term.join == Join::Minus ? combined - value
                                                      : combined + value;
            }
            const bool one = std::any_of(members.begin(), members.end(), [&](const Term *t) {
                return (t->value & part.mask) == combined;
            });
            if (members.size() < 2 || one)
                continue;
            std::string written;
            for (const Term *member : members)
                written +=
                    std::string(written.empty() ? std::string_view() : Joined(member->join)) +
                    Written(member->unit);
            const std::optional<std::u16string_view> name =
                NameOf(std::int32_t(combined), part.group, Spelling(members[0]->unit));
            Add(call, "flag-clash",
                written + " give " + std::string(part.noun) + " and make " +
                    std::to_string(combined) + ", which is " +
                    (name ? Utf8(*name) : std::string("none of them")) + "; keep one",
                members[1]->unit.begin, members[1]->unit.end);
        }
    }

    // ---------------------------------------------------------- refused calls

    void Refused(std::size_t index, const ReadError &error, Span function)
    {
        CallReport &call = m_report.calls[index];
        const std::size_t at = std::clamp(OffsetInStatement(error.line, error.column),
                                          m_statement.begin, m_statement.end);
        call.reason = FaultText(error);
        call.reasonAt = At(at);
        const std::u16string_view name =
            m_text.substr(function.begin, function.end - function.begin);
        switch (error.fault) {
        case ReadFault::HelpFileWithoutContext:
        case ReadFault::ContextWithoutHelpFile: {
            const bool file = error.fault == ReadFault::HelpFileWithoutContext;
            Add(call, "help-pair",
                std::string(file ? "a help file is given without its context number"
                                 : "a context number is given without its help file") +
                    "; " + Utf8(name) + " takes both or neither",
                at, UnitEnd(at));
            break;
        }
        case ReadFault::DefaultNotShown:
            DefaultNotShown(call, error, at);
            break;
        case ReadFault::UnknownButtons:
        case ReadFault::UnknownIcon:
        case ReadFault::UnknownFlags:
            StyleRules(call, ArgumentsFrom(at, m_statement.end));
            break;
        default:
            break;
        }
    }

    std::size_t UnitEnd(std::size_t at) const
    {
        Units units(m_text.substr(at, m_statement.end - at));
        return at + units.Next().end;
    }

    void DefaultNotShown(CallReport &call, const ReadError &error, std::size_t at)
    {
        const Term *defaultTerm = nullptr;
        std::string shown;
        const std::vector<StyleArgument> arguments = ArgumentsFrom(at, m_statement.end);
        for (const StyleArgument &argument : arguments) {
            for (const Term &term : argument.terms) {
                const ConstantName *named = FindConstant(Spelling(term.unit));
                const bool buttons = (term.value & (kButtonMask | kHelpButton)) != 0 ||
                                     (named && named->group == Group::Buttons);
                if ((term.value & kDefaultButtonMask) != 0 && !defaultTerm)
                    defaultTerm = &term;
                if (buttons)
                    shown += (shown.empty() ? "" : " + ") + Written(term.unit);
            }
        }
        if (shown.empty())
            shown = "the box";
        const std::u16string_view written =
            defaultTerm ? Spelling(defaultTerm->unit) : std::u16string_view();
        std::string last;
        if (!written.empty() && reading::IsDigit(written.back()))
            last = Utf8(written.substr(0, written.size() - 1)) + std::to_string(error.second);
        else
            last = std::to_string((error.second - 1) * kDefaultButtonStep);
        const std::size_t begin = defaultTerm ? defaultTerm->unit.begin : at;
        const std::size_t end = defaultTerm ? defaultTerm->unit.end : UnitEnd(at);
        Add(call, "default-button",
            (defaultTerm ? Written(defaultTerm->unit) : std::string("the style")) + " makes the " +
                Ordinal(error.number) + " button the default, but " + shown + " shows " +
                Count(error.second) + "; the last one is " + last,
            begin, end);
        StyleRules(call, arguments);
    }

    // ---------------------------------------------------------- calls read

    void Read(std::size_t index, const ReadResult &result)
    {
        const DialogDescription &d = *result.description;
        const std::vector<StyleArgument> arguments = StyleArguments(result);
        StyleRules(m_report.calls[index], arguments);
        ParenthesizedArguments(m_report.calls[index], result);
        PromptLength(m_report.calls[index], result);
        if (d.kind != BoxKind::MsgBox || KeptCode(d.more, Argument::Style) ||
            KeptCode(d.more, Argument::Buttons) || !OnShell(result))
            return Forget(result);
        Answers answers = AnswersOf(index, result, arguments);
        const std::size_t at = m_answers.size();
        m_answers.push_back(std::move(answers));
        AfterCall(at, Absolute(result.spans.call).end);
        const std::optional<ResultForm> form = result.form.result;
        if (form == ResultForm::SelectCase && !m_frames.empty())
            m_frames.back() = at;
        const Span target = Absolute(result.spans.target);
        if (form == ResultForm::Assign && target.end > target.begin)
            m_live[Folded(m_text.substr(target.begin, target.end - target.begin))] = at;
    }

    // Another object's Popup, a menu's say, has other answers: only one on
    // a WScript.Shell the file makes is checked.
    bool OnShell(const ReadResult &result) const
    {
        if (result.description->more.function != BoxFunction::Popup)
            return true;
        const Span function = Absolute(result.spans.function);
        const std::u16string_view name =
            m_text.substr(function.begin, function.end - function.begin);
        const std::size_t dot = name.rfind(u'.');
        const std::u16string_view object =
            name.substr(0, dot == std::u16string_view::npos ? 0 : dot);
        return m_shells.count(Folded(object)) > 0 ||
               std::search(object.begin(), object.end(), kShell.begin() + 1, kShell.end() - 1,
                           [](char16_t a, char16_t b) {
                               return reading::FoldCase(a) == reading::FoldCase(b);
                           }) != object.end();
    }

    // A variable given something else than a message box's answer.
    void Forget(const ReadResult &result)
    {
        const Span target = Absolute(result.spans.target);
        if (result.form.result == ResultForm::Assign && target.end > target.begin)
            m_live.erase(Folded(m_text.substr(target.begin, target.end - target.begin)));
    }

    Answers AnswersOf(std::size_t index, const ReadResult &result,
                      const std::vector<StyleArgument> &arguments) const
    {
        const DialogDescription &d = *result.description;
        const FunctionFacts &facts = FactsOf(d.more.function, d.kind);
        const std::int32_t code = ButtonCode(d.buttons);
        const ButtonSetFacts &set = ButtonSetOf(code);
        Answers answers;
        answers.call = index;
        for (const std::optional<MsgBoxResult> &button : set.buttons) {
            if (button)
                answers.gives[std::size_t(*button)] = true;
        }
        if (set.escape)
            answers.gives[std::size_t(*set.escape)] = true;
        answers.timedOut = facts.timedOut;
        const bool show = d.more.function == BoxFunction::MessageBoxShow;
        const bool net = m_dialect == Dialect::VbNet;
        const std::u16string_view styleLike =
            show  ? (result.form.wpfNames ? u"MessageBoxButton.OK" : u"MessageBoxButtons.OK")
            : net ? u"MsgBoxStyle.OkOnly"
                  : u"vbOKOnly";
        answers.answerLike =
            show  ? (result.form.wpfNames ? u"MessageBoxResult.OK" : u"DialogResult.OK")
            : net ? u"MsgBoxResult.Ok"
                  : u"vbOK";
        for (const StyleArgument &argument : arguments) {
            for (const Term &term : argument.terms) {
                const ConstantName *named = FindConstant(Spelling(term.unit));
                if (answers.set.empty() && named && named->group == Group::Buttons)
                    answers.set = Spelling(term.unit);
            }
        }
        if (answers.set.empty())
            answers.set = NameOf(code, Group::Buttons, styleLike).value_or(u"the box");
        return answers;
    }

    // MsgBox(...) = vbYes, whatever statement it stands in.
    void AfterCall(std::size_t answers, std::size_t callEnd)
    {
        Units units(m_text.substr(callEnd, m_statement.end - callEnd));
        std::array<Unit, 3> next{};
        for (Unit &u : next) {
            u = units.Next();
            u.begin += callEnd;
            u.end += callEnd;
        }
        if (IsComparison(next[0]))
            Tested(answers, next.data() + 1, next[1].kind == Tok::Minus ? 2 : 1);
    }

    // value: an answer, or - and a number; count how many units it may take.
    void Tested(std::size_t at, const Unit *value, int count)
    {
        const bool number = count == 1 && value[0].kind == Tok::Number;
        const bool negative =
            count == 2 && value[0].kind == Tok::Minus && value[1].kind == Tok::Number;
        const bool name = count == 1 && value[0].kind == Tok::Name;
        if (!number && !negative && !name)
            return;
        const Answers &answers = m_answers[at];
        CallReport &call = m_report.calls[answers.call];
        std::optional<std::int64_t> tested;
        std::u16string_view like = answers.answerLike;
        const Unit shown{value[0].kind, value[0].begin, value[count - 1].end};
        if (name) {
            const ConstantName *named = FindConstant(Spelling(value[0]));
            if (named && named->group == Group::Answer) {
                tested = named->value;
                like = Spelling(value[0]);
            } else if (Unknown(value[0])) {
                UnknownConstant(call, value[0], true);
            }
        } else if (const std::optional<std::int64_t> written =
                       NumberValue(Spelling(value[count - 1]))) {
            tested = negative ? -*written : *written;
        }
        if (!tested || Gives(answers, *tested))
            return;
        std::vector<std::string> can;
        for (std::size_t v = 0; v < answers.gives.size(); ++v) {
            if (answers.gives[v]) {
                const auto named = NameOf(std::int32_t(v), Group::Answer, like);
                can.push_back(named ? Utf8(*named) : std::to_string(v));
            }
        }
        std::string listed;
        for (std::size_t i = 0; i < can.size(); ++i)
            listed += (i == 0 ? "" : i + 1 == can.size() ? " or " : ", ") + can[i];
        const std::optional<std::u16string_view> numberName =
            name ? std::nullopt : NameOf(std::int32_t(*tested), Group::Answer, like);
        Add(call, "unreachable-answer",
            Written(shown) + (numberName ? " (" + Utf8(*numberName) + ")" : std::string()) +
                " is never the answer: " + Utf8(answers.set) + " gives only " + listed,
            shown.begin, shown.end);
    }

    static bool Gives(const Answers &answers, std::int64_t value)
    {
        if (answers.timedOut && value == *answers.timedOut)
            return true;
        return value >= 0 && value < std::int64_t(answers.gives.size()) &&
               answers.gives[std::size_t(value)];
    }

    void ParenthesizedArguments(CallReport &call, const ReadResult &result)
    {
        const CallSpans &spans = result.spans;
        if (m_dialect == Dialect::VbNet || result.form.result != ResultForm::Call || !spans.open ||
            spans.commas.empty() || AfterCallWord(Absolute(spans.function).begin))
            return;
        const Span open = Absolute(*spans.open);
        const Span function = Absolute(spans.function);
        const std::string name = Written(function.begin, function.end);
        Add(call, "parenthesized-arguments",
            name +
                " as a statement takes two or more arguments without parentheses; drop them, "
                "or write Call " +
                name + "(...)",
            open.begin, open.end);
    }

    bool AfterCallWord(std::size_t at) const
    {
        std::size_t end = at;
        while (end > m_statement.begin &&
               (reading::IsBlank(m_text[end - 1]) || reading::IsBreak(m_text[end - 1]) ||
                m_text[end - 1] == u'_'))
            --end;
        constexpr std::u16string_view kCall = u"Call";
        if (end < m_statement.begin + kCall.size())
            return false;
        const std::size_t begin = end - kCall.size();
        return SameName(m_text.substr(begin, kCall.size()), kCall) &&
               (begin == m_statement.begin || !reading::IsNameUnit(m_text[begin - 1]));
    }

    void PromptLength(CallReport &call, const ReadResult &result)
    {
        if (result.description->more.function != BoxFunction::Standard)
            return;
        for (const ArgumentSpan &argument : result.spans.arguments) {
            if (argument.argument != Argument::Prompt || !argument.given)
                continue;
            const Span value = Absolute(argument.value);
            Lexer lexer(m_text.substr(value.begin, value.end - value.begin));
            std::size_t characters = 0;
            for (Token t = lexer.Next(); t.kind != Tok::End; t = lexer.Next()) {
                if (t.kind != Tok::String)
                    continue;
                const std::size_t begin = value.begin + t.begin + 1;
                const std::size_t end = value.begin + t.end - 1;
                characters += m_where.Characters(begin, end);
                if (t.doubledQuotes)
                    characters -=
                        std::size_t(std::count(m_text.begin() + std::ptrdiff_t(begin),
                                               m_text.begin() + std::ptrdiff_t(end), u'"')) /
                        2;
            }
            if (characters > kLongestPrompt)
                Add(call, "prompt-length",
                    "the prompt's text is " + std::to_string(characters) + " characters; " +
                        Written(Absolute(result.spans.function).begin,
                                Absolute(result.spans.function).end) +
                        " shows at most " + std::to_string(kLongestPrompt),
                    value.begin, value.end);
        }
    }

    // ---------------------------------------------------------- physical lines

    void StatementLines(CallReport &call)
    {
        if (m_dialect != Dialect::Vb6)
            return;
        const std::size_t first = m_where.LineOf(m_statement.begin);
        const std::size_t last = m_where.LineOf(m_statement.end);
        for (std::size_t line = std::max(first, m_checkedLines); line <= last; ++line) {
            const std::size_t begin = m_where.LineStart(line);
            const std::size_t end = m_where.LineEnd(line);
            if (end - begin <= kLongestLine)
                continue;
            const std::size_t length = m_where.Characters(begin, end);
            if (length > kLongestLine)
                Add(call, "line-length",
                    "the line is " + std::to_string(length) + " characters; VB6 takes at most " +
                        std::to_string(kLongestLine),
                    begin + kLongestLine, end);
        }
        m_checkedLines = last + 1;
        if (last - first > kMostContinuations) {
            const std::size_t line = first + kMostContinuations;
            std::size_t end = m_where.LineEnd(line);
            while (end > m_where.LineStart(line) && reading::IsBlank(m_text[end - 1]))
                --end;
            Add(call, "continuations",
                "the statement goes on over " + std::to_string(last - first) +
                    " line continuations; VB6 takes at most " + std::to_string(kMostContinuations) +
                    ", so join some lines",
                end > m_where.LineStart(line) ? end - 1 : end, end);
        }
    }

    // A call of a name the file's own procedure has is that procedure's.
    void DropHidden()
    {
        if (m_ownProcedures.empty())
            return;
        std::erase_if(m_report.calls, [&](const CallReport &call) {
            return m_ownProcedures.count(call.bareName) > 0;
        });
    }

    std::u16string_view m_text;
    Dialect m_dialect;
    Keep m_keep;
    Locator m_where;
    Units m_units;
    std::vector<std::u16string> m_hideable;
    std::vector<std::u16string> m_callNames;
    std::vector<StylePart> m_parts;
    Statement m_statement;
    bool m_inEnum = false;
    std::vector<Answers> m_answers;
    std::unordered_map<std::u16string, std::size_t> m_live; // variable: its answers
    std::vector<std::optional<std::size_t>> m_frames;       // open Select Case blocks
    std::unordered_set<std::u16string> m_ownProcedures;
    std::unordered_set<std::u16string> m_shells; // variables holding a WScript.Shell
    std::size_t m_checkedLines = 0;
    FileReport m_report;
};

} // namespace

FileReport CheckText(std::u16string_view text, Dialect dialect, Keep keep)
{
    return FileChecker(text, dialect, keep).Run();
}

} // namespace tasvorin::checking
