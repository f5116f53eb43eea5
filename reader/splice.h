// Gives the user's text back with only what they changed rewritten: the
// arguments whose value differs between the call as read and the call as
// the window now describes it. Everything else stays byte for byte.
#pragma once

#include "code_style.h"
#include "dialog_description.h"
#include "reader.h"

#include <string>
#include <string_view>
#include <vector>

namespace tasvorin {

struct SpliceResult
{
    std::u16string text;
    std::vector<Argument> rewritten; // in the function's order
    bool callRewritten = false;      // another function or kind: the call is the writer's
    bool statementRewritten = false; // the statement around the call is the writer's
    // In the VB6 dialect a line the splice made longer than the editor holds
    // is continued (long_lines.h); this tells that it would take more
    // continuations than a statement holds, and text has none of them.
    bool tooLong = false;
};

// original is the text read has read, read its result (with a description);
// edited is what the window describes now, written in style (the window's
// style in the form the line was written, InWrittenForm). With
// rewriteStatement (the user chose another result form or dialect), the
// statement holding the call is written anew in style's result form.
SpliceResult Splice(std::u16string_view original, const ReadResult &read,
                    const DialogDescription &edited, const CodeStyle &style,
                    bool rewriteStatement = false);

} // namespace tasvorin
