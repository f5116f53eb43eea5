// What code does with a message box's answer after the call: the answers it
// compares it with, so that the window can tell when the buttons chosen
// never give one of them.
#pragma once

#include "msgbox_style.h"
#include "reader.h"

#include <string>
#include <string_view>
#include <vector>

namespace tasvorin {

struct TestedAnswer
{
    MsgBoxResult answer;
    std::u16string spelling; // as the code writes it: vbNo, DialogResult.Cancel, 7
    friend bool operator==(const TestedAnswer &, const TestedAnswer &) = default;
};

// The answers text compares the call at spans with, each once, in the order
// they first stand: beside the call, in the Case lines of a Select Case on
// it, and wherever the variable it is assigned to is compared or selected on
// until that variable is assigned again.
std::vector<TestedAnswer> TestedAnswers(std::u16string_view text, const CallSpans &spans);

} // namespace tasvorin
