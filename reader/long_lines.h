// The VB6 and VBA editor holds 1,023 characters on a physical line and 24
// line continuations in a statement; it will not load a longer one. A line
// Copy makes longer is continued with " _" where the call still reads the
// same: before an argument, before a piece a text joins, or inside a string
// literal, cut into "..." & _ pieces.
#pragma once

#include "code_style.h"
#include "reader.h"

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

namespace tasvorin {

inline constexpr std::size_t kLineCharacters = 1023;
inline constexpr std::size_t kStatementContinuations = 24;

struct ContinuedText
{
    std::u16string text;
    // It would take more continuations than a statement holds; text is then
    // as it was given.
    bool tooLong = false;
};

// In the VB6 dialect, each physical line of text that overlaps one of
// changed and holds more characters than the editor does is continued, at
// places inside changed where they suffice, else anywhere in the calls on
// it. Characters are counted as VB6 counts them: a surrogate pair is one.
// Other dialects keep their lines whole, and so does code that has no such
// place. Every other byte stays as it was.
ContinuedText ContinueLongLines(std::u16string text, std::span<const Span> changed,
                                Dialect dialect);

// Whether a physical line that span lies on holds more characters than the
// editor does.
bool TouchesLongLine(std::u16string_view text, Span span);

} // namespace tasvorin
