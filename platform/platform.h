// The one seam between the windows and the desktop: the modal message and
// input dialogs, the timer that closes a box, and the clipboard, so that tests
// can answer them in place of a user (tests/fake_platform.h). QtPlatform is
// the real one. The program's own widgets are no part of it: they live in
// widgets/, and like Qt's are used straight.
#pragma once

#include "msgbox_style.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <limits>
#include <optional>

class QObject;

namespace tasvorin {

// What the language's InputBox takes besides the prompt and the title.
struct InputBoxOptions
{
    QString defaultText; // shown selected, so typing replaces it
    // Twips from the screen's left and top edges to the dialog's; a missing
    // one is the language's: centred across, a third of the way down.
    // Neither given leaves the dialog where the desktop puts it.
    std::optional<int> xTwips;
    std::optional<int> yTwips;
    bool helpButton = false; // the language adds Help when given a help file and context
    // Excel's Application.InputBox's Type, whose answers are checked before
    // the box closes (answer_check.h); none takes any text.
    std::optional<std::int32_t> answerType;
    friend bool operator==(const InputBoxOptions &, const InputBoxOptions &) = default;
};

// Whether a box shown for seconds closes by itself: 0 waits, as Popup does,
// and a box open for weeks is one that waits, as no timer counts so far in
// milliseconds.
constexpr bool ClosesItself(int seconds)
{
    return seconds > 0 && seconds <= std::numeric_limits<int>::max() / 1000;
}

class Platform
{
public:
    virtual ~Platform() = default;

    // Modal. style is the Win32 MessageBox type, as msgbox_style.h spells it.
    virtual MsgBoxResult messageBox(const QString &prompt, std::int32_t style,
                                    const QString &title) = 0;
    // Modal, and closed by itself after seconds (more than 0) with no
    // result, as Popup's box is. A platform without a timer of its own
    // shows it as messageBox does.
    virtual std::optional<MsgBoxResult> timedMessageBox(const QString &prompt, std::int32_t style,
                                                        const QString &title, int seconds)
    {
        static_cast<void>(seconds);
        return messageBox(prompt, style, title);
    }
    // Modal. Returns the entered text, or an empty text on Cancel. Every
    // override repeats the default, so that the call reads the same whatever
    // type it is made through.
    virtual QString inputBox(const QString &prompt, const QString &title,
                             const InputBoxOptions &options = {}) = 0;

    virtual void clearClipboard() = 0;
    // True when the clipboard now holds exactly text as plain text.
    virtual bool setClipboardText(const QString &text) = 0;
    // The clipboard's plain text; empty when it holds none.
    virtual QString clipboardText() = 0;
    // The text last selected in any program, where the desktop keeps such a
    // selection apart from the clipboard (X11's primary selection); empty
    // where it does not, or when it holds no text.
    virtual QString selectionText() = 0;
    // Calls taken each time another program takes the clipboard from this
    // one, for as long as context lives.
    virtual void watchClipboard(QObject *context, std::function<void()> taken) = 0;
};

} // namespace tasvorin
