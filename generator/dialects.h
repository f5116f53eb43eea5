// How each dialect spells what the generator writes: constant names,
// character codes, statement syntax and result forms. One table per dialect,
// read by the generator (and the reader) through one loop each; a dialect
// differs from another only in its data.
#pragma once

#include "code_style.h"
#include "msgbox_style.h"

#include <cstdint>
#include <span>
#include <string_view>

namespace tasvorin {

struct NamedValue
{
    std::int32_t value;
    std::u16string_view name;
};

// A run of characters with a constant of its own, such as CR LF and vbCrLf.
struct NamedCharacters
{
    std::u16string_view characters;
    std::u16string_view name;
};

struct DialectSpelling
{
    Dialect dialect;

    // Texts: a character code is narrowCode or wideCode, its decimal value and
    // ")"; narrowCode only below 128, where its meaning does not hang on a
    // code page. Pieces of one text are joined by join.
    std::u16string_view narrowCode;
    std::u16string_view wideCode;
    std::u16string_view join;
    std::span<const NamedCharacters> namedCharacters; // longest first
    // Whether the dialect also reads U+201C, U+201D and U+FF02 as quotes, so
    // that they too are joined in as codes.
    bool otherQuotes;
    // Whether it has interpolated strings, $"..{code}..".
    bool interpolates;

    // The style value: its parts' names joined by styleJoin, the button set
    // always, the others when not 0. A part without a name here, and the
    // whole value when constants are not named, is numberOpen, the decimal
    // value, numberClose. The first name listed for a value is the one written.
    // The flags' names are kStyleFlags', by dialect.
    std::span<const NamedValue> styleNames;
    std::u16string_view styleJoin;
    std::u16string_view numberOpen;
    std::u16string_view numberClose;

    // What a message box returns, by value (vbOK 1 .. vbNo 7).
    std::span<const NamedValue> resultNames;

    // Statements. The call as a statement is the function's name, callOpen,
    // the arguments and callClose.
    std::u16string_view callOpen;
    std::u16string_view callClose;
    std::u16string_view ifOpen;     // then the call, " = ", the first button's result
    std::u16string_view ifClose;    // ends the If line
    std::u16string_view endIf;      // the line after the empty body
    std::u16string_view selectOpen; // then the call
    std::u16string_view caseOpen;   // then one result, once per button
    std::u16string_view endSelect;
    // The line after an input box's assignment that tests for Cancel: the
    // variable between cancelOpen and cancelClose; then endIf.
    std::u16string_view cancelOpen;
    std::u16string_view cancelClose;

    // Whether MsgBox and InputBox take a help file and context; where they
    // do not, both are left out (a Help button stays in the style).
    bool takesHelp;
};

const DialectSpelling &SpellingOf(Dialect dialect);

} // namespace tasvorin
