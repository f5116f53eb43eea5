#include "dialog_description.h"

#include "dialects.h"

namespace tasvorin {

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

bool HasHelp(const MoreOptions &more)
{
    return !more.helpFile.empty() && more.context.has_value();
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

std::int16_t LineCount(const DialogDescription &description)
{
    if (description.strLine1.empty())
        return 0;
    if (description.strLine2.empty())
        return 1;
    if (description.strLine3.empty())
        return 2;
    return 3;
}

} // namespace tasvorin
