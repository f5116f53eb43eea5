// The resident program's order of things: a selection copied from the window
// in front, read in the edit window, and the changed code pasted back in its
// place, with the clipboard given back what it held. Every wait is bounded;
// keys go only to the window the selection came from.
#pragma once

#include "desktop.h"

#include <QCoreApplication>
#include <QObject>
#include <QString>

#include <functional>

namespace tasvorin {

// The window the resident opens, as the resident drives it.
class EditWindow
{
public:
    virtual ~EditWindow() = default;
    // In front, on the call read from code; false when the window refused
    // the code and said why.
    virtual bool openOn(const QString &code) = 0;
    // In front, on a new dialog.
    virtual void openNew() = 0;
    virtual void bringToFront() = 0;
    virtual void hide() = 0;
    // A sentence for the user while no window of the program may be open.
    virtual void tell(const QString &note) = 0;
};

class Resident : public QObject
{
    Q_OBJECT

public:
    Resident(Desktop &desktop, EditWindow &window);

    // Takes the hotkey; when another program holds it, says so once.
    void start();
    // What the hotkey does, for the window the user was in before the
    // tray's menu.
    void editSelection();
    // Opens the window with no selection: its Copy only copies.
    void newDialog();
    bool isOpen() const { return m_state == State::Open; }

    // The window's Copy gave code; pasted in the selection's place.
    void copied(const QString &code);
    // The window was left without Copy: nothing is pasted.
    void left();

    // Milliseconds between two looks while waiting, and the most each
    // wait takes.
    static constexpr int kPoll = 20;
    static constexpr int kFrontWait = 1000;
    static constexpr int kKeysWait = 3000;
    static constexpr int kCopyWait = 1000;
    static constexpr int kReadWait = 3000;
    static constexpr int kRestoreWait = 2000;
    // After the target's read, for the rest of its paste.
    static constexpr int kSettle = 100;

private:
    enum class State
    {
        Idle,
        Copying,
        Open,
        Pasting
    };

    void hotkeyPressed();
    void pasteTaken();
    void edit(WindowId target);
    void copySelection();
    void readSelection();
    void paste(const QString &code);
    // The code stays on the clipboard, and note says why it was not pasted.
    void leaveOnClipboard(const QString &code, const char *note);
    void restoreThen(std::function<void()> then);
    void finish() { m_state = State::Idle; }
    // Looks at done now and every kPoll milliseconds: then once it holds,
    // otherwise when bound milliseconds passed first.
    void waitFor(std::function<bool()> done, int bound, std::function<void()> then,
                 std::function<void()> otherwise);

    Desktop &m_desktop;
    EditWindow &m_window;
    State m_state = State::Idle;
    // Bumped by each edit, so that a look left over from an earlier one
    // does nothing.
    int m_edit = 0;
    WindowId m_target = 0;
    bool m_readable = true;
    bool m_taken = false;
    ClipboardContent m_saved;
};

} // namespace tasvorin
