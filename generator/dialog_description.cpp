#include "dialog_description.h"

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

std::int16_t StyleValue(const DialogDescription &description)
{
    const std::int16_t iconPart =
        description.kind == BoxKind::InputBox ? 0 : IconCode(description.icon);
    return std::int16_t(iconPart + ButtonCode(description.buttons));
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
