#include "reader.h"

#include "dialects.h"

#include <cstdint>
#include <initializer_list>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tasvorin {
namespace {

// ---------------------------------------------------------------- words

constexpr char16_t FoldCase(char16_t c)
{
    return c >= u'A' && c <= u'Z' ? char16_t(c + (u'a' - u'A')) : c;
}

// The language ignores case in names; every name the reader knows is ASCII.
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

// ---------------------------------------------------------------- names

// What a known name stands for. Nothing else is ever given a value.
enum class Meaning
{
    Style,  // a number in the style argument
    Answer, // what MsgBox returns; no style
    Text,   // a fixed piece of text
    Call,   // MsgBox or InputBox
    Chr,    // Chr, Chr$: a code up to 127, where no code page matters
    ChrW,   // ChrW, ChrW$: one UTF-16 code unit
    CType,  // CType(number, MsgBoxStyle), as VB.NET writes a style number
};

struct Known
{
    Meaning meaning;
    std::int32_t number = 0;
    std::u16string_view text = {};
    BoxKind kind = BoxKind::MsgBox;
};

// What the generator writes comes from the dialect tables; these are the
// names people write that no dialect's generator uses.
struct OtherName
{
    std::u16string_view name;
    Known known;
};

constexpr std::u16string_view kNul{u"\0", 1};

constexpr OtherName kOtherNames[] = {
    {u"MsgBox", {Meaning::Call, 0, {}, BoxKind::MsgBox}},
    {u"InputBox", {Meaning::Call, 0, {}, BoxKind::InputBox}},
    {u"InputBox$", {Meaning::Call, 0, {}, BoxKind::InputBox}}, // VB6's String-typed one
    {u"CType", {Meaning::CType}},
    {u"vbMsgBoxHelp", {Meaning::Style, 16384}}, // VB.NET's name for vbMsgBoxHelpButton
    {u"vbNewLine", {Meaning::Text, 0, u"\r\n"}},
    {u"vbNullString", {Meaning::Text, 0, u""}},
    {u"vbNullChar", {Meaning::Text, 0, kNul}},
    {u"vbBack", {Meaning::Text, 0, u"\b"}},
    {u"vbFormFeed", {Meaning::Text, 0, u"\f"}},
    {u"vbVerticalTab", {Meaning::Text, 0, u"\v"}},
    {u"ControlChars.Cr", {Meaning::Text, 0, u"\r"}},
    {u"ControlChars.Lf", {Meaning::Text, 0, u"\n"}},
    {u"ControlChars.CrLf", {Meaning::Text, 0, u"\r\n"}},
    {u"ControlChars.NewLine", {Meaning::Text, 0, u"\r\n"}},
    {u"ControlChars.Tab", {Meaning::Text, 0, u"\t"}},
    {u"ControlChars.NullChar", {Meaning::Text, 0, kNul}},
    {u"ControlChars.Back", {Meaning::Text, 0, u"\b"}},
    {u"ControlChars.FormFeed", {Meaning::Text, 0, u"\f"}},
    {u"ControlChars.VerticalTab", {Meaning::Text, 0, u"\v"}},
    {u"ControlChars.Quote", {Meaning::Text, 0, u"\""}},
};

// Modules a bare name may also be written after: VBA.Interaction.MsgBox,
// Constants.vbCrLf, VbMsgBoxStyle.vbYesNo.
constexpr std::u16string_view kModules[] = {
    u"Interaction", u"Strings", u"Constants", u"VbMsgBoxStyle", u"VbMsgBoxResult",
};

constexpr Dialect kDialects[] = {Dialect::Vb6, Dialect::VBScript, Dialect::VbNet};

// A dotted name as written, its parts without the dots.
using Chain = std::vector<std::u16string_view>;

std::u16string Joined(const Chain &chain)
{
    std::u16string text;
    for (const std::u16string_view part : chain) {
        if (!text.empty())
            text += u'.';
        text += part;
    }
    return text;
}

// A dotted name: its parts, and its length with the dots.
struct Dotted
{
    const std::u16string_view *parts;
    std::size_t count;
    std::size_t length;
};

Dotted MakeDotted(const std::u16string_view *parts, std::size_t count)
{
    std::size_t length = count - 1;
    for (std::size_t i = 0; i < count; ++i)
        length += parts[i].size();
    return Dotted{parts, count, length};
}

// Whether the parts, joined by dots, spell name.
bool Spells(const Dotted &dotted, std::u16string_view name)
{
    if (dotted.length != name.size())
        return false;
    const std::u16string_view *parts = dotted.parts;
    const std::size_t count = dotted.count;
    for (std::size_t i = 0; i < count; ++i) {
        const std::size_t dot = i + 1 < count ? name.find(u'.') : std::u16string_view::npos;
        if (!SameName(parts[i], name.substr(0, dot)))
            return false;
        if (dot == std::u16string_view::npos)
            return i + 1 == count;
        name.remove_prefix(dot + 1);
    }
    return false;
}

// A character-code call as a dialect writes it, "ChrW$(", without its "(".
std::u16string_view CodeName(std::u16string_view call)
{
    return call.substr(0, call.size() - 1);
}

std::optional<Known> LookupSpelled(const std::u16string_view *parts, std::size_t count)
{
    const Dotted dotted = MakeDotted(parts, count);
    for (const OtherName &other : kOtherNames) {
        if (Spells(dotted, other.name))
            return other.known;
    }
    // Chr is narrow only where no dialect also spells a wide code with it.
    std::optional<Known> code;
    for (const Dialect dialect : kDialects) {
        const DialectSpelling &spelling = SpellingOf(dialect);
        for (const NamedValue &named : spelling.styleNames) {
            if (Spells(dotted, named.name))
                return Known{Meaning::Style, named.value};
        }
        for (const NamedValue &named : spelling.resultNames) {
            if (Spells(dotted, named.name))
                return Known{Meaning::Answer, named.value};
        }
        for (const NamedCharacters &named : spelling.namedCharacters) {
            if (Spells(dotted, named.name))
                return Known{Meaning::Text, 0, named.characters};
        }
        if (Spells(dotted, CodeName(spelling.wideCode)))
            return Known{Meaning::ChrW};
        if (Spells(dotted, CodeName(spelling.narrowCode)))
            code = Known{Meaning::Chr};
    }
    return code;
}

std::optional<Known> Lookup(const Chain &chain)
{
    const std::u16string_view *parts = chain.data();
    std::size_t count = chain.size();
    if (count > 1 && SameName(parts[0], u"VBA")) {
        ++parts;
        --count;
    } else if (count > 2 && SameName(parts[0], u"Microsoft") &&
               SameName(parts[1], u"VisualBasic")) {
        parts += 2;
        count -= 2;
    }
    if (std::optional<Known> known = LookupSpelled(parts, count))
        return known;
    for (const std::u16string_view module : kModules) {
        if (count == 2 && SameName(parts[0], module))
            return LookupSpelled(parts + 1, 1);
    }
    return std::nullopt;
}

// Whether a dialect has a constant for the character alone.
bool HasName(char16_t unit)
{
    for (const Dialect dialect : kDialects) {
        for (const NamedCharacters &named : SpellingOf(dialect).namedCharacters) {
            if (named.characters == std::u16string_view(&unit, 1))
                return true;
        }
    }
    return false;
}

// Cheap first test for the names the reader looks for among all others.
bool MayCallBox(const Chain &chain)
{
    for (const OtherName &other : kOtherNames) {
        if (other.known.meaning == Meaning::Call && SameName(chain.back(), other.name))
            return true;
    }
    return false;
}

std::optional<Known> LookupCall(const Chain &chain)
{
    std::optional<Known> known = MayCallBox(chain) ? Lookup(chain) : std::nullopt;
    if (known && known->meaning != Meaning::Call)
        known.reset();
    return known;
}

// ---------------------------------------------------------------- tokens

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
    Amp,
    Plus,
    Minus,
    Equals,
    Name,
    Number,
    String,
    Unterminated,
    Other,
};

