// Turns a DialogDescription into one line of Visual Basic that calls MsgBox or
// InputBox, and into the assignment line that goes on the clipboard.
#pragma once

#include "code_style.h"
#include "dialog_description.h"
#include "msgbox_style.h"

#include <cstdint>
#include <string>

namespace tasvorin {

struct GeneratedStatement
{
    std::u16string strTitle;
    std::u16string strLine1;
    std::u16string strLine2;
    std::u16string strLine3;
    std::u16string strVariable; // "Message" when the description's is empty
    std::u16string strCode;     // the call, without variable or line ending
    std::int32_t intStyle = 0;
    std::int16_t intLineCount = 0;
    // What the preview and the longer result forms need besides the line.
    BoxKind kind = BoxKind::MsgBox;
    ButtonSet buttons;
    MoreOptions more; // defaultButton as it takes effect (DefaultButton)
    CodeStyle style;
};

// Never fails. The line is always valid source: quotes inside a text are
// doubled, and line breaks and the other control characters but tab are
// joined in as Chr$/ChrW$ codes, so it stays one line of what an editor
// shows. Only code the user gave (Code in Texts' pieces, kept arguments) is
// written as it is, so it is theirs to keep valid. Optional arguments after
// the last one given are left out; those before it are written as empty
// positions. Takes the description by value so that a caller done with it
// can move its texts in instead of copying them.
GeneratedStatement BuildStatement(DialogDescription description);
// The same in a code style, which chooses how codes are spelled (or named);
// the default style gives exactly the line above.
GeneratedStatement BuildStatement(DialogDescription description, const CodeStyle &style);

// strVariable + " = " + strCode.
std::u16string BuildAssignment(const GeneratedStatement &statement);

// What Copy puts on the clipboard, in the result form of the style the
// statement was built with; the lines of a longer form end in "\n" alone.
std::u16string BuildCode(const GeneratedStatement &statement);

} // namespace tasvorin
