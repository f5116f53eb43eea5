#include "msgbox_style.h"

#include <iterator>

namespace tasvorin {
namespace {

// The results of each set's buttons, without the empty places of kButtonSets.
struct ResultLists
{
    std::array<std::array<MsgBoxResult, 3>, std::size(kButtonSets)> results{};
    std::array<std::size_t, std::size(kButtonSets)> counts{};
};

constexpr ResultLists MakeResultLists()
{
    ResultLists lists;
    for (std::size_t i = 0; i < std::size(kButtonSets); ++i) {
        for (const std::optional<MsgBoxResult> &result : kButtonSets[i].buttons) {
            if (result)
                lists.results[i][lists.counts[i]++] = *result;
        }
    }
    return lists;
}

constexpr ResultLists kResultLists = MakeResultLists();

constexpr bool CodesAreIndices()
{
    for (std::size_t i = 0; i < std::size(kButtonSets); ++i) {
        if (kButtonSets[i].code != std::int32_t(i))
            return false;
    }
    return true;
}
static_assert(CodesAreIndices(), "kButtonSets is indexed by button code");

std::size_t SetIndex(std::int32_t buttonCode)
{
    return buttonCode >= 0 && buttonCode < std::int32_t(std::size(kButtonSets))
               ? std::size_t(buttonCode)
               : 0;
}

} // namespace

std::int16_t ButtonCode(ButtonSet buttons)
{
    if (buttons.index < 0 || buttons.index >= int(kButtonCodes.size()))
        return 0;
    return kButtonCodes[buttons.index];
}

std::int16_t IconCode(IconChoice icon)
{
    if (!icon.index || *icon.index < 0 || *icon.index >= int(kIconCodes.size()))
        return 0;
    return kIconCodes[*icon.index];
}

const ButtonSetFacts &ButtonSetOf(std::int32_t style)
{
    return kButtonSets[SetIndex(style & kButtonMask)];
}

std::span<const MsgBoxResult> ButtonResults(std::int32_t buttonCode)
{
    const std::size_t index = SetIndex(buttonCode);
    return std::span(kResultLists.results[index]).first(kResultLists.counts[index]);
}

MsgBoxIcon IconOf(std::int32_t style)
{
    for (const IconFacts &icon : kIcons) {
        if (icon.code == (style & kIconMask))
            return icon.icon;
    }
    return MsgBoxIcon::None;
}

int ButtonCount(ButtonSet buttons, bool helpButton)
{
    return int(ButtonResults(ButtonCode(buttons)).size()) + (helpButton ? 1 : 0);
}

int DefaultButton(const DialogDescription &description)
{
    const MoreOptions &more = description.more;
    const int count = ButtonCount(description.buttons, more.helpButton);
    return more.defaultButton >= 0 && more.defaultButton < count ? more.defaultButton : 0;
}

std::int32_t StyleValue(const DialogDescription &description)
{
    std::int32_t style = ButtonCode(description.buttons);
    if (description.kind == BoxKind::InputBox)
        return style;
    style += IconCode(description.icon) + DefaultButton(description) * kDefaultButtonStep;
    for (const StyleFlag &flag : kStyleFlags) {
        if (description.more.*flag.option)
            style += flag.value;
    }
    return style;
}

StyleReading DescribeStyle(std::int64_t style, DialogDescription &d)
{
    if (style < 0)
        return {StyleFault::Negative, style};
    std::int64_t unknown = style & ~std::int64_t(kButtonMask | kIconMask | kKnownDefaultButtons);
    for (const StyleFlag &flag : kStyleFlags) {
        if (style & flag.value) {
            d.more.*flag.option = true;
            unknown &= ~std::int64_t(flag.value);
        }
    }
    if (unknown != 0)
        return {StyleFault::UnknownFlags, unknown};
    const std::int32_t buttons = std::int32_t(style & kButtonMask);
    const std::int32_t icon = std::int32_t(style & kIconMask);
    const int defaultButton = int(style & kKnownDefaultButtons) / kDefaultButtonStep;
    d.buttons.index = -1;
    for (std::size_t i = 0; i < kButtonCodes.size(); ++i) {
        if (kButtonCodes[i] == buttons)
            d.buttons.index = int(i);
    }
    if (d.buttons.index < 0)
        return {StyleFault::UnknownButtons, buttons};
    d.icon.index.reset();
    for (std::size_t i = 0; i < kIconCodes.size(); ++i) {
        if (kIconCodes[i] == icon)
            d.icon.index = int(i);
    }
    if (icon != 0 && !d.icon.index)
        return {StyleFault::UnknownIcon, icon};
    const int shown = ButtonCount(d.buttons, d.more.helpButton);
    if (defaultButton >= shown)
        return {StyleFault::DefaultNotShown, defaultButton + 1, shown};
    d.more.defaultButton = defaultButton;
    return {};
}

} // namespace tasvorin
