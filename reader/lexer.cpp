#include "lexer.h"

#include "text_scan.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

namespace tasvorin::reading {
namespace {

// A quote or a line break: where a literal's verbatim run ends.
constexpr std::uint16_t EndsRun(char16_t c)
{
    return OnesIf(c, u'"') | OnesIf(c, u'\r') | OnesIf(c, u'\n');
}

constexpr std::pair<char16_t, Tok> kMarks[] = {
    {u'(', Tok::Open},  {u')', Tok::Close},  {u',', Tok::Comma},
    {u'.', Tok::Dot},   {u'&', Tok::Amp},    {u'+', Tok::Plus},
    {u'-', Tok::Minus}, {u'=', Tok::Equals}, {u':', Tok::Colon},
};

} // namespace

bool SameName(std::u16string_view a, std::u16string_view b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (FoldCase(a[i]) != FoldCase(b[i]))
            return false;
    }
    return true;
}

std::u16string Decimal(std::int64_t value)
{
    const std::string digits = std::to_string(value);
    return std::u16string(digits.begin(), digits.end());
}

Token Lexer::Next()
{
    for (;;) {
        while (m_pos < m_text.size() && IsBlank(m_text[m_pos]))
            ++m_pos;
        Token token;
        token.begin = m_pos;
        token.line = m_line;
        token.column = int(m_pos - m_lineStart) + 1;
        if (m_pos == m_text.size())
            return Finish(token, Tok::End);
        const char16_t c = m_text[m_pos];
        if (IsBreak(c)) {
            SkipBreak();
            token.end = token.begin + 1;
            token.kind = Tok::LineEnd;
            return token;
        }
        bool comment = c == u'\'' || c == u'\u2018' || c == u'\u2019';
        if (c == u'_' && IsContinuation()) {
            if (m_comments == Comments::Keep) {
                ++m_pos;
                continue;
            }
            SkipToBreak();
            if (m_pos < m_text.size())
                SkipBreak();
            continue;
        }
        if (!comment && IsNameStart(c)) {
            ScanName();
            // Rem starts a comment whatever follows it, so no variable is named Rem.
            if (!SameName(m_text.substr(token.begin, m_pos - token.begin), u"Rem"))
                return Finish(token, Tok::Name);
            comment = true;
        }
        if (comment) {
            SkipToBreak();
            if (m_comments == Comments::Keep)
                return Finish(token, Tok::Comment);
            continue;
        }
        if (IsDigit(c)) {
            ScanNumber();
            return Finish(token, Tok::Number);
        }
        if (c == u'&' && IsRadixNumber()) {
            m_pos += 2;
            ScanNumber();
            return Finish(token, Tok::Number);
        }
        if (c == u'"') {
            const Tok kind = ScanString(token.doubledQuotes);
            return Finish(token, kind);
        }
        ++m_pos;
        if (c == u':' && m_pos < m_text.size() && m_text[m_pos] == u'=') {
            ++m_pos;
            return Finish(token, Tok::NamedArg);
        }
        for (const auto &[mark, kind] : kMarks) {
            if (c == mark)
                return Finish(token, kind);
        }
        // Keep a surrogate pair whole so a message can quote it.
        if (c >= 0xD800 && c < 0xDC00 && m_pos < m_text.size() && m_text[m_pos] >= 0xDC00 &&
            m_text[m_pos] < 0xE000)
            ++m_pos;
        return Finish(token, Tok::Other);
    }
}

Token Lexer::Finish(Token token, Tok kind) const
{
    token.kind = kind;
    token.end = m_pos;
    return token;
}

void Lexer::SkipBreak()
{
    if (m_text[m_pos] == u'\r' && m_pos + 1 < m_text.size() && m_text[m_pos + 1] == u'\n')
        ++m_pos;
    ++m_pos;
    ++m_line;
    m_lineStart = m_pos;
}

void Lexer::SkipToBreak()
{
    while (m_pos < m_text.size() && !IsBreak(m_text[m_pos]))
        ++m_pos;
}

// " _" at a line's end, perhaps followed by a comment.
bool Lexer::IsContinuation() const
{
    if (m_pos != m_lineStart && !IsBlank(m_text[m_pos - 1]))
        return false;
    std::size_t i = m_pos + 1;
    while (i < m_text.size() && IsBlank(m_text[i]))
        ++i;
    return i == m_text.size() || IsBreak(m_text[i]) || m_text[i] == u'\'';
}

void Lexer::ScanName()
{
    while (m_pos < m_text.size() && IsNameUnit(m_text[m_pos]))
        ++m_pos;
    if (m_pos < m_text.size() && m_text[m_pos] == u'$')
        ++m_pos;
}

bool Lexer::IsRadixNumber() const
{
    if (m_pos + 2 >= m_text.size())
        return false;
    const char16_t radix = FoldCase(m_text[m_pos + 1]);
    const char16_t digit = FoldCase(m_text[m_pos + 2]);
    if (radix == u'h')
        return IsDigit(digit) || (digit >= u'a' && digit <= u'f');
    return radix == u'o' && digit >= u'0' && digit <= u'7';
}

// Digits, then whatever letters, dots and type characters stick to them;
// the parser decides what of that it reads.
void Lexer::ScanNumber()
{
    while (m_pos < m_text.size() && (IsAsciiLetter(m_text[m_pos]) || IsDigit(m_text[m_pos]) ||
                                     m_text[m_pos] == u'.' || m_text[m_pos] == u'_'))
        ++m_pos;
    if (m_pos < m_text.size()) {
        const char16_t c = m_text[m_pos];
        if (c == u'%' || c == u'&' || c == u'!' || c == u'#' || c == u'@')
            ++m_pos;
    }
}

Tok Lexer::ScanString(bool &doubledQuotes)
{
    ++m_pos;
    for (;;) {
        const auto endsRun = [](char16_t c) { return EndsRun(c); };
        m_pos = FindFirst(m_text, m_pos, endsRun, endsRun);
        if (m_pos == m_text.size() || IsBreak(m_text[m_pos]))
            return Tok::Unterminated;
        ++m_pos;
        if (m_pos == m_text.size() || m_text[m_pos] != u'"')
            return Tok::String;
        doubledQuotes = true;
        ++m_pos;
    }
}

// A literal's body, its doubled quotes made single.
void AppendLiteralBody(std::u16string &out, std::u16string_view body)
{
    for (;;) {
        const std::size_t quote = body.find(u'"');
        out.append(body.substr(0, quote));
        if (quote == std::u16string_view::npos)
            return;
        out += u'"';
        body.remove_prefix(quote + 2);
    }
}

} // namespace tasvorin::reading