struct Token
{
    Tok kind = Tok::End;
    std::size_t begin = 0;
    std::size_t end = 0;
    int line = 1;
    int column = 1;
    bool doubledQuotes = false; // a String holding ""
};

constexpr bool IsBlank(char16_t c)
{
    return c == u' ' || c == u'\t' || c == u'\u00A0' || c == u'\uFEFF' || c == u'\f' || c == u'\v';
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

// Letters outside ASCII may name things too; punctuation such as typographic
// quotes (U+2000 to U+206F) and blanks may not.
constexpr bool IsNameUnit(char16_t c)
{
    if (c < 0x80)
        return IsAsciiLetter(c) || IsDigit(c) || c == u'_';
    return !IsBlank(c) && !(c >= 0x2000 && c <= 0x206F) && c != 0x3000 && c != 0x00AB &&
           c != 0x00BB;
}

constexpr bool IsNameStart(char16_t c)
{
    return IsNameUnit(c) && !IsDigit(c);
}

// All ones when c may end a literal's verbatim run: a quote or a line break.
// Branch-free so a block of them becomes vector compares.
constexpr std::uint16_t MayEndRun(char16_t c)
{
    const auto is = [](unsigned value, unsigned wanted) {
        return std::uint16_t(-int(value == wanted));
    };
    return is(c, u'"') | is(c, u'\r') | is(c, u'\n');
}

// Offset of the first quote or line break at or after from, or size.
std::size_t RunEnd(std::u16string_view text, std::size_t from)
{
    constexpr std::size_t kBlock = 64;
    std::size_t i = from;
    for (; i + kBlock <= text.size(); i += kBlock) {
        std::uint16_t candidates = 0;
        for (std::size_t k = 0; k < kBlock; ++k)
            candidates |= MayEndRun(text[i + k]);
        if (candidates != 0)
            break;
    }
    while (i < text.size() && MayEndRun(text[i]) == 0)
        ++i;
    return i;
}

class Lexer
{
public:
    explicit Lexer(std::u16string_view text) : m_text(text) {}

    std::u16string_view Text() const { return m_text; }

    Token Next()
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
            if (c == u'\'' || c == u'\u2018' || c == u'\u2019') {
                SkipToBreak();
                continue;
            }
            if (c == u'_' && IsContinuation()) {
                SkipToBreak();
                if (m_pos < m_text.size())
                    SkipBreak();
                continue;
            }
            if (IsNameStart(c)) {
                ScanName();
                // Rem starts a comment whatever follows it, so no variable is named Rem.
                if (SameName(m_text.substr(token.begin, m_pos - token.begin), u"Rem")) {
                    SkipToBreak();
                    continue;
                }
                return Finish(token, Tok::Name);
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
            switch (c) {
            case u'(':
                return Finish(token, Tok::Open);
            case u')':
                return Finish(token, Tok::Close);
            case u',':
                return Finish(token, Tok::Comma);
            case u'.':
                return Finish(token, Tok::Dot);
            case u'&':
                return Finish(token, Tok::Amp);
            case u'+':
                return Finish(token, Tok::Plus);
            case u'-':
                return Finish(token, Tok::Minus);
            case u'=':
                return Finish(token, Tok::Equals);
            case u':':
                if (m_pos < m_text.size() && m_text[m_pos] == u'=') {
                    ++m_pos;
                    return Finish(token, Tok::NamedArg);
                }
                return Finish(token, Tok::Colon);
            default:
                // Keep a surrogate pair whole so a message can quote it.
                if (c >= 0xD800 && c < 0xDC00 && m_pos < m_text.size() && m_text[m_pos] >= 0xDC00 &&
                    m_text[m_pos] < 0xE000)
                    ++m_pos;
                return Finish(token, Tok::Other);
            }
        }
    }

private:
    Token Finish(Token token, Tok kind) const
    {
        token.kind = kind;
        token.end = m_pos;
        return token;
    }

    void SkipBreak()
    {
        if (m_text[m_pos] == u'\r' && m_pos + 1 < m_text.size() && m_text[m_pos + 1] == u'\n')
            ++m_pos;
        ++m_pos;
        ++m_line;
        m_lineStart = m_pos;
    }

    void SkipToBreak()
    {
        while (m_pos < m_text.size() && !IsBreak(m_text[m_pos]))
            ++m_pos;
    }

    // " _" at a line's end, perhaps followed by a comment.
    bool IsContinuation() const
    {
        if (m_pos != m_lineStart && !IsBlank(m_text[m_pos - 1]))
            return false;
        std::size_t i = m_pos + 1;
        while (i < m_text.size() && IsBlank(m_text[i]))
            ++i;
        return i == m_text.size() || IsBreak(m_text[i]) || m_text[i] == u'\'';
    }

    void ScanName()
    {
        while (m_pos < m_text.size() && IsNameUnit(m_text[m_pos]))
            ++m_pos;
        if (m_pos < m_text.size() && m_text[m_pos] == u'$')
            ++m_pos;
    }

    bool IsRadixNumber() const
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
    void ScanNumber()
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

    Tok ScanString(bool &doubledQuotes)
    {
        ++m_pos;
        for (;;) {
            m_pos = RunEnd(m_text, m_pos);
            if (m_pos == m_text.size() || IsBreak(m_text[m_pos]))
                return Tok::Unterminated;
            ++m_pos;
            if (m_pos == m_text.size() || m_text[m_pos] != u'"')
                return Tok::String;
            doubledQuotes = true;
            ++m_pos;
        }
    }

    std::u16string_view m_text;
    std::size_t m_pos = 0;
    int m_line = 1;
    std::size_t m_lineStart = 0;
};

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

