/*
 * Runs one edit at a time as a chain of polled waits: copy the selection, give the clipboard back,
 * open the window, then paste the changed code. m_state moves from Idle through Copying, Open and
 * Pasting back to Idle, and a request that doesn't fit the current state is ignored or just brings
 * the open window forward. An edit without a target starts at Open and ends by leaving the code on
 * the clipboard. The steps share m_target, m_saved and m_edit, and a delayed step does nothing
 * once m_edit has moved on.
 */
#include "resident.h"

#include "code_input.h"

#include <utility>

namespace tasvorin {
namespace {

// QT_TRANSLATE_NOOP only marks these texts for extraction; tr translates them when they are shown.
// The context string has to match the class's full name, or the lookup finds no translation.
constexpr char kHotkeyTaken[] = QT_TRANSLATE_NOOP(
    "tasvorin::Resident", "Another program holds Ctrl+Shift+M, so Tasvorin cannot use it. Choose "
                          "Edit Selection from Tasvorin's icon in the notification area instead.");
constexpr char kNothingCopied[] = QT_TRANSLATE_NOOP(
    "tasvorin::Resident", "Tasvorin copied nothing: keys were held down too long, or another "
                          "window came to the front.");
constexpr char kTooLarge[] = QT_TRANSLATE_NOOP(
    "tasvorin::Resident", "The selection is larger than 16 MiB, too large to be a call. The "
                          "clipboard holds what it held before.");
constexpr char kTargetGone[] = QT_TRANSLATE_NOOP(
    "tasvorin::Resident",
    "The window the selection came from is gone: the code is on the clipboard, to paste yourself.");
constexpr char kNotPasted[] = QT_TRANSLATE_NOOP(
    "tasvorin::Resident", "The code could not be pasted where the selection was: it is on the "
                          "clipboard, to paste yourself.");
constexpr char kClipboardBusy[] =
    QT_TRANSLATE_NOOP("tasvorin::Resident", "Another program keeps the clipboard busy, so Tasvorin "
                                            "copied and pasted nothing. Try again in a moment.");
constexpr char kNotRestored[] =
    QT_TRANSLATE_NOOP("tasvorin::Resident", "Another program kept the clipboard busy, so it could "
                                            "not be given back what it held before.");

} // namespace

// Both references are kept, so the desktop and the window must outlive this object.
Resident::Resident(Desktop &desktop, EditWindow &window) : m_desktop(desktop), m_window(window)
{
    connect(&m_desktop, &Desktop::hotkeyPressed, this, &Resident::hotkeyPressed);
    connect(&m_desktop, &Desktop::pasteTaken, this, &Resident::pasteTaken);
}

void Resident::start()
{
    if (!m_desktop.registerHotkey())
        m_window.tell(tr(kHotkeyTaken));
}

// While Copying or Pasting a press is dropped, so a second edit can't overwrite the target and
// saved clipboard of the one under way.
void Resident::hotkeyPressed()
{
    if (m_state == State::Open)
        m_window.bringToFront();
    else if (m_state == State::Idle)
        edit(m_desktop.foregroundWindow());
}

void Resident::editSelection()
{
    if (m_state == State::Open) {
        m_window.bringToFront();
        return;
    }
    if (m_state != State::Idle)
        return;
    // The tray's menu has taken the front by now, so the last other window is the target. Asking
    // for it to come forward may take a while; edit polls until it is there. With 0, edit opens a
    // new dialog instead.
    const WindowId target = m_desktop.lastOtherWindow();
    if (target != 0)
        m_desktop.bringToFront(target);
    edit(target);
}

void Resident::newDialog()
{
    if (m_state == State::Open) {
        m_window.bringToFront();
        return;
    }
    if (m_state != State::Idle)
        return;
    edit(0);
}

void Resident::edit(WindowId target)
{
    ++m_edit;
    m_target = target;
    m_readable = true;
    if (target == 0) {
        m_state = State::Open;
        m_window.openNew();
        return;
    }
    m_state = State::Copying;
    const auto nothingCopied = [this] {
        m_window.tell(tr(kNothingCopied));
        finish();
    };
    // Two waits in a row: first for the target to be in front, then for the keys of the hotkey to
    // be released, since held keys would mix with the copy keystroke. If either runs out, nothing
    // has been sent and the clipboard is untouched.
    waitFor([this] { return m_desktop.foregroundWindow() == m_target; }, kFrontWait,
            [this, nothingCopied] {
                waitFor([this] { return !m_desktop.keysHeld(); }, kKeysWait,
                        [this, nothingCopied] {
                            // The user may have gone to another window
                            // while holding the keys.
                            if (m_desktop.foregroundWindow() == m_target)
                                copySelection();
                            else
                                nothingCopied();
                        },
                        nothingCopied);
            },
            nothingCopied);
}

void Resident::copySelection()
{
    std::optional<ClipboardContent> saved = m_desktop.clipboardContent();
    // Without saved content the copy isn't sent, because it would overwrite something that
    // couldn't be given back.
    if (!saved) {
        m_window.tell(tr(kClipboardBusy));
        finish();
        return;
    }
    m_saved = std::move(*saved);
    // Taken before the copy is sent: read afterwards, it could already include the change, and the
    // wait would run out although the copy worked.
    const std::uint32_t sequence = m_desktop.clipboardSequence();
    m_desktop.sendCopy();
    waitFor([this, sequence] { return m_desktop.clipboardSequence() != sequence; }, kCopyWait,
            [this] { readSelection(); },
            [this] {
                // Nothing was selected: the new line goes in at the caret.
                m_state = State::Open;
                m_window.openNew();
            });
}

void Resident::readSelection()
{
    // The text is read before the restore replaces it, and the lambda carries its own copy.
    const QString text = m_desktop.clipboardText();
    restoreThen([this, text] {
        if (ExceedsCodeInputLimit(text)) {
            m_window.tell(tr(kTooLarge));
            finish();
            return;
        }
        // Set before the window opens, because copied and left are ignored in every other state.
        m_state = State::Open;
        if (text.isEmpty())
            m_window.openNew();
        else
            m_readable = m_window.openOn(text);
    });
}

void Resident::copied(const QString &code)
{
    if (m_state != State::Open)
        return;
    ++m_edit;
    m_state = State::Pasting;
    m_window.hide();
    // With no target there is nothing to paste into: the code replaces the clipboard's content,
    // and nothing is restored.
    if (m_target == 0) {
        m_desktop.setClipboardText(code);
        finish();
        return;
    }
    // A refused selection is still selected there: a paste would replace it.
    if (!m_readable) {
        if (m_desktop.windowExists(m_target))
            m_desktop.bringToFront(m_target);
        finish();
        return;
    }
    if (!m_desktop.windowExists(m_target)) {
        leaveOnClipboard(code, kTargetGone);
        return;
    }
    m_desktop.bringToFront(m_target);
    const auto notPasted = [this, code] { leaveOnClipboard(code, kNotPasted); };
    waitFor([this] { return m_desktop.foregroundWindow() == m_target; }, kFrontWait,
            [this, code, notPasted] {
                waitFor([this] { return !m_desktop.keysHeld(); }, kKeysWait,
                        [this, code] { paste(code); }, notPasted);
            },
            notPasted);
}

void Resident::paste(const QString &code)
{
    // The wait for the keys can last three seconds, time enough for the user to switch windows, so
    // the front window is checked again before any key is sent.
    if (m_desktop.foregroundWindow() != m_target) {
        leaveOnClipboard(code, kNotPasted);
        return;
    }
    std::optional<ClipboardContent> saved = m_desktop.clipboardContent();
    if (!saved) {
        // What it holds could not be given back: the window stays for
        // another Copy.
        m_state = State::Open;
        m_window.bringToFront();
        m_window.tell(tr(kClipboardBusy));
        return;
    }
    m_saved = std::move(*saved);
    // Cleared before the offer, so a pasteTaken from an earlier paste can't end this wait.
    m_taken = false;
    if (!m_desktop.offerPaste(code, m_target)) {
        leaveOnClipboard(code, kNotPasted);
        return;
    }
    m_desktop.sendPaste();
    // Given back at once, the clipboard would be what the target pastes.
    waitFor([this] { return m_taken; }, kReadWait,
            [this] {
                // after has no check of its own, unlike waitFor, so the edit's number is captured
                // and compared here.
                const int edit = m_edit;
                m_desktop.after(kSettle, [this, edit] {
                    if (edit == m_edit)
                        restoreThen([this] { finish(); });
                });
            },
            [this] {
                m_window.tell(tr(kNotPasted));
                finish();
            });
}

void Resident::pasteTaken()
{
    if (m_state == State::Pasting)
        m_taken = true;
}

void Resident::left()
{
    if (m_state != State::Open)
        return;
    ++m_edit;
    m_window.hide();
    if (m_target != 0 && m_desktop.windowExists(m_target))
        m_desktop.bringToFront(m_target);
    finish();
}

void Resident::leaveOnClipboard(const QString &code, const char *note)
{
    m_desktop.setClipboardText(code);
    m_window.tell(tr(note));
    finish();
}

// Calls then whether or not the restore succeeds, so the edit goes on after a failure, with a note
// to the user.
void Resident::restoreThen(std::function<void()> then)
{
    // The condition does the work itself: each look tries the restore again until it succeeds.
    waitFor([this] { return m_desktop.restoreClipboard(m_saved); }, kRestoreWait, then,
            [this, then] {
                m_window.tell(tr(kNotRestored));
                then();
            });
}

// Never blocks: each further look is scheduled through after. The condition is tested before the
// bound, so one that holds at the last look still counts. With a bound of 1000 and kPoll at 20, it
// looks at once and then up to 50 more times before otherwise runs. If m_edit changes meanwhile,
// neither callback runs.
void Resident::waitFor(std::function<bool()> done, int bound, std::function<void()> then,
                       std::function<void()> otherwise)
{
    if (done()) {
        then();
        return;
    }
    if (bound <= 0) {
        otherwise();
        return;
    }
    const int edit = m_edit;
    m_desktop.after(kPoll, [this, edit, done = std::move(done), bound, then = std::move(then),
                            otherwise = std::move(otherwise)]() mutable {
        if (edit == m_edit)
            waitFor(std::move(done), bound - kPoll, std::move(then), std::move(otherwise));
    });
}

} // namespace tasvorin
