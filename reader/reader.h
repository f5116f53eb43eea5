// Reads a MsgBox or InputBox call back into a DialogDescription: a tokenizer
// and a parser over fixed pieces only; nothing read is ever evaluated.
#pragma once

#include "dialog_description.h"

#include <optional>
#include <string>
#include <string_view>

namespace tasvorin {

struct ReadError
{
    int line = 0;   // 1-based
    int column = 0; // 1-based, in UTF-16 code units
    // The whole sentence for the user, e.g. "Tasvorin cannot read this call:
    // the prompt uses the variable strName (line 1, column 20)."
    std::u16string message;
};

struct ReadResult
{
    std::optional<DialogDescription> description; // none when error is set
    std::optional<ReadError> error;
    bool moreCalls = false; // the text held more than one call; the first was read
};

ReadResult ReadStatement(std::u16string_view text);

} // namespace tasvorin
