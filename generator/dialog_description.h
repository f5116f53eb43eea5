// What the user described, and the number of prompt lines used; the style
// value it makes is msgbox_style.h's. Standard C++ only.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tasvorin {

enum class BoxKind
{
    MsgBox,
    InputBox
};

// What the code calls to show the dialog. Standard is the language's own
// MsgBox or InputBox; each other fits one kind and some dialects only
// (function_facts.h).
enum class BoxFunction
{
    Standard,
    Popup,               // WScript.Shell's Popup: a message box that may close by itself
    MessageBoxShow,      // Windows Forms' MessageBox.Show
    ApplicationInputBox, // Excel's Application.InputBox
};

// Application.InputBox's Type: what the answer may be, a sum of these.
inline constexpr std::int32_t kInputFormula = 0;
inline constexpr std::int32_t kInputNumber = 1;
inline constexpr std::int32_t kInputText = 2;
inline constexpr std::int32_t kInputLogical = 4;
inline constexpr std::int32_t kInputRange = 8;
inline constexpr std::int32_t kInputError = 16;
inline constexpr std::int32_t kInputArray = 64;
inline constexpr std::int32_t kInputTypes =
    kInputNumber | kInputText | kInputLogical | kInputRange | kInputError | kInputArray;

// The arguments of the functions that show a dialog (functions.h lists which
// each takes); a refusal names the one it is about.
enum class Argument
{
    Prompt,
    Title,
    Style, // the MsgBox style value
    HelpFile,
    Context,
    DefaultText,
    XPos,
    YPos,
    Seconds,
    InputType, // written named, as Type:=
    // MessageBox.Show's, which splits the style into enumerations.
    Buttons,
    Icon,
    DefaultButton,
    Options,
    Help, // True for the Help button alone, else the help file
    Navigator,
    Param,
};

// A number argument the code gives as code the form cannot take apart
// (`Style`, `IIf(bAsk, vbYesNo, vbOKOnly)`): written back as it was.
struct KeptArgument
{
    Argument argument;
    std::u16string code;
    friend bool operator==(const KeptArgument &, const KeptArgument &) = default;
};

// Index of the selected button option, 0 to 5.
struct ButtonSet
{
    int index = 0;
    friend bool operator==(ButtonSet, ButtonSet) = default;
};

// Index of the selected icon option, 0 to 3, or none.
struct IconChoice
{
    std::optional<int> index;
    friend bool operator==(IconChoice, IconChoice) = default;
};

// What More Dialog Options adds to the form. Every field at its default
// leaves the generated code as it is without them.
struct MoreOptions
{
    // Message box only.
    int defaultButton = 0; // 0 first .. 3 fourth; the Help button counts
    bool systemModal = false;
    bool helpButton = false;
    bool rightAligned = false;
    bool rightToLeft = false;
    bool setForeground = false;
    // Both kinds; the language takes both or neither.
    std::u16string helpFile;
    std::optional<std::int32_t> context;
    // Input box only; positions in twips from the screen's top-left, in
    // points while Application.InputBox is the function.
    std::u16string defaultText;
    std::optional<std::int32_t> xPos;
    std::optional<std::int32_t> yPos;
    // The function, and what only one function takes.
    BoxFunction function = BoxFunction::Standard;
    std::int32_t seconds = 0;            // Popup's: 0 waits for a button
    std::int32_t inputType = kInputText; // Application.InputBox's Type
    // Arguments kept as written, in no order; one given here is written
    // instead of what the fields above make of it.
    std::vector<KeptArgument> kept;
    friend bool operator==(const MoreOptions &, const MoreOptions &) = default;
};

struct DialogDescription
{
    std::u16string strTitle;
    std::u16string strLine1;
    std::u16string strLine2;
    std::u16string strLine3;
    std::u16string strVariable;
    BoxKind kind = BoxKind::MsgBox;
    ButtonSet buttons;
    IconChoice icon;
    MoreOptions more;
    friend bool operator==(const DialogDescription &, const DialogDescription &) = default;
};

// The code kept for argument, or null.
const std::u16string *KeptCode(const MoreOptions &more, Argument argument);
void ForgetKept(MoreOptions &more, Argument argument);

// Whether the help file and context go into the call: the language takes both
// or neither, so one alone counts as neither.
bool HasHelp(const MoreOptions &more);

std::int16_t LineCount(const DialogDescription &description);

} // namespace tasvorin
