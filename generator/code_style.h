// How the code is written: a user's preference, kept apart from what the
// dialog is. The default is the one line the form has always copied.
#pragma once

namespace tasvorin {

enum class Dialect
{
    Vb6, // VB6, VBA and twinBASIC
    VBScript,
    VbNet
};

enum class ResultForm
{
    Assign,
    Call,
    IfThen,
    SelectCase
};

struct CodeStyle
{
    bool namedConstants = false;
    ResultForm result = ResultForm::Assign;
    Dialect dialect = Dialect::Vb6;
    bool asciiSafe = false;
    friend bool operator==(const CodeStyle &, const CodeStyle &) = default;
};

} // namespace tasvorin
