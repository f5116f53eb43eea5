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
    // A timer closes the box; the answers Excel's Type does not take are
    // refused with a message of their own, and the box stays open.
    std::optional<MsgBoxResult> timedMessageBox(const QString &prompt, std::int32_t style,
                                                const QString &title, int seconds) override;
    QString inputBox(const QString &prompt, const QString &title,
                     const InputBoxOptions &options = {}) override;
    void clearClipboard() override;
    bool setClipboardText(const QString &text) override;
    QString clipboardText() override;
    QString selectionText() override;
    void watchClipboard(QObject *context, std::function<void()> taken) override;
};

} // namespace tasvorin
