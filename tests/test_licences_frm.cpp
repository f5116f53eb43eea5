// Help > Licences: opened from the keyboard, Tasvorin's licence and the
// notices as plain text that can be read and selected but not changed, and
// closed with Esc or its button while the main window stays usable.
#include "fake_platform.h"
#include "licences_frm.h"
#include "main_frm.h"
#include "main_window_test.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTextCursor>

#include <memory>

using namespace tasvorin;

namespace {

QString FileText(const char *path)
{
    QFile file(QString::fromUtf8(path));
    // An unreadable file gives an empty text. The test that compares the files therefore checks
    // both for content first, or two empty files could match an empty window.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll());
}

// A dialog counts as active while its main window is; the window system's
// activation comes as an event of its own.
void WaitUntilActive(QWidget *window)
{
    // A failed check in a helper marks the test as failed but returns from the helper alone; the
    // calling test goes on.
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QCoreApplication::processEvents();
    QCOMPARE(QGuiApplication::focusWindow(), window->windowHandle());
}

enum class Closing
{
    Escape,
    AccessKey,
    TabToCloseThenSpace,
    ClickClose
};

} // namespace

// init() opens a fresh main window for each test and row, and cleanup() closes it again. The
// licences window is looked up anew among the main window's children at every use, so no test
// keeps a pointer to it across closing and reopening.
class TestLicencesFrm : public MainWindowTest
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void opensFromTheKeyboard();
    void opensOnce();
    void showsTheLicenceThenTheNotices();
    void namesWhatItCarries_data();
    void namesWhatItCarries();
    void readOnlyButSelectable();
    void closes_data();
    void closes();

private:
    // Null until the window has been opened. text() dereferences the result, so it may be called
    // only after open() or the menu has done its work.
    LicencesFrm *licences() const { return m_window->findChild<LicencesFrm *>(); }
    QPlainTextEdit *text() const
    {
        return licences()->findChild<QPlainTextEdit *>(QStringLiteral("txtLicences"));
    }
    void open();
};

void TestLicencesFrm::init()
{
    QVERIFY(openWindow());
}

void TestLicencesFrm::cleanup()
{
    closeWindow();
}

void TestLicencesFrm::open()
{
    // Triggers the action directly, so that the other tests do not depend on the menu's keys.
    m_window->findChild<QAction *>(QStringLiteral("mnuLicences"))->trigger();
    QVERIFY(licences());
    WaitUntilActive(licences());
}

void TestLicencesFrm::opensFromTheKeyboard()
{
    // Sent to the native window rather than to a widget, so that the key takes the usual way
    // through the shortcuts and opens the menu. The L that follows goes to the popup itself.
    QTest::keyClick(m_window->windowHandle(), Qt::Key_H, Qt::AltModifier);
    auto *help = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    QVERIFY(help);
    QCOMPARE(help->objectName(), QStringLiteral("mnuHelp"));
    QTest::keyClick(help, Qt::Key_L);

    QVERIFY(licences());
    WaitUntilActive(licences());
    QCOMPARE(licences()->windowTitle(), QStringLiteral("Licences"));
    // The text has the focus from the start, so the arrow keys scroll and select without a click
    // first.
    QCOMPARE(QApplication::focusWidget(), text());
    // A window to read beside the main one, not one that holds it up.
    QVERIFY(m_window->isEnabled());
    QVERIFY(!licences()->isModal());
}

void TestLicencesFrm::opensOnce()
{
    open();
    licences()->close();
    open();
    // Counted after the second opening: a new window made while the closed one was still a child
    // would give two.
    QCOMPARE(m_window->findChildren<LicencesFrm *>().size(), 1);
    QVERIFY(licences()->isVisible());
}

void TestLicencesFrm::showsTheLicenceThenTheNotices()
{
    open();
    const QString licence = FileText(TASVORIN_LICENSE_FILE);
    const QString notices = FileText(TASVORIN_NOTICES_FILE);
    QVERIFY(licence.startsWith(QStringLiteral("MIT License\n")));
    QVERIFY(!notices.isEmpty());
    // The match is exact, down to the line ends. FileText() translates none, while toPlainText()
    // gives a bare line feed for each, so both files must be stored with line feeds.
    QCOMPARE(text()->toPlainText(), licence + QLatin1Char('\n') + notices);
}

