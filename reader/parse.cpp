// The parser: finds every dialog call in a text and parses its arguments
// into expression trees. It gives nothing a value; describe.cpp does.
#include "syntax.h"

#include "functions.h"

#include <algorithm>
#include <utility>

namespace tasvorin::reading {

void Refuse(const Token &at, ReadFault fault, std::optional<Argument> role, std::u16string name,
            std::u16string other, std::int64_t number, std::int64_t second)
{
    throw Refusal{ReadError{fault, role, at.line, at.column, std::move(name), std::move(other),
                            number, second}};
}

std::u16string Shortened(std::u16string_view spelling)
{
    constexpr std::size_t kMaxUnits = 24;
    std::u16string shortened(spelling.substr(0, kMaxUnits));
    if (spelling.size() > kMaxUnits)
        shortened += u"...";
    return shortened;
}

namespace {

// Parentheses and calls go one level deeper each; so deep a text would
// exhaust the stack.
constexpr int kMaxDepth = 64;

bool IsWord(std::u16string_view text, const Token &token, std::u16string_view word)
{
    return token.kind == Tok::Name &&
           SameName(text.substr(token.begin, token.end - token.begin), word);
}

template <std::size_t N>
bool IsOneOf(std::u16string_view text, const Token &token, const std::u16string_view (&words)[N])
{
    for (const std::u16string_view word : words) {
        if (IsWord(text, token, word))
            return true;
    }
    return false;
}

// The words after which VB.NET goes on to the next line by itself.
constexpr std::u16string_view kContinuingWords[] = {
    u"And", u"AndAlso", u"Or", u"OrElse", u"Xor", u"Not", u"Mod", u"Like", u"Is", u"IsNot",
};

constexpr bool ContinuesAfter(Tok kind)
{
    switch (kind) {
    case Tok::Comma:
    case Tok::Open:
    case Tok::NamedArg:
    case Tok::Amp:
    case Tok::Plus:
    case Tok::Minus:
    case Tok::Star:
    case Tok::Slash:
    case Tok::Backslash:
    case Tok::Caret:
    case Tok::Equals:
    case Tok::Less:
    case Tok::Greater:
    case Tok::LessEqual:
    case Tok::GreaterEqual:
    case Tok::NotEqual:
        return true;
    default:
        return false;
    }
}

// Words that tell the dialect a text is written in.
constexpr struct
{
    std::u16string_view word;
    Dialect dialect;
} kTells[] = {
    {u"MessageBox", Dialect::VbNet},   {u"MsgBoxStyle", Dialect::VbNet},
    {u"MsgBoxResult", Dialect::VbNet}, {u"DialogResult", Dialect::VbNet},
    {u"ControlChars", Dialect::VbNet}, {u"Environment", Dialect::VbNet},
    {u"AndAlso", Dialect::VbNet},      {u"OrElse", Dialect::VbNet},
    {u"IsNot", Dialect::VbNet},        {u"Handles", Dialect::VbNet},
    {u"WScript", Dialect::VBScript},   {u"CreateObject", Dialect::VBScript},
};

struct Tells
{
    bool vbNet = false;
    bool vbScript = false;

    void See(std::u16string_view text, const Token &token)
    {
        if (token.kind == Tok::Interpolated || (token.kind == Tok::String && token.otherQuotes)) {
            vbNet = true;
            return;
        }
        if (token.kind != Tok::Name)
            return;
        for (const auto &[word, dialect] : kTells) {
            if (IsWord(text, token, word))
                (dialect == Dialect::VbNet ? vbNet : vbScript) = true;
        }
    }
};

// The lexer's tokens with VB.NET's implicit line continuations left out:
// a line end after a comma, an opening parenthesis or an operator, or
// before a closing parenthesis, does not end the statement.
class Cursor
{
public:
    Cursor(std::u16string_view text, Tells &tells) : m_lexer(text), m_tells(&tells)
    {
        m_token = Fetch();
    }

    const Token &token() const { return m_token; }
    const Token &previous() const { return m_previous; }

