// libFuzzer target: any text read, with any options, gives a description or
// one refusal that names a place within the text, never a crash. A
// description's spans lie within the text, its call within its statement and
// its arguments within the call. Written back in the line's own form, a
// description reads to itself; once copied in any style, it reads back to
// the same copy; spliced unchanged, it gives the text back byte for byte;
// with its long lines continued for the VB6 editor, it reads the same.
#include "functions.h"
#include "long_lines.h"
#include "reader.h"
#include "splice.h"
#include "statement.h"
#include "text_places.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

using namespace tasvorin;

namespace {

// Bytes 0x80 to 0x8F: units that are no ASCII but matter to a reader of
// source: typographic quotes and apostrophes, line and paragraph separators,
// blanks, a surrogate pair's halves, a letter and the last unit.
constexpr char16_t kShortCodes[16] = {
    u'\u201C', u'\u201D', u'\u2018', u'\u2019', u'\u2028', u'\u2029', u'\u0085', u'\u00A0',
    u'\uFEFF', 0xD83D,    0xDD77,    u'\u00E9', u'\u3000', u'\uFF02', 0xFFFF,    0,
};
constexpr std::uint8_t kRawUnit = 0xFF;
constexpr std::size_t kHeader = 2;

// First byte: the code style, and the window's Code in Texts (bit 6).
// Second: where the cursor stands, 0 for nowhere, else that many 254ths of
// the way along the text, up to one unit past its end. Then the text: ASCII
// as itself, short codes above, 0x90 to 0xFE as U+0090 to U+00FE, and 0xFF
// followed by any 16-bit unit, low byte first.
CodeStyle StyleOf(std::uint8_t byte)
{
    CodeStyle style;
    style.namedConstants = byte & 1;
    style.result = ResultForm((byte >> 1) & 3);
    style.dialect = Dialect(((byte >> 3) & 3) % 3);
    style.asciiSafe = (byte >> 5) & 1;
    return style;
}

ReadOptions OptionsOf(std::uint8_t first, std::uint8_t second, std::size_t size)
{
    ReadOptions options;
    options.codeInTexts = (first >> 6) & 1;
    if (second != 0)
        options.at = std::size_t(second - 1) * (size + 1) / 254;
    return options;
}

std::u16string TextOf(const std::uint8_t *data, std::size_t size)
{
    std::u16string text;
    for (std::size_t i = 0; i < size; ++i) {
        const std::uint8_t byte = data[i];
        if (byte < 0x80)
            text += char16_t(byte);
        else if (byte < 0x90)
            text += kShortCodes[byte - 0x80];
        else if (byte != kRawUnit)
            text += char16_t(byte);
        else if (i + 2 < size) {
            text += char16_t(data[i + 1] | data[i + 2] << 8);
            i += 2;
        }
    }
    return text;
}

[[noreturn]] void Fail(const char *what)
{
    std::fprintf(stderr, "%s\n", what);
    std::abort();
}

void CheckRefusal(const ReadError &error, std::u16string_view text)
{
    if (!PlaceIsInText(text, error.line, error.column))
        Fail("a refusal whose place is not in the text");
    if (error.fault < ReadFault::NoCall || error.fault > ReadFault::NotTopicId)
        Fail("a refusal that does not say what");
}

bool Within(Span inner, Span outer)
{
    return outer.begin <= inner.begin && inner.begin <= inner.end && inner.end <= outer.end;
}

void CheckSpans(const CallSpans &spans, std::size_t size)
{
    if (!Within(spans.statement, Span{0, size}))
        Fail("the statement does not lie within the text");
    if (!Within(spans.call, spans.statement))
        Fail("the call does not lie within its statement");
    if (spans.target != Span{} && !Within(spans.target, spans.statement))
        Fail("the variable assigned does not lie within the statement");
    std::vector<Span> parts{spans.function};
    for (const std::optional<Span> &parenthesis : {spans.open, spans.close}) {
        if (parenthesis)
            parts.push_back(*parenthesis);
    }
    parts.insert(parts.end(), spans.commas.begin(), spans.commas.end());
    for (const ArgumentSpan &argument : spans.arguments) {
        parts.push_back(argument.value);
        if (argument.named)
            parts.push_back(argument.name);
        if (argument.commaBefore && *argument.commaBefore >= spans.commas.size())
            Fail("an argument after a comma the call does not have");
    }
    for (const Span &part : parts) {
        if (!Within(part, spans.call))
            Fail("a part of the call does not lie within it");
    }
}

// The window's dialect for a line read: the one it is written in, unless
// its function has none such.
Dialect DialectFor(const ReadResult &read, Dialect chosen)
{
    const FunctionFacts &facts = FactsOf(read.description->more.function, read.description->kind);
    const Dialect dialect = read.dialect.value_or(chosen);
    if (facts.dialects[std::size_t(dialect)])
        return dialect;
    return facts.dialects[std::size_t(chosen)] ? chosen : FirstDialectOf(facts.function);
}

// What the line's dialect takes of a description: its function's flags,
// and the help file and context where its calls take them.
DialogDescription TakenIn(DialogDescription d, Dialect dialect)
{
    d = TakingEffect(std::move(d), dialect);
    if (!TakesHelp(FactsOf(d.more.function, d.kind), dialect)) {
        d.more.helpFile.clear();
        d.more.context.reset();
        ForgetKept(d.more, Argument::HelpFile);
        ForgetKept(d.more, Argument::Context);
    }
    return d;
}

void CheckOwnForm(const ReadResult &read, CodeStyle style)
{
    style = InWrittenForm(style, read.form);
    style.codeInTexts = read.codeInTexts;
    style.dialect = DialectFor(read, style.dialect);
    const GeneratedStatement statement = BuildStatement(*read.description, style);
    ReadOptions options;
    options.codeInTexts = read.codeInTexts;
    const ReadResult again = ReadStatement(BuildCode(statement), options);
    if (!again.description)
        Fail("a description written in its own form cannot be read");
    // A line that assigns the answer names a variable even where none was read.
    DialogDescription expected = TakenIn(*read.description, style.dialect);
    if (expected.strVariable.empty() && again.description->strVariable == statement.strVariable)
        expected.strVariable = statement.strVariable;
    if (*again.description != expected)
        Fail("a description written in its own form reads to another");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size < kHeader)
        return 0;
    const CodeStyle style = StyleOf(data[0]);
    const std::u16string text = TextOf(data + kHeader, size - kHeader);
    const ReadOptions options = OptionsOf(data[0], data[1], text.size());
    const ReadResult read = ReadStatement(text, options);
    if (read.description.has_value() == read.error.has_value())
        Fail("neither a description nor a refusal, or both");
    if (read.error) {
        CheckRefusal(*read.error, text);
        return 0;
    }
    CheckSpans(read.spans, text.size());
    CheckOwnForm(read, style);
    // The user's text comes back byte for byte when nothing was changed.
    if (Splice(text, read, *read.description, InWrittenForm(style, read.form)).text != text)
        Fail("splicing an unchanged call changed the text");
    // The first call, as the cursor's place moves with the cuts.
    const Span whole{0, text.size()};
    const ContinuedText continued = ContinueLongLines(text, {&whole, 1}, Dialect::Vb6);
    if (!options.at && continued.text != text) {
        const ReadResult cut = ReadStatement(continued.text, options);
        if (!cut.description || *cut.description != *read.description)
            Fail("continuing a long line changed what it reads");
    }
    // Copied in any style the window offers: how the line wrote its texts
    // and MessageBox.Show's names are the line's, never a menu's.
    CodeStyle offered = style;
    offered.interpolated = read.form.interpolated;
    offered.wpfNames = read.form.wpfNames;
    const std::u16string copied = BuildCode(BuildStatement(*read.description, offered));
    const ReadResult again = ReadStatement(copied);
    if (!again.description)
        Fail("what Copy wrote from a description read cannot be read");
    if (BuildCode(BuildStatement(*again.description, offered)) != copied)
        Fail("reading what Copy wrote and copying again changed the text");
    return 0;
}
