// The names the reader knows: the dialects' constants and functions and the
// other names people write. Nothing else is ever given a value.
#pragma once

#include "dialog_description.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tasvorin::reading {

// What a known name stands for.
enum class Meaning
{
    Style,  // a number in the style argument
    Answer, // what MsgBox returns; no style
    Text,   // a fixed piece of text
    Call,   // MsgBox or InputBox
    Chr,    // Chr, Chr$: a code up to 127, where no code page matters
    ChrW,   // ChrW, ChrW$: one UTF-16 code unit
};

struct Known
{
    Meaning meaning;
    std::int32_t number = 0;
    std::u16string_view text = {};
    BoxKind kind = BoxKind::MsgBox;
    BoxFunction function = BoxFunction::Standard;
};

// A dotted name as written, its parts without the dots.
using Chain = std::vector<std::u16string_view>;

// A known name, with or without its module (VBA., Constants., ...).
std::optional<Known> Lookup(const Chain &chain);
// Whether a dialect has a constant for the character alone.
bool HasName(char16_t unit);
// Only the functions that show a dialog, however written.
std::optional<Known> LookupCall(const Chain &chain);

} // namespace tasvorin::reading
