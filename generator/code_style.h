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
    // The texts hold {code} pieces (code_pieces.h); off, every text is literal.
    bool codeInTexts = false;
    // How a line that was read wrote what these choose; never menu items.
    bool interpolated = false; // VB.NET's $"..{code}.." for a text with code
    bool wpfNames = false;     // WPF's MessageBoxButton, MessageBoxImage, MessageBoxResult
    friend bool operator==(const CodeStyle &, const CodeStyle &) = default;
};

} // namespace tasvorin