    void Advance()
    {
        m_tells->See(m_lexer.Text(), m_token);
        m_previous = m_token;
        m_token = Fetch();
    }

    Token Peek() const
    {
        Cursor ahead = *this;
        ahead.Advance();
        return ahead.token();
    }

private:
    Token Fetch()
    {
        Token next = m_lexer.Next();
        while (next.kind == Tok::LineEnd && (Continues() || BeforeClose()))
            next = m_lexer.Next();
        return next;
    }

    bool Continues() const
    {
        return ContinuesAfter(m_previous.kind) ||
               IsOneOf(m_lexer.Text(), m_previous, kContinuingWords);
    }

    bool BeforeClose() const
    {
        Lexer ahead = m_lexer;
        return ahead.Next().kind == Tok::Close;
    }

    Lexer m_lexer;
    Tells *m_tells;
    Token m_token;
    Token m_previous;
};

// The operators between operands, by level; Not, the unary minus and the
// words before a single operand are not among them.
constexpr struct
{
    Level level;
    Tok kind;
    std::u16string_view word;
} kOperators[] = {
    {Level::Imp, Tok::Name, u"Imp"},
    {Level::Eqv, Tok::Name, u"Eqv"},
    {Level::Xor, Tok::Name, u"Xor"},
    {Level::Or, Tok::Name, u"Or"},
    {Level::Or, Tok::Name, u"OrElse"},
    {Level::And, Tok::Name, u"And"},
    {Level::And, Tok::Name, u"AndAlso"},
    {Level::Compare, Tok::Equals, {}},
    {Level::Compare, Tok::NotEqual, {}},
    {Level::Compare, Tok::Less, {}},
    {Level::Compare, Tok::Greater, {}},
    {Level::Compare, Tok::LessEqual, {}},
    {Level::Compare, Tok::GreaterEqual, {}},
    {Level::Compare, Tok::Name, u"Is"},
    {Level::Compare, Tok::Name, u"IsNot"},
    {Level::Compare, Tok::Name, u"Like"},
    {Level::Concat, Tok::Amp, {}},
    {Level::Sum, Tok::Plus, {}},
    {Level::Sum, Tok::Minus, {}},
    {Level::Mod, Tok::Name, u"Mod"},
    {Level::IntDivide, Tok::Backslash, {}},
    {Level::Product, Tok::Star, {}},
    {Level::Product, Tok::Slash, {}},
    {Level::Power, Tok::Caret, {}},
};

// Words that stand before one operand.
constexpr std::u16string_view kPrefixWords[] = {u"New", u"TypeOf", u"AddressOf", u"Not"};

// Words that end an expression, so cannot start one.
constexpr std::u16string_view kClosingWords[] = {
    u"Then", u"Else",    u"ElseIf", u"To",     u"Step", u"As",  u"Is",  u"IsNot", u"Mod",
    u"And",  u"AndAlso", u"Or",     u"OrElse", u"Xor",  u"Eqv", u"Imp", u"Like",
};

// Words before a name that declare it rather than call it.
constexpr std::u16string_view kDeclaringWords[] = {
    u"Sub", u"Function", u"Declare", u"Get", u"Event", u"As", u"AddressOf", u"New",
};

// Words that begin a statement of their own, so cannot name what one
// assigns to.
constexpr std::u16string_view kStatementWords[] = {
    u"Let",  u"Set", u"Dim",    u"Private", u"Public", u"Static", u"Const",
    u"Call", u"If",  u"ElseIf", u"Select",  u"Case",   u"End",    u"Rem",
};

// Where in its statement a name stands; it decides the forms a call may take
// there and what the statement does with its answer.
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

// The words of a longer result form that may stand before the call.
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
    Parser(std::u16string_view text, Parsed &out)
        : m_text(text), m_cursor(text, m_tells), m_out(out)
    {
    }

    void Run()
    {
        Statements();
        if (m_tells.vbNet)
            m_out.dialect = Dialect::VbNet;
        else if (m_tells.vbScript)
            m_out.dialect = Dialect::VBScript;
    }

