#include "fake_desktop.h"
#include "fake_platform.h"
#include "resident_tray.h"
#include "start_with_windows.h"
#include "temporary_settings.h"

#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSettings>
#include <QTest>

#include <memory>

using tasvorin::FakeDesktop;
using tasvorin::FakePlatform;
using tasvorin::MainFrm;
using tasvorin::ResidentTray;

namespace {

const QString kEarlier = QStringLiteral("what the user copied before");
// Two lines with CRLF, a comment and an If, as selected in an editor.
const QString kSelection =
    QStringLiteral("' Ask first\r\nIf MsgBox(\"Go on?\", vbYesNo, \"Old\") = vbYes Then Quit\r\n");

} // namespace

class TestResidentTray : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void copyPastesTheChangedCallBack();
    void leavingHidesTheWindow_data();
    void leavingHidesTheWindow();
    void eachEditStartsAfresh();
    void refusedSelectionPastesNothing();
    void notesNeedNoTray();
    void startWithWindowsOnlyWhenChosen();

private:
    // The hotkey pressed, and the window open on what it copied.
    MainFrm *pressHotkey();
    QLineEdit *title() const
    {
        return m_tray->window()->findChild<QLineEdit *>(QStringLiteral("txtTitle"));
    }
    void clickCopy() const
    {
        m_tray->window()->findChild<QPushButton *>(QStringLiteral("cmdCopy"))->click();
    }

    TemporarySettings m_settings;
    std::unique_ptr<FakePlatform> m_platform;
    std::unique_ptr<FakeDesktop> m_desktop;
    std::unique_ptr<ResidentTray> m_tray;
};

void TestResidentTray::init()
{
    TemporarySettings::clear();
    m_platform = std::make_unique<FakePlatform>();
    m_desktop = std::make_unique<FakeDesktop>();
    m_desktop->clipboard = FakeDesktop::Text(kEarlier);
    m_desktop->selection = kSelection;
    m_tray = std::make_unique<ResidentTray>(*m_platform, *m_desktop);
}

void TestResidentTray::cleanup()
{
    m_tray.reset();
}

MainFrm *TestResidentTray::pressHotkey()
{
    m_desktop->pressHotkey();
    m_desktop->settle();
    MainFrm *window = m_tray->window();
    if (window == nullptr || !QTest::qWaitForWindowActive(window))
        return nullptr;
    return window;
}

void TestResidentTray::copyPastesTheChangedCallBack()
{
    MainFrm *window = pressHotkey();
    QVERIFY(window);
    QCOMPARE(title()->text(), QStringLiteral("Old"));
    title()->setText(QStringLiteral("Invoice"));
    clickCopy();
    QVERIFY(window->isHidden());
    m_desktop->settle();
    QCOMPARE(
        m_desktop->pasted,
        QStringList{QStringLiteral(
            "' Ask first\r\nIf MsgBox(\"Go on?\", vbYesNo, \"Invoice\") = vbYes Then Quit\r\n")});
    QCOMPARE(m_desktop->clipboard, FakeDesktop::Text(kEarlier));
    // The window's own clipboard is never written: only the paste is.
    for (const FakePlatform::Call &call : m_platform->calls)
        QVERIFY(call.kind != FakePlatform::Call::SetClipboardText);
}

void TestResidentTray::leavingHidesTheWindow_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("Esc") << QStringLiteral("escape");
    QTest::newRow("close box") << QStringLiteral("close");
    QTest::newRow("File > Exit") << QStringLiteral("mnuExit");
    QTest::newRow("Exit button") << QStringLiteral("cmdExit");
}

void TestResidentTray::leavingHidesTheWindow()
{
    QFETCH(QString, how);
    MainFrm *window = pressHotkey();
    QVERIFY(window);
    title()->setText(QStringLiteral("Invoice"));
    if (how == QLatin1String("escape"))
        QTest::keyClick(title(), Qt::Key_Escape);
    else if (how == QLatin1String("close"))
        QVERIFY(!window->close());
    else if (how == QLatin1String("mnuExit"))
        window->findChild<QAction *>(how)->trigger();
    else
        window->findChild<QPushButton *>(how)->click();
    QVERIFY(window->isHidden());
    m_desktop->settle();
    QVERIFY(m_desktop->pasted.isEmpty());
    QCOMPARE(m_desktop->clipboard, FakeDesktop::Text(kEarlier));
    QVERIFY(m_desktop->log.endsWith(QStringLiteral("front 7")));
    QVERIFY(!m_tray->resident().isOpen());
    // Still running: the next hotkey edits again.
    QVERIFY(pressHotkey());
    clickCopy();
    m_desktop->settle();
    QCOMPARE(m_desktop->pasted, QStringList{kSelection});
}

void TestResidentTray::eachEditStartsAfresh()
{
    QVERIFY(pressHotkey());
    title()->setText(QStringLiteral("Invoice"));
    QTest::keyClick(title(), Qt::Key_Escape);
    m_desktop->selection.reset();
    QVERIFY(pressHotkey());
    QCOMPARE(title()->text(), QStringLiteral("Title comes here..."));
    clickCopy();
    m_desktop->settle();
    QCOMPARE(m_desktop->pasted,
             QStringList{QStringLiteral("Message = MsgBox(\" \", 64,\"Title comes here...\")")});
}

void TestResidentTray::refusedSelectionPastesNothing()
{
    m_desktop->selection = QStringLiteral("Dim answer As Integer\r\n");
    QVERIFY(pressHotkey());
    QCOMPARE(m_platform->calls.size(), 1);
    QCOMPARE(m_platform->calls[0].kind, FakePlatform::Call::MessageBox);
    clickCopy();
    m_desktop->settle();
    QVERIFY(m_desktop->pasted.isEmpty());
    QCOMPARE(m_desktop->clipboard, FakeDesktop::Text(kEarlier));
}

// Without a notification area a note is a message box.
void TestResidentTray::notesNeedNoTray()
{
    m_desktop->hotkeyFree = false;
    m_tray->start();
    QCOMPARE(m_platform->calls.size(), 1);
    QVERIFY(m_platform->calls[0].prompt.contains(QStringLiteral("Ctrl+Shift+M")));
}

void TestResidentTray::startWithWindowsOnlyWhenChosen()
{
    auto *item = m_tray->menu()->findChild<QAction *>(QStringLiteral("mnuStartWithWindows"));
    if (!tasvorin::CanStartWithWindows()) {
        QVERIFY(item == nullptr);
        return;
    }
    QVERIFY(item);
    // A Windows user's own choice is put back afterwards.
    const bool before = tasvorin::StartsWithWindows();
    QCOMPARE(item->isChecked(), before);
    for (const bool on : {!before, before}) {
        item->trigger();
        QCOMPARE(tasvorin::StartsWithWindows(), on);
        QCOMPARE(item->isChecked(), on);
    }
    item->setChecked(true);
    const QSettings run(
        QStringLiteral("HKEY_CURRENT_USER\\Software\\Microsoft\\Windows\\CurrentVersion\\Run"),
        QSettings::NativeFormat);
    const QString entry = run.value(QStringLiteral("Tasvorin")).toString();
    QVERIFY2(entry.endsWith(QStringLiteral(".exe\" --resident")), qPrintable(entry));
    item->setChecked(before);
}

QTEST_MAIN(TestResidentTray)
#include "test_resident_tray.moc"
