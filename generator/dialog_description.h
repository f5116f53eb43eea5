// What the user described, and the two rules every later step depends on:
// the style value and the number of prompt lines used. Standard C++ only.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace tasvorin {

enum class BoxKind
{
    MsgBox,
    InputBox
};

// The on-screen option order is not the code order, hence the tables.
inline constexpr std::array<std::int16_t, 6> kButtonCodes{0, 1, 4, 5, 3, 2};
inline constexpr std::array<std::int16_t, 4> kIconCodes{64, 32, 48, 16};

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

// An index outside the tables counts as no option selected: code 0.
std::int16_t ButtonCode(ButtonSet buttons);
std::int16_t IconCode(IconChoice icon);
// The buttons the set shows, the Help button included when it is on. A set
// outside the table shows OK alone, as its code 0 does.
int ButtonCount(ButtonSet buttons, bool helpButton);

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
    // Input box only; positions in twips from the screen's top-left.
    std::u16string defaultText;
    std::optional<std::int32_t> xPos;
    std::optional<std::int32_t> yPos;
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

// The style's flags for the More Dialog Options, in code order.
inline constexpr std::int32_t kDefaultButtonStep = 256; // vbDefaultButton2; 3 and 4 are multiples
struct StyleFlag
{
    bool MoreOptions::*option;
    std::int32_t value;
};
inline constexpr StyleFlag kStyleFlags[] = {
    {&MoreOptions::systemModal, 4096},    {&MoreOptions::helpButton, 16384},
    {&MoreOptions::setForeground, 65536}, {&MoreOptions::rightAligned, 524288},
    {&MoreOptions::rightToLeft, 1048576},
};

// The default button that takes effect: one the set does not show (a set
// with fewer buttons was chosen after it) falls back to the first, 0.
int DefaultButton(const DialogDescription &description);

// Whether the help file and context go into the call: the language takes both
// or neither, so one alone counts as neither.
bool HasHelp(const MoreOptions &more);

// Button code + icon code + default button + the flags above; the icon and
// every More Dialog Options flag count for a message box only.
std::int32_t StyleValue(const DialogDescription &description);
std::int16_t LineCount(const DialogDescription &description);

} // namespace tasvorin
