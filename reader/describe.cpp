#include "describe.h"

#include "code_pieces.h"
#include "functions.h"
#include "msgbox_style.h"
#include "text_scan.h"

#include <algorithm>
#include <iterator>
#include <limits>
#include <utility>

namespace tasvorin::reading {

Token TokenAt(std::u16string_view text, const Parsed &parsed, std::size_t offset)
{
    std::vector<std::size_t> &starts = parsed.lineStarts;
    if (starts.empty()) {
        starts.push_back(0);
        for (std::size_t i = 0; i < text.size(); ++i) {
            if (!IsBreak(text[i]))
                continue;
            if (text[i] == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')
                ++i;
            starts.push_back(i + 1);
        }
    }
    const auto line = std::upper_bound(starts.begin(), starts.end(), offset) - 1;
    Token token;
    token.begin = token.end = offset;
    token.line = int(line - starts.begin()) + 1;
    token.column = int(offset - *line) + 1;
    return token;
}

namespace {

constexpr std::int64_t kLongMin = std::numeric_limits<std::int32_t>::min();
constexpr std::int64_t kLongMax = std::numeric_limits<std::int32_t>::max();

// One piece of a text: literal text as the source has it, characters a
// constant or a code stands for, or code kept as written.
struct Piece
{
    enum class Kind
    {
        Literal, // a literal's body; quotes may be doubled
        Decoded, // literal text already decoded (an interpolated string's)
        Chars,   // what a constant or a character code stands for
        Code,    // a code piece
    };
    Kind kind = Kind::Literal;
    std::u16string_view text;
    std::u16string owned; // Decoded's and Code's text
    bool otherQuotes = false;
    bool doubledQuotes = false;
};

// The words VB.NET converts a style number with.
constexpr std::u16string_view kConversions[] = {u"CInt", u"CLng", u"CShort", u"CType"};
constexpr std::u16string_view kStyleTypes[] = {
    u"MsgBoxStyle",
    u"MessageBoxOptions",
    u"MessageBoxButtons",
    u"MessageBoxIcon",
    u"MessageBoxDefaultButton",
    u"Integer",
    u"Long",
    u"Short",
};

// Owners the MessageBox.Show calls people write pass first.
constexpr std::u16string_view kOwners[] = {u"Me",    u"Nothing",    u"this",     u"MyBase",
                                           u"Owner", u"ParentForm", u"Me.Owner", u"Me.ParentForm"};

class Describer
{
public:
    Describer(std::u16string_view text, const Parsed &parsed, const CallSite &site,
              const ReadOptions &options)
        : m_text(text), m_parsed(parsed), m_tree(parsed.tree), m_site(site), m_options(options),
          m_facts(FactsOf(site.known.function, site.known.kind)), m_values(m_facts.arguments.size())
    {
        m_result.dialect = parsed.dialect;
    }

    ReadResult Run()
    {
        const ArgumentList &list = m_tree.lists[*m_site.list];
        Assign(list);
        m_result.description = Description();
        m_result.form.result = ResultOf();
        if (m_styleNamed || m_styleNumber)
            m_result.form.namedConstants = m_styleNamed;
        else if (m_textNamed != m_textNumber)
            m_result.form.namedConstants = m_textNamed;
        Spans(list);
        return std::move(m_result);
    }

private:
    // ---------------------------------------------------------- helpers

    const Node &NodeOf(std::uint32_t index) const { return m_tree.nodes[index]; }

    std::u16string_view Spelling(Span span) const
    {
        return m_text.substr(span.begin, span.end - span.begin);
    }

    bool Spells(Span span, std::u16string_view word) const
    {
        return SameName(Spelling(span), word);
    }

    Chain ChainOf(const Node &node) const
    {
        Chain chain;
        for (const Span &part : node.parts)
            chain.push_back(Spelling(part));
        return chain;
    }

    // The code as written, on one line: where it went on to the next, what
    // stood between its tokens (a continuation, a comment, the indent) is
    // one blank, or none where none stood before.
    std::u16string OneLine(Span span) const
    {
        const std::u16string_view code = Spelling(span);
        std::u16string line;
        line.reserve(code.size());
        Lexer lexer(code);
        std::size_t previous = 0;
        for (Token t = lexer.Next(); t.kind != Tok::End; t = lexer.Next()) {
            if (t.kind == Tok::LineEnd)
                continue;
            const std::u16string_view gap = code.substr(previous, t.begin - previous);
            if (std::none_of(gap.begin(), gap.end(), IsBreak))
                line += gap;
            else if (!line.empty() && !gap.empty() && IsBlank(gap.front()))
                line += u' ';
            line += code.substr(t.begin, t.end - t.begin);
            previous = t.end;
        }
        return line;
    }

    const std::u16string &CallName()
    {
        if (m_callName.empty()) {
            const std::u16string_view name = m_facts.name;
            m_callName =
                m_facts.function == BoxFunction::Popup ? name.substr(name.rfind(u'.') + 1) : name;
        }
        return m_callName;
    }

    // ---------------------------------------------------------- arguments

    // Which of the function's arguments each one written is.
    void Assign(const ArgumentList &list)
    {
        const std::size_t count = m_facts.arguments.size();
        std::size_t first = 0;
        if (m_facts.ownerFirst && HasOwner(list))
            first = 1;
        m_first = first;
        std::size_t positional = 0;
        bool named = false;
        m_slots.assign(list.arguments.size(), std::nullopt);
        for (std::size_t i = first; i < list.arguments.size(); ++i) {
            const ArgumentNode &argument = list.arguments[i];
            std::size_t slot = 0;
            if (argument.name) {
                const std::u16string_view name =
                    Spelling(Span{argument.name->begin, argument.name->end - 2});
                const std::u16string_view bare = name.substr(0, name.find_last_not_of(u" \t") + 1);
                std::optional<std::size_t> found;
                for (std::size_t k = 0; k < count && !found; ++k) {
                    for (const std::u16string_view known : m_facts.arguments[k].names) {
                        if (!known.empty() && SameName(known, bare))
                            found = k;
                    }
                }
                if (!found)
                    Refuse(TokenAt(m_text, m_parsed, argument.name->begin),
                           ReadFault::NoSuchArgument, std::nullopt, std::u16string(bare),
                           CallName());
                slot = *found;
                named = true;
            } else {
                if (named)
                    Refuse(TokenAt(m_text, m_parsed, argument.span.begin),
                           ReadFault::PositionalAfterNamed);
                if (positional == count)
                    Refuse(TokenAt(m_text, m_parsed, argument.span.begin),
                           ReadFault::TooManyArguments, std::nullopt, {}, CallName(),
                           std::int64_t(count));
                slot = positional++;
                if (!argument.value)
                    continue;
            }
            if (m_values[slot])
                Refuse(TokenAt(m_text, m_parsed,
                               argument.name ? argument.name->begin : argument.span.begin),
                       ReadFault::GivenTwice, m_facts.arguments[slot].argument);
            m_values[slot] = argument.value;
            m_slots[i] = slot;
        }
        m_wpf = ParameterOf(m_facts, Argument::Buttons) && UsesWpf(list);
        m_result.form.wpfNames = m_wpf;
    }

    bool IsChainNamed(const ArgumentNode &argument, std::u16string_view word) const
    {
        if (!argument.value)
            return false;
        const Node &node = NodeOf(*argument.value);
        return node.kind == NodeKind::Chain && node.parts.size() >= 2 &&
               Spells(node.parts[node.parts.size() - 2], word);
    }

    // MessageBox.Show(owner, text, ...): the owner is told by the buttons'
    // place, by its usual names, or by a count only an owner reaches. An
    // owner alone is no text: it is read as a call without its prompt.
    bool HasOwner(const ArgumentList &list) const
    {
        const std::vector<ArgumentNode> &arguments = list.arguments;
        if (arguments.empty() || arguments[0].name || !arguments[0].value)
            return false;
        if (arguments.size() == 1)
            return SpellsOwner(arguments[0]);
        for (std::size_t i = 0; i < arguments.size(); ++i) {
            if (IsChainNamed(arguments[i], u"MessageBoxButtons") ||
                IsChainNamed(arguments[i], u"MessageBoxButton"))
                return i == 3;
        }
        if (arguments.size() > m_facts.arguments.size())
            return true;
        return SpellsOwner(arguments[0]);
    }

    bool SpellsOwner(const ArgumentNode &argument) const
    {
        const Node &first = NodeOf(*argument.value);
        if (first.kind != NodeKind::Chain || first.leadingDot)
            return false;
        const std::u16string_view spelled =
            Spelling(Span{first.parts.front().begin, first.parts.back().end});
        for (const std::u16string_view owner : kOwners) {
            if (SameName(spelled, owner))
                return true;
        }
        return false;
    }

    bool UsesWpf(const ArgumentList &list) const
    {
        for (const ArgumentNode &argument : list.arguments) {
            for (const std::u16string_view word :
                 {u"MessageBoxButton", u"MessageBoxImage", u"MessageBoxResult"}) {
                if (IsChainNamed(argument, word))
                    return true;
            }
        }
        return false;
    }

    std::optional<std::uint32_t> ValueOf(Argument argument) const
    {
        for (std::size_t i = 0; i < m_facts.arguments.size(); ++i) {
            if (m_facts.arguments[i].argument == argument)
                return m_values[i];
        }
        return std::nullopt;
    }

    // ---------------------------------------------------------- texts

    // Whether a node reads as text: a literal, a known constant or code, or
    // a joining of them.
    bool IsText(std::uint32_t index) const
    {
        const Node &node = NodeOf(index);
        switch (node.kind) {
        case NodeKind::String:
        case NodeKind::Interpolated:
            return true;
        case NodeKind::Chain: {
            const std::optional<Known> known =
                node.leadingDot ? std::nullopt : Lookup(ChainOf(node));
            return known && known->meaning == Meaning::Text;
        }
        case NodeKind::Call:
            return CharacterOf(node).has_value();
        case NodeKind::Paren:
            return IsText(node.kids[0]);
        case NodeKind::Binary:
            return node.level == Level::Concat || IsTextSum(node);
        default:
            return false;
        }
    }

    // "a" + Chr$(10) + "b" joins texts, as the writer writes them.
    bool IsTextSum(const Node &node) const
    {
        if (node.level != Level::Sum)
            return false;
        for (const Token &op : node.ops) {
            if (op.kind != Tok::Plus)
                return false;
        }
        for (const std::uint32_t kid : node.kids) {
            if (IsText(kid))
                return true;
        }
        return false;
    }

    // Chr(34), ChrW$(8230): the one unit such a call with a fixed code
    // makes; Chr above 127 hangs on the code page, so stays code.
    std::optional<char16_t> CharacterOf(const Node &node) const
    {
        if (node.kind != NodeKind::Call || !node.list)
            return std::nullopt;
        const Node &callee = NodeOf(node.kids[0]);
        if (callee.kind != NodeKind::Chain || callee.leadingDot)
            return std::nullopt;
        const std::optional<Known> known = Lookup(ChainOf(callee));
        if (!known || (known->meaning != Meaning::Chr && known->meaning != Meaning::ChrW))
            return std::nullopt;
        const ArgumentList &list = m_tree.lists[*node.list];
        if (list.arguments.size() != 1 || list.arguments[0].name || !list.arguments[0].value)
            return std::nullopt;
        const std::optional<std::int64_t> code = Constant(*list.arguments[0].value);
        if (!code)
            return std::nullopt;
        if (known->meaning == Meaning::Chr && (*code < 0 || *code > 0x7F))
            return std::nullopt;
        if (known->meaning == Meaning::ChrW && (*code < -0x8000 || *code > 0xFFFF))
            return std::nullopt;
        return char16_t(*code & 0xFFFF);
    }

    // A code's number, from numbers and signs alone.
    std::optional<std::int64_t> Constant(std::uint32_t index) const
    {
        const Node &node = NodeOf(index);
        if (node.kind == NodeKind::Number)
            return PlainNumber(node.token);
        if (node.kind == NodeKind::Paren)
            return Constant(node.kids[0]);
        if (node.kind == NodeKind::Unary && node.token.kind == Tok::Minus) {
            // A loop, not recursion: a text may pile up any number of minuses.
            std::uint32_t operand = index;
            bool negative = false;
            for (; NodeOf(operand).kind == NodeKind::Unary &&
                   NodeOf(operand).token.kind == Tok::Minus;
                 operand = NodeOf(operand).kids[0])
                negative = !negative;
            const std::optional<std::int64_t> inner = Constant(operand);
            return inner ? std::optional<std::int64_t>(negative ? -*inner : *inner) : std::nullopt;
        }
        return std::nullopt;
    }

    // A whole decimal or &H number as written, when it is one.
    std::optional<std::int64_t> PlainNumber(const Token &token) const
    {
        try {
            return NumberValue(std::nullopt, token);
        } catch (const Refusal &) {
            return std::nullopt;
        }
    }

    // A hole of an interpolated string is one line already, and keeps what
    // would start a comment outside it.
    void AddCode(std::vector<Piece> &pieces, Span span, bool hole = false)
    {
        Piece piece;
        piece.kind = Piece::Kind::Code;
        piece.owned = hole ? std::u16string(Spelling(span)) : OneLine(span);
        pieces.push_back(std::move(piece));
        m_anyCode = true;
    }

    // join: how the text around a literal joins it, should it be cut.
    void Flatten(std::uint32_t index, std::vector<Piece> &pieces, char16_t join = u'&')
    {
        const Node &node = NodeOf(index);
        switch (node.kind) {
        case NodeKind::String: {
            // VB6 has no other quotes; such a literal is VB.NET's, never cut.
            if (!node.token.otherQuotes)
                m_result.spans.literals.push_back({{node.token.begin, node.token.end}, join});
            Piece piece;
            piece.text = m_text.substr(node.token.begin + 1, node.token.end - node.token.begin - 2);
            piece.otherQuotes = node.token.otherQuotes;
            piece.doubledQuotes = node.token.doubledQuotes;
            pieces.push_back(std::move(piece));
            return;
        }
        case NodeKind::Interpolated:
            return FlattenInterpolated(node, pieces);
        case NodeKind::Number:
            // MsgBox 42 shows 42; other numbers are written as the locale has them.
            if (std::all_of(m_text.begin() + std::ptrdiff_t(node.span.begin),
                            m_text.begin() + std::ptrdiff_t(node.span.end), IsDigit)) {
                Piece piece;
                piece.text = Spelling(node.span);
                pieces.push_back(std::move(piece));
                return;
            }
            return AddCode(pieces, node.span);
        case NodeKind::Chain: {
            const std::optional<Known> known =
                node.leadingDot ? std::nullopt : Lookup(ChainOf(node));
            if (!known || known->meaning != Meaning::Text)
                return AddCode(pieces, node.span);
            m_textNamed = true;
            Piece piece;
            piece.kind = Piece::Kind::Chars;
            piece.text = known->text;
            pieces.push_back(std::move(piece));
            return;
        }
        case NodeKind::Call:
            if (const std::optional<char16_t> unit = CharacterOf(node)) {
                m_textNumber = m_textNumber || HasName(*unit);
                Piece piece;
                piece.kind = Piece::Kind::Chars;
                piece.owned.assign(1, *unit);
                pieces.push_back(std::move(piece));
                return;
            }
            return AddCode(pieces, node.span);
        case NodeKind::Paren:
            if (IsText(node.kids[0]))
                return Flatten(node.kids[0], pieces);
            return AddCode(pieces, node.span);
        case NodeKind::Binary:
            if (node.level == Level::Concat || IsTextSum(node)) {
                const char16_t kidsJoin = node.level == Level::Sum ? u'+' : u'&';
                for (std::size_t i = 0; i < node.kids.size(); ++i) {
                    if (i > 0)
                        m_result.spans.breaks.push_back(NodeOf(node.kids[i]).span.begin);
                    Flatten(node.kids[i], pieces, kidsJoin);
                }
                return;
            }
            return AddCode(pieces, node.span);
        default:
            return AddCode(pieces, node.span);
        }
    }

    // A hole that is a constant's name or a character code, as {vbCrLf} or
    // {ChrW(10)}: the characters it stands for, as outside the string.
    std::optional<Piece> HoleCharacters(Span hole)
    {
        const std::u16string_view code = Spelling(hole);
        Lexer lexer(code);
        std::vector<Token> tokens;
        for (Token t = lexer.Next(); t.kind != Tok::End && tokens.size() < 8; t = lexer.Next())
            tokens.push_back(t);
        const auto spelled = [&](const Token &t) { return code.substr(t.begin, t.end - t.begin); };
        Chain chain;
        std::size_t i = 0;
        for (; i < tokens.size() && tokens[i].kind == Tok::Name; i += 2) {
            chain.push_back(spelled(tokens[i]));
            if (i + 1 >= tokens.size() || tokens[i + 1].kind != Tok::Dot)
                break;
        }
        const std::optional<Known> known = chain.empty() ? std::nullopt : Lookup(chain);
        if (!known)
            return std::nullopt;
        Piece piece;
        piece.kind = Piece::Kind::Chars;
        if (known->meaning == Meaning::Text && i + 1 == tokens.size()) {
            m_textNamed = true;
            piece.text = known->text;
            return piece;
        }
        const bool code4 = tokens.size() == 4 && i == 0 && tokens[1].kind == Tok::Open &&
                           tokens[2].kind == Tok::Number && tokens[3].kind == Tok::Close;
        if (!code4 || (known->meaning != Meaning::Chr && known->meaning != Meaning::ChrW))
            return std::nullopt;
        std::int64_t value = 0;
        for (const char16_t c : spelled(tokens[2])) {
            if (!IsDigit(c) || value > 0xFFFF)
                return std::nullopt;
            value = value * 10 + (c - u'0');
        }
        if (value > (known->meaning == Meaning::Chr ? 0x7F : 0xFFFF))
            return std::nullopt;
        m_textNumber = m_textNumber || HasName(char16_t(value));
        piece.owned.assign(1, char16_t(value));
        return piece;
    }

    // $"a {x} b": its literal runs decoded, its holes code pieces.
    void FlattenInterpolated(const Node &node, std::vector<Piece> &pieces)
    {
        m_result.form.interpolated = true;
        const std::u16string_view body =
            m_text.substr(node.token.begin + 2, node.token.end - node.token.begin - 3);
        const auto Decoded = [] {
            Piece piece;
            piece.kind = Piece::Kind::Decoded;
            return piece;
        };
        Piece literal = Decoded();
        const auto flush = [&] {
            if (!literal.owned.empty())
                pieces.push_back(std::exchange(literal, Decoded()));
        };
        for (std::size_t i = 0; i < body.size(); ++i) {
            const char16_t c = body[i];
            const bool doubled = i + 1 < body.size() && body[i + 1] == c;
            if ((c == u'"' || IsOtherQuote(c)) && i + 1 < body.size()) {
                literal.owned += u'"';
                ++i;
            } else if ((c == u'{' || c == u'}') && doubled) {
                literal.owned += c;
                ++i;
            } else if (c == u'{') {
                std::size_t end = i + 1;
                int depth = 0;
                QuotePairing strings;
                for (; end < body.size(); ++end) {
                    const char16_t h = body[end];
                    if (strings.InString(h))
                        continue;
                    if (h == u'{')
                        ++depth;
                    else if (h == u'}' && depth-- == 0)
                        break;
                }
                const std::size_t begin = node.token.begin + 2 + i + 1;
                const Span hole{begin, node.token.begin + 2 + end};
                i = end;
                if (hole.end == hole.begin) {
                    literal.owned += u"{}";
                    continue;
                }
                flush();
                if (std::optional<Piece> characters = HoleCharacters(hole))
                    pieces.push_back(std::move(*characters));
                else
                    AddCode(pieces, hole, true);
            } else {
                literal.owned += c;
            }
        }
        flush();
    }

    // The text the pieces make, in the brace form when the texts hold code,
    // and where the line feeds of constants and codes fall in it.
    std::u16string Written(const std::vector<Piece> &pieces,
                           std::vector<std::size_t> *lineFeeds = nullptr) const
    {
        std::size_t size = 0;
        for (const Piece &piece : pieces)
            size += piece.text.size() + piece.owned.size() + 2;
        std::u16string text;
        text.reserve(size);
        std::u16string decoded;
        for (const Piece &piece : pieces) {
            std::u16string_view literal = piece.owned.empty() ? piece.text : piece.owned;
            switch (piece.kind) {
            case Piece::Kind::Code:
                AppendCodePiece(text, piece.owned);
                continue;
            case Piece::Kind::Chars:
                if (lineFeeds) {
                    for (std::size_t i = literal.find(u'\n'); i != std::u16string_view::npos;
                         i = literal.find(u'\n', i + 1))
                        lineFeeds->push_back(text.size() + i);
                }
                break;
            case Piece::Kind::Literal:
                if (piece.doubledQuotes) {
                    decoded.clear();
                    AppendLiteralBody(decoded, literal, piece.otherQuotes);
                    literal = decoded;
                }
                break;
            case Piece::Kind::Decoded:
                break;
            }
            if (m_braces)
                AppendEscapedBraces(text, literal);
            else
                text += literal;
        }
        return text;
    }

    // ---------------------------------------------------------- numbers

    // Whole numbers as the language writes them: decimal, &H hexadecimal or
    // &O octal, with an Integer or Long type character.
    std::int64_t NumberValue(std::optional<Argument> role, const Token &token) const
    {
        std::u16string_view digits = m_text.substr(token.begin, token.end - token.begin);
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
        const std::u16string written =
            Shortened(m_text.substr(token.begin, token.end - token.begin));
        std::int64_t value = 0;
        for (const char16_t c : digits) {
            const char16_t f = FoldCase(c);
            const int digit = IsDigit(f) ? f - u'0' : f >= u'a' && f <= u'f' ? f - u'a' + 10 : 99;
            if (digit >= radix)
                Refuse(token, ReadFault::NotWholeNumber, role, written);
            value = value * radix + digit;
            if (value > 0xFFFFFFFFll)
                Refuse(token, ReadFault::NumberTooLarge, role, written);
        }
        if (radix == 10)
            return value;
        // VB6 reads a short &H8000 as a negative Integer, VB.NET as 32768.
        const bool isLong = suffix == u"&" || value > 0xFFFF;
        if (!isLong && value >= 0x8000)
            Refuse(token, ReadFault::AmbiguousHex, role, written);
        return value >= 0x80000000ll ? value - 0x100000000ll : value;
    }

    void InRange(Argument role, std::int64_t value, const Node &node) const
    {
        if (value < kLongMin || value > kLongMax)
            Refuse(node.token, ReadFault::NotALong, role);
    }

    // A number argument's value from numbers and constants joined by signs,
    // + and Or; none when it holds anything else, which is kept as code.
    std::optional<std::int64_t> Evaluate(Argument role, std::uint32_t index, bool answers = false)
    {
        const Node &node = NodeOf(index);
        switch (node.kind) {
        case NodeKind::Number:
            if (role == Argument::Style)
                m_styleNumber = true;
            return NumberValue(role, node.token);
        case NodeKind::Chain: {
            const std::optional<Known> known =
                node.leadingDot ? std::nullopt : Lookup(ChainOf(node));
            if (!known || !(known->meaning == Meaning::Style ||
                            (answers && known->meaning == Meaning::Answer)))
                return std::nullopt;
            if (role == Argument::Style)
                m_styleNamed = true;
            return known->number;
        }
        case NodeKind::Paren:
            return Evaluate(role, node.kids[0], answers);
        case NodeKind::Unary: {
            // A loop, not recursion: a text may pile up any number of signs.
            std::uint32_t operand = index;
            bool negative = false;
            for (; NodeOf(operand).kind == NodeKind::Unary; operand = NodeOf(operand).kids[0]) {
                const Tok sign = NodeOf(operand).token.kind;
                if (sign != Tok::Minus && sign != Tok::Plus)
                    return std::nullopt;
                negative = negative != (sign == Tok::Minus);
            }
            const std::optional<std::int64_t> inner = Evaluate(role, operand, answers);
            if (!inner)
                return std::nullopt;
            return negative ? -*inner : *inner;
        }
        case NodeKind::Binary:
            return EvaluateBinary(role, node);
        case NodeKind::Call:
            return EvaluateConversion(role, node);
        default:
            return std::nullopt;
        }
    }

    std::optional<std::int64_t> EvaluateBinary(Argument role, const Node &node)
    {
        const bool sum = node.level == Level::Sum;
        if (!sum && node.level != Level::Or)
            return std::nullopt;
        for (const Token &op : node.ops) {
            if (!sum && !SameName(Spelling(Span{op.begin, op.end}), u"Or"))
                return std::nullopt;
        }
        std::optional<std::int64_t> value = Evaluate(role, node.kids[0]);
        for (std::size_t i = 1; value && i < node.kids.size(); ++i) {
            const std::optional<std::int64_t> right = Evaluate(role, node.kids[i]);
            if (!right)
                return std::nullopt;
            if (!sum)
                *value |= *right;
            else if (node.ops[i - 1].kind == Tok::Plus)
                *value += *right;
            else
                *value -= *right;
            InRange(role, *value, node);
        }
        return value;
    }

    // CType(292, MsgBoxStyle), CInt(vbYesNo): as VB.NET converts a number.
    std::optional<std::int64_t> EvaluateConversion(Argument role, const Node &node)
    {
        const Node &callee = NodeOf(node.kids[0]);
        if (callee.kind != NodeKind::Chain || callee.parts.size() != 1 || !node.list)
            return std::nullopt;
        const std::u16string_view name = Spelling(callee.parts[0]);
        const bool conversion =
            std::any_of(std::begin(kConversions), std::end(kConversions),
                        [&](std::u16string_view c) { return SameName(c, name); });
        const ArgumentList &list = m_tree.lists[*node.list];
        const bool ctype = SameName(name, u"CType");
        if (!conversion || list.arguments.size() != (ctype ? 2u : 1u) || !list.arguments[0].value)
            return std::nullopt;
        if (ctype) {
            const std::optional<std::uint32_t> type = list.arguments[1].value;
            if (!type || NodeOf(*type).kind != NodeKind::Chain)
                return std::nullopt;
            const std::u16string_view last = Spelling(NodeOf(*type).parts.back());
            if (std::none_of(std::begin(kStyleTypes), std::end(kStyleTypes),
                             [&](std::u16string_view t) { return SameName(t, last); }))
                return std::nullopt;
        }
        return Evaluate(role, *list.arguments[0].value);
    }

    // A number argument: its value, or none when kept as code.
    std::optional<std::int64_t> NumberOf(Argument argument, bool answers = false)
    {
        const std::optional<std::uint32_t> value = ValueOf(argument);
        if (!value)
            return std::nullopt;
        std::optional<std::int64_t> number = Evaluate(argument, *value, answers);
        if (number)
            InRange(argument, *number, NodeOf(*value));
        else
            m_kept.push_back(KeptArgument{argument, OneLine(NodeOf(*value).span)});
        return number;
    }

    // ---------------------------------------------------------- the description

    DialogDescription Description()
    {
        const BoxKind kind = m_site.known.kind;
        const std::optional<std::uint32_t> prompt = ValueOf(Argument::Prompt);
        if (!prompt)
            Refuse(TokenAt(m_text, m_parsed, m_site.function.begin), ReadFault::NoPrompt);

        // The texts first: whether any holds code decides how all are given.
        std::vector<Piece> promptPieces, titlePieces, defaultPieces, filePieces;
        Flatten(*prompt, promptPieces);
        if (const std::optional<std::uint32_t> title = ValueOf(Argument::Title))
            Flatten(*title, titlePieces);
        if (const std::optional<std::uint32_t> text = ValueOf(Argument::DefaultText))
            Flatten(*text, defaultPieces);
        // MessageBox.Show's help: True or False for the Help button alone, or a file.
        const std::optional<std::uint32_t> help = ValueOf(Argument::Help);
        // A help topic's navigator follows a file only.
        const bool helpFileGiven = help && (IsText(*help) || ValueOf(Argument::Navigator));
        const std::optional<std::uint32_t> file =
            helpFileGiven ? help : ValueOf(Argument::HelpFile);
        if (file)
            Flatten(*file, filePieces);
        m_braces = m_anyCode || m_options.codeInTexts;
        m_result.codeInTexts = m_braces;

        DialogDescription d;
        d.kind = kind;
        d.more.function = m_site.known.function;
        d.strVariable = m_site.variable;
        // As the form shows an input box: OK / Cancel, no icon.
        if (kind == BoxKind::InputBox)
            d.buttons.index = 1;
        d.strTitle = Written(titlePieces);
        d.more.defaultText = Written(defaultPieces);

        if (const std::optional<std::uint32_t> navigator = ValueOf(Argument::Navigator)) {
            const std::optional<std::int64_t> value = Evaluate(Argument::Navigator, *navigator);
            if (value != kTopicId)
                Refuse(NodeOf(*navigator).token, ReadFault::NotTopicId, Argument::Navigator);
        }
        const Argument contextArgument = helpFileGiven ? Argument::Param : Argument::Context;
        const std::optional<std::uint32_t> contextNode = ValueOf(contextArgument);
        const std::optional<std::int64_t> context = NumberOf(contextArgument);
        std::u16string fileText = Written(filePieces);
        const bool alone = m_facts.overloads;
        if (!fileText.empty() && !contextNode && !alone)
            Refuse(NodeOf(*file).token, ReadFault::HelpFileWithoutContext);
        if (contextNode && fileText.empty())
            Refuse(NodeOf(*contextNode).token, ReadFault::ContextWithoutHelpFile);
        d.more.helpFile = std::move(fileText);
        if (context)
            d.more.context = std::int32_t(*context);

        if (kind == BoxKind::MsgBox)
            DescribeMessageBox(d, help, helpFileGiven);
        else
            DescribeInputBox(d);

        std::vector<std::size_t> lineFeeds;
        SplitPrompt(d, Written(promptPieces, &lineFeeds), lineFeeds);
        d.more.kept = m_kept;
        return d;
    }

    void DescribeMessageBox(DialogDescription &d, std::optional<std::uint32_t> help,
                            bool helpFileGiven)
    {
        if (help && !helpFileGiven) {
            if (const std::optional<std::int64_t> value = NumberOf(Argument::Help))
                d.more.helpButton = *value != 0;
        }
        if (helpFileGiven)
            d.more.helpButton = true;
        if (ValueOf(Argument::Style)) {
            const std::optional<std::uint32_t> node = ValueOf(Argument::Style);
            if (const std::optional<std::int64_t> style = NumberOf(Argument::Style))
                DescribeStyle(*style, NodeOf(*node), d);
        }
        if (ParameterOf(m_facts, Argument::Buttons))
            DescribeEnumerations(d);
        if (ValueOf(Argument::Seconds)) {
            const std::optional<std::uint32_t> node = ValueOf(Argument::Seconds);
            if (const std::optional<std::int64_t> seconds = NumberOf(Argument::Seconds)) {
                if (*seconds < 0)
                    Refuse(NodeOf(*node).token, ReadFault::NegativeSeconds, Argument::Seconds, {},
                           {}, *seconds);
                d.more.seconds = std::int32_t(*seconds);
            }
        }
    }

    void DescribeInputBox(DialogDescription &d)
    {
        if (const std::optional<std::uint32_t> node = ValueOf(Argument::InputType)) {
            if (const std::optional<std::int64_t> type = NumberOf(Argument::InputType)) {
                if (!KnownInputType(std::int32_t(*type)))
                    Refuse(NodeOf(*node).token, ReadFault::UnknownInputType, Argument::InputType,
                           {}, {}, *type);
                d.more.inputType = std::int32_t(*type);
            }
        }
        if (const std::optional<std::int64_t> x = NumberOf(Argument::XPos))
            d.more.xPos = std::int32_t(*x);
        if (const std::optional<std::int64_t> y = NumberOf(Argument::YPos))
            d.more.yPos = std::int32_t(*y);
    }

    // MessageBox.Show's enumerations, each its part of the style. WPF gives
    // the default button as the answer it would give.
    void DescribeEnumerations(DialogDescription &d)
    {
        constexpr std::pair<Argument, std::int32_t> kParts[] = {
            {Argument::Buttons, kButtonMask},
            {Argument::Icon, kIconMask},
            {Argument::DefaultButton, kDefaultButtonMask},
            {Argument::Options, kRight | kRtlReading},
        };
        std::optional<std::int64_t> style;
        std::optional<std::uint32_t> at;
        std::optional<std::int64_t> answer;
        for (const auto &[argument, mask] : kParts) {
            const std::optional<std::uint32_t> node = ValueOf(argument);
            const bool wpfDefault = m_wpf && argument == Argument::DefaultButton;
            const std::optional<std::int64_t> part = NumberOf(argument, wpfDefault);
            if (!part)
                continue;
            if (wpfDefault) {
                answer = part;
                continue;
            }
            if ((*part & ~std::int64_t(mask)) != 0)
                Refuse(NodeOf(*node).token, ReadFault::NotItsEnumeration, argument);
            style = style.value_or(0) | *part;
            at = at.value_or(*node);
        }
        if (answer && *answer != 0) {
            const std::span<const MsgBoxResult> results =
                ButtonResults(std::int32_t(style.value_or(0) & kButtonMask));
            std::optional<std::size_t> position;
            for (std::size_t i = 0; i < results.size(); ++i) {
                if (std::int64_t(results[i]) == *answer)
                    position = i;
            }
            const std::uint32_t node = *ValueOf(Argument::DefaultButton);
            if (!position)
                Refuse(NodeOf(node).token, ReadFault::NotItsEnumeration, Argument::DefaultButton);
            style = style.value_or(0) | std::int64_t(*position) * kDefaultButtonStep;
            at = at.value_or(node);
        }
        if (style)
            DescribeStyle(*style, NodeOf(*at), d);
    }

    void DescribeStyle(std::int64_t style, const Node &at, DialogDescription &d) const
    {
        const StyleReading reading = tasvorin::DescribeStyle(style, d);
        constexpr std::pair<StyleFault, ReadFault> kFaults[] = {
            {StyleFault::Negative, ReadFault::NegativeStyle},
            {StyleFault::UnknownFlags, ReadFault::UnknownFlags},
            {StyleFault::UnknownButtons, ReadFault::UnknownButtons},
            {StyleFault::UnknownIcon, ReadFault::UnknownIcon},
            {StyleFault::DefaultNotShown, ReadFault::DefaultNotShown},
        };
        for (const auto &[styleFault, fault] : kFaults) {
            if (reading.fault != styleFault)
                continue;
            // The style's own value leads where the fault is about all of it.
            const bool whole =
                fault == ReadFault::NegativeStyle || fault == ReadFault::UnknownFlags;
            Refuse(at.token, fault, Argument::Style, {}, {}, whole ? style : reading.detail,
                   whole ? reading.detail : reading.shown);
        }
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

    // An input box's answer is tested in the statement after it.
    std::optional<ResultForm> ResultOf() const
    {
        if (m_site.known.kind != BoxKind::InputBox || m_site.result != ResultForm::Assign)
            return m_site.result;
        Lexer lexer(m_text.substr(m_site.statement.end));
        Token t = lexer.Next();
        while (t.kind == Tok::LineEnd || t.kind == Tok::Colon)
            t = lexer.Next();
        const std::u16string_view rest = m_text.substr(m_site.statement.end);
        const auto is = [&](const Token &token, std::u16string_view word) {
            return token.kind == Tok::Name &&
                   SameName(rest.substr(token.begin, token.end - token.begin), word);
        };
        if (is(t, u"If"))
            return ResultForm::IfThen;
        if (is(t, u"Select") && is(lexer.Next(), u"Case"))
            return ResultForm::SelectCase;
        return m_site.result;
    }

    // ---------------------------------------------------------- spans

    void Spans(const ArgumentList &list)
    {
        CallSpans &spans = m_result.spans;
        spans.statement = m_site.statement;
        spans.call = m_site.call;
        spans.function = m_site.function;
        spans.open = list.open;
        spans.close = list.close;
        spans.target = m_site.target;
        spans.commas = list.commas;
        // Where one left out after the last argument would go.
        std::size_t after = list.open ? list.open->end : m_site.function.end;
        if (!list.arguments.empty())
            after = list.arguments.back().span.end;
        for (const Parameter &parameter : m_facts.arguments) {
            ArgumentSpan span;
            span.argument = parameter.argument;
            span.value = Span{after, after};
            spans.arguments.push_back(span);
        }
        std::size_t positional = 0;
        for (std::size_t i = m_first; i < list.arguments.size(); ++i) {
            const ArgumentNode &argument = list.arguments[i];
            const std::size_t slot = m_slots[i] ? *m_slots[i] : positional;
            if (!argument.name)
                ++positional;
            if (slot >= spans.arguments.size())
                continue;
            ArgumentSpan &span = spans.arguments[slot];
            span.given = argument.value.has_value();
            span.named = argument.name.has_value();
            if (argument.name)
                span.name = *argument.name;
            span.value = argument.span;
            if (i > 0)
                span.commaBefore = i - 1;
        }
        for (const ArgumentNode &argument : list.arguments) {
            if (argument.value)
                spans.breaks.push_back(argument.name ? argument.name->begin : argument.span.begin);
        }
        std::sort(spans.breaks.begin(), spans.breaks.end());
        std::sort(
            spans.literals.begin(), spans.literals.end(),
            [](const LiteralSpan &a, const LiteralSpan &b) { return a.span.begin < b.span.begin; });
    }

    std::u16string_view m_text;
    const Parsed &m_parsed;
    const Tree &m_tree;
    const CallSite &m_site;
    const ReadOptions &m_options;
    const FunctionFacts &m_facts;
    std::vector<std::optional<std::uint32_t>> m_values; // by parameter
    std::vector<std::optional<std::size_t>> m_slots;    // by argument written
    std::size_t m_first = 0;                            // after an owner
    std::vector<KeptArgument> m_kept;
    ReadResult m_result;
    std::u16string m_callName;
    bool m_wpf = false;
    bool m_anyCode = false;
    bool m_braces = false;
    bool m_styleNamed = false;  // a constant in the style argument
    bool m_styleNumber = false; // a number there
    bool m_textNamed = false;   // a text constant anywhere
    bool m_textNumber = false;  // a code where a constant could stand
};

} // namespace

ReadResult Describe(std::u16string_view text, const Parsed &parsed, const CallSite &site,
                    const ReadOptions &options)
{
    return Describer(text, parsed, site, options).Run();
}

} // namespace tasvorin::reading
