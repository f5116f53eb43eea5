// The Platform of the running program: Qt's message box, a plain input
// dialog and the system clipboard.
#pragma once

#include "platform.h"

namespace tasvorin {

class QtPlatform : public Platform
{
public:
    // The buttons are laid out in the language's order whatever the desktop's
    // button-box convention, and captioned in the user's language (Qt's
    // translations, loaded by the first dialog); Esc and the close box
    // cancel only where the language's dialog lets them.
    MsgBoxResult messageBox(const QString &prompt, std::int32_t style,
                            const QString &title) override;
    QString inputBox(const QString &prompt, const QString &title,
                     const InputBoxOptions &options = {}) override;
    void clearClipboard() override;
    bool setClipboardText(const QString &text) override;
    QString clipboardText() override;
};

} // namespace tasvorin
