// The facts of the language's message box in one place: the style value is
// the Win32 MessageBox type, bit for bit, so its masks, flags, button sets,
// icons and result codes are Windows' own. The writer, the reader, the More
// Dialog Options dialog and every platform read them from here.
#pragma once

#include "code_style.h"
#include "dialog_description.h"

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace tasvorin {

// What the language's MsgBox returns for the pressed button (IDOK .. IDNO).
enum class MsgBoxResult : int
{
    Ok = 1,
    Cancel = 2,
    Abort = 3,
    Retry = 4,
    Ignore = 5,
    Yes = 6,
    No = 7,
};

inline constexpr std::int32_t kButtonMask = 0x0F;
inline constexpr std::int32_t kIconMask = 0xF0;
inline constexpr std::int32_t kDefaultButtonMask = 0xF00;
inline constexpr int kDefaultButtonShift = 8;
// vbDefaultButton2; the third and fourth are its multiples.
inline constexpr std::int32_t kDefaultButtonStep = 1 << kDefaultButtonShift;
// Default buttons the language names: the first to the fourth.
inline constexpr std::int32_t kKnownDefaultButtons = 0x300;

// Button codes.
inline constexpr std::int32_t kOkOnly = 0;
inline constexpr std::int32_t kOkCancel = 1;
inline constexpr std::int32_t kAbortRetryIgnore = 2;
inline constexpr std::int32_t kYesNoCancel = 3;
inline constexpr std::int32_t kYesNo = 4;
inline constexpr std::int32_t kRetryCancel = 5;

// Icon codes.
inline constexpr std::int32_t kIconStop = 16;
inline constexpr std::int32_t kIconQuestion = 32;
inline constexpr std::int32_t kIconExclamation = 48;
inline constexpr std::int32_t kIconInformation = 64;

// Flags.
inline constexpr std::int32_t kSystemModal = 0x1000;
inline constexpr std::int32_t kHelpButton = 0x4000;
inline constexpr std::int32_t kSetForeground = 0x10000;
inline constexpr std::int32_t kRight = 0x80000;
inline constexpr std::int32_t kRtlReading = 0x100000;

// The form's options in screen order, which is not the code order.
inline constexpr std::array<std::int16_t, 6> kButtonCodes{
    kOkOnly, kOkCancel, kYesNo, kRetryCancel, kYesNoCancel, kAbortRetryIgnore,
};
inline constexpr std::array<std::int16_t, 4> kIconCodes{
    kIconInformation,
    kIconQuestion,
    kIconExclamation,
    kIconStop,
};

// An index outside the tables counts as no option selected: code 0.
std::int16_t ButtonCode(ButtonSet buttons);
std::int16_t IconCode(IconChoice icon);

struct ButtonSetFacts
{
    std::int32_t code;
    std::array<std::optional<MsgBoxResult>, 3> buttons; // in screen order, the first the default
    std::optional<MsgBoxResult> escape;                 // none: Esc and the close box do nothing
};

// By button code.
inline constexpr ButtonSetFacts kButtonSets[] = {
    {kOkOnly, {MsgBoxResult::Ok}, MsgBoxResult::Ok},
    {kOkCancel, {MsgBoxResult::Ok, MsgBoxResult::Cancel}, MsgBoxResult::Cancel},
    {kAbortRetryIgnore,
     {MsgBoxResult::Abort, MsgBoxResult::Retry, MsgBoxResult::Ignore},
     std::nullopt},
    {kYesNoCancel,
     {MsgBoxResult::Yes, MsgBoxResult::No, MsgBoxResult::Cancel},
     MsgBoxResult::Cancel},
    {kYesNo, {MsgBoxResult::Yes, MsgBoxResult::No}, std::nullopt},
    {kRetryCancel, {MsgBoxResult::Retry, MsgBoxResult::Cancel}, MsgBoxResult::Cancel},
};

// A code the language's dialog does not know shows a single OK button.
const ButtonSetFacts &ButtonSetOf(std::int32_t style);
// The results of the buttons the set shows, in screen order; the Help
// button returns nothing and is not among them.
std::span<const MsgBoxResult> ButtonResults(std::int32_t buttonCode);

enum class MsgBoxIcon
{
    None,
    Stop,
    Question,
    Exclamation,
    Information,
};

struct IconFacts
{
    std::int32_t code;
    MsgBoxIcon icon;
};

inline constexpr IconFacts kIcons[] = {
    {kIconStop, MsgBoxIcon::Stop},
    {kIconQuestion, MsgBoxIcon::Question},
    {kIconExclamation, MsgBoxIcon::Exclamation},
    {kIconInformation, MsgBoxIcon::Information},
};

MsgBoxIcon IconOf(std::int32_t style);

// A flag of More Dialog Options: its bit, the option that sets it and its
// name in each dialect, by Dialect; a dialect without a name writes the
// number. A new flag is one more row.
struct StyleFlag
{
    bool MoreOptions::*option;
    std::int32_t value;
    std::array<std::u16string_view, 3> names;
};

static_assert(int(Dialect::Vb6) == 0 && int(Dialect::VBScript) == 1 && int(Dialect::VbNet) == 2);

inline constexpr StyleFlag kStyleFlags[] = {
    {&MoreOptions::systemModal,
     kSystemModal,
     {u"vbSystemModal", u"vbSystemModal", u"MsgBoxStyle.SystemModal"}},
    {&MoreOptions::helpButton,
     kHelpButton,
     {u"vbMsgBoxHelpButton", u"", u"MsgBoxStyle.MsgBoxHelp"}},
    {&MoreOptions::setForeground,
     kSetForeground,
     {u"vbMsgBoxSetForeground", u"", u"MsgBoxStyle.MsgBoxSetForeground"}},
    {&MoreOptions::rightAligned, kRight, {u"vbMsgBoxRight", u"", u"MsgBoxStyle.MsgBoxRight"}},
    {&MoreOptions::rightToLeft,
     kRtlReading,
     {u"vbMsgBoxRtlReading", u"", u"MsgBoxStyle.MsgBoxRtlReading"}},
};

// The buttons the set shows, the Help button included when it is on. A set
// outside the table shows OK alone, as its code 0 does.
int ButtonCount(ButtonSet buttons, bool helpButton);

// The default button that takes effect: one the set does not show (a set
// with fewer buttons was chosen after it) falls back to the first, 0.
int DefaultButton(const DialogDescription &description);

// Button code + icon code + default button + the flags above; the icon and
// every More Dialog Options flag count for a message box only.
std::int32_t StyleValue(const DialogDescription &description);

// StyleValue's inverse: what a style read from code says of the form.
enum class StyleFault
{
    None,
    Negative,        // detail: the style
    UnknownFlags,    // detail: the bits no flag or part names
    UnknownButtons,  // detail: the button code
    UnknownIcon,     // detail: the icon code
    DefaultNotShown, // detail: the default button, 1-based; shown: the buttons shown
};

struct StyleReading
{
    StyleFault fault = StyleFault::None;
    std::int64_t detail = 0;
    int shown = 0;
};

// Sets the message box's buttons, icon, default button and flags from style;
// on a fault the description is left in an unspecified state.
StyleReading DescribeStyle(std::int64_t style, DialogDescription &description);

} // namespace tasvorin