// ---------------------------------------------------------------- arguments

enum class Role
{
    Prompt,
    Style,
    Title,
    HelpFile,
    Context,
    DefaultText,
    XPos,
    YPos,
};

struct RoleInfo
{
    Role role;
    std::u16string_view noun;
    bool text;                    // else a number
    std::u16string_view names[2]; // as a named argument
};

constexpr RoleInfo kRoles[] = {
    {Role::Prompt, u"the prompt", true, {u"Prompt", u""}},
    {Role::Style, u"the style", false, {u"Buttons", u""}},
    {Role::Title, u"the title", true, {u"Title", u""}},
    {Role::HelpFile, u"the help file", true, {u"HelpFile", u""}},
    {Role::Context, u"the context number", false, {u"Context", u""}},
    {Role::DefaultText, u"the default text", true, {u"Default", u"DefaultResponse"}},
    {Role::XPos, u"the x position", false, {u"XPos", u""}},
    {Role::YPos, u"the y position", false, {u"YPos", u""}},
};

constexpr const RoleInfo &Info(Role role)
{
    return kRoles[int(role)];
}

constexpr Role kMsgBoxRoles[] = {Role::Prompt, Role::Style, Role::Title, Role::HelpFile,
                                 Role::Context};
constexpr Role kInputBoxRoles[] = {Role::Prompt, Role::Title,    Role::DefaultText, Role::XPos,
                                   Role::YPos,   Role::HelpFile, Role::Context};

// ---------------------------------------------------------------- parser

constexpr int kMaxDepth = 32;
constexpr std::int64_t kLongMin = std::numeric_limits<std::int32_t>::min();
constexpr std::int64_t kLongMax = std::numeric_limits<std::int32_t>::max();

// One fixed piece of a text: a literal's body in the source, a constant's
// text, or the one unit of a character code.
struct Piece
{
    std::u16string_view text;
    bool literal = false;       // a literal's body: no line break in it
    bool doubledQuotes = false; // a literal's body holding ""
    bool isUnit = false;
    char16_t unit = 0;
};

// A piece of an argument, worked out from fixed pieces only. A text is kept
// as its pieces and written out once at the end, so a long literal is copied
// once, straight into its box.
struct Value
{
    bool text = true;
    std::vector<Piece> pieces;
    std::int64_t number = 0;
    Token at; // where the piece starts
};

// The text, and where its line feeds are: only constants and character codes
// bring them, since a literal cannot hold a raw line break.
std::u16string Written(const Value &value, std::vector<std::size_t> *lineFeeds = nullptr)
{
    std::size_t size = 0;
    for (const Piece &piece : value.pieces)
        size += piece.isUnit ? 1 : piece.text.size();
    std::u16string text;
    text.reserve(size);
    for (const Piece &piece : value.pieces) {
        if (piece.isUnit) {
            if (lineFeeds && piece.unit == u'\n')
                lineFeeds->push_back(text.size());
            text += piece.unit;
        } else if (piece.doubledQuotes) {
            AppendLiteralBody(text, piece.text);
        } else {
            if (lineFeeds && !piece.literal) {
                for (std::size_t i = piece.text.find(u'\n'); i != std::u16string_view::npos;
                     i = piece.text.find(u'\n', i + 1))
                    lineFeeds->push_back(text.size() + i);
            }
            text += piece.text;
        }
    }
    return text;
}

