/*
 * Reads generated Basic source back into its parts by a strict grammar for each dialect, and
 * compares the parts with the description the source was built from. A row of rules gives the
 * dialect's spellings, and a reader walks the text once, left to right, noting on the way whether
 * names or numbers were used. The call readers fill a decoded statement from it, and four shape
 * readers accept the lines that may stand around a call. Checking builds the code, decodes it and
 * returns the first difference in words, or an empty string if there is none. Decoding gives
 * nullopt for a spelling it does not expect, down to a space too many.
 */
#include "statement_decoder.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <iterator>
#include <limits>
#include <span>

namespace tasvorin {
namespace {

// Works on single UTF-16 units, so a CR LF pair is found at its CR and the LF counts as a break of
// its own.
constexpr bool IsLineBreak(char16_t c)
{
    return c == u'\r' || c == u'\n' || c == u'\u0085' || c == u'\u2028' || c == u'\u2029';
}

// The control characters below the space except tab, then DEL and the block up to U+009F. That
// block includes the break U+0085, but Literal has stopped at breaks before it applies this test.
constexpr bool IsHiddenControl(char16_t c)
{
    return (c < u' ' && c != u'\t') || (c >= u'\x7F' && c <= u'\x9F');
}

// One spelling and its number. Two spellings may share a number, so a name leads to one value
// while a value need not lead back to one name.
struct Name
{
    std::u16string_view name;
    std::int32_t value;
};

// The MsgBox constants of VBA's and VB6's reference.
constexpr Name kVbStyleNames[] = {
    {u"vbOKOnly", 0},
    {u"vbOKCancel", 1},
    {u"vbAbortRetryIgnore", 2},
    {u"vbYesNoCancel", 3},
    {u"vbYesNo", 4},
    {u"vbRetryCancel", 5},
    {u"vbCritical", 16},
    {u"vbQuestion", 32},
    {u"vbExclamation", 48},
    {u"vbInformation", 64},
    {u"vbDefaultButton1", 0},
    {u"vbDefaultButton2", 256},
    {u"vbDefaultButton3", 512},
    {u"vbDefaultButton4", 768},
    {u"vbApplicationModal", 0},
    {u"vbSystemModal", 4096},
    {u"vbMsgBoxHelpButton", 16384},
    {u"vbMsgBoxSetForeground", 65536},
    {u"vbMsgBoxRight", 524288},
    {u"vbMsgBoxRtlReading", 1048576},
};

// VBScript's MsgBox constants end with vbSystemModal.
constexpr std::span<const Name> kVbScriptStyleNames(kVbStyleNames, 16);

// Microsoft.VisualBasic.MsgBoxStyle: no fourth default button.
constexpr Name kVbNetStyleNames[] = {
    {u"MsgBoxStyle.OkOnly", 0},
    {u"MsgBoxStyle.OKOnly", 0},
    {u"MsgBoxStyle.OkCancel", 1},
    {u"MsgBoxStyle.OKCancel", 1},
    {u"MsgBoxStyle.AbortRetryIgnore", 2},
    {u"MsgBoxStyle.YesNoCancel", 3},
    {u"MsgBoxStyle.YesNo", 4},
    {u"MsgBoxStyle.RetryCancel", 5},
    {u"MsgBoxStyle.Critical", 16},
    {u"MsgBoxStyle.Question", 32},
    {u"MsgBoxStyle.Exclamation", 48},
    {u"MsgBoxStyle.Information", 64},
    {u"MsgBoxStyle.DefaultButton1", 0},
    {u"MsgBoxStyle.DefaultButton2", 256},
    {u"MsgBoxStyle.DefaultButton3", 512},
    {u"MsgBoxStyle.ApplicationModal", 0},
    {u"MsgBoxStyle.SystemModal", 4096},
    {u"MsgBoxStyle.MsgBoxHelp", 16384},
    {u"MsgBoxStyle.MsgBoxSetForeground", 65536},
    {u"MsgBoxStyle.MsgBoxRight", 524288},
    {u"MsgBoxStyle.MsgBoxRtlReading", 1048576},
};

// What a message box returns for its buttons; ButtonAnswers uses the same numbers, which lets
// CheckStatement compare the two.
constexpr Name kVbResultNames[] = {
    {u"vbOK", 1},     {u"vbCancel", 2}, {u"vbAbort", 3}, {u"vbRetry", 4},
    {u"vbIgnore", 5}, {u"vbYes", 6},    {u"vbNo", 7},
};

// The same seven numbers under VB.NET's names, so decoded results compare alike whatever the
// dialect.
constexpr Name kVbNetResultNames[] = {
    {u"MsgBoxResult.Ok", 1},    {u"MsgBoxResult.Cancel", 2}, {u"MsgBoxResult.Abort", 3},
    {u"MsgBoxResult.Retry", 4}, {u"MsgBoxResult.Ignore", 5}, {u"MsgBoxResult.Yes", 6},
    {u"MsgBoxResult.No", 7},
};

// Windows Forms' enumerations, by their value in the Win32 style; the
// default of each first.
constexpr Name kShowButtons[] = {
    {u"MessageBoxButtons.OK", 0},
    {u"MessageBoxButtons.OKCancel", 1},
    {u"MessageBoxButtons.AbortRetryIgnore", 2},
    {u"MessageBoxButtons.YesNoCancel", 3},
    {u"MessageBoxButtons.YesNo", 4},
    {u"MessageBoxButtons.RetryCancel", 5},
};
// Error, Hand and Stop all read as 16, so the decoded style does not tell which of them was
// written.
constexpr Name kShowIcons[] = {
    {u"MessageBoxIcon.None", 0},         {u"MessageBoxIcon.Error", 16},
    {u"MessageBoxIcon.Hand", 16},        {u"MessageBoxIcon.Stop", 16},
    {u"MessageBoxIcon.Question", 32},    {u"MessageBoxIcon.Exclamation", 48},
    {u"MessageBoxIcon.Warning", 48},     {u"MessageBoxIcon.Asterisk", 64},
    {u"MessageBoxIcon.Information", 64},
};
// The values lie in the bits that DefaultButtonShown takes out: Button3 is 512, and 512 >> 8 is 2,
// the third button counted from zero.
constexpr Name kShowDefaultButtons[] = {
    {u"MessageBoxDefaultButton.Button1", 0},
    {u"MessageBoxDefaultButton.Button2", 256},
    {u"MessageBoxDefaultButton.Button3", 512},
    {u"MessageBoxDefaultButton.Button4", 768},
};
// Zero has no name here; DecodeShow reads its written form, CType(0, MessageBoxOptions), by
// itself.
constexpr Name kShowOptions[] = {
    {u"MessageBoxOptions.RightAlign", 524288},
    {u"MessageBoxOptions.RtlReading", 1048576},
};

// The string constants all three have for these characters.
struct CharacterName
{
    std::u16string_view name;
    std::u16string_view characters;
};
// Term also looks here for a single character written as a number. The two characters of vbCrLf
// can never match such a code, so that entry is reached by name alone.
constexpr CharacterName kCharacterNames[] = {
    {u"vbCrLf", u"\r\n"},
    {u"vbCr", u"\r"},
    {u"vbLf", u"\n"},
    {u"vbTab", u"\t"},
};

// What differs in spelling between the dialects, gathered so that the reading code needs no
// branches on the dialect for it. Which functions a dialect has is answered by Writes instead.
struct Rules
{
    Dialect dialect;
    std::u16string_view narrowCode; // ASCII only
    std::u16string_view wideCode;
    // Stands between the terms of a string, spaces included: where it is " & ", a bare "&" does
    // not match.
    std::u16string_view join;
    bool otherQuotes; // U+201C, U+201D and U+FF02 are quotes too
    std::span<const Name> styleNames;
    std::u16string_view styleJoin;
    bool styleOr; // parts combined by Or, else added
    // What encloses a number within the style. Where it is empty, Style knows a number by its
    // first digit.
    std::u16string_view numberOpen;
    std::u16string_view numberClose;
    std::span<const Name> resultNames;
    // True where a call used as a statement keeps its parentheses; CallShape then reads it like
    // any other call.
    bool callParentheses;
    // The text before and after the variable in the line that tests for Cancel, as in If
    // StrPtr(Message) = 0 Then.
    std::u16string_view cancelOpen;
    std::u16string_view cancelClose;
    // Whether the help file and context may be passed; DecodeOptionals shortens its list of
    // arguments where they may not.
    bool takesHelp;
};

// Each row follows the order of the fields in Rules, so a new field needs its value at the same
// place in all three. Rows are found by their dialect, not by their index.
constexpr Rules kRules[] = {
    {Dialect::Vb6, u"Chr$(", u"ChrW$(", u"+", false, kVbStyleNames, u" + ", false, u"", u"",
     kVbResultNames, false, u"If StrPtr(", u") = 0 Then", true},
    {Dialect::VBScript, u"Chr(", u"ChrW(", u"+", false, kVbScriptStyleNames, u" + ", false, u"",
     u"", kVbResultNames, false, u"If IsEmpty(", u") Then", true},
    {Dialect::VbNet, u"Chr(", u"ChrW(", u" & ", true, kVbNetStyleNames, u" Or ", true, u"CType(",
     u", MsgBoxStyle)", kVbNetResultNames, true, u"If ", u" = \"\" Then", false},
};

// Returns a reference into the constant table, which Reader can keep without a copy.
const Rules &RulesFor(Dialect dialect)
{
    for (const Rules &rules : kRules) {
        if (rules.dialect == dialect)
            return rules;
    }
    return kRules[0];
}

// Matches the whole name, case included. The empty name that Identifier gives when it finds no
// letter matches no entry, so callers need not test for it.
std::optional<std::int32_t> Lookup(std::span<const Name> names, std::u16string_view name)
{
    for (const Name &n : names) {
        if (n.name == name)
            return n.value;
    }
    return std::nullopt;
}

// Tells whether one constant alone could have stood for a number: 4 could be vbYesNo, while 36 is
// vbYesNo and vbQuestion together and has no constant of its own.
bool HasValue(std::span<const Name> names, std::int32_t value)
{
    return std::any_of(names.begin(), names.end(), [&](const Name &n) { return n.value == value; });
}

// Literal takes one set of each sort by dialect: the quotes alone to recognize a doubled quote,
// and the quotes with the line breaks to find where its scan must stop.
constexpr std::u16string_view kAsciiQuote = u"\"";
constexpr std::u16string_view kAllQuotes = u"\"\u201C\u201D\uFF02";
constexpr std::u16string_view kQuoteAndBreaks = u"\"\r\n\u0085\u2028\u2029";
constexpr std::u16string_view kAllQuotesAndBreaks = u"\"\u201C\u201D\uFF02\r\n\u0085\u2028\u2029";

// A cursor that only moves forward over one text. It holds a view and a reference, so the text and
// the rules must outlive it. At, and a Skip that fails, leave the cursor where it was, but the
// longer reads may fail halfway and leave it behind what they had accepted; callers then give up
// on the text instead of trying another reading from there.
class Reader
{
public:
    Reader(std::u16string_view text, const Rules &rules) : m_text(text), m_rules(rules) {}

