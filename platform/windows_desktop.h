// The Desktop of the resident program on Windows, in Win32: a hidden window
// of its own takes the hotkey and renders the paste on demand, so that the
// paste is known to be taken when the target reads it.
#pragma once

#include "desktop.h"

#include <QString>

namespace tasvorin {

class WindowsDesktop : public Desktop
{
    Q_OBJECT

public:
    WindowsDesktop();
    ~WindowsDesktop() override;

    // False when a resident program runs already in this session; that one
    // is told and shows it.
    static bool ClaimResident();

    bool registerHotkey() override;
    WindowId foregroundWindow() override;
    WindowId lastOtherWindow() override;
    void bringToFront(WindowId window) override;
    bool windowExists(WindowId window) override;
    bool keysHeld() override;
    void sendCopy() override;
    void sendPaste() override;
    std::uint32_t clipboardSequence() override;
    std::optional<ClipboardContent> clipboardContent() override;
    bool restoreClipboard(const ClipboardContent &content) override;
    QString clipboardText() override;
    bool setClipboardText(const QString &text) override;
    bool offerPaste(const QString &text, WindowId reader) override;
    void after(int milliseconds, std::function<void()> then) override;

    // For the hidden window's and the hook's callbacks.
    void receive(unsigned message, std::uintptr_t wParam);
    void rememberForeground(WindowId window);

private:
    void renderPaste();

    // Win32 handles, kept as numbers so that windows.h stays out of here.
    WindowId m_window = 0;
    std::uintptr_t m_hook = 0;
    bool m_hotkey = false;
    WindowId m_lastOther = 0;
    QString m_paste;
    WindowId m_reader = 0;
};

} // namespace tasvorin
