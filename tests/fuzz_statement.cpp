// libFuzzer target: every description must give a statement that decodes back
// to it. The generator is not coverage-instrumented (its library is shared
// with the app), so the input encoding puts the characters that matter one
// mutation away instead of leaving the fuzzer to guess 16-bit values.
#include "statement.h"
#include "statement_decoder.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

using namespace tasvorin;

namespace {

// Bytes 0x01 to 0x0F; 0x00 ends the current text and starts the next one.
constexpr char16_t kShortCodes[16] = {
    0,    u'"', u'\r', u'\n', u'\u0085', u'\u2028', u'\u2029', u' ',
    u'+', u',', u'(',  u')',  u'$',      0xD83D,    0xDD77,    0xFFFF,
};
constexpr std::uint8_t kRawUnit = 0xFF;

// First byte: kind, button option and icon option, each reaching one step past
// its table. Then the title, three lines and variable in a compact encoding:
// short codes above, ASCII as itself, 0x80 to 0xFE as U+0080 to U+00FE, and
// 0xFF followed by any 16-bit unit, low byte first.
DialogDescription Describe(const std::uint8_t *data, std::size_t size)
{
    DialogDescription d;
    const std::uint8_t options = data[0];
    d.kind = options & 1 ? BoxKind::InputBox : BoxKind::MsgBox;
    d.buttons = ButtonSet{int((options >> 1) & 7) - 1};
    const int icon = int((options >> 4) % 6) - 1;
    if (icon >= 0)
        d.icon = IconChoice{icon};

    std::u16string *texts[] = {&d.strTitle, &d.strLine1, &d.strLine2, &d.strLine3, &d.strVariable};
    std::size_t text = 0;
    for (std::size_t i = 1; i < size; ++i) {
        const std::uint8_t byte = data[i];
        if (byte == 0) {
            if (text + 1 < std::size(texts))
                ++text;
        } else if (byte < std::size(kShortCodes)) {
            *texts[text] += kShortCodes[byte];
        } else if (byte != kRawUnit) {
            *texts[text] += char16_t(byte);
        } else if (i + 2 < size) {
            *texts[text] += char16_t(data[i + 1] | data[i + 2] << 8);
            i += 2;
        }
    }
    return d;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size == 0)
        return 0;
    const std::string failure = CheckStatement(Describe(data, size));
    if (!failure.empty()) {
        std::fprintf(stderr, "%s\n", failure.c_str());
        std::abort();
    }
    return 0;
}