    bool AtEnd() const { return m_pos == m_text.size(); }
    bool At(std::u16string_view piece) const { return m_text.substr(m_pos).starts_with(piece); }

    // An empty piece succeeds without moving, which is what lets Style skip numberClose in the
    // dialects that leave it empty.
    bool Skip(std::u16string_view piece)
    {
        if (!At(piece))
            return false;
        m_pos += piece.size();
        return true;
    }

    bool AtDigit() const
    {
        return m_pos < m_text.size() && m_text[m_pos] >= u'0' && m_text[m_pos] <= u'9';
    }

    DecodedStatement &Spelling() { return m_spelling; }

    // Decimal digits as the generator writes them: no sign, no leading zero.
    std::optional<std::int64_t> Number(std::int64_t max)
    {
        const std::size_t start = m_pos;
        std::int64_t value = 0;
        while (m_pos < m_text.size() && m_text[m_pos] >= u'0' && m_text[m_pos] <= u'9') {
            value = value * 10 + (m_text[m_pos] - u'0');
            // Tested after each digit, so a long run of digits cannot overflow the 64 bits: with a
            // max of 127, the text 1280 stops at 128 and its last digit is never read.
            if (value > max)
                return std::nullopt;
            ++m_pos;
        }
        const std::size_t digits = m_pos - start;
        // A lone 0 passes; 007 does not, nor does a place without digits.
        if (digits == 0 || (digits > 1 && m_text[start] == u'0'))
            return std::nullopt;
        return value;
    }

    // An argument's number: " " then digits, a minus before all but zero, or
    // the bit pattern of the lowest Long.
    std::optional<std::int32_t> SignedNumber()
    {
        if (!Skip(u" "))
            return std::nullopt;
        // The digits below are limited to 2147483647 before the sign is applied, so they cannot
        // give -2147483648. This hexadecimal form is the one spelling accepted for it.
        if (Skip(u"&H80000000"))
            return std::numeric_limits<std::int32_t>::min();
        const bool negative = Skip(u"-");
        const std::optional<std::int64_t> value = Number(std::numeric_limits<std::int32_t>::max());
        if (!value || (negative && *value == 0))
            return std::nullopt;
        return std::int32_t(negative ? -*value : *value);
    }

