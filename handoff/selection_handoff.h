// Tasvorin started on what the user selected in another program: the form
// reads the call in it, and Copy leaves that text on the clipboard, changed
// only where the user changed the call, to be pasted over the selection. An
// X11 program's copied text lives only as long as the program, so after Copy
// the window hides and the program stays until another one takes the
// clipboard.
#pragma once

#include <QObject>

namespace tasvorin {

class MainFrm;
class Platform;

class SelectionHandoff : public QObject
{
    Q_OBJECT

public:
    SelectionHandoff(MainFrm &window, Platform &platform);

    // Fills the form from the call in the selection, or in the clipboard
    // where nothing is selected, as an editor's code fills it: text that
    // cannot be read is refused with a message and leaves the form as it
    // is, so that Copy makes a new line the user describes. Nothing there
    // changes nothing.
    void readSelection();
    // For the program's end: 0 once Copy put its text on the clipboard,
    // else 1.
    int exitStatus() const { return m_copied ? 0 : 1; }

signals:
    // Another program took the clipboard after Copy: the program may end.
    void finished();

private:
    void handOver();

    MainFrm &m_window;
    Platform &m_platform;
    bool m_copied = false;
};

} // namespace tasvorin
