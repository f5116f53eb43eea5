// About window idle: the process's CPU time over 10 s with the main window
// and the open About window, against 10 s with the main window alone. The
// blink should cost a few timer wake-ups and repaints, nothing more; so one
// blink tick, the picture change with the repaint of the window, is measured
// against a plain repaint of the About window showing the same picture.
#include "about_frm.h"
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
        // Opening it, the main window greying out included, is not idling.
        QTest::qWait(200);
        withAbout.push_back(IdleCpuMs());
        about->close();
        QTest::qWait(100);
        state.SetIterationTime(withAbout.back() / 1000);
    }
    ReportSamples(state, withAbout, mainOnly);
}

constexpr int kRounds = 200;

// The CPU time of kRounds calls of step, per call.
template <typename Step> double CpuMsPerCall(Step step)
{
    const double before = CpuMs();
    for (int i = 0; i < kRounds; ++i)
        step();
    return (CpuMs() - before) / kRounds;
}

void BlinkTick(benchmark::State &state)
{
    tasvorin::QtPlatform platform;
    tasvorin::MainFrm window(platform);
    window.show();
    if (!QTest::qWaitForWindowExposed(&window)) {
        state.SkipWithError("the main window was never exposed");
        return;
    }
    window.mnuAbout_Click();
    auto *about = qobject_cast<tasvorin::AboutFrm *>(AboutWindow());
    if (about == nullptr || !QTest::qWaitForWindowExposed(about)) {
        state.SkipWithError("Help > About showed no aboutFrm");
        return;
    }
    // The first tick of each picture loads it and scales it to the control:
    // once per opening at most, reported on its own.
    const double before = CpuMs();
    about->Timer1_Timer();
    about->repaint();
    about->Timer1_Timer();
    about->repaint();
    const double firstTicksMs = (CpuMs() - before) / 2;

    std::vector<double> ticks;
    std::vector<double> repaints;
    for (auto _ : state) {
        ticks.push_back(CpuMsPerCall([about] {
            about->Timer1_Timer();
            about->repaint();
        }));
        repaints.push_back(CpuMsPerCall([about] { about->repaint(); }));
        state.SetIterationTime(ticks.back() / 1000);
    }
    ReportSamples(state, ticks, repaints);
    state.counters["first ticks"] = firstTicksMs;
    about->close();
    QTest::qWait(100);
}

} // namespace

BENCHMARK(BlinkTick)
    ->Iterations(5)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

BENCHMARK(AboutIdle)
    ->Iterations(1)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    return RunAndPrintRatios(
        argc, argv,
        {{"BlinkTick", "CPU per About blink tick/per repaint() of the same picture (ms)", "<= 1.2"},
         {"AboutIdle", "CPU over 10 s idle, About open/main window alone (ms)",
          "a few timer wake-ups"}});
}
