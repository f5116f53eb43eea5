// Gives one parsed call its meaning: the description it makes, where each
// argument stands, or a refusal with its place. Code the form cannot take
// apart becomes a code piece of a text or an argument kept as written; only
// what the form truly cannot hold is refused.
#pragma once

#include "reader.h"
#include "syntax.h"

#include <string_view>

namespace tasvorin::reading {

ReadResult Describe(std::u16string_view text, const Parsed &parsed, const CallSite &site,
                    const ReadOptions &options);

// The 1-based line and column of a place in the text, as the lexer counts.
Token TokenAt(std::u16string_view text, const Parsed &parsed, std::size_t offset);

} // namespace tasvorin::reading
