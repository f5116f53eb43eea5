#include "dialog_description.h"

#include <algorithm>

namespace tasvorin {

const std::u16string *KeptCode(const MoreOptions &more, Argument argument)
{
    for (const KeptArgument &kept : more.kept) {
        if (kept.argument == argument)
            return &kept.code;
    }
    return nullptr;
}

void ForgetKept(MoreOptions &more, Argument argument)
{
    std::erase_if(more.kept,
                  [argument](const KeptArgument &kept) { return kept.argument == argument; });
}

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
