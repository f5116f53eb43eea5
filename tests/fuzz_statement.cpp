// libFuzzer target: every description, in every code style, must give code
// that decodes back to it. The generator is not coverage-instrumented (its
// library is shared with the app), so the input encoding puts the characters
// that matter one mutation away instead of leaving the fuzzer to guess 16-bit
// values.
#include "statement.h"
#include "statement_decoder.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <optional>

using namespace tasvorin;

namespace {

// Bytes 0x01 to 0x0F; 0x00 ends the current text and starts the next one.
constexpr char16_t kShortCodes[16] = {
    0,    u'"', u'\r', u'\n', u'\u0085', u'\u2028', u'\u2029', u' ',
    u'+', u',', u'(',  u')',  u'\u201C', 0xD83D,    0xDD77,    0xFFFF,
};
constexpr std::uint8_t kRawUnit = 0xFF;

// First byte: kind, button option and icon option, each reaching one step past
// its table. Five header bytes follow (0 where the input is shorter):
//   style: dialect (bits 0-1, one past the three), result form (2-3), named
//          constants (4), ASCII-safe (5), default button (6-7, 3 past a set's
//          last where it has fewer);
//   flags: system modal, Help button, right aligned, right-to-left, set
//          foreground (bits 0-4), then whether context, x and y are given;
//   context, x and y: signed bytes, scaled so the sign and size vary.
// Then the title, three lines, variable, help file and default text in a
// compact encoding: short codes above, ASCII as itself, 0x80 to 0xFE as U+0080
// to U+00FE, and 0xFF followed by any 16-bit unit, low byte first.
constexpr std::size_t kHeader = 6;

struct Input
{
    DialogDescription description;
    CodeStyle style;
};

Input Describe(const std::uint8_t *data, std::size_t size)
{
    const auto header = [&](std::size_t i) -> std::uint8_t { return i < size ? data[i] : 0; };
    Input input;
    DialogDescription &d = input.description;
    const std::uint8_t options = data[0];
    d.kind = options & 1 ? BoxKind::InputBox : BoxKind::MsgBox;
    d.buttons = ButtonSet{int((options >> 1) & 7) - 1};
    const int icon = int((options >> 4) % 6) - 1;
    if (icon >= 0)
        d.icon = IconChoice{icon};

    const std::uint8_t style = header(1);
    input.style.dialect = Dialect((style & 3) % 3);
    input.style.result = ResultForm((style >> 2) & 3);
    input.style.namedConstants = (style >> 4) & 1;
    input.style.asciiSafe = (style >> 5) & 1;
    d.more.defaultButton = (style >> 6) & 3;

    const std::uint8_t flags = header(2);
    bool *options5[] = {&d.more.systemModal, &d.more.helpButton, &d.more.rightAligned,
                        &d.more.rightToLeft, &d.more.setForeground};
    for (std::size_t bit = 0; bit < std::size(options5); ++bit)
        *options5[bit] = (flags >> bit) & 1;
    std::optional<std::int32_t> *numbers[] = {&d.more.context, &d.more.xPos, &d.more.yPos};
    for (std::size_t i = 0; i < std::size(numbers); ++i) {
        if ((flags >> (5 + i)) & 1)
            *numbers[i] = std::int32_t(std::int8_t(header(3 + i))) * 16'777'259;
    }

    std::u16string *texts[] = {&d.strTitle,    &d.strLine1,      &d.strLine2,        &d.strLine3,
                               &d.strVariable, &d.more.helpFile, &d.more.defaultText};
    std::size_t text = 0;
    for (std::size_t i = kHeader; i < size; ++i) {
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
    return input;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size == 0)
        return 0;
    const Input input = Describe(data, size);
    const std::string failure = CheckStatement(input.description, input.style);
    if (!failure.empty()) {
        std::fprintf(stderr, "%s\n", failure.c_str());
        std::abort();
    }
    return 0;
}
