// The Platform of the program on Windows: Preview shows Windows' own message
// box, with the style exactly as Copy writes it; the input box and the
// clipboard are QtPlatform's.
#pragma once

#include "qt_platform.h"

namespace tasvorin {

class WindowsPlatform : public QtPlatform
{
public:
    // MessageBoxIndirectW, owned by the active window. Its Help button answers
    // nothing, as there is no help file to open. Should Windows refuse to show
    // the box, a message of the program's own says so and the answer is Cancel.
    MsgBoxResult messageBox(const QString &prompt, std::int32_t style,
                            const QString &title) override;
    // The same box, ended by a timer after seconds with no answer.
    std::optional<MsgBoxResult> timedMessageBox(const QString &prompt, std::int32_t style,
                                                const QString &title, int seconds) override;

private:
    struct Shown
    {
        int id;              // what MessageBoxIndirectW returned
        unsigned long error; // GetLastError() after it
    };
    static Shown Show(const QString &prompt, std::int32_t style, const QString &title);
    static MsgBoxResult Answered(const Shown &shown);
};

} // namespace tasvorin