    // target := ["." | "!"] name { "." name | "!" name | "(" arguments ")" },
    // the whole text; no call of a function that shows a dialog, and only
    // what dialect writes.
    bool Target(Dialect dialect)
    {
        if (IsOneOf(m_text, token(), kDeclaringWords) || IsOneOf(m_text, token(), kStatementWords))
            return false;
        try {
            const std::uint32_t target = Postfix(0);
            if (token().kind != Tok::End || !m_out.calls.empty() || !Assignable(At(target)))
                return false;
        } catch (const Refusal &) {
            return false;
        }
        if ((m_tells.vbNet && dialect != Dialect::VbNet) ||
            (m_tells.vbScript && dialect != Dialect::VBScript))
            return false;
        // VBScript has no bang, and a comment would swallow the rest of the line.
        Lexer lexer(m_text, Comments::Keep);
        for (Token t = lexer.Next(); t.kind != Tok::End; t = lexer.Next()) {
            if (t.kind == Tok::Comment || (t.kind == Tok::Bang && dialect == Dialect::VBScript))
                return false;
        }
        return true;
    }

private:
    bool Assignable(const Node &node)
    {
        switch (node.kind) {
        case NodeKind::Chain:
            return true;
        case NodeKind::Member:
        case NodeKind::Call:
            return Assignable(At(node.kids.front()));
        default:
            return false;
        }
    }

    const Token &token() const { return m_cursor.token(); }
    void Advance() { m_cursor.Advance(); }

    std::u16string_view Spelling(const Token &t) const
    {
        return m_text.substr(t.begin, t.end - t.begin);
    }

    bool IsWord(const Token &t, std::u16string_view word) const
    {
        return reading::IsWord(m_text, t, word);
    }

    static Span SpanOf(const Token &t) { return Span{t.begin, t.end}; }

    // Ends what the last consumed token ended.
    Span From(std::size_t begin) const { return Span{begin, m_cursor.previous().end}; }

    std::uint32_t Add(Node node)
    {
        m_out.tree.nodes.push_back(std::move(node));
        return std::uint32_t(m_out.tree.nodes.size() - 1);
    }

    Node &At(std::uint32_t index) { return m_out.tree.nodes[index]; }

    [[noreturn]] void Unexpected() const
    {
        const Token &t = token();
        switch (t.kind) {
        case Tok::End:
            Refuse(t, ReadFault::TextEnds);
        case Tok::LineEnd:
            Refuse(t, ReadFault::LineEnds);
        case Tok::Unterminated:
            Refuse(t, ReadFault::Unterminated);
        default:
            Refuse(t, ReadFault::OutOfPlace, std::nullopt, Shortened(Spelling(t)));
        }
    }

    void Expect(Tok kind)
    {
        if (token().kind != kind)
            Unexpected();
        Advance();
    }

    void Deeper(int depth) const
    {
        if (depth >= kMaxDepth)
            Refuse(token(), ReadFault::TooDeep, std::nullopt, {}, {}, kMaxDepth);
    }

    bool AtStatementEnd() const
    {
        const Tok kind = token().kind;
        return kind == Tok::End || kind == Tok::LineEnd || kind == Tok::Colon ||
               IsWord(token(), u"Else") || IsWord(token(), u"ElseIf");
    }

    // ---------------------------------------------------------- statements

