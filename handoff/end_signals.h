// The signals that end a program an editor runs, SIGTERM and SIGHUP when the
// editor goes away and SIGINT for Ctrl+C in its terminal, taken in as Qt's:
// so the program can hand the editor's code back before it ends. Windows
// sends a program no such signal; there they are never received.
#pragma once

#include <QObject>

class QSocketNotifier;

namespace tasvorin {

class EndSignals : public QObject
{
    Q_OBJECT

public:
    // The signals' handlers are this object's until it is destroyed; one at
    // a time.
    explicit EndSignals(QObject *parent = nullptr);
    ~EndSignals() override;

signals:
    void received();

private:
    QSocketNotifier *m_notifier = nullptr;
};

} // namespace tasvorin
