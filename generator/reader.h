// Reads a MsgBox or InputBox call back into a DialogDescription: a tokenizer
// and a parser over fixed pieces only; nothing read is ever evaluated.
#pragma once

#include "code_style.h"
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

// How the text writes the call, as far as it tells: an editor's line can be
// written back in its own form.
struct WrittenForm
{
    std::optional<ResultForm> result;
    std::optional<bool> namedConstants; // none when no style or constant is written
    friend bool operator==(const WrittenForm &, const WrittenForm &) = default;
};

// style where the text does not tell.
inline CodeStyle InWrittenForm(CodeStyle style, const WrittenForm &form)
{
    style.result = form.result.value_or(style.result);
    style.namedConstants = form.namedConstants.value_or(style.namedConstants);
    return style;
}

struct ReadResult
{
    std::optional<DialogDescription> description; // none when error is set
    std::optional<ReadError> error;
    bool moreCalls = false; // the text held more than one call; the first was read
    WrittenForm form;
};

ReadResult ReadStatement(std::u16string_view text);

} // namespace tasvorin
