// Reads a generated MsgBox/InputBox line back, so tests can check what it
// would show without trusting the generator's own pieces. Standard C++ only,
// so the fuzz target can use it without Qt.
#pragma once

#include "statement.h"

#include <optional>
#include <string>
#include <string_view>

namespace tasvorin {

struct DecodedStatement
{
    BoxKind kind = BoxKind::MsgBox;
    std::u16string prompt;
    std::optional<int> style; // none for InputBox
    std::u16string title;
};

// None unless code is exactly one call in the generator's shape: string
// literals with doubled quotes, joined by "+" to Chr$(n)/ChrW$(n) codes, no
// raw line break, the style as " N" for MsgBox, nothing before or after.
std::optional<DecodedStatement> DecodeStatement(std::u16string_view code);

// Empty when BuildStatement(description) decodes back to the description's
// title, used lines and style, stays on one line and gives the right
// assignment; otherwise what went wrong.
std::string CheckStatement(const DialogDescription &description);

} // namespace tasvorin
