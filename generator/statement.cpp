#include "statement.h"

#include <cstdint>
#include <limits>
#include <optional>
#include <string_view>

namespace tasvorin {
namespace {

constexpr std::u16string_view kLineJoint = u"+Chr$(10)+";

// Characters that cannot stand verbatim inside a string literal of a single
// source line, with what replaces each. A break closes the literal, joins the
// character code in, and opens a new literal.
struct Escape
{
    char16_t character;
    std::u16string_view replacement;
};
constexpr Escape kEscapes[] = {
    {u'"', u"\"\""},
    {u'\r', u"\"+Chr$(13)+\""},
    {u'\n', u"\"+Chr$(10)+\""},
    {u'\u0085', u"\"+ChrW$(133)+\""},
    {u'\u2028', u"\"+ChrW$(8232)+\""},
    {u'\u2029', u"\"+ChrW$(8233)+\""},
};

std::u16string_view EscapeFor(char16_t c)
{
    for (const Escape &escape : kEscapes) {
        if (escape.character == c)
            return escape.replacement;
    }
    return {};
}

// All ones when c may need an escape: every C0 and C1 control (CR, LF and
// U+0085 among them), the quote, U+2028 and U+2029. Three tests rather than
// six, written as branch-free masks of the character's own width so that
// compilers turn a block of them into vector compares.
constexpr std::uint16_t MayNeedEscape(char16_t c)
{
    const auto is = [](unsigned value, unsigned wanted) {
        return std::uint16_t(-int(value == wanted));
    };
    return is(c & 0xFF60u, 0) | is(c, u'"') | is(c | 1u, 0x2029u);
}

// The exact test, for one character at a time: almost every character is
// above the quote and none of the separators.
constexpr bool NeedsEscape(char16_t c)
{
    if (c > u'"')
        return c == u'\u0085' || c == u'\u2028' || c == u'\u2029';
    return c == u'"' || c == u'\r' || c == u'\n';
}

// The fast tests must never let an escaped character through.
static_assert([] {
    for (const Escape &escape : kEscapes) {
        if (!NeedsEscape(escape.character) || MayNeedEscape(escape.character) == 0)
            return false;
    }
    return true;
}());

// Length of the leading run that is copied verbatim. Text is mostly free of
// escapes, so whole blocks are tested cheaply first and only a block that may
// hold one is searched exactly.
std::size_t VerbatimRun(std::u16string_view text)
{
    constexpr std::size_t kBlock = 64;
    // Escapes often come in pairs: CR LF, or quotes typed doubled already.
    if (!text.empty() && NeedsEscape(text.front()))
        return 0;
    std::size_t i = 0;
    for (; i + kBlock <= text.size(); i += kBlock) {
        std::uint16_t candidates = 0;
        for (std::size_t k = 0; k < kBlock; ++k)
            candidates |= MayNeedEscape(text[i + k]);
        if (candidates == 0)
            continue;
        for (std::size_t k = 0; k < kBlock; ++k) {
            if (NeedsEscape(text[i + k]))
                return i + k;
        }
    }
    while (i < text.size() && !NeedsEscape(text[i]))
        ++i;
    return i;
}

void AppendLiteral(std::u16string &out, std::u16string_view text)
{
    // Slices of two kilobytes are still in the first-level cache from the scan
    // when they are copied.
    constexpr std::size_t kSlice = 1024;
    out += u'"';
    while (!text.empty()) {
        const std::u16string_view slice = text.substr(0, kSlice);
        const std::size_t run = VerbatimRun(slice);
        out.append(slice.substr(0, run));
        text.remove_prefix(run);
        if (run < slice.size()) {
            out.append(EscapeFor(text.front()));
            text.remove_prefix(1);
        }
    }
    out += u'"';
}

void AppendNumber(std::u16string &out, std::int32_t value)
{
    // The literal 2147483648 does not fit a Long, so the lowest value is
    // written as its bit pattern.
    if (value == std::numeric_limits<std::int32_t>::min()) {
        out += u" &H80000000";
        return;
    }
    const std::string digits = std::to_string(value);
    out += u' ';
    out.append(digits.begin(), digits.end());
}

// One optional argument after the title: a text, a number, or left out.
struct Optional
{
    const std::u16string *text = nullptr;
    std::optional<std::int32_t> number;
    bool Given() const { return text != nullptr || number.has_value(); }
};

void AppendOptionals(std::u16string &out, const Optional *first, const Optional *last)
{
    while (last != first && !last[-1].Given())
        --last;
    for (const Optional *a = first; a != last; ++a) {
        out += u',';
        if (a->text)
            AppendLiteral(out, *a->text);
        else if (a->number)
            AppendNumber(out, *a->number);
        else
            out += u' ';
    }
}

std::size_t VerbatimSize(const GeneratedStatement &s)
{
    constexpr std::size_t kFixedPieces = 64;
    std::size_t size =
        kFixedPieces + s.strTitle.size() + s.more.helpFile.size() + s.more.defaultText.size();
    if (s.intLineCount >= 1)
        size += s.strLine1.size();
    if (s.intLineCount >= 2)
        size += s.strLine2.size();
    if (s.intLineCount >= 3)
        size += s.strLine3.size();
    return size;
}

} // namespace

GeneratedStatement BuildStatement(DialogDescription description)
{
    GeneratedStatement s;
    s.intStyle = StyleValue(description);
    s.intLineCount = LineCount(description);
    s.kind = description.kind;
    s.buttons = description.buttons;
    description.more.defaultButton = DefaultButton(description);
    s.more = std::move(description.more);
    s.strTitle = std::move(description.strTitle);
    s.strLine1 = std::move(description.strLine1);
    s.strLine2 = std::move(description.strLine2);
    s.strLine3 = std::move(description.strLine3);
    s.strVariable = description.strVariable.empty() ? std::u16string(u"Message")
                                                    : std::move(description.strVariable);

    const BoxKind kind = s.kind;
    const MoreOptions &more = s.more;
    std::u16string &code = s.strCode;
    code.reserve(VerbatimSize(s));
    code += kind == BoxKind::MsgBox ? u"MsgBox(" : u"InputBox(";
    const std::u16string *lines[] = {&s.strLine1, &s.strLine2, &s.strLine3};
    for (int i = 0; i < s.intLineCount; ++i) {
        if (i > 0)
            code += kLineJoint;
        AppendLiteral(code, *lines[i]);
    }
    if (s.intLineCount == 0)
        code += kind == BoxKind::MsgBox ? u"\" \"" : u"\"\"";
    code += u',';
    if (kind == BoxKind::MsgBox) {
        AppendNumber(code, s.intStyle);
        code += u',';
    }
    AppendLiteral(code, s.strTitle);

    const bool help = HasHelp(more);
    const Optional helpFile{help ? &more.helpFile : nullptr, std::nullopt};
    const Optional context{nullptr, help ? more.context : std::nullopt};
    if (kind == BoxKind::MsgBox) {
        const Optional optionals[] = {helpFile, context};
        AppendOptionals(code, std::begin(optionals), std::end(optionals));
    } else {
        const Optional optionals[] = {
            {more.defaultText.empty() ? nullptr : &more.defaultText, std::nullopt},
            {nullptr, more.xPos},
            {nullptr, more.yPos},
            helpFile,
            context,
        };
        AppendOptionals(code, std::begin(optionals), std::end(optionals));
    }
    code += u')';
    return s;
}

GeneratedStatement BuildStatement(DialogDescription description, const CodeStyle &)
{
    return BuildStatement(std::move(description));
}

std::u16string BuildCode(const GeneratedStatement &statement)
{
    return BuildAssignment(statement);
}

std::u16string BuildAssignment(const GeneratedStatement &statement)
{
    std::u16string text;
    text.reserve(statement.strVariable.size() + 3 + statement.strCode.size());
    text += statement.strVariable;
    text += u" = ";
    text += statement.strCode;
    return text;
}

} // namespace tasvorin
