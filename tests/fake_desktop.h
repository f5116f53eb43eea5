// A Desktop for tests: a clock of its own that only advance() moves, one
// other program whose window (kTarget) holds a selection, and a log of what
// reaches that program, in order. The program answers Ctrl+C and Ctrl+V as
// an editor does, a little later, and its paste reads the clipboard then.
#pragma once

#include "desktop.h"
#include "resident.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <set>

namespace tasvorin {

class FakeDesktop : public Desktop
{
public:
    static constexpr WindowId kTarget = 7;
    static constexpr WindowId kOther = 9;
    // The system's number of a text.
    static constexpr unsigned kTextFormat = 13;
    // Milliseconds the program takes to copy, and to read a paste: longer
    // than the resident's settling, so that a clipboard given back too
    // early is what it pastes.
    static constexpr int kCopyTime = 30;
    static constexpr int kPasteTime = 250;

    static ClipboardContent Text(const QString &text);

    bool registerHotkey() override;
    WindowId foregroundWindow() override;
    WindowId lastOtherWindow() override { return lastOther; }
    void bringToFront(WindowId window) override;
    bool windowExists(WindowId window) override { return windows.count(window) != 0; }
    bool keysHeld() override { return now < keysReleasedAt; }
    void sendCopy() override;
    void sendPaste() override;
    std::uint32_t clipboardSequence() override { return sequence; }
    std::optional<ClipboardContent> clipboardContent() override;
    bool restoreClipboard(const ClipboardContent &content) override;
    QString clipboardText() override;
    bool setClipboardText(const QString &text) override;
    bool offerPaste(const QString &text, WindowId reader) override;
    void after(int milliseconds, std::function<void()> then) override;

    // Runs what falls due within milliseconds.
    void advance(int milliseconds);
    // Runs everything due, however far ahead.
    void settle() { advance(60'000); }
    void pressHotkey() { emit hotkeyPressed(); }

    // Entries such as "copy to 7", "snapshot", "restore", "offer", "paste to 7",
    // "read <text>", "put <text>", "front 7"; EditWindow's calls go here too.
    QStringList log;
    int now = 0;
    bool hotkeyFree = true;
    std::set<WindowId> windows{kTarget, kOther};
    WindowId foreground = kTarget;
    WindowId lastOther = kTarget;
    bool comesToFront = true;
    int keysReleasedAt = 0;
    // What kTarget's Ctrl+C copies; none copies nothing.
    std::optional<QString> selection;
    bool readsPaste = true;
    // The clipboard can be neither read whole nor restored until then.
    int clipboardFreeAt = 0;
    ClipboardContent clipboard;
    std::uint32_t sequence = 1;
    // What each paste put into kTarget.
    QStringList pasted;

private:
    struct Timer
    {
        int due;
        int order;
        std::function<void()> then;
    };
    QList<Timer> m_timers;
    int m_order = 0;
    bool m_offered = false;
};

// The edit window's side, logged into the desktop's log.
class FakeEditWindow : public EditWindow
{
public:
    explicit FakeEditWindow(QStringList &log) : m_log(log) {}

    bool openOn(const QString &code) override;
    void openNew() override { m_log << QStringLiteral("open new"); }
    void bringToFront() override { m_log << QStringLiteral("raise"); }
    void hide() override { m_log << QStringLiteral("hide"); }
    void tell(const QString &note) override;

    bool refuses = false;
    QStringList notes;

private:
    QStringList &m_log;
};

} // namespace tasvorin
