// Reads a generated MsgBox/InputBox line back, so tests can check what it
// would show without trusting the generator's own pieces. Standard C++ only,
// so the fuzz target can use it without Qt.
#pragma once

#include "statement.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tasvorin {

struct DecodedStatement
{
    BoxKind kind = BoxKind::MsgBox;
    std::u16string prompt;
    std::optional<std::int32_t> style; // none for InputBox
    std::u16string title;
    // The optional arguments, none where left out or written as an empty
    // position.
    std::optional<std::u16string> defaultText;
    std::optional<std::int32_t> xPos;
    std::optional<std::int32_t> yPos;
    std::optional<std::u16string> helpFile;
    std::optional<std::int32_t> context;
};

// None unless code is exactly one call in the generator's shape: string
// literals with doubled quotes, joined by "+" to Chr$(n)/ChrW$(n) codes, no
// raw line break, numbers as " N" (" -N", " &H80000000"), nothing before or
// after. Optional arguments are texts or numbers where the language takes
// them, " " for an empty position, never a trailing one, and a help file
// only together with its context.
std::optional<DecodedStatement> DecodeStatement(std::u16string_view code);

// Empty when BuildStatement(description) decodes back to the description's
// title, used lines, style and optional arguments, its default button is one
// the set shows, it stays on one line and gives the right assignment;
// otherwise what went wrong.
std::string CheckStatement(const DialogDescription &description);

} // namespace tasvorin