void TestLicencesFrm::namesWhatItCarries_data()
{
    QTest::addColumn<QString>("phrase");

    QTest::newRow("Tasvorin's copyright") << "Copyright (c) 2026 The Tasvorin developers";
    QTest::newRow("Qt's licence") << "GNU LESSER GENERAL PUBLIC LICENSE";
    QTest::newRow("Qt's source") << "apt-get source qt6-base=";
    QTest::newRow("Qt's options") << "-DFEATURE_system_zlib=OFF";
    QTest::newRow("zlib") << "Data Compression Library (zlib)";
    QTest::newRow("PCRE2") << "PCRE2";
    QTest::newRow("HarfBuzz") << "HarfBuzz";
    QTest::newRow("FreeType") << "The FreeType Project LICENSE";
    QTest::newRow("libpng") << "LibPNG";
    QTest::newRow("libstdc++ and libgcc") << "GCC RUNTIME LIBRARY EXCEPTION";
    QTest::newRow("winpthreads") << "winpthreads";
}

void TestLicencesFrm::namesWhatItCarries()
{
    QFETCH(QString, phrase);
    open();
    // The search minds case and needs the phrase unbroken, so rewrapping the notices in the middle
    // of one would fail its row.
    QVERIFY2(text()->toPlainText().contains(phrase), qPrintable(phrase));
}

void TestLicencesFrm::readOnlyButSelectable()
{
    open();
    QPlainTextEdit *box = text();
    const QString shown = box->toPlainText();
    // Typing, Delete and Backspace each try to change the text, and one comparison afterwards
    // covers all three.
    QTest::keyClicks(box, QStringLiteral("abc"));
    QTest::keyClick(box, Qt::Key_Delete);
    QTest::keyClick(box, Qt::Key_Backspace);
    QCOMPARE(box->toPlainText(), shown);

    QTest::keyClick(box, Qt::Key_Down, Qt::ShiftModifier);
    // The cursor is still at the start, so Shift+Down selects the first line and its end.
    // selectedText() gives a line end as U+2029, not as a line feed.
    QCOMPARE(box->textCursor().selectedText(), QStringLiteral("MIT License") + QChar(0x2029));
}

void TestLicencesFrm::closes_data()
{
    QTest::addColumn<Closing>("closing");

    QTest::newRow("Esc") << Closing::Escape;
    QTest::newRow("Alt+C") << Closing::AccessKey;
    QTest::newRow("Tab to Close, Space") << Closing::TabToCloseThenSpace;
    QTest::newRow("click Close") << Closing::ClickClose;
}

void TestLicencesFrm::closes()
{
    QFETCH(Closing, closing);
    open();
    auto *close = licences()->findChild<QPushButton *>(QStringLiteral("cmdClose"));
    QVERIFY(close);
    // The ampersand makes C the access key that the Alt+C row presses.
    QCOMPARE(close->text(), QStringLiteral("&Close"));

    switch (closing) {
    case Closing::Escape:
        // The key goes to the window, which hands it to the focused text first. Esc must therefore
        // pass through the text box to reach the dialog.
        QTest::keyClick(licences()->windowHandle(), Qt::Key_Escape);
        break;
    case Closing::AccessKey:
        QTest::keyClick(licences()->windowHandle(), Qt::Key_C, Qt::AltModifier);
        break;
    case Closing::TabToCloseThenSpace:
        // In a text box that takes edits Tab could insert a tab; here it has to move the focus on,
        // or a keyboard user could not leave the text.
        QTest::keyClick(text(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), close);
        QTest::keyClick(close, Qt::Key_Space);
        break;
    case Closing::ClickClose:
        QTest::mouseClick(close, Qt::LeftButton);
        break;
    }
    // An access key clicks its button a moment later, as a mouse press would.
    QTRY_VERIFY(!licences()->isVisible());
    QVERIFY(m_window->isEnabled());
}

QTEST_MAIN(TestLicencesFrm)
#include "test_licences_frm.moc"