    // text := statement { (line end | ":") statement }
    // statement := [line number] { token } with the calls found among them
    void Statements()
    {
        Place place = Place::Start;
        Opening opening = Opening::None;
        bool lineStart = true;
        bool member = false; // after ")." : a method of something, not the function
        std::u16string target;
        Span targetSpan;
        std::size_t statementBegin = token().begin;
        std::size_t firstCall = 0;
        const auto closeStatement = [&] {
            const std::size_t end = std::max(statementBegin, m_cursor.previous().end);
            for (std::size_t i = firstCall; i < m_out.calls.size(); ++i)
                m_out.calls[i].statement =
                    Span{statementBegin, std::max(end, m_out.calls[i].call.end)};
            firstCall = m_out.calls.size();
        };
        for (;;) {
            const Token t = token();
            switch (t.kind) {
            case Tok::End:
                closeStatement();
                return;
            case Tok::LineEnd:
            case Tok::Colon:
                closeStatement();
                Advance();
                place = Place::Start;
                opening = Opening::None;
                lineStart = t.kind == Tok::LineEnd;
                member = false;
                statementBegin = token().begin;
                continue;
            case Tok::Unterminated:
                if (!m_out.unterminated) {
                    ReadError error;
                    error.fault = ReadFault::Unterminated;
                    error.line = t.line;
                    error.column = t.column;
                    m_out.unterminated = error;
                }
                break;
            case Tok::Number:
                // A line number.
                if (place == Place::Start && lineStart) {
                    Advance();
                    statementBegin = token().begin;
                    lineStart = false;
                    continue;
                }
                break;
            case Tok::Dot:
            case Tok::Bang:
                if (EndsOperand(m_cursor.previous()) && m_cursor.previous().end == t.begin) {
                    Advance();
                    member = true;
                    lineStart = false;
                    continue;
                }
                if (m_cursor.Peek().kind == Tok::Name &&
                    WithPopup(place, opening, target, targetSpan)) {
                    place = Place::Other;
                    opening = Opening::None;
                    continue;
                }
                break;
            case Tok::Equals:
                place = place == Place::Target || place == Place::DimName || place == Place::DimType
                            ? Place::Assigned
                            : Place::Other;
                opening = Opening::None;
                Advance();
                lineStart = false;
                continue;
            case Tok::Open:
                place = Place::Other;
                Advance();
                lineStart = false;
                member = false;
                continue;
            case Tok::Name: {
                const bool declared = IsOneOf(m_text, m_cursor.previous(), kDeclaringWords) &&
                                      m_cursor.previous().end <= t.begin;
                if (NameAt(place, opening, target, targetSpan, member || declared))
                    place = Place::Other;
                lineStart = false;
                member = false;
                continue;
            }
            default:
                break;
            }
            place = Place::Other;
            opening = Opening::None;
            lineStart = false;
            member = false;
            Advance();
        }
    }

    // MsgBox .Caption passes a With block's member: a dot after a blank
    // starts a new operand.
    bool Adjacent() const { return m_cursor.previous().end == token().begin; }

    static bool EndsOperand(const Token &t)
    {
        return t.kind == Tok::Name || t.kind == Tok::Close || t.kind == Tok::String;
    }

    // A name and the names dotted onto it.
    std::vector<Span> ChainParts()
    {
        std::vector<Span> parts{SpanOf(token())};
        Advance();
        while (token().kind == Tok::Dot && Adjacent() && m_cursor.Peek().kind == Tok::Name) {
            Advance();
            parts.push_back(SpanOf(token()));
            Advance();
        }
        return parts;
    }

    Chain ChainOf(const std::vector<Span> &parts) const
    {
        Chain chain;
        chain.reserve(parts.size());
        for (const Span &part : parts)
            chain.push_back(m_text.substr(part.begin, part.end - part.begin));
        return chain;
    }

    std::u16string Written(Span span) const
    {
        return std::u16string(m_text.substr(span.begin, span.end - span.begin));
    }

    // A name in the statement scan: a call, or a step in what the statement
    // is. Returns whether it read a call.
    bool NameAt(Place &place, Opening &opening, std::u16string &target, Span &targetSpan,
                bool notTheFunction)
    {
        const Token first = token();
        const std::vector<Span> parts = ChainParts();
        const Chain chain = ChainOf(parts);
        const Span function{first.begin, parts.back().end};
        std::optional<Known> known;
        Span written = function;
        if (!notTheFunction) {
            known = ShellPopup(chain, written);
            if (!known)
                known = LookupCall(chain);
        }
        if (known) {
            ReadSite(*known, first, written, place, opening, target, targetSpan);
            opening = Opening::None;
            return true;
        }
        opening = NextOpening(place, opening, chain);
        place = Next(place, chain, target, targetSpan, function);
        return false;
    }

