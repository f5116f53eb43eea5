// Preview: from the Preview command to the painted message dialog, against
// building and showing a bare QMessageBox with the same texts and icon in the
// same process, in turn. Each dialog is closed once it has painted. With
// 2 MB pasted into the first line the bare box gets what the preview shows of
// it, its first 1024 characters.
#include "main_frm.h"
#include "qt_platform.h"
#include "side_by_side.h"

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QTest>

using namespace tasvorin::bench;

namespace {

const QString kTitle = QStringLiteral("Greeting");
const QString kPrompt = QStringLiteral("Hello");
const QString kLongLine = QStringLiteral("Lorem ipsum dolor sit amet. ").repeated((2 << 20) / 28);

// Stops the clock when a dialog has finished its first paint, then ends it.
class DialogPaintClock : public QObject
{
public:
    void start()
    {
        m_painted = false;
        m_clock.start();
    }
    double elapsedMs() const { return m_elapsedMs; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (m_painted || event->type() != QEvent::Paint)
            return false;
        auto *dialog = qobject_cast<QDialog *>(watched);
        if (dialog == nullptr)
            return false;
        m_painted = true;
        QMetaObject::invokeMethod(
            this,
            [this, guarded = QPointer<QDialog>(dialog)] {
                m_elapsedMs = double(m_clock.nsecsElapsed()) / 1e6;
                if (guarded)
                    guarded->done(0);
            },
            Qt::QueuedConnection);
        return false;
    }

private:
    QElapsedTimer m_clock;
    bool m_painted = false;
    double m_elapsedMs = 0;
};

void MeasurePreview(benchmark::State &state, const QString &line, const QString &shown)
{
    tasvorin::QtPlatform platform;
    tasvorin::MainFrm window(platform);
    window.show();
    if (!QTest::qWaitForWindowExposed(&window)) {
        state.SkipWithError("the main window was never exposed");
        return;
    }
    QApplication::setActiveWindow(&window);
    auto *title = window.findChild<QLineEdit *>(QStringLiteral("txtTitle"));
    auto *line1 = window.findChild<QLineEdit *>(QStringLiteral("txtLine1"));
    if (title == nullptr || line1 == nullptr) {
        state.SkipWithError("no txtTitle or txtLine1 in the main window");
        return;
    }
    title->setText(kTitle);
    line1->setText(line);

    DialogPaintClock clock;
    qApp->installEventFilter(&clock);
    const auto ours = [&] {
        clock.start();
        window.cmdPreview_Click();
        return clock.elapsedMs();
    };
    const auto bare = [&] {
        clock.start();
        QMessageBox box(QMessageBox::Information, kTitle, shown, QMessageBox::Ok,
                        QApplication::activeWindow());
        box.exec();
        return clock.elapsedMs();
    };
    ours();
    bare();

    std::vector<double> oursMs;
    std::vector<double> bareMs;
    for (auto _ : state) {
        oursMs.push_back(ours());
        bareMs.push_back(bare());
        state.SetIterationTime(oursMs.back() / 1000);
    }
    qApp->removeEventFilter(&clock);
    ReportSamples(state, oursMs, bareMs);
}

void PreviewDialog(benchmark::State &state)
{
    MeasurePreview(state, kPrompt, kPrompt);
}

void PreviewLongLine(benchmark::State &state)
{
    MeasurePreview(state, kLongLine, kLongLine.left(1024));
}

} // namespace

BENCHMARK(PreviewDialog)
    ->Iterations(50)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(PreviewLongLine)
    ->Iterations(50)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    return RunAndPrintRatios(
        argc, argv,
        {{"PreviewDialog", "Preview to painted dialog, tasvorin/bare QMessageBox (ms)", "<= 1.1"},
         {"PreviewLongLine", "the same with 2 MB in Line 1, tasvorin/bare QMessageBox (ms)",
          "<= 1.1"}});
}
