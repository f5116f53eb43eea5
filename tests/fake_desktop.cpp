/*
 * Plays the system and the other program on a simulated clock. Calls take effect at once or, where
 * the program needs time, queue a step with after(), which runs only when advance() reaches it.
 * Each clipboard write here raises sequence, as a watcher of the number expects, and the shared
 * log shows the order in which things happened.
 */
#include "fake_desktop.h"

#include <algorithm>

namespace tasvorin {

ClipboardContent FakeDesktop::Text(const QString &text)
{
    // The bytes are the bare UTF-16 units with no terminating zero: "ab" gives 4 bytes.
    return {{{kTextFormat, QByteArray(reinterpret_cast<const char *>(text.utf16()),
                                      text.size() * qsizetype(sizeof(char16_t)))}}};
}

bool FakeDesktop::registerHotkey()
{
    log << QStringLiteral("hotkey");
    return hotkeyFree;
}

WindowId FakeDesktop::foregroundWindow()
{
    return windows.count(foreground) != 0 ? foreground : 0;
}

void FakeDesktop::bringToFront(WindowId window)
{
    log << QStringLiteral("front %1").arg(window);
    if (comesToFront && windows.count(window) != 0)
        foreground = window;
}

void FakeDesktop::sendCopy()
{
    // The receiver is settled when the keys are sent; a later change of foreground does not
    // redirect the copy.
    const WindowId to = foregroundWindow();
    log << QStringLiteral("copy to %1").arg(to);
    if (to != kTarget || !selection)
        return;
    after(kCopyTime, [this, text = *selection] {
        clipboard = Text(text);
        ++sequence;
    });
}

void FakeDesktop::sendPaste()
{
    const WindowId to = foregroundWindow();
    log << QStringLiteral("paste to %1").arg(to);
    if (to != kTarget || !readsPaste)
        return;
    after(kPasteTime, [this] {
        // Read only now, kPasteTime after the keys: a paste sent at 0 with the clipboard restored
        // at 200 gets the restored text at 250.
        const QString text = clipboardText();
        log << QStringLiteral("read ") + text;
        pasted << text;
        if (m_offered) {
            // Cleared before the signal, so that one offer is taken once and a new offer made by a
            // handler survives.
            m_offered = false;
            emit pasteTaken();
        }
    });
}

std::optional<ClipboardContent> FakeDesktop::clipboardContent()
{
    // A busy clipboard refuses without a log entry, so the log holds successful snapshots only.
    if (now < clipboardFreeAt)
        return std::nullopt;
    log << QStringLiteral("snapshot");
    return clipboard;
}

bool FakeDesktop::restoreClipboard(const ClipboardContent &content)
{
    if (now < clipboardFreeAt)
        return false;
    log << QStringLiteral("restore");
    clipboard = content;
    ++sequence;
    return true;
}

QString FakeDesktop::clipboardText()
{
    for (const auto &[format, bytes] : clipboard.formats) {
        if (format == kTextFormat) {
            return QString(reinterpret_cast<const QChar *>(bytes.constData()),
                           bytes.size() / qsizetype(sizeof(char16_t)));
        }
    }
    return {};
}

bool FakeDesktop::setClipboardText(const QString &text)
{
    log << QStringLiteral("put ") + text;
    clipboard = Text(text);
    ++sequence;
    return true;
}

bool FakeDesktop::offerPaste(const QString &text, WindowId reader)
{
    log << QStringLiteral("offer to %1").arg(reader);
    clipboard = Text(text);
    ++sequence;
    m_offered = true;
    return true;
}

void FakeDesktop::after(int milliseconds, std::function<void()> then)
{
    m_timers.append({now + milliseconds, m_order++, std::move(then)});
}

void FakeDesktop::advance(int milliseconds)
{
    const int end = now + milliseconds;
    for (;;) {
        const auto next =
            std::min_element(m_timers.begin(), m_timers.end(), [](const Timer &a, const Timer &b) {
                // Earliest first; timers due at the same moment run in the order they were added.
                return a.due != b.due ? a.due < b.due : a.order < b.order;
            });
        if (next == m_timers.end() || next->due > end)
            break;
        // A timer already overdue must not turn the clock back.
        now = std::max(now, next->due);
        const std::function<void()> then = std::move(next->then);
        // Taken out before it runs, since it may call after() and change the list. What it adds
        // still runs in this pass if due by end: in advance(100), a step at 30 that asks for 50
        // more runs at 80.
        m_timers.erase(next);
        then();
    }
    now = end;
}

bool FakeEditWindow::openOn(const QString &code)
{
    m_log << QStringLiteral("open ") + code;
    return !refuses;
}

void FakeEditWindow::tell(const QString &note)
{
    m_log << QStringLiteral("tell");
    // The text is kept apart from the log, so tests can check the order of events without the
    // wording.
    notes << note;
}

} // namespace tasvorin
