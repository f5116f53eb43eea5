// What the resident program needs of the desktop beyond its own windows: a
// key that works in every program, the window in front, keys sent to it,
// and the whole clipboard. WindowsDesktop is the real one; tests drive the
// resident through a recording fake.
#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

#include <cstdint>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

namespace tasvorin {

// Another program's window as the system knows it; 0 is none.
using WindowId = std::uintptr_t;

// Everything the clipboard held, each format by the system's number, in the
// order it was offered: a text, a picture, files alike.
struct ClipboardContent
{
    std::vector<std::pair<unsigned, QByteArray>> formats;
    friend bool operator==(const ClipboardContent &, const ClipboardContent &) = default;
};

class Desktop : public QObject
{
    Q_OBJECT

public:
    // Ctrl+Shift+M, in whatever program is in front; false when another
    // program holds it.
    virtual bool registerHotkey() = 0;

    // The window in front, or 0 when it is none or one of this program's.
    virtual WindowId foregroundWindow() = 0;
    // The window in front before this program's own, or the taskbar's, came.
    virtual WindowId lastOtherWindow() = 0;
    // Asks for window in front; foregroundWindow tells whether it came.
    virtual void bringToFront(WindowId window) = 0;
    virtual bool windowExists(WindowId window) = 0;
    // Whether the user still holds a key that would join the keys sent.
    virtual bool keysHeld() = 0;
    // Ctrl+C and Ctrl+V, to the window in front.
    virtual void sendCopy() = 0;
    virtual void sendPaste() = 0;

    // Changes whenever anything is put on the clipboard.
    virtual std::uint32_t clipboardSequence() = 0;
    // None while another program has the clipboard open.
    virtual std::optional<ClipboardContent> clipboardContent() = 0;
    // False while another program has the clipboard open.
    virtual bool restoreClipboard(const ClipboardContent &content) = 0;
    virtual QString clipboardText() = 0;
    virtual bool setClipboardText(const QString &text) = 0;
    // Puts text on the clipboard for reader to paste: pasteTaken follows once
    // reader has read it.
    virtual bool offerPaste(const QString &text, WindowId reader) = 0;

    // Calls then after milliseconds, from the event loop.
    virtual void after(int milliseconds, std::function<void()> then) = 0;

signals:
    void hotkeyPressed();
    void pasteTaken();
    // A second resident program was started, and ended.
    void anotherResident();
};

} // namespace tasvorin
