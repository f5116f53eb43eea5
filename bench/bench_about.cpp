// Opening the About window: from Help > About to the end of the About
// window's first paint, against opening a bare window of the same size that
// holds one label (as bare_window.cpp does), in the same process, in turn.
#include "child_process.h"
#include "main_frm.h"
#include "qt_platform.h"
#include "side_by_side.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QEventLoop>
#include <QLabel>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <functional>

using namespace tasvorin::bench;

namespace {

constexpr int kOpenings = 20;
constexpr int kGiveUpMs = 5000;

// Ends a local event loop once the first new top-level window has painted
// and that paint has been flushed.
class FirstPaint : public QObject
{
public:
    explicit FirstPaint(QEventLoop &loop) : m_loop(loop) {}

    QPointer<QWidget> window;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (window.isNull() && event->type() == QEvent::Paint) {
            auto *widget = qobject_cast<QWidget *>(watched);
            if (widget != nullptr && widget->isWindow() && !m_known.contains(widget)) {
                window = widget;
                // Queued, so it runs once this paint and its flush are done.
                QMetaObject::invokeMethod(&m_loop, &QEventLoop::quit, Qt::QueuedConnection);
            }
        }
        return false;
    }

private:
    QEventLoop &m_loop;
    const QWidgetList m_known = QApplication::topLevelWidgets();
};

struct Opening
{
    double ms = -1; // negative: nothing painted
    QSize size;
};

// From open() to the end of the first paint of the window it opened, which
// is then closed.
Opening OpenToFirstPaint(const std::function<void()> &open)
{
    QEventLoop loop;
    FirstPaint probe(loop);
    qApp->installEventFilter(&probe);
    QTimer::singleShot(kGiveUpMs, &loop, &QEventLoop::quit);
    QElapsedTimer clock;
    clock.start();
    open();
    loop.exec();
    const double ms = double(clock.nsecsElapsed()) / 1e6;
    qApp->removeEventFilter(&probe);
    if (probe.window.isNull())
        return {};
    const QSize size = probe.window->size();
    probe.window->close();
    QTest::qWait(50);
    return {ms, size};
}

void OpenAbout(benchmark::State &state)
{
    tasvorin::QtPlatform platform;
    tasvorin::MainFrm window(platform);
    window.show();
    if (!QTest::qWaitForWindowExposed(&window)) {
        state.SkipWithError("the main window was never exposed");
        return;
    }
    QTest::qWait(200);

    QSize aboutSize;
    const auto openAbout = [&window] { window.mnuAbout_Click(); };
    const auto openBare = [&aboutSize] {
        auto *bare = new QWidget;
        bare->setAttribute(Qt::WA_DeleteOnClose);
        bare->resize(aboutSize);
        auto *label = new QLabel(QStringLiteral("Tas-Vorin V1.0"), bare);
        label->move(16, 16);
        bare->show();
        // As the About window does, it comes forward with the focus, as a
        // window manager would have any new window do.
        bare->raise();
        bare->activateWindow();
    };
    // Also the warm-up: the first opening fills the font and pixmap caches.
    aboutSize = OpenToFirstPaint(openAbout).size;
    if (aboutSize.isEmpty()) {
        state.SkipWithError("Help > About painted no window");
        return;
    }
    OpenToFirstPaint(openBare);

    std::vector<double> ours;
    std::vector<double> bare;
    Turns turns;
    for (auto _ : state) {
        for (int i = 0; i < kOpenings; ++i) {
            const auto [o, b] = turns([&] { return OpenToFirstPaint(openAbout).ms; },
                                      [&] { return OpenToFirstPaint(openBare).ms; });
            if (o < 0 || b < 0) {
                state.SkipWithError("a window painted nothing");
                return;
            }
            ours.push_back(o);
            bare.push_back(b);
        }
        state.SetIterationTime(ours.back() / 1000);
    }
    ReportSamples(state, ours, bare);
}

} // namespace

BENCHMARK(OpenAbout)
    ->Iterations(1)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    return RunAndPrintRatios(
        argc, argv,
        {{"OpenAbout", "Help > About to first paint/a bare window with one label (ms)", "<= 1.5"}});
}