// Thrown to the one catch in ReadStatement: the first refusal ends reading.
struct Refusal
{
    ReadError error;
};

// Where in its statement the call stands; it decides the forms it may take.
enum class Place
{
    Start,    // first in the statement: a call without parentheses
    Let,      // after Let or Set
    Dim,      // after Dim
    Target,   // after the name at the start
    DimName,  // after Dim and a name
    DimAs,    // after Dim x As
    DimType,  // after Dim x As Type
    Assigned, // after "name ="
    CallWord, // after Call
    Other,
};

// The words of a longer result form that may stand right before the call.
enum class Opening
{
    None,
    If,
    Select,
    SelectCase,
};

class Parser
{
public:
    explicit Parser(std::u16string_view text) : m_lexer(text) { Advance(); }

    ReadResult Run()
    {
        ReadResult result;
        result.description = FindAndReadCall();
        // An input box's answer is tested in the statement after it.
        if (result.description->kind == BoxKind::InputBox && m_form.result == ResultForm::Assign) {
            while (m_token.kind == Tok::LineEnd || m_token.kind == Tok::Colon)
                Advance();
            if (IsWord(m_token, u"If"))
                m_form.result = ResultForm::IfThen;
            else if (IsWord(m_token, u"Select") && IsWord(Peek(), u"Case"))
                m_form.result = ResultForm::SelectCase;
        }
        if (m_styleNamed || m_styleNumber)
            m_form.namedConstants = m_styleNamed;
        else if (m_textNamed != m_textNumber)
            m_form.namedConstants = m_textNamed;
        result.form = m_form;
        result.moreCalls = MoreCalls();
        return result;
    }

private:
    void Advance()
    {
        if (m_peeked) {
            m_token = *m_peeked;
            m_peeked.reset();
        } else {
            m_token = m_lexer.Next();
        }
    }

    const Token &Peek()
    {
        if (!m_peeked)
            m_peeked = m_lexer.Next();
        return *m_peeked;
    }

    std::u16string_view Spelling(const Token &token) const
    {
        return m_lexer.Text().substr(token.begin, token.end - token.begin);
    }

    bool IsWord(const Token &token, std::u16string_view word) const
    {
        return token.kind == Tok::Name && SameName(Spelling(token), word);
    }

    bool AtStatementEnd() const
    {
        return m_token.kind == Tok::End || m_token.kind == Tok::LineEnd ||
               m_token.kind == Tok::Colon || IsWord(m_token, u"Else");
    }

    [[noreturn]] void Refuse(const Token &at, std::u16string_view what) const
    {
        std::u16string message = u"Tasvorin cannot read this call: ";
        message += what;
        message += u" (line ";
        message += Decimal(at.line);
        message += u", column ";
        message += Decimal(at.column);
        message += u").";
        throw Refusal{ReadError{at.line, at.column, std::move(message)}};
    }

    // A quotable piece of the source, shortened when long.
    std::u16string Quoted(const Token &token) const
    {
        constexpr std::size_t kMaxUnits = 24;
        const std::u16string_view spelling = Spelling(token);
        std::u16string quoted = u"\"";
        quoted += spelling.substr(0, kMaxUnits);
        if (spelling.size() > kMaxUnits)
            quoted += u"...";
        quoted += u"\"";
        return quoted;
    }

    [[noreturn]] void Unexpected() const
    {
        switch (m_token.kind) {
        case Tok::End:
            Refuse(m_token, u"the text ends inside the call");
        case Tok::LineEnd:
            Refuse(m_token, u"the line ends inside the call");
        case Tok::Unterminated:
            Refuse(m_token, u"a string has no closing quote");
        default:
            Refuse(m_token, Quoted(m_token) + u" is out of place");
        }
    }

    void Expect(Tok kind)
    {
        if (m_token.kind != kind)
            Unexpected();
        Advance();
    }

    // A name and the names dotted onto it.
    Chain ReadChain()
    {
        Chain chain{Spelling(m_token)};
        Advance();
        while (m_token.kind == Tok::Dot && Peek().kind == Tok::Name) {
            Advance();
            chain.push_back(Spelling(m_token));
            Advance();
        }
        return chain;
    }

    DialogDescription FindAndReadCall()
    {
        const Token start = m_token;
        Place place = Place::Start;
        Opening opening = Opening::None;
        std::u16string target;
        bool member = false; // after a dot: a method of something, not the function
        for (;;) {
            switch (m_token.kind) {
            case Tok::End:
                Refuse(start, u"there is no MsgBox or InputBox call in the text");
            case Tok::Unterminated:
                Refuse(m_token, u"a string has no closing quote");
            case Tok::LineEnd:
            case Tok::Colon:
                place = Place::Start;
                break;
            case Tok::Dot:
                place = Place::Other;
                opening = Opening::None;
                Advance();
                member = true;
                continue;
            case Tok::Equals:
                place = place == Place::Target || place == Place::DimName || place == Place::DimType
                            ? Place::Assigned
                            : Place::Other;
                break;
            case Tok::Name: {
                const Token first = m_token;
                const Chain chain = ReadChain();
                const std::optional<Known> known = member ? std::nullopt : LookupCall(chain);
                member = false;
                if (known) {
                    m_form.result = FormAt(place, opening);
                    return ReadCall(first, known->kind, place,
                                    place == Place::Assigned ? target : std::u16string());
                }
                opening = NextOpening(place, opening, chain);
                place = Next(place, chain, target);
                continue;
            }
            default:
                place = Place::Other;
                break;
            }
            opening = Opening::None;
            member = false;
            Advance();
        }
    }

