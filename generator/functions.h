// The functions that show a dialog, as rows of data: what each is called,
// the arguments it takes in their order, the dialects it fits and what it
// has no counterpart for. The writer and the reader read the same rows.
#pragma once

#include "code_style.h"
#include "dialects.h"
#include "dialog_description.h"

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace tasvorin {

// What an argument is given as. Help is MessageBox.Show's help file, or
// True or False for whether the Help button alone shows.
enum class ArgumentType
{
    Text,
    Number,
    TextOrNumber,
};

// One argument of a function, in its place.
struct Parameter
{
    Argument argument;
    ArgumentType type;
    std::array<std::u16string_view, 2> names; // as a named argument, Title:=
};

// What the input box's X and Y count in.
enum class PositionUnit
{
    None,
    Twips,
    Points,
};

// What the function returns when the user presses Cancel.
enum class CancelAnswer
{
    ButtonPressed, // a message box: the Cancel button's result
    EmptyText,     // ""
    False,         // Excel's Boolean False
};

// Whether the help file and context go into the call.
enum class HelpTaken
{
    AsDialect, // where the dialect's MsgBox and InputBox take them
    Always,
    Never,
};

struct FunctionFacts
{
    BoxFunction function;
    BoxKind kind;
    std::array<bool, 3> dialects; // by Dialect
    std::u16string_view name;     // as written before "("
    std::u16string_view caption;  // as the user chooses it
    std::span<const Parameter> arguments;
    // MessageBox.Show's owner window, which may come before its arguments.
    bool ownerFirst;
    // A .NET method's overloads rather than optional arguments: no place
    // before the last is left empty, and a help file may come alone.
    bool overloads;
    PositionUnit positions;
    CancelAnswer cancel;
    // Message box flags it has no counterpart for: left out while it is chosen.
    std::span<bool MoreOptions::*const> untaken;
    HelpTaken help;
    // Its answers' names by value; empty: the dialect's.
    std::span<const NamedValue> resultNames;
    // What it returns when it closed by itself.
    std::optional<std::int32_t> timedOut;
};

// Every function, Standard first for each kind.
std::span<const FunctionFacts> Functions();

const FunctionFacts &FactsOf(BoxFunction function, BoxKind kind);

// Its argument, or null when it takes none such.
const Parameter *ParameterOf(const FunctionFacts &facts, Argument argument);

// Whether function is one of kind's and fits dialect; Standard always does.
bool Fits(BoxFunction function, BoxKind kind, Dialect dialect);

// Whether the help file and context go into its call in dialect.
bool TakesHelp(const FunctionFacts &facts, Dialect dialect);

// The first dialect function fits.
Dialect FirstDialectOf(BoxFunction function);

// The description as the code and the preview take it: a function that does
// not fit the kind or the dialect is Standard, and the flags the function
// has no counterpart for are off. At Standard it is left as it is.
DialogDescription TakingEffect(DialogDescription description, Dialect dialect);

// MessageBox.Show's enumerations, by their value in the MsgBox style; the
// first name listed for a value is the one written.
std::span<const NamedValue> MessageBoxButtonNames();
std::span<const NamedValue> MessageBoxIconNames();
std::span<const NamedValue> MessageBoxDefaultButtonNames();
std::span<const NamedValue> MessageBoxOptionNames();
// WPF's enumerations, likewise: it has no Abort, Retry, Ignore set and no
// Retry, Cancel set; its answers have MsgBoxResult's values.
std::span<const NamedValue> WpfButtonNames();
std::span<const NamedValue> WpfImageNames();
std::span<const NamedValue> WpfResultNames();
// HelpNavigator.TopicId: the one navigator whose parameter is a context number.
inline constexpr std::int32_t kTopicId = -2147483642;

// Whether type is a sum of Application.InputBox's types.
constexpr bool KnownInputType(std::int32_t type)
{
    return type >= 0 && (type & ~kInputTypes) == 0;
}

} // namespace tasvorin
