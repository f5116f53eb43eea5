// Reads generated code back, so tests can check what it would show and do
// without trusting the generator's own pieces: its names and spellings come
// from the languages' references, not from generator/dialects. Standard C++
// only, so the fuzz target can use it without Qt.
#pragma once

#include "statement.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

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
    // The function called, and what only it takes: Popup's seconds,
    // Application.InputBox's Type where given, MessageBox.Show's True.
    BoxFunction function = BoxFunction::Standard;
    std::optional<std::int32_t> seconds;
    std::optional<std::int32_t> inputType;
    bool helpButton = false;
    // How it was spelled: named constants in the style or the texts, and
    // numbers where the dialect has a name.
    bool namesUsed = false;
    bool numberForNamed = false;
};

// None unless code is exactly one call in the generator's shape for the
// dialect: string literals with doubled quotes, joined ("+", or " & " in
// VB.NET) to the dialect's character codes (Chr$/ChrW$, Chr/ChrW, ChrW) or
// vbCr, vbLf, vbCrLf, vbTab; no raw line break; numbers as " N" (" -N",
// " &H80000000"); the style as " N" (VB.NET: " CType(N, MsgBoxStyle)") or its
// constants joined by " + " (VB.NET: " Or "); nothing before or after.
// Optional arguments are texts or numbers where the language takes them, " "
// for an empty position, never a trailing one, and a help file only together
// with its context. VB.NET takes none after the title but an input box's
// default text and position.
// The other functions' calls are read as their references spell them:
// CreateObject("WScript.Shell").Popup(prompt, N, title, style) in VB6 and
// VBScript; in VB.NET MessageBox.Show(prompt, title) and its overloads, the
// style as MessageBoxButtons, MessageBoxIcon, MessageBoxDefaultButton and
// MessageBoxOptions names, then True or the help file, HelpNavigator.TopicId
// and the context; in VB6 Application.InputBox with InputBox's arguments and
// then ", Type:=N".
std::optional<DecodedStatement> DecodeStatement(std::u16string_view code,
                                                Dialect dialect = Dialect::Vb6);

// What a whole piece of code does with the call.
enum class CodeShape
{
    Assign,       // variable = call
    Call,         // the call as a statement
    IfThen,       // If call = result Then / End If
    SelectCase,   // Select Case call / Case result ... / End Select
    AssignCancel, // variable = call, then the dialect's test for Cancel
};

struct DecodedCode
{
    CodeShape shape = CodeShape::Assign;
    DecodedStatement call;
    std::vector<std::int32_t> results; // the If's one, the Select's cases
};

// None unless code is one of the shapes above in the dialect, with variable
// where it assigns, lines ended by "\n" alone.
std::optional<DecodedCode> DecodeCode(std::u16string_view code, Dialect dialect,
                                      std::u16string_view variable);

// Empty when BuildStatement(description, style) and BuildCode decode back to
// the description's title, used lines, style and optional arguments in the
// style's dialect and result form; its default button is one the set shows;
// a test names the set's first button and a Select Case every button; named
// constants are used where the dialect has them and only then; ASCII-safe
// code holds printable ASCII alone; the call stays on one line and
// BuildAssignment gives variable = call. A function other than MsgBox and
// InputBox where it fits the dialect: the call decodes back to the same
// and the code assigns with Set exactly when it answers a range. Otherwise
// what went wrong.
std::string CheckStatement(const DialogDescription &description, const CodeStyle &style = {});

} // namespace tasvorin
