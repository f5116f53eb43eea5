#include "dialog_description.h"

namespace tasvorin {

bool HasHelp(const MoreOptions &more)
{
    return !more.helpFile.empty() && more.context.has_value();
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
