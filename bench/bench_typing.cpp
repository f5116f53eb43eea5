// Typing with a megabyte in a text box: from a keystroke to the window
// painted, with the code pane shown against hidden. Two main windows side
// by side, one with the pane and one without, take turns; a keystroke counts
// as done when the text box and, where shown, the pane have painted.
#include "main_frm.h"
#include "qt_platform.h"
#include "side_by_side.h"

#include <QAbstractScrollArea>
#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QLineEdit>
#include <QSet>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace tasvorin::bench;

namespace {

constexpr int kMegabyte = 1 << 20;

// Stops the clock once every awaited widget has painted and the paint is
// through: the check is queued behind it.
class PaintClock : public QObject
{
public:
    double keystrokeMs(QLineEdit *box, QWidget *pane, Qt::Key key)
    {
        m_waiting = {box};
        if (pane != nullptr)
            m_waiting.insert(pane);
        m_done = false;
        m_clock.start();
        QTest::keyClick(box, key);
        while (!m_done)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        return m_elapsedMs;
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::Paint || !m_waiting.remove(watched) || !m_waiting.isEmpty())
            return false;
        QMetaObject::invokeMethod(
            this,
            [this] {
                m_elapsedMs = double(m_clock.nsecsElapsed()) / 1e6;
                m_done = true;
            },
            Qt::QueuedConnection);
        return false;
    }

private:
    QElapsedTimer m_clock;
    QSet<QObject *> m_waiting;
    bool m_done = true;
    double m_elapsedMs = 0;
};

struct Window
{
    std::unique_ptr<tasvorin::MainFrm> frame;
    QLineEdit *line = nullptr;
    QWidget *paneViewport = nullptr; // null while the pane is hidden
};

bool Open(Window &window, tasvorin::Platform &platform, bool pane, int left)
{
    window.frame = std::make_unique<tasvorin::MainFrm>(platform);
    // The last window's choice is saved, so this one may start either way.
    auto *item = window.frame->findChild<QAction *>(QStringLiteral("mnuCodePane"));
    if (item->isChecked() != pane)
        item->trigger();
    window.frame->move(left, 40);
    window.frame->show();
    if (!QTest::qWaitForWindowExposed(window.frame.get()))
        return false;
    window.line = window.frame->findChild<QLineEdit *>(QStringLiteral("txtLine1"));
    window.line->setText(QString(kMegabyte, QLatin1Char('x')));
    window.line->setCursorPosition(kMegabyte);
    if (pane) {
        auto *code = window.frame->findChild<QAbstractScrollArea *>(QStringLiteral("txtCode"));
        if (code == nullptr || !code->isVisible())
            return false;
        window.paneViewport = code->viewport();
    }
    QTest::qWait(200);
    return true;
}

void TypingWithMegabyte(benchmark::State &state)
{
    tasvorin::QtPlatform platform;
    Window hidden;
    Window shown;
    if (!Open(hidden, platform, false, 20) || !Open(shown, platform, true, 520)) {
        state.SkipWithError("a main window or its code pane was never shown");
        return;
    }
    PaintClock clock;
    qApp->installEventFilter(&clock);
    // A character typed, then taken back: the text stays a megabyte long.
    int keystroke = 0;
    const auto type = [&](Window &window) {
        const Qt::Key key = keystroke % 2 == 0 ? Qt::Key_A : Qt::Key_Backspace;
        return clock.keystrokeMs(window.line, window.paneViewport, key);
    };
    for (int i = 0; i < 4; ++i) {
        type(hidden);
        type(shown);
        ++keystroke;
    }

    std::vector<double> shownMs;
    std::vector<double> hiddenMs;
    for (auto _ : state) {
        // Taking turns first: the second of a pair runs slower.
        if (keystroke % 4 < 2) {
            hiddenMs.push_back(type(hidden));
            shownMs.push_back(type(shown));
        } else {
            shownMs.push_back(type(shown));
            hiddenMs.push_back(type(hidden));
        }
        ++keystroke;
        state.SetIterationTime(shownMs.back() / 1000);
    }
    qApp->removeEventFilter(&clock);
    ReportSamples(state, shownMs, hiddenMs);
}

} // namespace

BENCHMARK(TypingWithMegabyte)
    ->Iterations(20)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    // The pane's setting is saved when it is shown; never into the user's.
    QTemporaryDir settings;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path());
    // A blinking cursor would paint the box between keystrokes.
    QApplication::setCursorFlashTime(0);
    return RunAndPrintRatios(
        argc, argv,
        {{"TypingWithMegabyte", "Keystroke to paint with 1 MB typed, code pane shown/hidden (ms)",
          "<= 1.2"}});
}