    // .Popup inside a With block.
    bool WithPopup(Place place, Opening opening, const std::u16string &target, Span targetSpan)
    {
        const Cursor saved = m_cursor;
        const Token dot = token();
        Advance();
        const std::vector<Span> parts = ChainParts();
        const Chain chain = ChainOf(parts);
        if (!SameName(chain.back(), u"Popup")) {
            m_cursor = saved;
            return false;
        }
        const Known popup{Meaning::Call, 0, {}, BoxKind::MsgBox, BoxFunction::Popup};
        ReadSite(popup, dot, Span{dot.begin, parts.back().end}, place, opening, target, targetSpan);
        return true;
    }

    // CreateObject("WScript.Shell").Popup, read whole; anything else that
    // starts like it is read as any other code.
    std::optional<Known> ShellPopup(const Chain &chain, Span &written)
    {
        const bool create =
            SameName(chain.back(), u"CreateObject") &&
            (chain.size() == 1 || (chain.size() == 2 && SameName(chain[0], u"WScript")));
        if (!create || token().kind != Tok::Open)
            return std::nullopt;
        Cursor ahead = m_cursor;
        ahead.Advance();
        const Token name = ahead.token();
        if (name.kind != Tok::String || name.doubledQuotes ||
            !SameName(m_text.substr(name.begin + 1, name.end - name.begin - 2), u"WScript.Shell"))
            return std::nullopt;
        ahead.Advance();
        if (ahead.token().kind != Tok::Close)
            return std::nullopt;
        ahead.Advance();
        if (ahead.token().kind != Tok::Dot || !IsWord(ahead.Peek(), u"Popup"))
            return std::nullopt;
        ahead.Advance();
        written.end = ahead.token().end;
        ahead.Advance();
        m_cursor = ahead;
        return Known{Meaning::Call, 0, {}, BoxKind::MsgBox, BoxFunction::Popup};
    }

