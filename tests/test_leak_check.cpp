// Repeated About windows and Preview/Copy commands leave the process as they
// found it: no window left behind, and resident memory flat once warmed up.
#include "about_frm.h"
#include "fake_platform.h"
#include "main_frm.h"
#include "main_window_test.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QPointer>
#include <QTabWidget>
#include <QTest>

#include <optional>

#include <unistd.h>

using namespace tasvorin;

namespace {

constexpr int kCycles = 500;
constexpr int kWarmUpCycles = 50;
// Growth of the resident set over kCycles after warm-up that still counts
// as flat: allocator slack. A window, its pictures or a few KiB of style
// pixmaps kept per cycle all go past it.
constexpr double kFlatMiB = 2.0;

#if defined(__SANITIZE_ADDRESS__)
// AddressSanitizer holds freed memory back on purpose; LeakSanitizer checks
// this build at exit instead.
constexpr bool kResidentSetMeaningful = false;
#else
constexpr bool kResidentSetMeaningful = true;
#endif

// Empty, with why, when the resident set cannot be read: a growth measured
// from nothing would let any leak pass.
std::optional<double> ResidentMiB(QString &why)
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly)) {
        why = QStringLiteral("cannot measure the resident set: %1: %2")
                  .arg(statm.fileName(), statm.errorString());
        return std::nullopt;
    }
    const QList<QByteArray> fields = statm.readAll().split(' ');
    bool read = false;
    const double pages = fields.size() < 2 ? 0 : fields[1].toDouble(&read);
    if (!read) {
        why = QStringLiteral("cannot measure the resident set: %1 holds no page count")
                  .arg(statm.fileName());
        return std::nullopt;
    }
    return pages * double(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

void DeletePending()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

AboutFrm *OpenAboutWindow()
{
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (auto *about = qobject_cast<AboutFrm *>(widget); about != nullptr && about->isVisible())
            return about;
    }
    return nullptr;
}

template <typename Cycle> void CheckFlat(const char *what, Cycle cycle)
{
    const QWidgetList before = QApplication::topLevelWidgets();
    for (int i = 0; i < kWarmUpCycles; ++i)
        QVERIFY(cycle());
    DeletePending();
    QString why;
    const std::optional<double> start = ResidentMiB(why);
    QVERIFY2(start, qPrintable(why));
    for (int i = 0; i < kCycles; ++i) {
        if (!cycle())
            QFAIL(qPrintable(QStringLiteral("%1: cycle %2 failed").arg(what).arg(i)));
    }
    DeletePending();
    const std::optional<double> end = ResidentMiB(why);
    QVERIFY2(end, qPrintable(why));
    const double growth = *end - *start;

    QWidgetList after = QApplication::topLevelWidgets();
    QCOMPARE(after.size(), before.size());
    for (QWidget *widget : before)
        QVERIFY(after.contains(widget));
    qInfo("%s: resident set grew %.2f MiB over %d cycles", what, growth, kCycles);
    if (kResidentSetMeaningful)
        QVERIFY2(growth < kFlatMiB, qPrintable(QStringLiteral("grew %1 MiB").arg(growth)));
}

} // namespace

class TestLeakCheck : public MainWindowTest
{
    Q_OBJECT

private slots:
    void cleanup();
    void aboutWindowCycles();
    void previewAndCopy_data();
    void previewAndCopy();
};

void TestLeakCheck::cleanup()
{
    closeWindow();
}

// Open, let the spider blink through both pictures, close.
void TestLeakCheck::aboutWindowCycles()
{
    QVERIFY(openWindow());
    MainFrm &window = *m_window;

    CheckFlat("About open/close", [&] {
        window.mnuAbout_Click();
        QPointer<AboutFrm> about = OpenAboutWindow();
        if (about.isNull() || window.isEnabled())
            return false;
        QCoreApplication::processEvents();
        about->ShowNextFrame();
        about->ShowNextFrame();
        about->close();
        DeletePending();
        return about.isNull() && window.isEnabled();
    });
}

void TestLeakCheck::previewAndCopy_data()
{
    QTest::addColumn<int>("tab");
    QTest::addColumn<int>("dialogCall");
    QTest::addColumn<bool>("codePane");
    QTest::newRow("message box") << 0 << int(FakePlatform::Call::MessageBox) << false;
    QTest::newRow("input box") << 1 << int(FakePlatform::Call::InputBox) << false;
    QTest::newRow("message box, code pane shown")
        << 0 << int(FakePlatform::Call::MessageBox) << true;
}

// Each cycle previews and copies a fresh description; the fake's record is
// emptied so only the window's own memory is measured.
void TestLeakCheck::previewAndCopy()
{
    QFETCH(int, tab);
    QFETCH(int, dialogCall);
    QFETCH(bool, codePane);
    QVERIFY(openWindow());
    MainFrm &window = *m_window;
    FakePlatform &platform = *m_platform;
    auto *pane = window.findChild<QAction *>(QStringLiteral("mnuCodePane"));
    QVERIFY(pane != nullptr && !pane->isChecked());
    if (codePane)
        pane->trigger();
    window.findChild<QTabWidget *>(QStringLiteral("tbsEerste"))->setCurrentIndex(tab);
    auto *title = window.findChild<QLineEdit *>(QStringLiteral("txtTitle"));
    auto *line1 = window.findChild<QLineEdit *>(QStringLiteral("txtLine1"));
    QVERIFY(title != nullptr && line1 != nullptr);

    int n = 0;
    CheckFlat("Preview/Copy", [&] {
        title->setText(QStringLiteral("Greeting %1").arg(n));
        line1->setText(QStringLiteral("Hello \"number\" %1").arg(n++));
        platform.calls.clear();
        window.cmdPreview_Click();
        window.cmdCopy_Click();
        QCoreApplication::processEvents();
        return !platform.calls.isEmpty() && platform.calls.first().kind == dialogCall &&
               platform.clipboard.contains(title->text());
    });
}

QTEST_MAIN(TestLeakCheck)
#include "test_leak_check.moc"
