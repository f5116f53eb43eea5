// Reads a MsgBox or InputBox call, or a call of another function that
// shows one (functions.h), back into a DialogDescription: a tokenizer
// and a parser over fixed pieces only; nothing read is ever evaluated.
#pragma once

#include "code_style.h"
#include "dialog_description.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tasvorin {

// What the reader refused. The sentence for the user is the windows' to word
// (ReadErrorText), so that it can be translated; what each one says of
// name, other, number and second is given beside it.
enum class ReadFault
{
    NoCall,               // no call of a function that shows a dialog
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
    TooDeep,              // number: the deepest nesting read
    NotALong,             // role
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
    std::optional<Argument> role;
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
    bool interpolated = false;          // a text with code was VB.NET's $"..."
    bool wpfNames = false;              // MessageBox.Show with WPF's enumerations
    friend bool operator==(const WrittenForm &, const WrittenForm &) = default;
};

// style where the text does not tell.
inline CodeStyle InWrittenForm(CodeStyle style, const WrittenForm &form)
{
    style.result = form.result.value_or(style.result);
    style.namedConstants = form.namedConstants.value_or(style.namedConstants);
    style.interpolated = form.interpolated;
    style.wpfNames = form.wpfNames;
    return style;
}

// A stretch of the text given, in UTF-16 code units from its start.
struct Span
{
    std::size_t begin = 0;
    std::size_t end = 0;
    friend bool operator==(const Span &, const Span &) = default;
};

// Where one of the function's arguments stands, given or not.
struct ArgumentSpan
{
    Argument argument;
    bool given = false;
    bool named = false; // written as name:=value
    Span name;          // the name and :=, when named
    // The value as written. For one left out, where it would go: the blanks
    // of its empty place between two commas, else the empty place right
    // after the last argument written (before the closing parenthesis).
    Span value;
    // Which of the call's commas stands before it; none for the first
    // argument and for one left out after the last.
    std::optional<std::size_t> commaBefore;
};

// A string literal a text is read from: cut in two and joined again with
// join (& or +, as the text around it joins), it means the same.
struct LiteralSpan
{
    Span span; // with its quotes
    char16_t join = u'&';
};

// Where the call and its parts stand in the text.
struct CallSpans
{
    Span statement; // the statement holding the call, without a comment after it
    Span call;      // from the function's name to the closing parenthesis or the last argument
    Span function;  // the name as written: "VBA.MsgBox", ".Popup", "CreateObject(...).Popup"
    std::optional<Span> open; // the parentheses around the arguments
    std::optional<Span> close;
    Span target;                         // the variable assigned, when there is one
    std::vector<Span> commas;            // between the arguments, in order
    std::vector<ArgumentSpan> arguments; // the function's, in its order (functions.h)
    // Where a line continuation may go and the call still read the same:
    // before each argument written and each piece a text joins, never
    // inside a piece of code; in order.
    std::vector<std::size_t> breaks;
    std::vector<LiteralSpan> literals; // in order
};

struct ReadOptions
{
    // Read the call at this place (a cursor); the first one otherwise.
    std::optional<std::size_t> at;
    // The window's Code in Texts: texts are given in the brace form
    // (code_pieces.h) even when they hold no code.
    bool codeInTexts = false;
};

struct ReadResult
{
    std::optional<DialogDescription> description; // none when error is set
    std::optional<ReadError> error;
    bool moreCalls = false; // the text held more calls than the one read
    WrittenForm form;
    // The texts hold code, so are in the brace form; the window turns Code
    // in Texts on for itself.
    bool codeInTexts = false;
    // The dialect the line is written in, where it tells.
    std::optional<Dialect> dialect;
    // Where the call stands; for a refused call only its function, call and
    // statement, as far as they were read.
    CallSpans spans;
};

ReadResult ReadStatement(std::u16string_view text, const ReadOptions &options = {});

// Whether a statement of dialect can assign to target, blanks around it
// aside, as the reader reads the left side of an assignment: a name, a
// member (obj.Caption, .Caption in a With block), an element (a(1)) or a
// field (rs!Field).
bool IsAssignable(std::u16string_view target, Dialect dialect);

// Every call in the text, read or refused, in the order they stand; parsed
// once, for a whole file. options.at is not used.
std::vector<ReadResult> ReadAllCalls(std::u16string_view text, const ReadOptions &options = {});

} // namespace tasvorin
