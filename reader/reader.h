// Reads a MsgBox or InputBox call, or a call of another function that
// shows one (functions.h), back into a DialogDescription: a tokenizer
// and a parser over fixed pieces only; nothing read is ever evaluated.
#pragma once

#include "code_style.h"
#include "dialog_description.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tasvorin {

// The argument a refusal is about.
enum class ArgumentRole
{
    Prompt,
    Style,
    Title,
    HelpFile,
    Context,
    DefaultText,
    XPos,
    YPos,
    Seconds,
    InputType,
    Buttons,
    Icon,
    DefaultButton,
    Options,
    Help, // MessageBox.Show's help file, or whether it shows a Help button
    Navigator,
    Param,
};

// What the reader refused. The sentence for the user is the windows' to word
// (ReadErrorText), so that it can be translated; what each one says of
// name, other, number and second is given beside it.
enum class ReadFault
{
    NoCall,               // no MsgBox or InputBox in the text
    Unterminated,         // a string without its closing quote
    TextEnds,             // the text ends inside the call
    LineEnds,             // the line ends inside the call
    OutOfPlace,           // name: the token met, shortened
    NoPrompt,             // the call has no prompt
    NeedsParentheses,     // name: the function as written
    NoSuchArgument,       // name: the argument's name; other: the function
    PositionalAfterNamed, // an argument without a name after a named one
    TooManyArguments,     // other: the function; number: how many it takes
    GivenTwice,           // role
    NumberForText,        // role
    TextForNumber,        // role
    NotALong,             // role
    TextInOr,             // role
    NumberJoinedToText,   // role: & between a number and text
    NumberAddedToText,    // role
    TextAddedToNumber,    // role
    MinusBeforeText,      // role
    TooDeep,              // number: the deepest nesting read
    CallsFunction,        // role; name: the function
    UsesVariable,         // role; name: the variable
    UsesAnswer,           // role; name: the result constant
    CodeNeedsParentheses, // name: Chr or ChrW as written
    CodeNeedsNumber,      // name: Chr or ChrW as written
    CodePageCharacter,    // role; name: the call, e.g. Chr(200)
    NoCharacterCode,      // role; name: the call, e.g. ChrW(70000)
    CTypeTarget,          // role; name: the type converted to
    NotWholeNumber,       // role; name: the number as written, shortened
    NumberTooLarge,       // role; name: the number as written, shortened
    AmbiguousHex,         // role; name: the number as written, shortened
    HelpFileWithoutContext,
    ContextWithoutHelpFile,
    NegativeStyle,     // number: the style
    UnknownFlags,      // number: the style; second: the unknown bits
    UnknownButtons,    // number: the button code
    UnknownIcon,       // number: the icon code
    DefaultNotShown,   // number: the default button, 1-based; second: the buttons shown
    NegativeSeconds,   // number: the seconds
    UnknownInputType,  // number: the type
    NotItsEnumeration, // role
    NotTopicId,        // the help navigator is another than HelpNavigator.TopicId
};

struct ReadError
{
    ReadFault fault = ReadFault::NoCall;
    std::optional<ArgumentRole> role;
    int line = 0;   // 1-based
    int column = 0; // 1-based, in UTF-16 code units
    std::u16string name;
    std::u16string other;
    std::int64_t number = 0;
    std::int64_t second = 0;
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
