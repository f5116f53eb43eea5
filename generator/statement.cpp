#include "statement.h"

#include <algorithm>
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

// Cheap test first: almost every character is above the quote and none of
// the separators.
constexpr bool NeedsEscape(char16_t c)
{
    if (c > u'"')
        return c == u'\u0085' || c == u'\u2028' || c == u'\u2029';
    return c == u'"' || c == u'\r' || c == u'\n';
}

std::u16string_view EscapeFor(char16_t c)
{
    for (const Escape &escape : kEscapes) {
        if (escape.character == c)
            return escape.replacement;
    }
    return {};
}

void AppendLiteral(std::u16string &out, std::u16string_view text)
{
    // Verbatim runs are appended in slices small enough to still be in cache
    // from the scan.
    constexpr std::size_t kSlice = 4096;
    out += u'"';
    std::size_t start = 0;
    std::size_t i = 0;
    while (i < text.size()) {
        const std::size_t end = std::min(text.size(), i + kSlice);
        while (i < end && !NeedsEscape(text[i]))
            ++i;
        out.append(text.data() + start, i - start);
        if (i < end) {
            out.append(EscapeFor(text[i]));
            ++i;
        }
        start = i;
    }
    out += u'"';
}

void AppendNumber(std::u16string &out, int value)
{
    const std::string digits = std::to_string(value);
    out += u' ';
    out.append(digits.begin(), digits.end());
}

std::size_t VerbatimSize(const GeneratedStatement &s)
{
    constexpr std::size_t kFixedPieces = 64;
    std::size_t size = kFixedPieces + s.strTitle.size();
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
    const BoxKind kind = description.kind;
    s.strTitle = std::move(description.strTitle);
    s.strLine1 = std::move(description.strLine1);
    s.strLine2 = std::move(description.strLine2);
    s.strLine3 = std::move(description.strLine3);
    s.strVariable = description.strVariable.empty() ? std::u16string(u"Message")
                                                    : std::move(description.strVariable);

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
    code += u')';
    return s;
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
