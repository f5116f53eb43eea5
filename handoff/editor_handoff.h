// Tasvorin run by an editor: the code Copy puts on the clipboard goes to the
// editor's pipe as well, and Copy then ends the program. The editor puts
// what comes back in the place of what it handed over, so leaving any other
// way hands that back unchanged, and so does Copy when it was refused.
#pragma once

#include <QByteArray>
#include <QObject>

class QIODevice;

namespace tasvorin {

class MainFrm;
class Platform;

class EditorHandoff : public QObject
{
    Q_OBJECT

public:
    // out is written once. A new line is written through its text mode, if
    // it has one, so that open with QIODevice::Text it ends its lines as the
    // platform does; code handed over is given back byte for byte.
    EditorHandoff(MainFrm &window, Platform &platform, QIODevice &out);

    // Fills the form from the call in in, as reading it from the clipboard
    // does, and Copy then gives in back with only what the user changed;
    // input that cannot be read is refused with a message, leaves the form
    // as it is, and is what Copy gives back. Empty input changes nothing.
    // Input refused for its size is read no further until it is given back:
    // in must stay open until the program ends.
    void readCode(QIODevice &in);
    // Gives the input back unchanged, unless Copy handed code over already;
    // closing the window does it too.
    void leave();
    // For the program's end: 0 once the code was handed over, else 1.
    int exitStatus() const { return m_handedOver ? 0 : 1; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void handOver(const QString &code);
    void giveBack();

    MainFrm &m_window;
    Platform &m_platform;
    QIODevice &m_out;
    QByteArray m_input;
    // Where the rest of input refused for its size is.
    QIODevice *m_unread = nullptr;
    bool m_read = false; // the input's call is in the form
    bool m_written = false;
    bool m_handedOver = false;
};

} // namespace tasvorin