    // A name of letters, digits, "_" and ".", starting with a letter.
    std::u16string_view Identifier()
    {
        // ASCII letters only, so a name with an accented letter ends before it, and what is left
        // over fails in the caller.
        const auto letter = [](char16_t c) {
            return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
        };
        const std::size_t start = m_pos;
        if (m_pos == m_text.size() || !letter(m_text[m_pos]))
            return {};
        // Takes the longest run, dots included: MsgBoxStyle.YesNo is one name for Lookup, and
        // vbYesNoX is read whole and matches nothing instead of passing as vbYesNo with a rest.
        while (m_pos < m_text.size() &&
               (letter(m_text[m_pos]) || (m_text[m_pos] >= u'0' && m_text[m_pos] <= u'9') ||
                m_text[m_pos] == u'_' || m_text[m_pos] == u'.'))
            ++m_pos;
        return m_text.substr(start, m_pos - start);
    }

    // A literal cannot span source lines, so a raw break inside one is an
    // error, and so is any other control character but tab, which an editor
    // would not show; a quote is doubled, and VB.NET reads its other quotes
    // as quotes.
    bool Literal(std::u16string &out)
    {
        const std::u16string_view quotes = m_rules.otherQuotes ? kAllQuotes : kAsciiQuote;
        const auto quote = [&](std::size_t at) {
            return at < m_text.size() && quotes.find(m_text[at]) != std::u16string_view::npos;
        };
        if (!Skip(u"\""))
            return false;
        const std::u16string_view stops =
            m_rules.otherQuotes ? kAllQuotesAndBreaks : kQuoteAndBreaks;
        // Each turn copies the run up to the next quote. A single quote ends the literal, a
        // doubled one adds one quote and goes on: "a""b" gives a, then a quote, then b.
        for (;;) {
            const std::size_t end = m_text.find_first_of(stops, m_pos);
            // Nothing found means the literal is never closed; a break found first means it would
            // run on into another source line.
            if (end == std::u16string_view::npos || IsLineBreak(m_text[end]))
                return false;
            const std::u16string_view run = m_text.substr(m_pos, end - m_pos);
            if (std::any_of(run.begin(), run.end(), IsHiddenControl))
                return false;
            out.append(run);
            m_pos = end + 1;
            if (!quote(m_pos))
                return true;
            ++m_pos;
            // Whichever quotes made up the pair, an ASCII quote is what it stands for. In VB.NET a
            // curly quote can therefore reach the result only as a character code.
            out += u'"';
        }
    }

    // Chr$ and Chr are limited to ASCII, where their meaning does not hang on
    // a code page.
    bool Term(std::u16string &out)
    {
        if (At(u"\""))
            return Literal(out);
        std::optional<std::int64_t> code;
        // The two openings differ before their parenthesis, so the order of these tests does not
        // matter. Number's limit keeps the code within what each function may be given.
        if (Skip(m_rules.narrowCode))
            code = Number(0x7F);
        else if (Skip(m_rules.wideCode))
            code = Number(0xFFFF);
        if (code) {
            if (!Skip(u")"))
                return false;
            // One code is one UTF-16 unit, so a character beyond U+FFFF takes two terms: U+1F577
            // is read from 55357 and then 56695.
            const char16_t c = char16_t(*code);
            // Notes a code that a constant exists for: 10 could be written vbLf and sets the flag,
            // 65 has no name and does not. Whether that is a fault depends on the style asked for,
            // which CheckSpelling knows.
            if (std::any_of(std::begin(kCharacterNames), std::end(kCharacterNames),
                            [&](const CharacterName &n) {
                                return n.characters == std::u16string_view(&c, 1);
                            }))
                m_spelling.numberForNamed = true;
            out += c;
            return true;
        }
        const std::u16string_view name = Identifier();
        for (const CharacterName &n : kCharacterNames) {
            if (n.name == name) {
                m_spelling.namesUsed = true;
                out += n.characters;
                return true;
            }
        }
        return false;
    }

    // Needs at least one term, and another after each join, so a join left hanging at the end
    // fails the whole expression. In VB6, "a"+Chr$(10)+"b" gives three units.
    std::optional<std::u16string> Expression()
    {
        std::u16string value;
        do {
            if (!Term(value))
                return std::nullopt;
        } while (Skip(m_rules.join));
        return value;
    }

    // " " then the style: one number, or parts joined as the dialect joins
    // them, each a constant or a number.
    std::optional<std::int32_t> Style()
    {
        if (!Skip(u" "))
            return std::nullopt;
        std::int64_t value = 0;
        do {
            std::optional<std::int64_t> part;
            // In VB6 and VBScript a digit shows that a number follows. VB.NET needs the opening
            // CType( instead; bare digits there go on to the name lookup, which finds no name and
            // fails.
            const bool number = m_rules.numberOpen.empty() ? AtDigit() : Skip(m_rules.numberOpen);
            if (number) {
                part = Number(std::numeric_limits<std::int32_t>::max());
                if (!part || !Skip(m_rules.numberClose))
                    return std::nullopt;
            }
            if (part) {
                // Judged part by part: in vbYesNo + 32 the 32 sets the flag because vbQuestion has
                // that value, while a lone 36 does not.
                if (HasValue(m_rules.styleNames, std::int32_t(*part)))
                    m_spelling.numberForNamed = true;
            } else {
                const std::optional<std::int32_t> named = Lookup(m_rules.styleNames, Identifier());
                if (!named)
                    return std::nullopt;
                m_spelling.namesUsed = true;
                part = *named;
            }
            // The two ways differ when a part is repeated: 4 + 4 is 8, but 4 Or 4 stays 4. Both
            // sides fit 32 bits before the step, so the 64-bit result cannot overflow ahead of the
            // test after it.
            value = m_rules.styleOr ? (value | *part) : value + *part;
            if (value > std::numeric_limits<std::int32_t>::max())
                return std::nullopt;
        } while (Skip(m_rules.styleJoin));
        return std::int32_t(value);
    }

    // Skips no space before the name: the pieces that callers skip first, such as " = " in
    // IfShape, end with it.
    std::optional<std::int32_t> Result() { return Lookup(m_rules.resultNames, Identifier()); }