    static Opening NextOpening(Place place, Opening opening, const Chain &chain)
    {
        const std::u16string_view word = chain.size() == 1 ? chain[0] : std::u16string_view();
        if (place == Place::Start && SameName(word, u"If"))
            return Opening::If;
        if (place == Place::Start && SameName(word, u"Select"))
            return Opening::Select;
        if (opening == Opening::Select && SameName(word, u"Case"))
            return Opening::SelectCase;
        return Opening::None;
    }

    static std::optional<ResultForm> FormAt(Place place, Opening opening)
    {
        if (opening == Opening::If)
            return ResultForm::IfThen;
        if (opening == Opening::SelectCase)
            return ResultForm::SelectCase;
        if (place == Place::Start || place == Place::CallWord)
            return ResultForm::Call;
        if (place == Place::Assigned)
            return ResultForm::Assign;
        return std::nullopt;
    }

    static Place Next(Place place, const Chain &chain, std::u16string &target)
    {
        const std::u16string_view word = chain.size() == 1 ? chain[0] : std::u16string_view();
        if (SameName(word, u"Then") || SameName(word, u"Else"))
            return Place::Start;
        switch (place) {
        case Place::Start:
            if (SameName(word, u"Let") || SameName(word, u"Set"))
                return Place::Let;
            if (SameName(word, u"Dim"))
                return Place::Dim;
            if (SameName(word, u"Call"))
                return Place::CallWord;
            target = Joined(chain);
            return Place::Target;
        case Place::Let:
            target = Joined(chain);
            return Place::Target;
        case Place::Dim:
            target = Joined(chain);
            return Place::DimName;
        case Place::DimName:
            return SameName(word, u"As") ? Place::DimAs : Place::Other;
        case Place::DimAs:
            return SameName(word, u"New") ? Place::DimAs : Place::DimType;
        default:
            return Place::Other;
        }
    }

    struct Arguments
    {
        std::optional<Value> values[std::size(kRoles)];
        int positional = 0;
        bool named = false;
    };

    DialogDescription ReadCall(const Token &name, BoxKind kind, Place place,
                               std::u16string variable)
    {
        const bool statement = place == Place::Start || place == Place::CallWord;
        Arguments args;
        if (m_token.kind == Tok::Open) {
            Advance();
            ReadArguments(kind, args, true);
            Expect(Tok::Close);
            if (statement && !AtStatementEnd() && place == Place::Start)
                ContinueFirstArgument(kind, args);
        } else if (statement) {
            ReadArguments(kind, args, false);
            if (!AtStatementEnd())
                Unexpected();
        } else if (AtStatementEnd() || IsWord(m_token, u"Then")) {
            Refuse(name, u"the call has no prompt");
        } else {
            Refuse(m_token, Quoted(name) + u" needs its arguments in parentheses here");
        }
        return Describe(name, kind, args, std::move(variable));
    }

    // MsgBox ("a") & "b", vbYesNo: at a statement's start the parentheses
    // held only the first argument's first piece.
    void ContinueFirstArgument(BoxKind kind, Arguments &args)
    {
        std::optional<Value> &prompt = args.values[int(Role::Prompt)];
        const bool binary = m_token.kind == Tok::Amp || m_token.kind == Tok::Plus ||
                            m_token.kind == Tok::Minus || IsWord(m_token, u"Or");
        if (args.named || args.positional != 1 || !prompt ||
            !(binary || m_token.kind == Tok::Comma))
            Unexpected();
        if (binary)
            prompt = ReadExpression(Role::Prompt, 0, std::move(prompt));
        if (m_token.kind == Tok::Comma) {
            Advance();
            ReadArguments(kind, args, false);
        }
        if (!AtStatementEnd())
            Unexpected();
    }

    bool AtArgumentsEnd(bool parenthesized) const
    {
        return parenthesized ? m_token.kind == Tok::Close : AtStatementEnd();
    }

    void ReadArguments(BoxKind kind, Arguments &args, bool parenthesized)
    {
        const bool message = kind == BoxKind::MsgBox;
        const Role *roles = message ? std::begin(kMsgBoxRoles) : std::begin(kInputBoxRoles);
        const int roleCount = int(message ? std::size(kMsgBoxRoles) : std::size(kInputBoxRoles));
        const std::u16string callName = message ? u"MsgBox" : u"InputBox";
        if (AtArgumentsEnd(parenthesized))
            return;
        for (;;) {
            const Token at = m_token;
            std::optional<Role> role;
            if (m_token.kind == Tok::Name && Peek().kind == Tok::NamedArg) {
                role = NamedRole(roles, roleCount, Spelling(m_token));
                if (!role)
                    Refuse(at,
                           callName + u" has no argument named " + std::u16string(Spelling(at)));
                Advance();
                Advance();
                args.named = true;
            } else {
                if (args.named)
                    Refuse(at, u"an argument without a name follows a named one");
                if (args.positional == roleCount)
                    Refuse(at, callName + u" takes at most " + Decimal(roleCount) + u" arguments");
                role = roles[args.positional++];
                if (m_token.kind == Tok::Comma || AtArgumentsEnd(parenthesized))
                    role.reset(); // left out
            }
            if (role) {
                std::optional<Value> &slot = args.values[int(*role)];
                if (slot)
                    Refuse(at, std::u16string(Info(*role).noun) + u" is given twice");
                slot = ReadExpression(*role, 0, std::nullopt);
                Check(*role, *slot);
            }
            if (m_token.kind != Tok::Comma)
                return;
            Advance();
        }
    }

