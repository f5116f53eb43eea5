// The reader's tokenizer: Visual Basic's tokens with their line and column.
// The code pane's highlighter reads the same tokens, so that what it colours
// a comment or a string is what the reader skips or reads as one.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace tasvorin::reading {

constexpr char16_t FoldCase(char16_t c)
{
    return c >= u'A' && c <= u'Z' ? char16_t(c + (u'a' - u'A')) : c;
}

// Unicode's spaces count as blanks, as VB.NET has them; editors paste them.
constexpr bool IsBlank(char16_t c)
{
    return c == u' ' || c == u'\t' || c == u'\u00A0' || c == u'\uFEFF' || c == u'\f' ||
           c == u'\v' || (c >= u'\u2000' && c <= u'\u200A') || c == u'\u202F' || c == u'\u205F' ||
           c == u'\u3000';
}

constexpr bool IsBreak(char16_t c)
{
    return c == u'\r' || c == u'\n';
}

constexpr bool IsDigit(char16_t c)
{
    return c >= u'0' && c <= u'9';
}

constexpr bool IsAsciiLetter(char16_t c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}

// The quotes VB.NET reads as ", beside " itself.
constexpr bool IsOtherQuote(char16_t c)
{
    return c == u'\u201C' || c == u'\u201D' || c == u'\uFF02';
}

// Letters outside ASCII may name things too; punctuation such as typographic
// quotes (U+2000 to U+206F) and blanks may not.
constexpr bool IsNameUnit(char16_t c)
{
    if (c < 0x80)
        return IsAsciiLetter(c) || IsDigit(c) || c == u'_';
    return !IsBlank(c) && !(c >= 0x2000 && c <= 0x206F) && c != 0x3000 && c != 0x00AB &&
           c != 0x00BB && !IsOtherQuote(c);
}

constexpr bool IsNameStart(char16_t c)
{
    return IsNameUnit(c) && !IsDigit(c);
}

// The language ignores case in names; every name the reader knows is ASCII.
bool SameName(std::u16string_view a, std::u16string_view b);

std::u16string Decimal(std::int64_t value);

enum class Tok
{
    End,
    LineEnd,
    Colon,
    NamedArg, // :=
    Comma,
    Open,
    Close,
    Dot,
    Bang, // rs!Field
    Amp,
    Plus,
    Minus,
    Star,
    Slash,
    Backslash,
    Caret,
    Equals,
    Less,
    Greater,
    LessEqual,
    GreaterEqual,
    NotEqual,
    Name,
    Number,
    Date, // #1/2/2003#
    String,
    Interpolated, // VB.NET's $"..{code}.."
    Unterminated,
    Comment, // only from a lexer that keeps comments
    Other,
};

struct Token
{
    Tok kind = Tok::End;
    std::size_t begin = 0;
    std::size_t end = 0;
    int line = 1;
    int column = 1;             // in UTF-16 code units
    bool doubledQuotes = false; // a String holding ""
    bool otherQuotes = false;   // a String or Interpolated whose quotes may be VB.NET's others
};

enum class Comments
{
    Skip,
    Keep, // returned as Tok::Comment, a line continuation's included
};

class Lexer
{
public:
    explicit Lexer(std::u16string_view text, Comments comments = Comments::Skip)
        : m_text(text), m_comments(comments)
    {
    }

    std::u16string_view Text() const { return m_text; }
    std::u16string_view Spelling(const Token &token) const
    {
        return m_text.substr(token.begin, token.end - token.begin);
    }

    Token Next();

    // Where the lexer stands, to come back to after looking ahead.
    struct State
    {
        std::size_t pos;
        int line;
        std::size_t lineStart;
    };
    State Save() const { return State{m_pos, m_line, m_lineStart}; }
    void Restore(const State &state)
    {
        m_pos = state.pos;
        m_line = state.line;
        m_lineStart = state.lineStart;
    }

private:
    Token Finish(Token token, Tok kind) const;
    void SkipBreak();
    void SkipToBreak();
    bool IsContinuation() const;
    void ScanName();
    bool IsRadixNumber() const;
    void ScanNumber();
    Tok ScanString(Token &token);
    Tok ScanInterpolated(Token &token);
    bool ScanDate();
    void ScanBracketed();

    std::u16string_view m_text;
    Comments m_comments;
    std::size_t m_pos = 0;
    int m_line = 1;
    std::size_t m_lineStart = 0;
    std::size_t m_noBracketBefore = 0; // no ] stands between here and there
};

// A literal's body, its doubled quotes made single; with otherQuotes, any
// two of VB.NET's quotes in a row stand for one ".
void AppendLiteralBody(std::u16string &out, std::u16string_view body, bool otherQuotes = false);

} // namespace tasvorin::reading
