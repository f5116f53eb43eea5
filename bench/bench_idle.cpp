// About window idle: the process's CPU time over 10 s with the main window
// and the open About window, against 10 s with the main window alone. The
// blink should cost a few timer wake-ups and repaints, nothing more.
#include "main_frm.h"
#include "qt_platform.h"
#include "side_by_side.h"

#include <QApplication>
#include <QEventLoop>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <ctime>

using namespace tasvorin::bench;

namespace {

constexpr int kIdleMs = 10'000;

double CpuMs()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

// A plain event loop: QTest::qWait would wake every 10 ms on its own.
double IdleCpuMs()
{
    QEventLoop loop;
    QTimer::singleShot(kIdleMs, &loop, &QEventLoop::quit);
    const double before = CpuMs();
    loop.exec();
    return CpuMs() - before;
}

QWidget *AboutWindow()
{
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (widget->objectName() == QLatin1String("aboutFrm") && widget->isVisible())
            return widget;
    }
    return nullptr;
}

void AboutIdle(benchmark::State &state)
{
    tasvorin::QtPlatform platform;
    tasvorin::MainFrm window(platform);
    window.show();
    if (!QTest::qWaitForWindowExposed(&window)) {
        state.SkipWithError("the main window was never exposed");
        return;
    }
    QTest::qWait(500);

    std::vector<double> withAbout;
    std::vector<double> mainOnly;
    for (auto _ : state) {
        mainOnly.push_back(IdleCpuMs());
        window.mnuAbout_Click();
        QWidget *about = AboutWindow();
        if (about == nullptr || !QTest::qWaitForWindowExposed(about)) {
            state.SkipWithError("Help > About showed no aboutFrm");
            return;
        }
        withAbout.push_back(IdleCpuMs());
        about->close();
        QTest::qWait(100);
        state.SetIterationTime(withAbout.back() / 1000);
    }
    ReportSamples(state, withAbout, mainOnly);
}

} // namespace

BENCHMARK(AboutIdle)
    ->Iterations(1)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    return RunAndPrintRatios(argc, argv,
                             {{"AboutIdle", "CPU over 10 s idle, About open/main window alone (ms)",
                               "a few timer wake-ups"}});
}