    static std::optional<Role> NamedRole(const Role *roles, int count, std::u16string_view name)
    {
        for (int i = 0; i < count; ++i) {
            for (const std::u16string_view known : Info(roles[i]).names) {
                if (!known.empty() && SameName(known, name))
                    return roles[i];
            }
        }
        return std::nullopt;
    }

    void Check(Role role, const Value &value) const
    {
        const RoleInfo &info = Info(role);
        if (info.text && !value.text)
            Refuse(value.at, std::u16string(info.noun) + u" has a number where text belongs");
        if (!info.text && value.text)
            Refuse(value.at, std::u16string(info.noun) + u" has text where a number belongs");
        if (!info.text && (value.number < kLongMin || value.number > kLongMax))
            Refuse(value.at, std::u16string(info.noun) + u" does not fit a Long");
    }

    // ---- expressions: Or below &, & below +, + below unary minus

    Value ReadExpression(Role role, int depth, std::optional<Value> first)
    {
        Value value = ReadConcatenation(role, depth, std::move(first));
        while (IsWord(m_token, u"Or")) {
            Advance();
            const Value right = ReadConcatenation(role, depth, std::nullopt);
            for (const Value *v : std::initializer_list<const Value *>{&value, &right}) {
                if (v->text)
                    Refuse(v->at, std::u16string(Info(role).noun) + u" puts text into an Or");
            }
            value.number |= right.number;
        }
        return value;
    }

    Value ReadConcatenation(Role role, int depth, std::optional<Value> first)
    {
        Value value = ReadSum(role, depth, std::move(first));
        while (m_token.kind == Tok::Amp) {
            Advance();
            Value right = ReadSum(role, depth, std::nullopt);
            for (const Value *v : std::initializer_list<const Value *>{&value, &right}) {
                if (!v->text)
                    Refuse(v->at, std::u16string(Info(role).noun) + u" joins a number to text");
            }
            Join(value, std::move(right));
        }
        return value;
    }

    Value ReadSum(Role role, int depth, std::optional<Value> first)
    {
        Value value = first ? std::move(*first) : ReadSigned(role, depth);
        while (m_token.kind == Tok::Plus) {
            Advance();
            Value right = ReadSigned(role, depth);
            if (value.text != right.text)
                Refuse(right.at,
                       std::u16string(Info(role).noun) +
                           (value.text ? u" adds a number to text" : u" adds text to a number"));
            if (value.text) {
                Join(value, std::move(right));
            } else {
                value.number += right.number;
                InRange(role, value);
            }
        }
        return value;
    }

    Value ReadSigned(Role role, int depth)
    {
        const Token at = m_token;
        bool negative = false;
        while (m_token.kind == Tok::Minus) {
            negative = !negative;
            Advance();
        }
        if (at.begin == m_token.begin)
            return ReadPiece(role, depth);
        Value value = ReadPiece(role, depth);
        if (value.text)
            Refuse(at, std::u16string(Info(role).noun) + u" puts a minus before text");
        if (negative)
            value.number = -value.number;
        value.at = at;
        return value;
    }

    Value ReadPiece(Role role, int depth)
    {
        Value value;
        value.at = m_token;
        switch (m_token.kind) {
        case Tok::String:
            value.pieces.push_back(
                Piece{Spelling(m_token).substr(1, m_token.end - m_token.begin - 2), true,
                      m_token.doubledQuotes});
            Advance();
            return value;
        case Tok::Number:
            m_styleNumber = m_styleNumber || role == Role::Style;
            value.text = false;
            value.number = NumberValue(role, m_token);
            Advance();
            return value;
        case Tok::Open: {
            if (depth == kMaxDepth)
                Refuse(m_token,
                       u"the parentheses nest deeper than " + Decimal(kMaxDepth) + u" levels");
            Advance();
            Value inner = ReadExpression(role, depth + 1, std::nullopt);
            Expect(Tok::Close);
            inner.at = value.at;
            return inner;
        }
        case Tok::Name:
            return ReadNamed(role, depth);
        default:
            Unexpected();
        }
    }

