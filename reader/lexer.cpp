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

constexpr bool IsQuote(char16_t c)
{
    return c == u'"' || IsOtherQuote(c);
}

// Two-unit marks first, so that := is not read as : and =.
constexpr struct
{
    std::u16string_view spelling;
    Tok kind;
} kMarks[] = {
    {u":=", Tok::NamedArg}, {u"<=", Tok::LessEqual}, {u">=", Tok::GreaterEqual},
    {u"<>", Tok::NotEqual}, {u"(", Tok::Open},       {u")", Tok::Close},
    {u",", Tok::Comma},     {u".", Tok::Dot},        {u"&", Tok::Amp},
    {u"+", Tok::Plus},      {u"-", Tok::Minus},      {u"*", Tok::Star},
    {u"/", Tok::Slash},     {u"\\", Tok::Backslash}, {u"^", Tok::Caret},
    {u"=", Tok::Equals},    {u"<", Tok::Less},       {u">", Tok::Greater},
    {u":", Tok::Colon},     {u"!", Tok::Bang},
};

// What may stand between a date literal's #s.
constexpr bool IsDateUnit(char16_t c)
{
    return IsDigit(c) || IsAsciiLetter(c) || c == u'/' || c == u'-' || c == u':' || c == u'.' ||
           c == u',' || c == u' ';
}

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
            const std::u16string_view name = m_text.substr(token.begin, m_pos - token.begin);
            // A _ that continues no line names nothing.
            if (name == u"_")
                return Finish(token, Tok::Other);
            // Rem starts a comment whatever follows it, so no variable is named Rem.
            if (!SameName(name, u"Rem"))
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
        // The scans set the token's flags, so they run before Finish copies it.
        if (IsQuote(c)) {
            const Tok kind = ScanString(token);
            return Finish(token, kind);
        }
        if (c == u'$' && m_pos + 1 < m_text.size() && IsQuote(m_text[m_pos + 1])) {
            const Tok kind = ScanInterpolated(token);
            return Finish(token, kind);
        }
        if (c == u'#' && ScanDate())
            return Finish(token, Tok::Date);
        if (c == u'[') {
            ScanBracketed();
            if (m_pos > token.begin)
                return Finish(token, Tok::Name);
        }
        for (const auto &[spelling, kind] : kMarks) {
            if (m_text.substr(m_pos, spelling.size()) == spelling) {
                m_pos += spelling.size();
                return Finish(token, kind);
            }
        }
        ++m_pos;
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
    // VBScript also takes "text"_ and )_; after a name's unit it is the name's.
    if (m_pos != m_lineStart && IsNameUnit(m_text[m_pos - 1]))
        return false;
    std::size_t i = m_pos + 1;
    while (i < m_text.size() && IsBlank(m_text[i]))
        ++i;
    return i == m_text.size() || IsBreak(m_text[i]) || m_text[i] == u'\'';
}

// A name and its type character; ! followed by a name is the bang of rs!Field.
void Lexer::ScanName()
{
    while (m_pos < m_text.size() && IsNameUnit(m_text[m_pos]))
        ++m_pos;
    if (m_pos == m_text.size())
        return;
    const char16_t c = m_text[m_pos];
    if (c == u'$' || c == u'%' || c == u'#' || c == u'@')
        ++m_pos;
    else if (c == u'!' && !(m_pos + 1 < m_text.size() && IsNameStart(m_text[m_pos + 1])))
        ++m_pos;
}

// [Name]: a name that may be a keyword or hold blanks; none without its ].
void Lexer::ScanBracketed()
{
    // A line of [s without ]s is scanned once, not once for each.
    if (m_pos < m_noBracketBefore)
        return;
    std::size_t i = m_pos + 1;
    while (i < m_text.size() && m_text[i] != u']' && !IsBreak(m_text[i]))
        ++i;
    if (i < m_text.size() && m_text[i] == u']' && i > m_pos + 1)
        m_pos = i + 1;
    else if (i == m_text.size() || m_text[i] != u']')
        m_noBracketBefore = i;
}

// #1/2/2003# or #12:30 PM#: a # on its own, as in Print #1, is not one.
bool Lexer::ScanDate()
{
    std::size_t i = m_pos + 1;
    bool digit = false;
    while (i < m_text.size() && IsDateUnit(m_text[i])) {
        digit = digit || IsDigit(m_text[i]);
        ++i;
    }
    if (!digit || i == m_text.size() || m_text[i] != u'#')
        return false;
    m_pos = i + 1;
    return true;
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

// A string opened by one of VB.NET's other quotes is VB.NET's, so any quote
// closes it; one opened by " is closed by " alone, as in every dialect.
Tok Lexer::ScanString(Token &token)
{
    const bool others = IsOtherQuote(m_text[m_pos]);
    token.otherQuotes = others;
    ++m_pos;
    for (;;) {
        if (others) {
            while (m_pos < m_text.size() && !IsQuote(m_text[m_pos]) && !IsBreak(m_text[m_pos]))
                ++m_pos;
        } else {
            const auto endsRun = [](char16_t c) { return EndsRun(c); };
            m_pos = FindFirst(m_text, m_pos, endsRun, endsRun);
        }
        if (m_pos == m_text.size() || IsBreak(m_text[m_pos]))
            return Tok::Unterminated;
        ++m_pos;
        const bool doubled =
            m_pos < m_text.size() && (others ? IsQuote(m_text[m_pos]) : m_text[m_pos] == u'"');
        if (!doubled)
            return Tok::String;
        token.doubledQuotes = true;
        ++m_pos;
    }
}

// $"a {x} b": braces open holes of code, whose own strings and braces nest;
// {{ and }} are literal braces, "" a quote.
Tok Lexer::ScanInterpolated(Token &token)
{
    token.otherQuotes = true;
    m_pos += 2;
    while (m_pos < m_text.size() && !IsBreak(m_text[m_pos])) {
        const char16_t c = m_text[m_pos];
        if (IsQuote(c)) {
            ++m_pos;
            if (m_pos < m_text.size() && IsQuote(m_text[m_pos])) {
                ++m_pos;
                continue;
            }
            return Tok::Interpolated;
        }
        if (c != u'{') {
            m_pos += c == u'}' && m_pos + 1 < m_text.size() && m_text[m_pos + 1] == u'}' ? 2 : 1;
            continue;
        }
        if (m_pos + 1 < m_text.size() && m_text[m_pos + 1] == u'{') {
            m_pos += 2;
            continue;
        }
        int depth = 0;
        QuotePairing strings;
        for (++m_pos; m_pos < m_text.size() && !IsBreak(m_text[m_pos]); ++m_pos) {
            const char16_t h = m_text[m_pos];
            if (strings.InString(h))
                continue;
            if (h == u'{')
                ++depth;
            else if (h == u'}' && depth-- == 0)
                break;
        }
        if (m_pos < m_text.size() && m_text[m_pos] == u'}')
            ++m_pos;
    }
    return Tok::Unterminated;
}

// A literal's body, its doubled quotes made single.
void AppendLiteralBody(std::u16string &out, std::u16string_view body, bool otherQuotes)
{
    for (;;) {
        std::size_t quote = body.find(u'"');
        if (otherQuotes) {
            quote = 0;
            while (quote < body.size() && !IsQuote(body[quote]))
                ++quote;
            if (quote == body.size())
                quote = std::u16string_view::npos;
        }
        out.append(body.substr(0, quote));
        if (quote == std::u16string_view::npos)
            return;
        out += u'"';
        body.remove_prefix(quote + 2);
    }
}

} // namespace tasvorin::reading