    Opening NextOpening(Place place, Opening opening, const Chain &chain) const
    {
        const std::u16string_view word = chain.size() == 1 ? chain[0] : std::u16string_view();
        if (place == Place::Start && (SameName(word, u"If") || SameName(word, u"ElseIf")))
            return Opening::If;
        if (place == Place::Start && SameName(word, u"Select"))
            return Opening::Select;
        if (opening == Opening::Select && SameName(word, u"Case"))
            return Opening::SelectCase;
        // If Not MsgBox(...) = vbOK Then still tests the answer.
        if (opening == Opening::If && SameName(word, u"Not"))
            return Opening::If;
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

    Place Next(Place place, const Chain &chain, std::u16string &target, Span &targetSpan,
               Span written) const
    {
        const std::u16string_view word = chain.size() == 1 ? chain[0] : std::u16string_view();
        if (SameName(word, u"Then") || SameName(word, u"Else"))
            return Place::Start;
        const auto targetIs = [&] {
            target = Written(written);
            targetSpan = written;
        };
        switch (place) {
        case Place::Start:
            if (SameName(word, u"Let") || SameName(word, u"Set"))
                return Place::Let;
            if (SameName(word, u"Dim") || SameName(word, u"Private") || SameName(word, u"Public") ||
                SameName(word, u"Static") || SameName(word, u"Const"))
                return Place::Dim;
            if (SameName(word, u"Call"))
                return Place::CallWord;
            targetIs();
            return Place::Target;
        case Place::Let:
            targetIs();
            return Place::Target;
        case Place::Dim:
            targetIs();
            return Place::DimName;
        case Place::DimName:
            return SameName(word, u"As") ? Place::DimAs : Place::Other;
        case Place::DimAs:
            return SameName(word, u"New") ? Place::DimAs : Place::DimType;
        default:
            return Place::Other;
        }
    }

    // ---------------------------------------------------------- one call

    // call := function "(" arguments ")"            in an expression, or after Call
    //       | function arguments                     first in a statement
    //       | function "(" argument ")" rest-of-first-argument ["," arguments]
    void ReadSite(const Known &known, const Token &first, Span function, Place place,
                  Opening opening, const std::u16string &target, Span targetSpan)
    {
        const std::size_t index = m_out.calls.size();
        CallSite site;
        site.known = known;
        site.function = function;
        site.call = function;
        site.result = FormAt(place, opening);
        if (place == Place::Assigned) {
            site.variable = target;
            site.target = targetSpan;
        }
        m_out.calls.push_back(std::move(site));
        const Cursor saved = m_cursor;
        try {
            const std::uint32_t list = SiteArguments(first, place);
            if (OtherPopup(known, list)) {
                m_out.calls.erase(m_out.calls.begin() + std::ptrdiff_t(index));
                return;
            }
            m_out.calls[index].list = list;
            m_out.calls[index].call.end = m_cursor.previous().end;
        } catch (const Refusal &refusal) {
            m_out.calls.resize(index + 1);
            m_out.calls[index].error = refusal.error;
            m_cursor = saved;
            while (!AtStatementEnd())
                Advance();
        }
    }

    // A Popup with more arguments than WScript.Shell's is another object's,
    // a menu's say: no dialog call.
    bool OtherPopup(const Known &known, std::uint32_t list) const
    {
        return known.function == BoxFunction::Popup &&
               m_out.tree.lists[list].arguments.size() >
                   FactsOf(BoxFunction::Popup, BoxKind::MsgBox).arguments.size();
    }

    std::uint32_t SiteArguments(const Token &first, Place place)
    {
        const std::size_t calls = m_out.calls.size();
        if (place == Place::Start && token().kind == Tok::Open) {
            const Cursor saved = m_cursor;
            try {
                const std::uint32_t list = Arguments(true, 0);
                if (AtStatementEnd())
                    return list;
            } catch (const Refusal &) {
                // Read again as a statement's arguments, which says where it fails.
            }
            // MsgBox ("a") & "b", vbYesNo: the parentheses held the first
            // argument's first piece.
            m_cursor = saved;
            m_out.calls.resize(calls);
        }
        if (place == Place::Start)
            return Arguments(false, 0);
        if (token().kind == Tok::Open)
            return Arguments(true, 0);
        if (AtStatementEnd() || IsWord(token(), u"Then"))
            Refuse(first, ReadFault::NoPrompt);
        Refuse(token(), ReadFault::NeedsParentheses, std::nullopt, Shortened(Spelling(first)));
    }

    // arguments := [argument] { "," [argument] }
    // argument := [name ":="] expression
    std::uint32_t Arguments(bool parenthesized, int depth)
    {
        Deeper(depth);
        ArgumentList list;
        if (parenthesized) {
            list.open = SpanOf(token());
            Advance();
        }
        const auto atEnd = [&] {
            return parenthesized ? token().kind == Tok::Close : AtStatementEnd();
        };
        if (!atEnd()) {
            for (;;) {
                ArgumentNode argument;
                if (token().kind == Tok::Name && m_cursor.Peek().kind == Tok::NamedArg) {
                    const std::size_t begin = token().begin;
                    Advance();
                    Advance();
                    argument.name = From(begin);
                }
                if (!argument.name && (token().kind == Tok::Comma || atEnd())) {
                    const std::size_t place = list.commas.empty()
                                                  ? (list.open ? list.open->end : token().begin)
                                                  : list.commas.back().end;
                    // The blanks up to the next comma or parenthesis are its place.
                    const bool between = token().kind == Tok::Comma || token().kind == Tok::Close;
                    argument.span = Span{place, between ? std::max(place, token().begin) : place};
                } else {
                    argument.value = Expression(depth);
                    argument.span = At(*argument.value).span;
                }
                list.arguments.push_back(argument);
                if (token().kind != Tok::Comma)
                    break;
                list.commas.push_back(SpanOf(token()));
                Advance();
            }
        }
        if (!atEnd())
            Unexpected();
        if (parenthesized) {
            list.close = SpanOf(token());
            Advance();
        }
        m_out.tree.lists.push_back(std::move(list));
        return std::uint32_t(m_out.tree.lists.size() - 1);
    }

    // ---------------------------------------------------------- expressions

    // expression := binary(Imp)
    std::uint32_t Expression(int depth) { return Binary(Level::Imp, depth); }

    // Asked once for each level a token passes through, so kept for the
    // token last asked about.
    std::optional<Level> OperatorLevel(const Token &t)
    {
        if (m_levelAt == t.begin && t.kind != Tok::End)
            return m_level;
        m_levelAt = t.begin;
        m_level.reset();
        for (const auto &op : kOperators) {
            if (op.kind == t.kind && (op.word.empty() || IsWord(t, op.word))) {
                m_level = op.level;
                break;
            }
        }
        return m_level;
    }

    // binary(L) := binary(L+1) { operator(L) binary(L+1) }
    //   where Not stands before a comparison, and the signs before a power.
    std::uint32_t Binary(Level level, int depth)
    {
        if (level == Level::Compare && IsNot(token()))
            return NotPrefixed(depth);
        if (level == Level::Power)
            return Signed(depth);
        const Level next = Level(int(level) + 1);
        const std::uint32_t left = Binary(next, depth);
        if (OperatorLevel(token()) != level)
            return left;
        Node node;
        node.kind = NodeKind::Binary;
        node.level = level;
        node.token = At(left).token;
        node.kids.push_back(left);
        while (OperatorLevel(token()) == level) {
            node.ops.push_back(token());
            Advance();
            node.kids.push_back(Binary(next, depth));
        }
        node.span = From(node.token.begin);
        return Add(std::move(node));
    }

    bool IsSign(const Token &t) const { return t.kind == Tok::Minus || t.kind == Tok::Plus; }
    bool IsNot(const Token &t) const { return IsWord(t, u"Not"); }

    // prefixed := { prefix } operand, the prefixes gathered without recursion
    template <class IsPrefix, class Operand>
    std::uint32_t Prefixed(IsPrefix isPrefix, Operand operand)
    {
        std::vector<Token> prefixes;
        while (isPrefix(token())) {
            prefixes.push_back(token());
            Advance();
        }
        std::uint32_t inner = operand();
        for (std::size_t i = prefixes.size(); i-- > 0;) {
            Node node;
            node.kind = NodeKind::Unary;
            node.token = prefixes[i];
            node.kids.push_back(inner);
            node.span = Span{prefixes[i].begin, At(inner).span.end};
            inner = Add(std::move(node));
        }
        return inner;
    }

    std::uint32_t NotPrefixed(int depth)
    {
        return Prefixed([&](const Token &t) { return IsNot(t); },
                        [&] { return Binary(Level::Compare, depth); });
    }

    // signed := { "-" | "+" } power
    std::uint32_t Signed(int depth)
    {
        if (IsSign(token()))
            return Prefixed([&](const Token &t) { return IsSign(t); },
                            [&] { return Power(depth); });
        return Power(depth);
    }

    // power := postfix { "^" signed-postfix }
    std::uint32_t Power(int depth)
    {
        const std::uint32_t left = Postfix(depth);
        if (token().kind != Tok::Caret)
            return left;
        Node node;
        node.kind = NodeKind::Binary;
        node.level = Level::Power;
        node.token = At(left).token;
        node.kids.push_back(left);
        while (token().kind == Tok::Caret) {
            node.ops.push_back(token());
            Advance();
            node.kids.push_back(Prefixed([&](const Token &t) { return IsSign(t); },
                                         [&] { return Postfix(depth); }));
        }
        node.span = From(node.token.begin);
        return Add(std::move(node));
    }

    // postfix := primary { "." name | "!" name | "(" arguments ")" }
    std::uint32_t Postfix(int depth)
    {
        std::uint32_t node = Primary(depth);
        for (;;) {
            const Tok kind = token().kind;
            if ((kind == Tok::Dot || kind == Tok::Bang) && Adjacent() &&
                m_cursor.Peek().kind == Tok::Name) {
                Advance();
                const Span name = SpanOf(token());
                Advance();
                if (kind == Tok::Dot && At(node).kind == NodeKind::Chain) {
                    At(node).parts.push_back(name);
                    At(node).span.end = name.end;
                    continue;
                }
                Node member;
                member.kind = NodeKind::Member;
                member.token = At(node).token;
                member.kids.push_back(node);
                member.parts.push_back(name);
                member.span = Span{At(node).span.begin, name.end};
                node = Add(std::move(member));
                continue;
            }
            if (kind != Tok::Open)
                return node;
            node = CallOf(node, depth);
        }
    }

    std::uint32_t CallOf(std::uint32_t callee, int depth)
    {
        const Node &named = At(callee);
        std::optional<Known> known;
        if (named.kind == NodeKind::Chain && !named.leadingDot)
            known = LookupCall(ChainOf(named.parts));
        else if ((named.kind == NodeKind::Member || named.kind == NodeKind::Chain) &&
                 SameName(Written(named.parts.back()), u"Popup"))
            known = Known{Meaning::Call, 0, {}, BoxKind::MsgBox, BoxFunction::Popup};
        std::optional<std::size_t> site;
        if (known) {
            site = m_out.calls.size();
            CallSite call;
            call.known = *known;
            call.function = named.span;
            call.call = named.span;
            m_out.calls.push_back(std::move(call));
        }
        Node node;
        node.kind = NodeKind::Call;
        node.token = named.token;
        node.kids.push_back(callee);
        node.list = Arguments(true, depth + 1);
        node.span = From(node.token.begin);
        if (site && OtherPopup(*known, *node.list)) {
            m_out.calls.erase(m_out.calls.begin() + std::ptrdiff_t(*site));
        } else if (site) {
            m_out.calls[*site].list = node.list;
            m_out.calls[*site].call.end = node.span.end;
        }
        return Add(std::move(node));
    }

    // primary := string | interpolated | number | date | chain | "." chain
    //          | "(" expression ")" | prefix-word postfix
    std::uint32_t Primary(int depth)
    {
        Node node;
        node.token = token();
        switch (token().kind) {
        case Tok::String:
            node.kind = NodeKind::String;
            break;
        case Tok::Interpolated:
            node.kind = NodeKind::Interpolated;
            break;
        case Tok::Number:
            node.kind = NodeKind::Number;
            break;
        case Tok::Date:
            node.kind = NodeKind::Date;
            break;
        case Tok::Dot:
        case Tok::Bang:
            if (m_cursor.Peek().kind != Tok::Name)
                Unexpected();
            Advance();
            node.kind = NodeKind::Chain;
            node.leadingDot = true;
            node.parts.push_back(SpanOf(token()));
            break;
        case Tok::Open: {
            Deeper(depth);
            Advance();
            node.kind = NodeKind::Paren;
            node.kids.push_back(Expression(depth + 1));
            Expect(Tok::Close);
            node.span = From(node.token.begin);
            return Add(std::move(node));
        }
        case Tok::Name:
            if (IsOneOf(m_text, token(), kPrefixWords)) {
                // Not after a sign or an operator nests all that follows, so
                // it counts toward the depth, or - Not - Not ... runs out of stack.
                if (IsNot(token())) {
                    Deeper(depth);
                    return NotPrefixed(depth + 1);
                }
                Deeper(depth);
                Advance();
                node.kind = NodeKind::Unary;
                node.kids.push_back(Postfix(depth + 1));
                node.span = From(node.token.begin);
                return Add(std::move(node));
            }
            if (IsOneOf(m_text, token(), kClosingWords))
                Unexpected();
            node.kind = NodeKind::Chain;
            node.parts.push_back(SpanOf(token()));
            break;
        default:
            Unexpected();
        }
        Advance();
        node.span = From(node.token.begin);
        return Add(std::move(node));
    }

    std::u16string_view m_text;
    Tells m_tells;
    Cursor m_cursor;
    Parsed &m_out;
    std::size_t m_levelAt = std::u16string_view::npos;
    std::optional<Level> m_level;
};

} // namespace

Parsed Parse(std::u16string_view text)
{
    Parsed parsed;
    Parser(text, parsed).Run();
    return parsed;
}

bool Assignable(std::u16string_view target, Dialect dialect)
{
    Parsed parsed;
    return Parser(target, parsed).Target(dialect);
}

} // namespace tasvorin::reading