    Value ReadNamed(Role role, int depth)
    {
        const Token at = m_token;
        const Chain chain = ReadChain();
        const std::u16string name = Joined(chain);
        const std::u16string noun(Info(role).noun);
        const std::optional<Known> known = Lookup(chain);
        Value value;
        value.at = at;
        if (!known)
            Refuse(at, noun +
                           (m_token.kind == Tok::Open ? u" calls the function "
                                                      : u" uses the variable ") +
                           name);
        switch (known->meaning) {
        case Meaning::Style:
            m_styleNamed = m_styleNamed || role == Role::Style;
            value.text = false;
            value.number = known->number;
            return value;
        case Meaning::Text:
            m_textNamed = true;
            value.pieces.push_back(Piece{known->text});
            return value;
        case Meaning::Answer:
            Refuse(at, noun + u" uses " + name + u", an answer of MsgBox");
        case Meaning::Call:
            Refuse(at, noun + u" calls the function " + name);
        case Meaning::CType:
            return ReadStyleConversion(role, depth, at);
        case Meaning::Chr:
        case Meaning::ChrW:
            break;
        }
        if (m_token.kind != Tok::Open)
            Refuse(at, name + u" needs a character code in parentheses");
        if (depth == kMaxDepth)
            Refuse(m_token, u"the parentheses nest deeper than " + Decimal(kMaxDepth) + u" levels");
        Advance();
        const Value code = ReadExpression(role, depth + 1, std::nullopt);
        if (code.text)
            Refuse(code.at, name + u" needs a number, not text");
        Expect(Tok::Close);
        const std::u16string call = name + u"(" + Decimal(code.number) + u")";
        if (known->meaning == Meaning::Chr && (code.number < 0 || code.number > 0x7F))
            Refuse(at, noun + u" uses " + call +
                           u", whose character depends on the code page; ChrW names it");
        if (known->meaning == Meaning::ChrW && (code.number < -0x8000 || code.number > 0xFFFF))
            Refuse(at, noun + u" uses " + call + u", which is no character code");
        const char16_t unit = char16_t(code.number & 0xFFFF);
        m_textNumber = m_textNumber || HasName(unit);
        value.pieces.push_back(Piece{{}, false, false, true, unit});
        return value;
    }

    Value ReadStyleConversion(Role role, int depth, const Token &at)
    {
        if (m_token.kind != Tok::Open)
            Unexpected();
        if (depth == kMaxDepth)
            Refuse(m_token, u"the parentheses nest deeper than " + Decimal(kMaxDepth) + u" levels");
        Advance();
        Value value = ReadExpression(role, depth + 1, std::nullopt);
        Expect(Tok::Comma);
        const Token type = m_token;
        if (m_token.kind != Tok::Name)
            Unexpected();
        const Chain chain = ReadChain();
        const bool style =
            SameName(chain.back(), u"MsgBoxStyle") &&
            (chain.size() == 1 || (chain.size() == 3 && SameName(chain[0], u"Microsoft") &&
                                   SameName(chain[1], u"VisualBasic")));
        if (!style)
            Refuse(type, std::u16string(Info(role).noun) + u" converts to " + Joined(chain) +
                             u"; Tasvorin reads CType only to MsgBoxStyle");
        Expect(Tok::Close);
        if (value.text)
            Refuse(value.at, std::u16string(Info(role).noun) + u" has text where a number belongs");
        value.at = at;
        return value;
    }

    void InRange(Role role, const Value &value) const
    {
        if (value.number < kLongMin || value.number > kLongMax)
            Refuse(value.at, std::u16string(Info(role).noun) + u" does not fit a Long");
    }

    static void Join(Value &value, Value &&right)
    {
        if (value.pieces.empty())
            value.pieces = std::move(right.pieces);
        else
            value.pieces.insert(value.pieces.end(), right.pieces.begin(), right.pieces.end());
    }

    // Whole numbers as the language writes them: decimal, &H hexadecimal or
    // &O octal, with an Integer or Long type character.
    std::int64_t NumberValue(Role role, const Token &token) const
    {
        std::u16string_view digits = Spelling(token);
        const std::u16string noun(Info(role).noun);
        int radix = 10;
        if (digits.front() == u'&') {
            radix = FoldCase(digits[1]) == u'h' ? 16 : 8;
            digits.remove_prefix(2);
        }
        std::u16string_view suffix;
        constexpr std::u16string_view kSuffixes[] = {u"%", u"&", u"S", u"I", u"L"};
        for (const std::u16string_view s : kSuffixes) {
            if (digits.size() > s.size() && SameName(digits.substr(digits.size() - s.size()), s) &&
                (radix == 10 || (s.size() == 1 && !IsAsciiLetter(s[0])))) {
                suffix = s;
                digits.remove_suffix(s.size());
                break;
            }
        }
        std::int64_t value = 0;
        for (const char16_t c : digits) {
            const char16_t f = FoldCase(c);
            const int digit = IsDigit(f) ? f - u'0' : f >= u'a' && f <= u'f' ? f - u'a' + 10 : 99;
            if (digit >= radix)
                Refuse(token, noun + u" uses " + Quoted(token) +
                                  u", which is not a whole number Tasvorin reads");
            value = value * radix + digit;
            if (value > 0xFFFFFFFFll)
                Refuse(token, noun + u" uses " + Quoted(token) + u", which does not fit a Long");
        }
        if (radix == 10)
            return value;
        // VB6 reads a short &H8000 as a negative Integer, VB.NET as 32768.
        const bool isLong = suffix == u"&" || value > 0xFFFF;
        if (!isLong && value >= 0x8000)
            Refuse(token, noun + u" uses " + Quoted(token) +
                              u", which VB6 and VB.NET read differently; add & to make it a Long");
        return value >= 0x80000000ll ? value - 0x100000000ll : value;
    }

    // ---- the description

