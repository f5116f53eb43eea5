// Tasvorin run by an editor: the code Copy puts on the clipboard goes to the
// editor's pipe as well, and Copy then ends the program; leaving any other
// way hands over nothing.
#pragma once

#include <QObject>

class QIODevice;

namespace tasvorin {

class MainFrm;
class Platform;

class EditorHandoff : public QObject
{
    Q_OBJECT

public:
    // out is written once, without a text mode's line-end conversion of its
    // own: open it with QIODevice::Text to get the platform's line endings.
    EditorHandoff(MainFrm &window, Platform &platform, QIODevice &out);

    // Fills the form from the call in in, as reading it from the clipboard
    // does, and Copy keeps the line's own form; input that cannot be read is
    // refused with a message and leaves the form as it is. Empty input
    // changes nothing.
    void readCode(QIODevice &in);
    // For the program's end: 0 once the code was handed over, else 1.
    int exitStatus() const { return m_handedOver ? 0 : 1; }

private:
    void handOver(const QString &code);

    MainFrm &m_window;
    Platform &m_platform;
    QIODevice &m_out;
    bool m_handedOver = false;
};

} // namespace tasvorin
