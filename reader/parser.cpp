// The parser: finds the first MsgBox or InputBox call in the text and reads
// its arguments from fixed pieces only.
#include "reader.h"

#include "functions.h"
#include "lexer.h"
#include "msgbox_style.h"
#include "names.h"

#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tasvorin {
namespace reading {
namespace {

// ---------------------------------------------------------------- arguments

using Role = ArgumentRole;

// How one argument is checked and which names it answers to. Names a row does not use stay empty,
// and NamedRole skips them.
struct RoleInfo
{
    Role role;
    bool text;                    // else a number
    std::u16string_view names[3]; // as a named argument
};

// Info indexes this table by the role's number, so the rows must stand in the order of
// ArgumentRole. A role added to the enum needs its row at the same position. Two rows may share a
// name, as "Type" does for Style and InputType, because NamedRole searches just the roles of the
// function being read.
constexpr RoleInfo kRoles[] = {
    {Role::Prompt, true, {u"Prompt", u"Text"}},
    {Role::Style, false, {u"Buttons", u"Type"}},
    {Role::Title, true, {u"Title", u"Caption"}},
    {Role::HelpFile, true, {u"HelpFile"}},
    {Role::Context, false, {u"Context", u"HelpContextID"}},
    {Role::DefaultText, true, {u"Default", u"DefaultResponse"}},
    {Role::XPos, false, {u"XPos", u"Left"}},
    {Role::YPos, false, {u"YPos", u"Top"}},
    {Role::Seconds, false, {u"SecondsToWait"}},
    {Role::InputType, false, {u"Type"}},
    {Role::Buttons, false, {u"Buttons"}},
    {Role::Icon, false, {u"Icon"}},
    {Role::DefaultButton, false, {u"DefaultButton"}},
    {Role::Options, false, {u"Options"}},
    {Role::Help, false, {u"HelpFilePath", u"DisplayHelpButton"}}, // or text: a help file
    {Role::Navigator, false, {u"Navigator"}},
    {Role::Param, false, {u"Param"}},
};

constexpr const RoleInfo &Info(Role role)
{
    return kRoles[int(role)];
}

// What a function's arguments are read as, in their order.
struct ArgumentRoles
{
    Argument argument;
    // The first count entries are used; the rest of the array is filler.
    Role roles[3];
    int count;
};

// Most arguments stand for a single role. Help takes up to three positions, so it widens to Help,
// Navigator and Param, and a function's role list can be longer than its list of arguments.
constexpr ArgumentRoles kArgumentRoles[] = {
    {Argument::Prompt, {Role::Prompt}, 1},
    {Argument::Title, {Role::Title}, 1},
    {Argument::Style, {Role::Style}, 1},
    {Argument::HelpFile, {Role::HelpFile}, 1},
    {Argument::Context, {Role::Context}, 1},
    {Argument::DefaultText, {Role::DefaultText}, 1},
    {Argument::XPos, {Role::XPos}, 1},
    {Argument::YPos, {Role::YPos}, 1},
    {Argument::Seconds, {Role::Seconds}, 1},
    {Argument::InputType, {Role::InputType}, 1},
    {Argument::Buttons, {Role::Buttons}, 1},
    {Argument::Icon, {Role::Icon}, 1},
    {Argument::DefaultButton, {Role::DefaultButton}, 1},
    {Argument::Options, {Role::Options}, 1},
    {Argument::Help, {Role::Help, Role::Navigator, Role::Param}, 3},
};

// The roles in positional order: the index into roles is the position of an unnamed argument.
struct RoleList
{
    std::vector<Role> roles;
    std::u16string name; // as a refusal names the function
};

// Flattens a function's arguments into roles. An argument without a row in kArgumentRoles would
// add nothing and shift the later positions, so a new Argument needs a row there.
RoleList MakeRoleList(const FunctionFacts &facts)
{
    RoleList list;
    for (const Argument argument : facts.arguments) {
        for (const ArgumentRoles &row : kArgumentRoles) {
            if (row.argument == argument)
                list.roles.insert(list.roles.end(), row.roles, row.roles + row.count);
        }
    }
    const std::u16string_view name = facts.name;
    const std::size_t dot = name.rfind(u'.');
    // With no dot in the name, rfind gives npos, and npos + 1 wraps to 0, so the whole name is
    // kept.
    list.name = facts.function == BoxFunction::Popup ? name.substr(dot + 1) : name;
    return list;
}

// The lists are built once, on the first call, and the reference stays good afterwards.
// ReadArguments relies on that: it compares addresses to recognise a function's list.
const RoleList &RolesOf(BoxFunction function, BoxKind kind)
{
    static const std::vector<RoleList> lists = [] {
        std::vector<RoleList> made;
        for (const FunctionFacts &facts : Functions())
            made.push_back(MakeRoleList(facts));
        return made;
    }();
    const std::span<const FunctionFacts> functions = Functions();
    const FunctionFacts &facts = FactsOf(function, kind);
    // The index is the distance from the start of the table, so FactsOf must return a reference to
    // an element of Functions() itself; a copy would give a meaningless offset.
    return lists[std::size_t(&facts - functions.data())];
}

// ---------------------------------------------------------------- parser

constexpr int kMaxDepth = 32;
// The bounds are those of a 32-bit Long but are held in 64 bits, so a sum or a negation can be
// worked out first and compared with them afterwards.
constexpr std::int64_t kLongMin = std::numeric_limits<std::int32_t>::min();
constexpr std::int64_t kLongMax = std::numeric_limits<std::int32_t>::max();

// One fixed piece of a text: a literal's body in the source, a constant's
// text, or the one unit of a character code.
struct Piece
{
    // A view, not a copy, so what it points to must outlive the piece. It is empty when isUnit is
    // set.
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
    // Decides which of the next two fields counts: pieces for a text, number otherwise.
    bool text = true;
    std::vector<Piece> pieces;
    std::int64_t number = 0;
    Token at; // where the piece starts
};

// The text, and where its line feeds are: only constants and character codes
// bring them, since a literal cannot hold a raw line break.
std::u16string Written(const Value &value, std::vector<std::size_t> *lineFeeds = nullptr)
{
    // A first pass adds up the sizes so that the text is allocated once. A literal with doubled
    // quotes is counted at its raw length.
    std::size_t size = 0;
    for (const Piece &piece : value.pieces)
        size += piece.isUnit ? 1 : piece.text.size();
    std::u16string text;
    text.reserve(size);
    for (const Piece &piece : value.pieces) {
        if (piece.isUnit) {
            // The position is taken before the unit is added, so it is the line feed's own index
            // in the finished text. For "ab" & Chr(10) & "c" that is 2.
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

// A recursive descent parser with one token of lookahead. m_token is the token not yet consumed,
// and each reading method leaves it on the first token after what it read. The object serves one
// text and one call of Run, since the lexer moves forward only and the flags gather over the whole
// call.
class Parser
{
public:
    // The first token is loaded here, so every method can count on m_token being set.
    explicit Parser(std::u16string_view text) : m_lexer(text) { Advance(); }

    ReadResult Run()
    {
        ReadResult result;
        // Either returns a full description or leaves by a Refusal, so the optional is filled in
        // the lines below.
        result.description = FindAndReadCall();
        // An input box's answer is tested in the statement after it.
        if (result.description->kind == BoxKind::InputBox && m_form.result == ResultForm::Assign) {
            // Line ends and colons may separate the two statements. For s = InputBox("Name?")
            // followed by a line starting with If, the form changes from Assign to IfThen. This
            // has to come before MoreCalls, which consumes the tokens.
            while (m_token.kind == Tok::LineEnd || m_token.kind == Tok::Colon)
                Advance();
            if (IsWord(m_token, u"If"))
                m_form.result = ResultForm::IfThen;
            else if (IsWord(m_token, u"Select") && IsWord(Peek(), u"Case"))
                m_form.result = ResultForm::SelectCase;
        }
        // The style argument decides first, and one named constant outweighs numbers: vbYesNo + 32
        // counts as named, 4 + 32 does not. Without a style, the text codes decide if they were
        // all of one sort; with both sorts or neither, the form keeps its default.
        if (m_styleNamed || m_styleNumber)
            m_form.namedConstants = m_styleNamed;
        else if (m_textNamed != m_textNumber)
            m_form.namedConstants = m_textNamed;
        result.form = m_form;
        // Comes last because it scans on from the current token, possibly to the end of the text.
        result.moreCalls = MoreCalls();
        return result;
    }

private:
    void Advance()
    {
        // A token already taken from the lexer by Peek has to be used up first, or it would be
        // lost.
        if (m_peeked) {
            m_token = *m_peeked;
            m_peeked.reset();
        } else {
            m_token = m_lexer.Next();
        }
    }

    // Looks one token past m_token without moving it; repeated calls give the same token. The
    // reference points into m_peeked, so it must not be used after the next Advance.
    const Token &Peek()
    {
        if (!m_peeked)
            m_peeked = m_lexer.Next();
        return *m_peeked;
    }

    // The token exactly as written, with the quotes of a literal and the type character of a
    // number still on it.
    std::u16string_view Spelling(const Token &token) const
    {
        return m_lexer.Text().substr(token.begin, token.end - token.begin);
    }

    // The kind is tested too, so the same word inside a literal does not match.
    bool IsWord(const Token &token, std::u16string_view word) const
    {
        return token.kind == Tok::Name && SameName(Spelling(token), word);
    }

    // Else counts as an end because a one-line If puts it straight after a statement, as in If x
    // Then MsgBox "a" Else y = 1.
    bool AtStatementEnd() const
    {
        return m_token.kind == Tok::End || m_token.kind == Tok::LineEnd ||
               m_token.kind == Tok::Colon || IsWord(m_token, u"Else");
    }

    // What a refusal says besides its fault and place: see ReadFault.
    [[noreturn]] static void Refuse(const Token &at, ReadFault fault,
                                    std::optional<Role> role = std::nullopt,
                                    std::u16string name = {}, std::u16string other = {},
                                    std::int64_t number = 0, std::int64_t second = 0)
    {
        // The strings are owned copies, so the error can outlive the parser. Since this function
        // does not return, callers may go on as if the tested condition held, for example by using
        // an optional they just checked.
        throw Refusal{ReadError{fault, role, at.line, at.column, std::move(name), std::move(other),
                                number, second}};
    }

    // A piece of the source to quote, shortened when long.
    std::u16string Shortened(const Token &token) const
    {
        constexpr std::size_t kMaxUnits = 24;
        const std::u16string_view spelling = Spelling(token);
        std::u16string shortened(spelling.substr(0, kMaxUnits));
        if (spelling.size() > kMaxUnits)
            shortened += u"...";
        return shortened;
    }

    // Parentheses go one level deeper; so deep a text would exhaust the stack.
    void EnterParentheses(int depth) const
    {
        // Called before the parenthesis is consumed, so the refusal points at it. The depth starts
        // at 0, so 32 nested levels are read and the 33rd is refused.
        if (depth == kMaxDepth)
            Refuse(m_token, ReadFault::TooDeep, std::nullopt, {}, {}, kMaxDepth);
    }

    // Picks the fault from the token that stands where something else was needed. The cases need
    // no break, since Refuse does not return.
    [[noreturn]] void Unexpected() const
    {
        switch (m_token.kind) {
        case Tok::End:
            Refuse(m_token, ReadFault::TextEnds);
        case Tok::LineEnd:
            Refuse(m_token, ReadFault::LineEnds);
        case Tok::Unterminated:
            Refuse(m_token, ReadFault::Unterminated);
        default:
            Refuse(m_token, ReadFault::OutOfPlace, std::nullopt, Shortened(m_token));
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
        // The current token must be a Name. A dot is consumed only when a name follows it;
        // otherwise it stays as the current token for the caller to judge.
        Chain chain{Spelling(m_token)};
        Advance();
        while (m_token.kind == Tok::Dot && Peek().kind == Tok::Name) {
            Advance();
            chain.push_back(Spelling(m_token));
            Advance();
        }
        return chain;
    }

    // Walks the text token by token, keeping in place and opening what has been seen of the
    // current statement. Both describe what stands before the current token, so they are updated
    // after a name has been tested as a call. The first call found is read and ends the search.
    DialogDescription FindAndReadCall()
    {
        // Kept because a text without a call is refused at its beginning, not at the end where the
        // search stops.
        const Token start = m_token;
        Place place = Place::Start;
        Opening opening = Opening::None;
        std::u16string target;
        bool member = false; // after a dot: a method of something, not the function
        for (;;) {
            switch (m_token.kind) {
            case Tok::End:
                Refuse(start, ReadFault::NoCall);
            // Refused even though no call has been found yet.
            case Tok::Unterminated:
                Unexpected();
            case Tok::LineEnd:
            case Tok::Colon:
                place = Place::Start;
                break;
            case Tok::Dot:
                place = Place::Other;
                opening = Opening::None;
                // The continue skips the resets below the switch, so member is still set when the
                // next name comes. In f(x).MsgBox the last name is therefore not taken for the
                // function. A dot directly between names, as in f.MsgBox, is handled by ReadChain
                // instead.
                Advance();
                member = true;
                continue;
            case Tok::Equals:
                // An equals sign assigns only directly after a name that can be a target. In Dim x
                // As Integer = MsgBox("a") the places run Dim, DimName, DimAs, DimType, Assigned.
                // In If x = MsgBox("a") the x has already moved the place to Other, so this is a
                // comparison.
                place = place == Place::Target || place == Place::DimName || place == Place::DimType
                            ? Place::Assigned
                            : Place::Other;
                break;
            case Tok::Name: {
                const Token first = m_token;
                const Chain chain = ReadChain();
                // CallOf may consume tokens even when it finds no call. The loop then just goes on
                // from wherever it stopped.
                const std::optional<Known> known = member ? std::nullopt : CallOf(chain);
                member = false;
                if (known) {
                    m_form.result = FormAt(place, opening);
                    return ReadCall(first, *known, place,
                                    place == Place::Assigned ? target : std::u16string());
                }
                // The opening must be worked out first: it needs the place before this name, which
                // the next line overwrites.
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

    // An opening lasts just until the next token, so the call must follow directly. If MsgBox(...)
    // qualifies, but in If Not MsgBox(...) the word Not resets it to None.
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
        // The opening is tested before the place because If and Select at a statement's start also
        // pass through Next, which files them as a Target.
        if (opening == Opening::If)
            return ResultForm::IfThen;
        if (opening == Opening::SelectCase)
            return ResultForm::SelectCase;
        if (place == Place::Start || place == Place::CallWord)
            return ResultForm::Call;
        if (place == Place::Assigned)
            return ResultForm::Assign;
        // A call elsewhere, such as inside a larger expression, has no form to report.
        return std::nullopt;
    }

    // A function that shows a dialog. CreateObject("WScript.Shell").Popup
    // is read here whole; what is read of anything else that starts like it
    // is skipped as any other text is.
    std::optional<Known> CallOf(const Chain &chain)
    {
        // The chain has been read already, so m_token is what follows it. Any chain but
        // CreateObject with an opening parenthesis goes to the plain lookup.
        if (chain.size() != 1 || !SameName(chain[0], u"CreateObject") || m_token.kind != Tok::Open)
            return LookupCall(chain);
        Advance();
        // The spelling includes both quotes, so the body starts at 1 and is two units shorter. A
        // body with doubled quotes cannot be the wanted name.
        if (m_token.kind != Tok::String || m_token.doubledQuotes ||
            !SameName(Spelling(m_token).substr(1, m_token.end - m_token.begin - 2),
                      u"WScript.Shell"))
            return std::nullopt;
        Advance();
        if (m_token.kind != Tok::Close)
            return std::nullopt;
        Advance();
        if (m_token.kind != Tok::Dot || !IsWord(Peek(), u"Popup"))
            return std::nullopt;
        // The first step passes the dot and the second passes Popup, so m_token ends on the
        // arguments, just as after any other call's name.
        Advance();
        Advance();
        return Known{Meaning::Call, 0, {}, BoxKind::MsgBox, BoxFunction::Popup};
    }

    // The place after a name has been passed. It also records the target, which stays in hand
    // until an equals sign shows whether it is assigned to.
    static Place Next(Place place, const Chain &chain, std::u16string &target)
    {
        const std::u16string_view word = chain.size() == 1 ? chain[0] : std::u16string_view();
        // Tested before the place, since a new statement begins after these words wherever they
        // stand: in If x Then MsgBox "a" the call is at a start and may go without parentheses.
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
            // Stays in DimAs after New, so that the name following it is the type.
            return SameName(word, u"New") ? Place::DimAs : Place::DimType;
        default:
            return Place::Other;
        }
    }

    struct Arguments
    {
        // One slot for each role, indexed by the role's number like kRoles. An empty slot is an
        // argument that was not given.
        std::optional<Value> values[std::size(kRoles)];
        // Positions used so far, including those left empty between commas.
        int positional = 0;
        bool named = false;
    };

    DialogDescription ReadCall(const Token &name, const Known &call, Place place,
                               std::u16string variable)
    {
        const RoleList &kind = RolesOf(call.function, call.kind);
        // In these two places the result is not used; elsewhere the arguments must be in
        // parentheses.
        const bool statement = place == Place::Start || place == Place::CallWord;
        Arguments args;
        if (m_token.kind == Tok::Open) {
            Advance();
            ReadArguments(kind, args, true);
            Expect(Tok::Close);
            // At a statement's start, parentheses may enclose the whole list or just the first
            // piece of the prompt. MsgBox ("a") ends here, while MsgBox ("a") & "b" has to be read
            // further.
            if (statement && !AtStatementEnd() && place == Place::Start)
                ContinueFirstArgument(kind, args);
        } else if (statement) {
            ReadArguments(kind, args, false);
            if (!AtStatementEnd())
                Unexpected();
        } else if (AtStatementEnd() || IsWord(m_token, u"Then")) {
            // A call with nothing after it, as in If MsgBox Then, lacks its prompt. Anything else,
            // as in x = MsgBox "a", lacks its parentheses and is refused at the token after the
            // name.
            Refuse(name, ReadFault::NoPrompt);
        } else {
            Refuse(m_token, ReadFault::NeedsParentheses, std::nullopt, Shortened(name));
        }
        return Describe(name, call, args, std::move(variable));
    }

    // MsgBox ("a") & "b", vbYesNo: at a statement's start the parentheses
    // held only the first argument's first piece.
    void ContinueFirstArgument(const RoleList &kind, Arguments &args)
    {
        std::optional<Value> &prompt = args.values[int(Role::Prompt)];
        const bool binary = m_token.kind == Tok::Amp || m_token.kind == Tok::Plus ||
                            m_token.kind == Tok::Minus || IsWord(m_token, u"Or");
        // Only a single unnamed prompt can be the start of a longer expression. After MsgBox ("a",
        // 4) the parentheses were the complete list, so an operator there is out of place.
        if (args.named || args.positional != 1 || !prompt ||
            !(binary || m_token.kind == Tok::Comma))
            Unexpected();
        // The finished prompt goes in as the leftmost piece, so the operators bind as if it had
        // just been read. It needs no second Check: it was checked as text, and each operator
        // refuses to mix a text with a number.
        if (binary)
            prompt = ReadExpression(Role::Prompt, 0, std::move(prompt));
        if (m_token.kind == Tok::Comma) {
            Advance();
            // args.positional is still 1, so the next argument takes the second role.
            ReadArguments(kind, args, false);
        }
        if (!AtStatementEnd())
            Unexpected();
    }

    bool AtArgumentsEnd(bool parenthesized) const
    {
        return parenthesized ? m_token.kind == Tok::Close : AtStatementEnd();
    }

    void ReadArguments(const RoleList &list, Arguments &args, bool parenthesized)
    {
        const Role *roles = list.roles.data();
        const int roleCount = int(list.roles.size());
        const std::u16string &callName = list.name;
        // An empty list is accepted here; Describe refuses the missing prompt.
        if (AtArgumentsEnd(parenthesized))
            return;
        // MessageBox.Show's owner window comes first when it is given.
        if (args.positional == 0 && IsWord(m_token, u"Me") && Peek().kind == Tok::Comma &&
            &list == &RolesOf(BoxFunction::MessageBoxShow, BoxKind::MsgBox)) {
            // Me and its comma are dropped without being counted, so the next argument is still
            // position 0. Without the comma, Me is read as an ordinary argument.
            Advance();
            Advance();
        }
        for (;;) {
            const Token at = m_token;
            std::optional<Role> role;
            // A name alone could begin an expression too, so the token after it has to be seen
            // before either is consumed.
            if (m_token.kind == Tok::Name && Peek().kind == Tok::NamedArg) {
                role = NamedRole(roles, roleCount, Spelling(m_token));
                if (!role)
                    Refuse(at, ReadFault::NoSuchArgument, std::nullopt,
                           std::u16string(Spelling(at)), callName);
                Advance();
                Advance();
                args.named = true;
            } else {
                if (args.named)
                    Refuse(at, ReadFault::PositionalAfterNamed);
                // Tested before the role is fetched, so the index below stays inside the list.
                if (args.positional == roleCount)
                    Refuse(at, ReadFault::TooManyArguments, std::nullopt, {}, callName, roleCount);
                // The position moves on even when nothing stands there. In MsgBox "a", , "t" the
                // empty second position skips Style, and "t" becomes the Title.
                role = roles[args.positional++];
                if (m_token.kind == Tok::Comma || AtArgumentsEnd(parenthesized))
                    role.reset(); // left out
            }
            if (role) {
                std::optional<Value> &slot = args.values[int(*role)];
                // Happens when a name repeats a position, as in MsgBox "a", Prompt:="b", or when a
                // name is used twice.
                if (slot)
                    Refuse(at, ReadFault::GivenTwice, *role);
                slot = ReadExpression(*role, 0, std::nullopt);
                Check(*role, *slot);
            }
            // Whatever else stands here ends the list; the caller decides whether it may.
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

    // Runs once an argument has been read in full, so a number is judged by its final value and
    // not by its parts.
    void Check(Role role, const Value &value) const
    {
        const RoleInfo &info = Info(role);
        // Help may be a number or a text. A number goes on to the range check below.
        if (role == Role::Help && value.text)
            return;
        if (info.text && !value.text)
            Refuse(value.at, ReadFault::NumberForText, role);
        if (!info.text && value.text)
            Refuse(value.at, ReadFault::TextForNumber, role);
        if (!info.text)
            InRange(role, value);
    }

    // ---- expressions: Or below &, & below +, + below unary minus

    Value ReadExpression(Role role, int depth, std::optional<Value> first)
    {
        // first, when given, is a piece already read; it is handed down to ReadSum and stands for
        // the leftmost piece there.
        Value value = ReadConcatenation(role, depth, std::move(first));
        while (IsWord(m_token, u"Or")) {
            Advance();
            const Value right = ReadConcatenation(role, depth, std::nullopt);
            // The left side is tested in each round, so a text is refused at its own place
            // whichever side it is on. The list holds pointers to avoid copying the values.
            for (const Value *v : std::initializer_list<const Value *>{&value, &right}) {
                if (v->text)
                    Refuse(v->at, ReadFault::TextInOr, role);
            }
            // Works on the bits, so a flag given twice counts once: 4 Or 32 Or 32 is 36.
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
                // Strict on purpose of both sides: "a" & 1 is refused, not converted to text.
                if (!v->text)
                    Refuse(v->at, ReadFault::NumberJoinedToText, role);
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
            // Plus joins two texts or adds two numbers; the left side decides which fault is named
            // for a mix.
            if (value.text != right.text)
                Refuse(right.at,
                       value.text ? ReadFault::NumberAddedToText : ReadFault::TextAddedToNumber,
                       role);
            if (value.text) {
                Join(value, std::move(right));
            } else {
                value.number += right.number;
                // Checked after each addition, so a long chain cannot run away: 2147483647 + 1 is
                // refused at once, at the start of the sum.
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
        // The same starting offset means that no minus was consumed. The flag negative cannot tell
        // this, since it is false again after two of them.
        if (at.begin == m_token.begin)
            return ReadPiece(role, depth);
        Value value = ReadPiece(role, depth);
        if (value.text)
            Refuse(at, ReadFault::MinusBeforeText, role);
        // The operand may still be above the Long range here. That is how -2147483648 is read:
        // 2147483648 first, which fits after the sign.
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
            // The body is a view into the source without its quotes; doubled quotes stay doubled
            // until Written.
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
            EnterParentheses(depth);
            Advance();
            // The role goes down with the expression, so numbers inside parentheses still count
            // for the style flags.
            Value inner = ReadExpression(role, depth + 1, std::nullopt);
            Expect(Tok::Close);
            // A later refusal then points at the opening parenthesis and not at what is inside.
            inner.at = value.at;
            return inner;
        }
        case Tok::Name:
            return ReadNamed(role, depth);
        default:
            Unexpected();
        }
    }

    // Resolves a name to a constant, a conversion or a character code. Variables and other
    // function calls are refused, as their values cannot be known from the text.
    Value ReadNamed(Role role, int depth)
    {
        const Token at = m_token;
        const Chain chain = ReadChain();
        const std::u16string name = Joined(chain);
        const std::optional<Known> known = Lookup(chain);
        Value value;
        value.at = at;
        if (!known)
            Refuse(at,
                   m_token.kind == Tok::Open ? ReadFault::CallsFunction : ReadFault::UsesVariable,
                   role, name);
        switch (known->meaning) {
        case Meaning::Style:
            m_styleNamed = m_styleNamed || role == Role::Style;
            value.text = false;
            // A constant is taken in any argument; one put where a text belongs is refused later
            // by Check or by an operator.
            value.number = known->number;
            return value;
        case Meaning::Text:
            m_textNamed = true;
            // Not marked as a literal, so Written searches it for line feeds.
            value.pieces.push_back(Piece{known->text});
            return value;
        case Meaning::Answer:
            Refuse(at, ReadFault::UsesAnswer, role, name);
        case Meaning::Call:
            Refuse(at, ReadFault::CallsFunction, role, name);
        case Meaning::CType:
            return ReadStyleConversion(role, depth, at);
        case Meaning::Chr:
        case Meaning::ChrW:
            break;
        }
        if (m_token.kind != Tok::Open)
            Refuse(at, ReadFault::CodeNeedsParentheses, std::nullopt, name);
        EnterParentheses(depth);
        Advance();
        // The code may be an expression itself: Chr(5 + 5) gives the unit 10.
        const Value code = ReadExpression(role, depth + 1, std::nullopt);
        if (code.text)
            Refuse(code.at, ReadFault::CodeNeedsNumber, std::nullopt, name);
        Expect(Tok::Close);
        // Quoted in refusals with the computed code, so Chr(100 + 100) appears with 200.
        const std::u16string call = name + u"(" + Decimal(code.number) + u")";
        // Chr goes through the system's code page, so beyond ASCII the character would depend on
        // the machine. ChrW has no such limit, as it takes the UTF-16 unit directly.
        if (known->meaning == Meaning::Chr && (code.number < 0 || code.number > 0x7F))
            Refuse(at, ReadFault::CodePageCharacter, role, call);
        if (known->meaning == Meaning::ChrW && (code.number < -0x8000 || code.number > 0xFFFF))
            Refuse(at, ReadFault::NoCharacterCode, role, call);
        // Negative codes wrap to the upper half of the range: ChrW(-257) becomes 0xFEFF.
        const char16_t unit = char16_t(code.number & 0xFFFF);
        m_textNumber = m_textNumber || HasName(unit);
        value.pieces.push_back(Piece{{}, false, false, true, unit});
        return value;
    }

    // Reads CType(value, type) from its opening parenthesis on. The conversion does not alter the
    // number; it just has to name a style type.
    Value ReadStyleConversion(Role role, int depth, const Token &at)
    {
        if (m_token.kind != Tok::Open)
            Unexpected();
        EnterParentheses(depth);
        Advance();
        Value value = ReadExpression(role, depth + 1, std::nullopt);
        Expect(Tok::Comma);
        // Kept for the refusal, since ReadChain moves past the type's name.
        const Token type = m_token;
        if (m_token.kind != Tok::Name)
            Unexpected();
        const Chain chain = ReadChain();
        // The type may be given alone or with its full namespace. A partial path such as
        // VisualBasic.MsgBoxStyle is refused.
        const bool style =
            (SameName(chain.back(), u"MsgBoxStyle") &&
             (chain.size() == 1 || (chain.size() == 3 && SameName(chain[0], u"Microsoft") &&
                                    SameName(chain[1], u"VisualBasic")))) ||
            (SameName(chain.back(), u"MessageBoxOptions") &&
             (chain.size() == 1 ||
              (chain.size() == 4 && SameName(chain[0], u"System") &&
               SameName(chain[1], u"Windows") && SameName(chain[2], u"Forms"))));
        if (!style)
            Refuse(type, ReadFault::CTypeTarget, role, Joined(chain));
        Expect(Tok::Close);
        if (value.text)
            Refuse(value.at, ReadFault::TextForNumber, role);
        value.at = at;
        return value;
    }

    void InRange(Role role, const Value &value) const
    {
        if (value.number < kLongMin || value.number > kLongMax)
            Refuse(value.at, ReadFault::NotALong, role);
    }

    static void Join(Value &value, Value &&right)
    {
        // Pieces are views, so joining copies no characters; they are copied once, in Written.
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
        int radix = 10;
        if (digits.front() == u'&') {
            radix = FoldCase(digits[1]) == u'h' ? 16 : 8;
            // Drops the ampersand and the radix letter, so the token must have at least these two
            // units.
            digits.remove_prefix(2);
        }
        std::u16string_view suffix;
        constexpr std::u16string_view kSuffixes[] = {u"%", u"&", u"S", u"I", u"L"};
        for (const std::u16string_view s : kSuffixes) {
            // At least one digit has to remain before the suffix. Letter suffixes are taken for
            // decimal numbers only: 5S is 5, while in &H5S the S reaches the digit loop and is
            // refused.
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
            // 99 is above each radix, so a character that is no digit fails the same test as a
            // digit too big for the radix, such as 8 in an octal number.
            const int digit = IsDigit(f) ? f - u'0' : f >= u'a' && f <= u'f' ? f - u'a' + 10 : 99;
            if (digit >= radix)
                Refuse(token, ReadFault::NotWholeNumber, role, Shortened(token));
            value = value * radix + digit;
            // Tested after each digit, so value stays within 32 bits before the next
            // multiplication and the 64-bit arithmetic cannot overflow.
            if (value > 0xFFFFFFFFll)
                Refuse(token, ReadFault::NumberTooLarge, role, Shortened(token));
        }
        // May still be above the Long range, up to 4294967295, because a minus before it is not
        // known here. The later range checks settle it.
        if (radix == 10)
            return value;
        // VB6 reads a short &H8000 as a negative Integer, VB.NET as 32768.
        const bool isLong = suffix == u"&" || value > 0xFFFF;
        // &H7FFF reads the same either way and passes; &H8000& is marked as a Long and gives
        // 32768.
        if (!isLong && value >= 0x8000)
            Refuse(token, ReadFault::AmbiguousHex, role, Shortened(token));
        // Hexadecimal and octal numbers give the bits of a Long, so the upper half is negative:
        // &HFFFFFFFF becomes -1.
        return value >= 0x80000000ll ? value - 0x100000000ll : value;
    }

    // ---- the description

    DialogDescription Describe(const Token &name, const Known &call, const Arguments &args,
                               std::u16string variable) const
    {
        // Builds the description from arguments that have each been checked alone; what is refused
        // here concerns how they fit together or the values they may take.
        const BoxKind kind = call.kind;
        const auto given = [&](Role role) -> const std::optional<Value> & {
            return args.values[int(role)];
        };
        // Also catches a prompt left empty before a comma, as in MsgBox , 4.
        if (!given(Role::Prompt))
            Refuse(name, ReadFault::NoPrompt);
        // MessageBox.Show's help: a Help button alone, or a help file, the
        // navigator and the context number.
        const std::optional<Value> &help = given(Role::Help);
        // A text in Help means that the file and the context come from Help and Param; otherwise
        // they come from HelpFile and Context.
        const bool helpFileGiven = help && help->text;
        if (const std::optional<Value> &navigator = given(Role::Navigator);
            navigator && navigator->number != kTopicId)
            Refuse(navigator->at, ReadFault::NotTopicId, Role::Navigator);
        const std::optional<Value> &helpFile = helpFileGiven ? help : given(Role::HelpFile);
        const std::optional<Value> &context =
            helpFileGiven ? given(Role::Param) : given(Role::Context);
        std::u16string file = helpFile ? Written(*helpFile) : std::u16string();
        // The file and the context must come together. An empty file name counts as no file, so it
        // passes without a context and is refused with one.
        if (!file.empty() && !context)
            Refuse(helpFile->at, ReadFault::HelpFileWithoutContext);
        if (context && file.empty())
            Refuse(context->at, ReadFault::ContextWithoutHelpFile);

        DialogDescription d;
        d.kind = kind;
        d.more.function = call.function;
        d.strVariable = std::move(variable);
        // As the form shows an input box: OK / Cancel, no icon.
        if (kind == BoxKind::InputBox)
            d.buttons.index = 1;
        if (const std::optional<Value> &title = given(Role::Title))
            d.strTitle = Written(*title);
        // After the two tests above, a context implies a file that is not empty.
        if (context) {
            d.more.helpFile = std::move(file);
            // The cast loses nothing, since Check has already held the number to the Long range.
            // The same goes for the other casts below.
            d.more.context = std::int32_t(context->number);
        }
        if (kind == BoxKind::MsgBox) {
            // A number in Help acts as a Boolean: anything but 0 shows the button.
            if (help && !help->text)
                d.more.helpButton = help->number != 0;
            if (helpFileGiven)
                d.more.helpButton = true;
            if (const std::optional<Value> &style = given(Role::Style))
                DescribeStyle(*style, d);
            if (call.function == BoxFunction::MessageBoxShow)
                DescribeEnumerations(args, d);
            if (const std::optional<Value> &seconds = given(Role::Seconds)) {
                if (seconds->number < 0)
                    Refuse(seconds->at, ReadFault::NegativeSeconds, Role::Seconds, {}, {},
                           seconds->number);
                d.more.seconds = std::int32_t(seconds->number);
            }
        } else {
            if (const std::optional<Value> &type = given(Role::InputType)) {
                if (!KnownInputType(std::int32_t(type->number)))
                    Refuse(type->at, ReadFault::UnknownInputType, Role::InputType, {}, {},
                           type->number);
                d.more.inputType = std::int32_t(type->number);
            }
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

    // MessageBox.Show's enumerations, each its part of the style.
    void DescribeEnumerations(const Arguments &args, DialogDescription &d) const
    {
        // Each part may set only the bits of its own mask, so the parts can be merged without one
        // changing another.
        constexpr std::pair<Role, std::int32_t> kParts[] = {
            {Role::Buttons, kButtonMask},
            {Role::Icon, kIconMask},
            {Role::DefaultButton, kDefaultButtonMask},
            {Role::Options, kRight | kRtlReading},
        };
        std::optional<Value> style;
        for (const auto &[role, mask] : kParts) {
            const std::optional<Value> &part = args.values[int(role)];
            if (!part)
                continue;
            // The mask is widened before it is inverted, so all 64 bits are tested and a negative
            // number is refused as well.
            if ((part->number & ~std::int64_t(mask)) != 0)
                Refuse(part->at, ReadFault::NotItsEnumeration, role);
            if (!style)
                style = *part;
            else
                style->number |= part->number;
        }
        // With none of the parts given, the description keeps its default style.
        if (style)
            DescribeStyle(*style, d);
    }

    void DescribeStyle(const Value &style, DialogDescription &d) const
    {
        // The qualified name is needed: inside the class the plain one means this method.
        const StyleReading reading = tasvorin::DescribeStyle(style.number, d);
        constexpr std::pair<StyleFault, ReadFault> kFaults[] = {
            {StyleFault::Negative, ReadFault::NegativeStyle},
            {StyleFault::UnknownFlags, ReadFault::UnknownFlags},
            {StyleFault::UnknownButtons, ReadFault::UnknownButtons},
            {StyleFault::UnknownIcon, ReadFault::UnknownIcon},
            {StyleFault::DefaultNotShown, ReadFault::DefaultNotShown},
        };
        // A reading whose fault matches no row passes without a refusal.
        for (const auto &[styleFault, fault] : kFaults) {
            if (reading.fault != styleFault)
                continue;
            // The style's own value leads where the fault is about all of it.
            const bool whole =
                fault == ReadFault::NegativeStyle || fault == ReadFault::UnknownFlags;
            Refuse(style.at, fault, Role::Style, {}, {}, whole ? style.number : reading.detail,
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
        // The boxes keep their defaults for an empty prompt, and for a message box whose prompt is
        // a single space.
        if (prompt.empty() || (d.kind == BoxKind::MsgBox && prompt == u" "))
            return;
        std::u16string *boxes[] = {&d.strLine1, &d.strLine2, &d.strLine3};
        std::size_t begins[std::size(boxes)] = {};
        std::size_t ends[std::size(boxes)] = {};
        std::size_t used = 0;
        std::size_t start = 0;
        for (std::size_t next = 0;; ++next) {
            const std::size_t end = next < lineFeeds.size() ? lineFeeds[next] : prompt.size();
            // An empty line or a fourth one ends the splitting, and the last box takes all that is
            // left. "a", "b", "c", "d" on four lines give "a", "b" and "c" with "d" below it. When
            // the first line is empty, no box is filled yet and the first one takes the whole
            // prompt.
            if (end == start || used == std::size(boxes)) {
                if (used == 0)
                    ends[used++] = prompt.size();
                else
                    ends[used - 1] = prompt.size();
                break;
            }
            begins[used] = start;
            ends[used++] = end;
            // The last line has no line feed after it, so there is nothing more to split.
            if (next == lineFeeds.size())
                break;
            start = end + 1;
        }
        // The later boxes must be copied out before the resize below cuts their text off. The
        // first box begins at 0, so shortening the prompt is enough for it.
        for (std::size_t i = used; i-- > 1;)
            boxes[i]->assign(prompt, begins[i], ends[i] - begins[i]);
        prompt.resize(ends[0]);
        d.strLine1 = std::move(prompt);
    }

    // Looks for another call from the current token on, with the same rule for names after a dot
    // as FindAndReadCall. Its arguments are not read, so a call that would be refused still
    // counts.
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
                if (!member && CallOf(chain))
                    return true;
                member = false;
                continue;
            }
            default:
                member = false;
                // An unterminated literal is passed over here instead of refused, since the first
                // call has been read already.
                Advance();
            }
        }
    }

    Lexer m_lexer;
    Token m_token;
    // Filled by Peek and emptied by Advance; while it is set, the lexer is one token ahead of
    // m_token.
    std::optional<Token> m_peeked;
    WrittenForm m_form;
    bool m_styleNamed = false;  // a constant in the style argument
    bool m_styleNumber = false; // a number there
    bool m_textNamed = false;   // a text constant anywhere
    bool m_textNumber = false;  // a code where a constant could stand
};

} // namespace
} // namespace reading

// Gives back either a description with its form or just an error. The result in the handler is a
// new one, so nothing half read gets out.
ReadResult ReadStatement(std::u16string_view text)
{
    try {
        return reading::Parser(text).Run();
    } catch (const reading::Refusal &refusal) {
        ReadResult result;
        result.error = refusal.error;
        return result;
    }
}

} // namespace tasvorin