    DialogDescription Describe(const Token &name, BoxKind kind, const Arguments &args,
                               std::u16string variable) const
    {
        const auto given = [&](Role role) -> const std::optional<Value> & {
            return args.values[int(role)];
        };
        if (!given(Role::Prompt))
            Refuse(name, u"the call has no prompt");
        const std::optional<Value> &helpFile = given(Role::HelpFile);
        const std::optional<Value> &context = given(Role::Context);
        std::u16string file = helpFile ? Written(*helpFile) : std::u16string();
        if (!file.empty() && !context)
            Refuse(helpFile->at, u"the help file comes without a context number");
        if (context && file.empty())
            Refuse(context->at, u"the context number comes without a help file");

        DialogDescription d;
        d.kind = kind;
        d.strVariable = std::move(variable);
        // As the form shows an input box: OK / Cancel, no icon.
        if (kind == BoxKind::InputBox)
            d.buttons.index = 1;
        if (const std::optional<Value> &title = given(Role::Title))
            d.strTitle = Written(*title);
        if (context) {
            d.more.helpFile = std::move(file);
            d.more.context = std::int32_t(context->number);
        }
        if (kind == BoxKind::MsgBox) {
            if (const std::optional<Value> &style = given(Role::Style))
                DescribeStyle(*style, d);
        } else {
            if (const std::optional<Value> &text = given(Role::DefaultText))
                d.more.defaultText = Written(*text);
            if (const std::optional<Value> &x = given(Role::XPos))
                d.more.xPos = std::int32_t(x->number);
            if (const std::optional<Value> &y = given(Role::YPos))
                d.more.yPos = std::int32_t(y->number);
        }
        std::vector<std::size_t> lineFeeds;
        std::u16string prompt = Written(*given(Role::Prompt), &lineFeeds);
        SplitPrompt(d, std::move(prompt), lineFeeds);
        return d;
    }

    void DescribeStyle(const Value &style, DialogDescription &d) const
    {
        const std::int64_t value = style.number;
        if (value < 0)
            Refuse(style.at, u"the style " + Decimal(value) + u" is negative");
        std::int64_t unknown = value & ~std::int64_t(0x3FF);
        for (const StyleFlag &flag : kStyleFlags) {
            if (value & flag.value) {
                d.more.*flag.option = true;
                unknown &= ~std::int64_t(flag.value);
            }
        }
        if (unknown != 0)
            Refuse(style.at, u"the style " + Decimal(value) +
                                 u" holds flags Tasvorin does not know (" + Decimal(unknown) +
                                 u")");
        const int buttons = int(value & 0xF);
        const int icon = int(value & 0xF0);
        const int defaultButton = int(value & 0x300) / kDefaultButtonStep;
        d.buttons.index = -1;
        for (std::size_t i = 0; i < kButtonCodes.size(); ++i) {
            if (kButtonCodes[i] == buttons)
                d.buttons.index = int(i);
        }
        if (d.buttons.index < 0)
            Refuse(style.at,
                   u"the style's button code " + Decimal(buttons) + u" is no button set of MsgBox");
        for (std::size_t i = 0; i < kIconCodes.size(); ++i) {
            if (kIconCodes[i] == icon)
                d.icon.index = int(i);
        }
        if (icon != 0 && !d.icon.index)
            Refuse(style.at, u"the style's icon code " + Decimal(icon) + u" is no icon of MsgBox");
        const int shown = ButtonCount(d.buttons, d.more.helpButton);
        if (defaultButton >= shown)
            Refuse(style.at, u"the style makes button " + Decimal(defaultButton + 1) +
                                 u" the default, but the box shows " + Decimal(shown));
        d.more.defaultButton = defaultButton;
    }

    // Line breaks split the prompt into the form's boxes. What a box cannot
    // show on its own (an empty line, a fourth line) stays in the box before
    // it: the generator writes a line break inside a box exactly as the joint
    // between boxes, so Copy gives back the same prompt. The first box keeps
    // the prompt's own storage, so a long first line is not copied again.
    static void SplitPrompt(DialogDescription &d, std::u16string prompt,
                            const std::vector<std::size_t> &lineFeeds)
    {
        if (prompt.empty() || (d.kind == BoxKind::MsgBox && prompt == u" "))
            return;
        std::u16string *boxes[] = {&d.strLine1, &d.strLine2, &d.strLine3};
        std::size_t begins[std::size(boxes)] = {};
        std::size_t ends[std::size(boxes)] = {};
        std::size_t used = 0;
        std::size_t start = 0;
        for (std::size_t next = 0;; ++next) {
            const std::size_t end = next < lineFeeds.size() ? lineFeeds[next] : prompt.size();
            if (end == start || used == std::size(boxes)) {
                if (used == 0)
                    ends[used++] = prompt.size();
                else
                    ends[used - 1] = prompt.size();
                break;
            }
            begins[used] = start;
            ends[used++] = end;
            if (next == lineFeeds.size())
                break;
            start = end + 1;
        }
        for (std::size_t i = used; i-- > 1;)
            boxes[i]->assign(prompt, begins[i], ends[i] - begins[i]);
        prompt.resize(ends[0]);
        d.strLine1 = std::move(prompt);
    }

    bool MoreCalls()
    {
        bool member = false;
        for (;;) {
            switch (m_token.kind) {
            case Tok::End:
                return false;
            case Tok::Dot:
                member = true;
                Advance();
                continue;
            case Tok::Name: {
                const Chain chain = ReadChain();
                if (!member && LookupCall(chain))
                    return true;
                member = false;
                continue;
            }
            default:
                member = false;
                Advance();
            }
        }
    }

    Lexer m_lexer;
    Token m_token;
    std::optional<Token> m_peeked;
    WrittenForm m_form;
    bool m_styleNamed = false;  // a constant in the style argument
    bool m_styleNumber = false; // a number there
    bool m_textNamed = false;   // a text constant anywhere
    bool m_textNumber = false;  // a code where a constant could stand
};

} // namespace

ReadResult ReadStatement(std::u16string_view text)
{
    try {
        return Parser(text).Run();
    } catch (const Refusal &refusal) {
        ReadResult result;
        result.error = refusal.error;
        return result;
    }
}

} // namespace tasvorin
