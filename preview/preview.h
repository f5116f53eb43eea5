// Shows the dialog a generated statement would show, through the platform's
// own message and input dialogs.
#pragma once

#include "platform.h"
#include "statement.h"

#include <QString>

namespace tasvorin {

// As much of a prompt as the language's MsgBox and InputBox show, in UTF-16
// units; a longer one is still copied whole.
inline constexpr qsizetype kShownPromptLength = 1024;

// The used lines joined by line feeds, cut to kShownPromptLength without
// splitting a character; one space when no line is used.
QString PreviewPrompt(const GeneratedStatement &statement);

// Asks for a title when it is empty, else shows the dialog of kind: a
// message box in the statement's style (Popup's closing after its
// seconds), or an input box with its default text, position and Help
// (Excel's checking its Type). The dialog's answer is ignored. Returns true
// when the title was missing.
bool Preview(const GeneratedStatement &statement, BoxKind kind, Platform &platform);

} // namespace tasvorin
