// The one seam between the windows and the desktop: the modal message and
// input dialogs and the clipboard. QtPlatform is the real one; tests use
// FakePlatform (fake_platform.h), which records calls and answers from a
// queue. Widgets, timers and the tab bar are used straight from Qt; the
// program's pictures come from pictures.h.
#pragma once

#include <QString>

#include <cstdint>

namespace tasvorin {

// The values the language's MsgBox returns for the pressed button.
enum class MsgBoxResult : int
{
    Ok = 1,
    Cancel = 2,
    Abort = 3,
    Retry = 4,
    Ignore = 5,
    Yes = 6,
    No = 7,
};

class Platform
{
public:
    virtual ~Platform() = default;

    // Modal. style has the meaning of the Win32 MessageBox type flags:
    // button code 0..5 plus icon code 16, 32, 48, 64 or 0.
    virtual MsgBoxResult messageBox(const QString &prompt, std::int16_t style,
                                    const QString &title) = 0;
    // Modal. Returns the entered text, or an empty text on Cancel.
    virtual QString inputBox(const QString &prompt, const QString &title) = 0;

    virtual void clearClipboard() = 0;
    // True when the clipboard now holds exactly text as plain text.
    virtual bool setClipboardText(const QString &text) = 0;
};

} // namespace tasvorin