    // " " then a name of names.
    std::optional<std::int32_t> Enumeration(std::span<const Name> names)
    {
        // A name from another enumeration is not found, which is how DecodeShow holds the
        // arguments to their order.
        if (!Skip(u" "))
            return std::nullopt;
        return Lookup(names, Identifier());
    }

private:
    std::u16string_view m_text;
    const Rules &m_rules;
    // Collects just the two spelling flags while the text is read; KeepSpelling copies them into
    // the statement that is returned.
    DecodedStatement m_spelling;
    // Never exceeds the size of the text, which substr needs: it would throw beyond the end, while
    // at the end it gives an empty view.
    std::size_t m_pos = 0;
};

// Where a call takes its optional arguments after the title, in order.
struct OptionalArgument
{
    // Chooses the pointer to use: textField if true, numberField if not. The other one is null in
    // the tables below and must not be followed.
    bool text; // else a number
    std::optional<std::u16string> DecodedStatement::*textField;
    std::optional<std::int32_t> DecodedStatement::*numberField;
};
constexpr OptionalArgument kMsgBoxOptionals[] = {
    {true, &DecodedStatement::helpFile, nullptr},
    {false, nullptr, &DecodedStatement::context},
};
// The first three are the arguments that remain without help, and DecodeOptionals cuts the list
// after them by count, so their place matters.
constexpr OptionalArgument kInputBoxOptionals[] = {
    {true, &DecodedStatement::defaultText, nullptr}, {false, nullptr, &DecodedStatement::xPos},
    {false, nullptr, &DecodedStatement::yPos},       {true, &DecodedStatement::helpFile, nullptr},
    {false, nullptr, &DecodedStatement::context},
};

// One loop reads the arguments of both dialogs and stores each through its member pointer. An
// argument left out keeps its comma: after the title, the text ", , 100, 200" of an InputBox
// leaves the default text unset and gives xPos 100 and yPos 200.
bool DecodeOptionals(Reader &reader, const Rules &rules, DecodedStatement &decoded)
{
    std::span<const OptionalArgument> optionals = kInputBoxOptionals;
    if (decoded.kind == BoxKind::MsgBox)
        optionals = rules.takesHelp ? std::span<const OptionalArgument>(kMsgBoxOptionals)
                                    : std::span<const OptionalArgument>();
    else if (!rules.takesHelp)
        optionals = optionals.first(3);
    bool lastEmpty = false;
    // Type belongs to Application.InputBox and is read by Call, which looks for it with its comma.
    // The test must come before Skip, or that comma would be gone.
    for (auto next = optionals.begin();
         next != optionals.end() && !reader.At(u", Type:=") && reader.Skip(u","); ++next) {
        // A space and then a comma or the closing parenthesis marks an argument left out. Written
        // texts follow their comma without a space, and a number's space is followed by its
        // digits.
        lastEmpty = reader.At(u" ,") || reader.At(u" )");
        if (lastEmpty) {
            reader.Skip(u" ");
        } else if (next->text) {
            std::optional<std::u16string> text = reader.Expression();
            if (!text)
                return false;
            decoded.*next->textField = std::move(text);
        } else {
            const std::optional<std::int32_t> number = reader.SignedNumber();
            if (!number)
                return false;
            decoded.*next->numberField = number;
        }
    }
    // An empty argument at the very end serves no purpose and is refused. The help file and the
    // context must be both present or both absent.
    return !lastEmpty && decoded.helpFile.has_value() == decoded.context.has_value();
}

// The arguments, from the prompt to the last one given.
bool DecodeArguments(Reader &reader, const Rules &rules, DecodedStatement &decoded)
{
    std::optional<std::u16string> prompt = reader.Expression();
    if (!prompt || !reader.Skip(u","))
        return false;
    decoded.prompt = std::move(*prompt);
    // An InputBox has no style, so the field stays unset, and CompareCall expects it to be.
    if (decoded.kind == BoxKind::MsgBox) {
        decoded.style = reader.Style();
        if (!decoded.style || !reader.Skip(u","))
            return false;
    }
    std::optional<std::u16string> title = reader.Expression();
    if (!title)
        return false;
    decoded.title = std::move(*title);
    return DecodeOptionals(reader, rules, decoded);
}

// Popup's arguments: the prompt, the seconds, the title and the style.
bool DecodePopup(Reader &reader, DecodedStatement &decoded)
{
    std::optional<std::u16string> prompt = reader.Expression();
    if (!prompt || !reader.Skip(u","))
        return false;
    decoded.prompt = std::move(*prompt);
    // SignedNumber accepts a minus, so a negative wait has to be refused separately. Zero passes.
    decoded.seconds = reader.SignedNumber();
    if (!decoded.seconds || *decoded.seconds < 0 || !reader.Skip(u","))
        return false;
    std::optional<std::u16string> title = reader.Expression();
    if (!title || !reader.Skip(u","))
        return false;
    decoded.title = std::move(*title);
    // The last argument: Call expects the closing parenthesis right after it, and nothing here can
    // be left out.
    decoded.style = reader.Style();
    return decoded.style.has_value();
}

// MessageBox.Show's: the enumerations after the title, each written only
// where it or a later one is not its default.
bool DecodeShow(Reader &reader, DecodedStatement &decoded)
{
    std::optional<std::u16string> prompt = reader.Expression();
    if (!prompt || !reader.Skip(u","))
        return false;
    decoded.prompt = std::move(*prompt);
    std::optional<std::u16string> title = reader.Expression();
    if (!title)
        return false;
    decoded.title = std::move(*title);
    // style adds up the parts, last keeps the newest part for the test at the end, and written
    // counts the arguments, since the options need three before them and the help needs four. A
    // lone MessageBoxButtons.OK leaves written at 1 and last at 0, and is refused.
    std::int32_t style = 0;
    int written = 0;
    std::int32_t last = 0;
    // The first missing comma ends the list, so an icon cannot be read without buttons before it.
    // The parts use separate bits and can be added: YesNo, Question and Button2 give 4 + 32 + 256
    // = 292.
    for (const std::span<const Name> names :
         {std::span<const Name>(kShowButtons), std::span<const Name>(kShowIcons),
          std::span<const Name>(kShowDefaultButtons)}) {
        if (!reader.Skip(u","))
            break;
        const std::optional<std::int32_t> part = reader.Enumeration(names);
        if (!part)
            return false;
        style += last = *part;
        ++written;
    }
    if (written == 3 && reader.Skip(u",")) {
        // Written out only to reach the help argument behind it. If the call ends here instead,
        // last is 0 and the statement is refused.
        if (reader.Skip(u" CType(0, MessageBoxOptions)")) {
            last = 0;
        } else {
            std::int32_t options = 0;
            do {
                const std::optional<std::int32_t> option = reader.Enumeration(kShowOptions);
                // An option named twice is refused. The two different ones combine to 524288 +
                // 1048576 = 1572864.
                if (!option || (options & *option) != 0)
                    return false;
                options |= *option;
            } while (reader.Skip(u" Or"));
            style += last = options;
        }
        ++written;
    }
    if (written == 4 && reader.Skip(u",")) {
        // This value has a space after the comma, while a help file starts at once with its quote
        // or function, so the first character already tells them apart.
        if (reader.Skip(u" True")) {
            decoded.helpButton = true;
        } else {
            // A file alone is the overload without a topic.
            decoded.helpFile = reader.Expression();
            if (!decoded.helpFile)
                return false;
            if (reader.Skip(u", HelpNavigator.TopicId,")) {
                decoded.context = reader.SignedNumber();
                if (!decoded.context)
                    return false;
            }
        }
        // The help file overload shows a Help button of its own.
        decoded.style = style + 16384;
        // Returns without looking at last: defaults in front of a help argument have to be
        // written, since the arguments go by position.
        return true;
    }
    decoded.style = style;
    // The shortest overload: a default written last could be left out.
    return written == 0 || last != 0;
}

struct FunctionName
{
    std::u16string_view name;
    // The dialog that the call counts as in comparisons: Popup and MessageBox.Show are message
    // boxes, Application.InputBox is an input box.
    BoxKind kind;
    BoxFunction function;
};

constexpr FunctionName kFunctionNames[] = {
    {u"MsgBox", BoxKind::MsgBox, BoxFunction::Standard},
    {u"InputBox", BoxKind::InputBox, BoxFunction::Standard},
    {u"CreateObject(\"WScript.Shell\").Popup", BoxKind::MsgBox, BoxFunction::Popup},
    {u"MessageBox.Show", BoxKind::MsgBox, BoxFunction::MessageBoxShow},
    {u"Application.InputBox", BoxKind::InputBox, BoxFunction::ApplicationInputBox},
};

// Where each function is written: Popup in VB6 and VBScript, MessageBox.Show
// in VB.NET, Application.InputBox in VBA.
bool Writes(BoxFunction function, Dialect dialect)
{
    // Without a default label, a compiler can warn when a new function has no case here.
    switch (function) {
    case BoxFunction::Standard:
        return true;
    case BoxFunction::Popup:
        return dialect != Dialect::VbNet;
    case BoxFunction::MessageBoxShow:
        return dialect == Dialect::VbNet;
    case BoxFunction::ApplicationInputBox:
        return dialect == Dialect::Vb6;
    }
    return false;
}

// Moves past the name alone; the parenthesis or space after it is left to the caller. A function
// that the dialect lacks is not recognized even if its name is there: MessageBox.Show in VBScript
// gives nullopt.
std::optional<FunctionName> CalledFunction(Reader &reader, Dialect dialect)
{
    // Longest first: Application.InputBox holds InputBox.
    for (auto it = std::rbegin(kFunctionNames); it != std::rend(kFunctionNames); ++it) {
        if (Writes(it->function, dialect) && reader.Skip(it->name))
            return *it;
    }
    return std::nullopt;
}

// To be called after the last argument is read, because the reader sets its flags as it goes and
// an earlier copy would miss the later ones.
void KeepSpelling(Reader &reader, DecodedStatement &decoded)
{
    decoded.namesUsed = reader.Spelling().namesUsed;
    decoded.numberForNamed = reader.Spelling().numberForNamed;
}

// "MsgBox(...)" or "InputBox(...)".
std::optional<DecodedStatement> Call(Reader &reader, const Rules &rules)
{
    DecodedStatement decoded;
    const std::optional<FunctionName> called = CalledFunction(reader, rules.dialect);
    // The parenthesis must follow the name directly, without a space.
    if (!called || !reader.Skip(u"("))
        return std::nullopt;
    decoded.kind = called->kind;
    decoded.function = called->function;
    bool read = false;
    switch (called->function) {
    case BoxFunction::Popup:
        read = DecodePopup(reader, decoded);
        break;
    case BoxFunction::MessageBoxShow:
        read = DecodeShow(reader, decoded);
        break;
    case BoxFunction::Standard:
        read = DecodeArguments(reader, rules, decoded);
        break;
    case BoxFunction::ApplicationInputBox: {
        // InputBox's arguments with the help file, then Type named.
        Rules withHelp = rules;
        // Concerns DecodeOptionals, which looks at this flag in the rules it is handed. The reader
        // keeps the rules it was built with.
        withHelp.takesHelp = true;
        read = DecodeArguments(reader, withHelp, decoded);
        if (read && reader.Skip(u", Type:=")) {
            // Excel takes 2, text, when Type is not given, so a written 2 is refused as needless,
            // and CheckFunction expects no type for it. A call without Type leaves inputType
            // unset.
            const std::optional<std::int64_t> type = reader.Number(127);
            read = type.has_value() && *type != 2;
            // Falls back to 0 so that the conversion has a number even when none was read; read is
            // false then, and the statement is dropped below.
            decoded.inputType = std::int32_t(type.value_or(0));
        }
        break;
    }
    }
    if (!read || !reader.Skip(u")"))
        return std::nullopt;
    KeepSpelling(reader, decoded);
    return decoded;
}

// Views into the code, split at LF alone, so a CR stays on its line and makes the shapes refuse
// it. The rest after the last LF counts as a line even if empty: empty code gives one empty line,
// and the shapes may look at lines[0] once they have tested the count.
std::vector<std::u16string_view> Lines(std::u16string_view code)
{
    std::vector<std::u16string_view> lines;
    for (;;) {
        const std::size_t end = code.find(u'\n');
        lines.push_back(code.substr(0, end));
        if (end == std::u16string_view::npos)
            return lines;
        code.remove_prefix(end + 1);
    }
}

using Shape = std::optional<DecodedCode> (*)(std::span<const std::u16string_view>, const Rules &,
                                             std::u16string_view);

std::optional<DecodedCode> AssignShape(std::span<const std::u16string_view> lines,
                                       const Rules &rules, std::u16string_view variable)
{
    // One line for the bare assignment, three when the test for Cancel and its End If follow.
    if (lines.size() != 1 && lines.size() != 3)
        return std::nullopt;
    Reader reader(lines[0], rules);
    // Because " = " must come right after the variable, a longer name that merely begins with it
    // does not pass.
    if (!reader.Skip(variable) || !reader.Skip(u" = "))
        return std::nullopt;
    std::optional<DecodedStatement> call = Call(reader, rules);
    if (!call || !reader.AtEnd())
        return std::nullopt;
    DecodedCode code{CodeShape::Assign, std::move(*call), {}};
    if (lines.size() == 1)
        return code;
    // Builds the one line that may follow: in VB.NET, with the variable strName, it is If strName
    // = "" Then. The whole line is compared, so nothing may stand before or after it.
    std::u16string test(rules.cancelOpen);
    test += variable;
    test += rules.cancelClose;
    if (lines[1] != test || lines[2] != u"End If")
        return std::nullopt;
    code.shape = CodeShape::AssignCancel;
    return code;
}

// The variable is ignored, since the answer goes nowhere. Where a statement has no parentheses,
// only MsgBox and InputBox are read here; the other functions fail.
std::optional<DecodedCode> CallShape(std::span<const std::u16string_view> lines, const Rules &rules,
                                     std::u16string_view)
{
    if (lines.size() != 1)
        return std::nullopt;
    Reader reader(lines[0], rules);
    DecodedStatement call;
    if (rules.callParentheses) {
        std::optional<DecodedStatement> parenthesized = Call(reader, rules);
        if (!parenthesized)
            return std::nullopt;
        call = std::move(*parenthesized);
    } else {
        const std::optional<FunctionName> called = CalledFunction(reader, rules.dialect);
        // A parenthesis here would make the first argument an expression of
        // its own.
        if (!called || called->function != BoxFunction::Standard || !reader.Skip(u" ") ||
            reader.At(u"("))
            return std::nullopt;
        call.kind = called->kind;
        if (!DecodeArguments(reader, rules, call))
            return std::nullopt;
        // This branch reads the arguments without Call, which would otherwise have copied the
        // flags.
        KeepSpelling(reader, call);
    }
    if (!reader.AtEnd())
        return std::nullopt;
    return DecodedCode{CodeShape::Call, std::move(call), {}};
}

std::optional<DecodedCode> IfShape(std::span<const std::u16string_view> lines, const Rules &rules,
                                   std::u16string_view)
{
    if (lines.size() != 2 || lines[1] != u"End If")
        return std::nullopt;
    Reader reader(lines[0], rules);
    if (!reader.Skip(u"If "))
        return std::nullopt;
    std::optional<DecodedStatement> call = Call(reader, rules);
    if (!call || !reader.Skip(u" = "))
        return std::nullopt;
    // The name is turned into its number: If MsgBox("Go?", 4,"T") = vbYes Then gives style 4 and
    // result 6.
    const std::optional<std::int32_t> result = reader.Result();
    if (!result || !reader.Skip(u" Then") || !reader.AtEnd())
        return std::nullopt;
    return DecodedCode{CodeShape::IfThen, std::move(*call), {*result}};
}

std::optional<DecodedCode> SelectShape(std::span<const std::u16string_view> lines,
                                       const Rules &rules, std::u16string_view)
{
    // The opening line, one Case or more, and End Select.
    if (lines.size() < 3 || lines.back() != u"End Select")
        return std::nullopt;
    Reader reader(lines[0], rules);
    if (!reader.Skip(u"Select Case "))
        return std::nullopt;
    std::optional<DecodedStatement> call = Call(reader, rules);
    if (!call || !reader.AtEnd())
        return std::nullopt;
    DecodedCode code{CodeShape::SelectCase, std::move(*call), {}};
    // Leaves out the first and last lines. Each remaining one must be a Case with a single answer;
    // a statement between them makes the whole fail.
    for (const std::u16string_view line : lines.subspan(1, lines.size() - 2)) {
        Reader caseReader(line, rules);
        if (!caseReader.Skip(u"    Case "))
            return std::nullopt;
        const std::optional<std::int32_t> result = caseReader.Result();
        if (!result || !caseReader.AtEnd())
            return std::nullopt;
        // The order in the code is kept, since CheckStatement compares it with the order of the
        // buttons on screen.
        code.results.push_back(*result);
    }
    return code;
}

// What the box the style describes shows, worked out from the language's
// reference rather than the generator's tables.
int ButtonsShown(std::int32_t style)
{
    constexpr int kCounts[] = {1, 2, 3, 3, 2, 2}; // OK, OK/Cancel, A/R/I, Y/N/C, Y/N, R/C
    // The low four bits choose the set of buttons, and the Help button counts on top: 16388 is
    // 16384 + 4, two buttons and Help, so 3. A set beyond the table counts as having no buttons.
    const int buttons = style & 0xF;
    const int help = (style & 16384) ? 1 : 0;
    return (buttons < int(std::size(kCounts)) ? kCounts[buttons] : 0) + help;
}

// Counted from zero: 256 gives 1, the second button.
int DefaultButtonShown(std::int32_t style)
{
    return (style >> 8) & 0xF;
}

// What each button returns, on-screen order, by the style's button bits.
std::vector<std::int32_t> ButtonAnswers(std::int32_t style)
{
    // Help is not listed, whatever the style says, since pressing it leaves the box open and
    // returns no answer. Bits that name no set get OK's answer by the default case.
    switch (style & 0xF) {
    case 1:
        return {1, 2};
    case 2:
        return {3, 4, 5};
    case 3:
        return {6, 7, 2};
    case 4:
        return {6, 7};
    case 5:
        return {4, 2};
    default:
        return {1};
    }
}

std::u16string ExpectedPrompt(const DialogDescription &d)
{
    const std::u16string *lines[] = {&d.strLine1, &d.strLine2, &d.strLine3};
    std::u16string prompt;
    // Stops at the first empty line, so text after a gap does not count: "a", "" and "c" give "a"
    // alone, with no break at its end.
    for (int i = 0; i < 3 && !lines[i]->empty(); ++i) {
        if (i > 0)
            prompt += u'\n';
        prompt += *lines[i];
    }
    // A message box without text is expected to be passed one space; an input box keeps its empty
    // prompt.
    if (prompt.empty() && d.kind == BoxKind::MsgBox)
        return u" ";
    return prompt;
}

// Printable ASCII as is, everything else as \uXXXX, so a report survives any
// terminal.
std::string Shown(std::u16string_view text)
{
    // Counted in UTF-16 units, so the cut may fall inside a surrogate pair; each half is shown as
    // an escape anyway.
    constexpr std::size_t kMaxUnits = 60;
    std::string shown;
    for (const char16_t c : text.substr(0, kMaxUnits)) {
        if (c >= 0x20 && c < 0x7F && c != u'\\') {
            shown += char(c);
        } else {
            // Holds a backslash, the u, four hexadecimal digits and the terminator, seven in all;
            // a 16-bit unit never needs more digits.
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04X", unsigned(c));
            shown += escaped;
        }
    }
    if (text.size() > kMaxUnits)
        shown += "...";
    return shown;
}

std::string ShownValue(const std::optional<std::u16string> &text)
{
    // Written without quotes, so a missing text looks different from a text that reads none.
    if (!text)
        return "none";
    // Appended rather than prefixed: GCC 12 at -O3 takes "..." + std::string&&
    // for an overlapping copy.
    std::string shown(1, '"');
    shown += Shown(*text);
    shown += '"';
    return shown;
}

std::string ShownValue(const std::optional<std::int32_t> &number)
{
    return number ? std::to_string(*number) : "none";
}

// Gives an empty string when both sides agree, two missing values included; a missing text and an
// empty one differ. Both ShownValue overloads must stand above, since they take standard types
// only and later overloads in this namespace would not be found when the template is used.
template <typename T>
std::string Compare(const char *what, const std::optional<T> &expected,
                    const std::optional<T> &actual)
{
    if (expected == actual)
        return {};
    return std::string(what) + ": expected " + ShownValue(expected) + ", got " + ShownValue(actual);
}

std::string Mismatch(const char *what, std::u16string_view expected, std::u16string_view actual)
{
    // Given both ends, the search stops where the shorter text does, so one text may be the
    // beginning of the other: "ab" against "abc" differs from unit 2 on, with an empty rest on the
    // expected side.
    const auto [e, a] =
        std::mismatch(expected.begin(), expected.end(), actual.begin(), actual.end());
    const std::size_t at = std::size_t(e - expected.begin());
    return std::string(what) + ": expected " + std::to_string(expected.size()) + " units, got " +
           std::to_string(actual.size()) + "; from unit " + std::to_string(at) + " expected \"" +
           Shown(expected.substr(at)) + "\", got \"" + Shown(actual.substr(at)) + "\"";
}

// Whether the decoded call shows and passes what the description holds;
// withHelp tells whether the help file and context should be there.
std::string CompareCall(const DialogDescription &description, const DecodedStatement &decoded,
                        bool withHelp)
{
    // Comes first because the expected style, default text and position all depend on the kind.
    if (decoded.kind != description.kind)
        return "the code calls the other dialog";
    if (decoded.title != description.strTitle)
        return Mismatch("title", description.strTitle, decoded.title);
    const std::u16string prompt = ExpectedPrompt(description);
    if (decoded.prompt != prompt)
        return Mismatch("prompt", prompt, decoded.prompt);

    const std::int32_t style = StyleValue(description);
    const bool message = description.kind == BoxKind::MsgBox;
    // An input box must decode without a style, whatever number StyleValue gives for the
    // description.
    const std::optional<std::int32_t> expectedStyle =
        message ? std::optional<std::int32_t>(style) : std::nullopt;
    if (std::string failure = Compare("style", expectedStyle, decoded.style); !failure.empty())
        return failure;
    // The default counts from zero, so it must be less than the number of buttons. Style 516 is
    // Yes/No with 512: button 2 of a box that has 0 and 1, and thus a failure.
    if (message && DefaultButtonShown(style) >= ButtonsShown(style))
        return "style " + std::to_string(style) + " makes a button the box lacks the default";

    const MoreOptions &more = description.more;
    // The file and the context go together: if either is lacking, the code must pass neither, and
    // both are then expected to be unset.
    const bool help = withHelp && !more.helpFile.empty() && more.context;
    const auto text = [](const std::u16string &t, bool given) {
        return given ? std::optional<std::u16string>(t) : std::nullopt;
    };
    const std::optional<std::int32_t> none;
    // All five are compared first, and the loop then returns the first that failed. An empty
    // default text counts as not given, so code that wrote an empty literal for it would fail.
    const std::string failures[] = {
        Compare("help file", text(more.helpFile, help), decoded.helpFile),
        Compare("context", help ? more.context : none, decoded.context),
        Compare("default text", text(more.defaultText, !message && !more.defaultText.empty()),
                decoded.defaultText),
        Compare("x position", message ? none : more.xPos, decoded.xPos),
        Compare("y position", message ? none : more.yPos, decoded.yPos),
    };
    for (const std::string &failure : failures) {
        if (!failure.empty())
            return failure;
    }
    return {};
}

// A flag is a fault only against the style that forbids it. A statement with neither constants nor
// numbers that could be constants passes under both.
std::string CheckSpelling(const DecodedStatement &decoded, const CodeStyle &style)
{
    if (style.namedConstants && decoded.numberForNamed)
        return "a number where the dialect has a named constant";
    if (!style.namedConstants && decoded.namesUsed)
        return "a named constant although numbers were asked for";
    return {};
}

// Both tables are indexed by the number of the form, so their order must follow ResultForm's. An
// input box has no buttons to branch on: its assignment stands in for the bare call, and the test
// for Cancel for both branching forms.
CodeShape ExpectedShape(BoxKind kind, ResultForm form)
{
    constexpr CodeShape kMessage[] = {CodeShape::Assign, CodeShape::Call, CodeShape::IfThen,
                                      CodeShape::SelectCase};
    constexpr CodeShape kInput[] = {CodeShape::Assign, CodeShape::Assign, CodeShape::AssignCancel,
                                    CodeShape::AssignCancel};
    return (kind == BoxKind::MsgBox ? kMessage : kInput)[int(form)];
}

// Space to tilde: tab, the line breaks and DEL fail, and an empty text passes.
bool PrintableAscii(std::u16string_view text)
{
    return std::all_of(text.begin(), text.end(), [](char16_t c) { return c >= 0x20 && c <= 0x7E; });
}

} // namespace

// Takes one call and nothing around it; text left over after the closing parenthesis gives
// nullopt.
std::optional<DecodedStatement> DecodeStatement(std::u16string_view code, Dialect dialect)
{
    const Rules &rules = RulesFor(dialect);
    Reader reader(code, rules);
    std::optional<DecodedStatement> decoded = Call(reader, rules);
    if (!decoded || !reader.AtEnd())
        return std::nullopt;
    return decoded;
}

std::optional<DecodedCode> DecodeCode(std::u16string_view code, Dialect dialect,
                                      std::u16string_view variable)
{
    const Rules &rules = RulesFor(dialect);
    const std::vector<std::u16string_view> lines = Lines(code);
    // Each shape starts a reader of its own, so a failed try leaves nothing behind for the next,
    // and the first that accepts all the lines gives the answer.
    for (const Shape shape : {&IfShape, &SelectShape, &CallShape, &AssignShape}) {
        if (std::optional<DecodedCode> decoded = shape(lines, rules, variable))
            return decoded;
    }
    return std::nullopt;
}

// A function other than MsgBox and InputBox, where the dialect has it.
std::string CheckFunction(const DialogDescription &description, const CodeStyle &style)
{
    const GeneratedStatement statement = BuildStatement(description, style);
    const std::u16string &code = statement.strCode;
    const std::optional<DecodedStatement> decoded = DecodeStatement(code, style.dialect);
    if (!decoded)
        return "statement does not decode: \"" + Shown(code) + "\"";
    const MoreOptions &more = description.more;
    if (decoded->function != more.function)
        return "the code calls another function: \"" + Shown(code) + "\"";
    if (decoded->title != description.strTitle)
        return Mismatch("title", description.strTitle, decoded->title);
    const std::u16string prompt = ExpectedPrompt(description);
    if (decoded->prompt != prompt)
        return Mismatch("prompt", prompt, decoded->prompt);

    // What the function has no counterpart for is left out.
    DialogDescription taken = description;
    // Adjusts the copy from which the expected style is worked out; the description itself still
    // serves the other comparisons.
    if (more.function == BoxFunction::Popup)
        taken.more.helpButton = false;
    if (more.function == BoxFunction::MessageBoxShow)
        taken.more.systemModal = taken.more.setForeground = false;
    // MessageBox.Show also takes a help file without a topic.
    const bool help = !more.helpFile.empty() &&
                      (more.context.has_value() || more.function == BoxFunction::MessageBoxShow) &&
                      more.function != BoxFunction::Popup;
    const bool message = description.kind == BoxKind::MsgBox;
    std::optional<std::int32_t> expectedStyle;
    if (message) {
        expectedStyle = StyleValue(taken);
        // DecodeShow adds this bit whenever a help file is passed. Combining by Or keeps the
        // expected style right even if StyleValue has set the bit already.
        if (help)
            *expectedStyle |= 16384;
    }
    const auto text = [](const std::u16string &t, bool given) {
        return given ? std::optional<std::u16string>(t) : std::nullopt;
    };
    const std::optional<std::int32_t> none;
    const bool excel = more.function == BoxFunction::ApplicationInputBox;
    const std::string failures[] = {
        Compare("style", expectedStyle, decoded->style),
        Compare("seconds", more.function == BoxFunction::Popup ? std::optional(more.seconds) : none,
                decoded->seconds),
        Compare("type", excel && more.inputType != 2 ? std::optional(more.inputType) : none,
                decoded->inputType),
        Compare("help file", text(more.helpFile, help), decoded->helpFile),
        Compare("context", help ? more.context : none, decoded->context),
        Compare("default text", text(more.defaultText, !message && !more.defaultText.empty()),
                decoded->defaultText),
        Compare("x position", message ? none : more.xPos, decoded->xPos),
        Compare("y position", message ? none : more.yPos, decoded->yPos),
    };
    for (const std::string &failure : failures) {
        if (!failure.empty())
            return failure;
    }
    // True asks for a Help button without a file, so it must be gone as soon as a help file is
    // passed, and must not appear with another function.
    if (decoded->helpButton !=
        (more.function == BoxFunction::MessageBoxShow && !help && more.helpButton))
        return "the Help button alone is not True: \"" + Shown(code) + "\"";

    // A range is an object, set; Set goes nowhere else.
    const std::u16string whole = BuildCode(statement);
    // Message is the name the code is expected to use when the description gives none.
    const std::u16string variable =
        description.strVariable.empty() ? u"Message" : description.strVariable;
    const bool range = excel && more.inputType == 8;
    // Looks for the full assignment with Set in front, so the word Set inside a prompt or title
    // does not count.
    const bool set = whole.find(u"Set " + variable + u" = " + code) != std::u16string::npos;
    if (set != range)
        return "Set where the answer is no range, or none where it is: \"" + Shown(whole) + "\"";
    // As a statement, VB6 and VBScript call without parentheses.
    std::u16string call = code;
    if (message && style.result == ResultForm::Call && style.dialect != Dialect::VbNet) {
        for (const FunctionName &name : kFunctionNames) {
            // Cuts the call's parentheses away and puts a space after the name. MsgBox("a") has 11
            // units and its name 6, so the arguments start at 7 and are 11 - 6 - 2 = 3 units long.
            if (name.function == more.function)
                call = std::u16string(name.name) + u" " +
                       code.substr(name.name.size() + 1, code.size() - name.name.size() - 2);
        }
    }
    // A search, not a decoding: for these functions the lines around the call are not read back.
    if (whole.find(call) == std::u16string::npos)
        return "the code does not hold the call: \"" + Shown(whole) + "\"";
    return {};
}

std::string CheckStatement(const DialogDescription &description, const CodeStyle &style)
{
    // A function that the dialect lacks, or that belongs to the other kind of dialog, is not
    // handed over; the description is then held to the checks below. The last comparison pairs
    // Application.InputBox with input boxes and the rest with message boxes.
    if (description.more.function != BoxFunction::Standard &&
        Writes(description.more.function, style.dialect) &&
        (description.more.function == BoxFunction::ApplicationInputBox) ==
            (description.kind == BoxKind::InputBox))
        return CheckFunction(description, style);
    const GeneratedStatement statement = BuildStatement(description, style);
    const std::u16string &code = statement.strCode;
    // Decoding would refuse most raw breaks too, but only this test can report where the break is.
    const auto lineBreak = std::find_if(code.begin(), code.end(), IsLineBreak);
    if (lineBreak != code.end())
        return "line break in the statement at unit " + std::to_string(lineBreak - code.begin());
    if (style.asciiSafe && !PrintableAscii(code))
        return "ASCII-safe code outside printable ASCII: \"" + Shown(code) + "\"";

    const Dialect dialect = style.dialect;
    const bool takesHelp = RulesFor(dialect).takesHelp;
    const std::optional<DecodedStatement> decoded = DecodeStatement(code, dialect);
    if (!decoded)
        return "statement does not decode: \"" + Shown(code) + "\"";
    if (std::string failure = CompareCall(description, *decoded, takesHelp); !failure.empty())
        return failure;
    if (std::string failure = CheckSpelling(*decoded, style); !failure.empty())
        return failure;
    const std::int32_t styleValue = StyleValue(description);
    // The number kept beside the code is checked as well, for input boxes too, although their code
    // holds no style.
    if (statement.intStyle != styleValue)
        return "intStyle: expected " + std::to_string(styleValue) + ", got " +
               std::to_string(statement.intStyle);

    const std::u16string variable =
        description.strVariable.empty() ? u"Message" : description.strVariable;
    const std::u16string assignment = BuildAssignment(statement);
    if (assignment != variable + u" = " + code)
        return Mismatch("assignment", variable + u" = " + code, assignment);

    std::u16string whole = BuildCode(statement);
    // In the default style the code must be the assignment and nothing more, and leaving the style
    // out must give the same statement.
    if (style == CodeStyle{}) {
        if (whole != assignment)
            return Mismatch("code in the default style", assignment, whole);
        if (BuildStatement(description).strCode != code)
            return "the default style differs from the statement without a style";
    }
    // The variable is written as typed, so one with a line break would split
    // the lines; the shape is then read with a plain name in its place.
    std::u16string_view codeVariable = variable;
    if (std::any_of(variable.begin(), variable.end(), IsLineBreak)) {
        GeneratedStatement plain = statement;
        // The view now refers to a literal, which outlives this block; otherwise it refers to the
        // variable above, which lasts to the end of the function. The copy's name and the view
        // must agree, or AssignShape would not find the name.
        plain.strVariable = codeVariable = u"strPlain";
        whole = BuildCode(plain);
    }
    const std::optional<DecodedCode> decodedCode = DecodeCode(whole, dialect, codeVariable);
    if (!decodedCode)
        return "code does not decode: \"" + Shown(whole) + "\"";
    if (decodedCode->shape != ExpectedShape(description.kind, style.result))
        return "code has the wrong form: \"" + Shown(whole) + "\"";
    // The call is compared a second time because the whole code may spell it differently, such as
    // without parentheses, and is read along another path.
    if (std::string failure = CompareCall(description, decodedCode->call, takesHelp);
        !failure.empty())
        return "in the code, " + failure;
    if (std::string failure = CheckSpelling(decodedCode->call, style); !failure.empty())
        return "in the code, " + failure;

    // If tests the first button alone, Select Case all of them in order, and the other shapes
    // none. For Yes/No/Cancel that means 6, then 6, 7 and 2, then an empty list.
    const std::vector<std::int32_t> answers = ButtonAnswers(styleValue);
    const std::vector<std::int32_t> expectedResults =
        decodedCode->shape == CodeShape::IfThen       ? std::vector<std::int32_t>{answers.front()}
        : decodedCode->shape == CodeShape::SelectCase ? answers
                                                      : std::vector<std::int32_t>{};
    if (decodedCode->results != expectedResults)
        return "the code tests other answers than the buttons shown: \"" + Shown(whole) + "\"";
    return {};
}

} // namespace tasvorin
