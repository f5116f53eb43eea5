#include "tested_answers.h"

#include "dialects.h"
#include "functions.h"
#include "lexer.h"

#include <algorithm>
#include <optional>
#include <span>
#include <string>

namespace tasvorin {
namespace {

using reading::Lexer;
using reading::SameName;
using reading::Tok;
using reading::Token;

// Whatever function the line calls, its answer may be compared with any of
// these: code mixes VB's constants and .NET's enumerations freely.
std::optional<MsgBoxResult> AnswerNamed(std::u16string_view name)
{
    const std::span<const NamedValue> tables[] = {
        SpellingOf(Dialect::Vb6).resultNames,
        SpellingOf(Dialect::VbNet).resultNames,
        FactsOf(BoxFunction::MessageBoxShow, BoxKind::MsgBox).resultNames,
        WpfResultNames(),
    };
    for (const std::span<const NamedValue> table : tables) {
        for (const NamedValue &known : table) {
            const std::size_t size = known.name.size();
            // Qualified further, as System.Windows.Forms.DialogResult.No is.
            if (name.size() < size || !SameName(name.substr(name.size() - size), known.name))
                continue;
            if (name.size() > size && name[name.size() - size - 1] != u'.')
                continue;
            if (known.value >= int(MsgBoxResult::Ok) && known.value <= int(MsgBoxResult::No))
                return MsgBoxResult(known.value);
        }
    }
    return std::nullopt;
}

class Answers
{
public:
    explicit Answers(std::u16string_view text) : m_text(text)
    {
        Lexer lexer(text);
        for (Token token = lexer.Next(); token.kind != Tok::End; token = lexer.Next())
            m_tokens.push_back(token);
    }

    std::size_t size() const { return m_tokens.size(); }

    // The first token at or after place.
    std::size_t At(std::size_t place) const
    {
        return std::size_t(std::find_if(m_tokens.begin(), m_tokens.end(),
                                        [place](const Token &t) { return t.begin >= place; }) -
                           m_tokens.begin());
    }

    bool IsName(std::size_t i, std::u16string_view name) const
    {
        return i < size() && m_tokens[i].kind == Tok::Name && SameName(Spelling(i), name);
    }

    // The first token of a statement: what a line, a colon or a one-line
    // If's Then or Else comes before.
    bool StartsStatement(std::size_t i) const
    {
        return i == 0 || m_tokens[i - 1].kind == Tok::LineEnd ||
               m_tokens[i - 1].kind == Tok::Colon || IsName(i - 1, u"Then") ||
               IsName(i - 1, u"Else");
    }

    bool IsAssigned(std::size_t i) const
    {
        return StartsStatement(i) && i + 1 < size() && m_tokens[i + 1].kind == Tok::Equals;
    }

    // The value's first token is first, its last token is last.
    void Compared(std::size_t first, std::size_t last)
    {
        if (last + 2 < size() && IsComparison(last + 1))
            AnswerFrom(last + 2);
        if (first >= 2 && IsComparison(first - 1))
            AnswerEndingAt(first - 2);
    }

    bool IsSelected(std::size_t first) const
    {
        return first >= 2 && IsName(first - 1, u"Case") && IsName(first - 2, u"Select") &&
               StartsStatement(first - 2);
    }

    // The Case lines of the Select Case whose subject ends before from,
    // without those of a Select Case inside it.
    void Cases(std::size_t from)
    {
        int depth = 1;
        for (std::size_t i = from; i < size(); ++i) {
            if (!StartsStatement(i))
                continue;
            if (IsName(i, u"Select") && IsName(i + 1, u"Case")) {
                ++depth;
            } else if (IsName(i, u"End") && IsName(i + 1, u"Select")) {
                if (--depth == 0)
                    return;
            } else if (depth == 1 && IsName(i, u"Case") && !IsName(i + 1, u"Else")) {
                for (std::size_t j = i + 1; j < size() && !EndsStatement(j);)
                    j = AnswerFrom(j).value_or(j + 1);
            }
        }
    }

    std::vector<TestedAnswer> Found() && { return std::move(m_found); }

private:
    std::u16string_view Spelling(std::size_t i) const
    {
        return m_text.substr(m_tokens[i].begin, m_tokens[i].end - m_tokens[i].begin);
    }

    bool IsComparison(std::size_t i) const
    {
        return m_tokens[i].kind == Tok::Equals || m_tokens[i].kind == Tok::NotEqual;
    }

    bool EndsStatement(std::size_t i) const
    {
        return m_tokens[i].kind == Tok::LineEnd || m_tokens[i].kind == Tok::Colon;
    }

    // Where a dotted name starting at first ends.
    std::size_t NameEnd(std::size_t first) const
    {
        std::size_t last = first;
        while (last + 2 < size() && m_tokens[last + 1].kind == Tok::Dot &&
               m_tokens[last + 2].kind == Tok::Name)
            last += 2;
        return last;
    }

    // An answer starting at first is noted; gives the token after it.
    std::optional<std::size_t> AnswerFrom(std::size_t first)
    {
        const Token &token = m_tokens[first];
        std::optional<MsgBoxResult> answer;
        std::size_t last = first;
        if (token.kind == Tok::Number) {
            const std::u16string_view digits = Spelling(first);
            if (digits.size() == 1 && digits[0] >= u'1' && digits[0] <= u'7')
                answer = MsgBoxResult(digits[0] - u'0');
        } else if (token.kind == Tok::Name) {
            last = NameEnd(first);
            std::u16string name;
            for (std::size_t i = first; i <= last; i += 2)
                name.append(Spelling(i)).append(i < last ? u"." : u"");
            answer = AnswerNamed(name);
        }
        if (!answer)
            return std::nullopt;
        const auto same = [&](const TestedAnswer &a) { return a.answer == *answer; };
        if (std::none_of(m_found.begin(), m_found.end(), same)) {
            m_found.push_back({*answer, std::u16string(m_text.substr(
                                            token.begin, m_tokens[last].end - token.begin))});
        }
        return last + 1;
    }

    void AnswerEndingAt(std::size_t last)
    {
        std::size_t first = last;
        while (first >= 2 && m_tokens[first - 1].kind == Tok::Dot &&
               m_tokens[first - 2].kind == Tok::Name)
            first -= 2;
        if (m_tokens[first].kind == Tok::Number || NameEnd(first) == last)
            AnswerFrom(first);
    }

    std::u16string_view m_text;
    std::vector<Token> m_tokens;
    std::vector<TestedAnswer> m_found;
};

} // namespace

std::vector<TestedAnswer> TestedAnswers(std::u16string_view text, const CallSpans &spans)
{
    Answers answers(text);
    const std::size_t first = answers.At(spans.call.begin);
    const std::size_t after = answers.At(spans.call.end);
    if (first < after) {
        answers.Compared(first, after - 1);
        if (answers.IsSelected(first))
            answers.Cases(after);
    }
    const std::u16string_view variable =
        text.substr(spans.target.begin, spans.target.end - spans.target.begin);
    if (variable.empty())
        return std::move(answers).Found();
    for (std::size_t i = answers.At(spans.statement.end); i < answers.size(); ++i) {
        if (!answers.IsName(i, variable))
            continue;
        if (answers.IsAssigned(i))
            break;
        answers.Compared(i, i);
        if (answers.IsSelected(i))
            answers.Cases(i + 1);
    }
    return std::move(answers).Found();
}

} // namespace tasvorin
