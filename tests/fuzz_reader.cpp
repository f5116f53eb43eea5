// libFuzzer target: any text read gives a description or one refusal that
// names where, never a crash; and a description read, once copied, reads
// back to the same copy.
#include "reader.h"
#include "statement.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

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

// First byte: the code style. Then the text: ASCII as itself, short codes
// above, 0x90 to 0xFE as U+0090 to U+00FE, and 0xFF followed by any 16-bit
// unit, low byte first.
CodeStyle StyleOf(std::uint8_t byte)
{
    CodeStyle style;
    style.namedConstants = byte & 1;
    style.result = ResultForm((byte >> 1) & 3);
    style.dialect = Dialect(((byte >> 3) & 3) % 3);
    style.asciiSafe = (byte >> 5) & 1;
    return style;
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

void CheckRefusal(const ReadError &error)
{
    if (error.line < 1 || error.column < 1)
        Fail("a refusal without a place");
    if (error.fault < ReadFault::NoCall || error.fault > ReadFault::NotTopicId)
        Fail("a refusal that does not say what");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size == 0)
        return 0;
    const CodeStyle style = StyleOf(data[0]);
    const ReadResult read = ReadStatement(TextOf(data + 1, size - 1));
    if (read.description.has_value() == read.error.has_value())
        Fail("neither a description nor a refusal, or both");
    if (read.error) {
        CheckRefusal(*read.error);
        return 0;
    }
    const std::u16string copied = BuildCode(BuildStatement(*read.description, style));
    const ReadResult again = ReadStatement(copied);
    if (!again.description)
        Fail("what Copy wrote from a description read cannot be read");
    if (BuildCode(BuildStatement(*again.description, style)) != copied)
        Fail("reading what Copy wrote and copying again changed the text");
    return 0;
}
