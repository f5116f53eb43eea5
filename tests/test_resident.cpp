#include "fake_desktop.h"
#include "resident.h"

#include <QTest>

#include <memory>

using tasvorin::ClipboardContent;
using tasvorin::FakeDesktop;
using tasvorin::FakeEditWindow;
using tasvorin::Resident;

namespace {

const QString kSelection = QStringLiteral("If MsgBox(\"Go on?\", 4) = vbYes Then\r\n");
const QString kEdited = QStringLiteral("If MsgBox(\"Go on?\", 4, \"Invoice\") = vbYes Then\r\n");
const QString kEarlier = QStringLiteral("what the user copied before");

// Every byte of a literal but its terminating zero.
template <std::size_t N> QByteArray Bytes(const char (&literal)[N])
{
    return QByteArray(literal, qsizetype(N - 1));
}

// The other program, the window and the logic, as one user session.
struct Session
{
    Session()
    {
        desktop.clipboard = FakeDesktop::Text(kEarlier);
        desktop.selection = kSelection;
    }
    // The hotkey, and the window open on what it copied.
    void openOnSelection()
    {
        desktop.pressHotkey();
        desktop.settle();
    }

    FakeDesktop desktop;
    FakeEditWindow window{desktop.log};
    Resident resident{desktop, window};
};

} // namespace

class TestResident : public QObject
{
    Q_OBJECT

private slots:
    void editPastesInTheSelectionsPlace();
    void nothingSelectedPastesANewLineAtTheCaret();
    void everyFormatComesBack_data();
    void everyFormatComesBack();
    void heldKeysAreWaitedFor_data();
    void heldKeysAreWaitedFor();
    void leavingPastesNothing();
    void hotkeyWhileOpenBringsTheWindowForward();
    void oversizedSelectionIsRefused();
    void refusedSelectionPastesNothing();
    void codeStaysOnTheClipboardWhenNotPasted_data();
    void codeStaysOnTheClipboardWhenNotPasted();
    void busyClipboardIsWaitedFor();
    void unreadableClipboardSendsNothing();
    void nothingIsTypedIntoAnotherWindow();
    void hotkeyTakenIsToldOnce_data();
    void hotkeyTakenIsToldOnce();
    void trayEditsTheWindowBeforeIt();
    void trayNewDialogOnlyCopies();
};

void TestResident::editPastesInTheSelectionsPlace()
{
    Session s;
    s.openOnSelection();
    QCOMPARE(s.desktop.log,
             QStringList({QStringLiteral("snapshot"), QStringLiteral("copy to 7"),
                          QStringLiteral("restore"), QStringLiteral("open ") + kSelection}));
    QVERIFY(s.resident.isOpen());
    // Given back while the window is open, for the user's other programs.
    QCOMPARE(s.desktop.clipboardText(), kEarlier);

    s.desktop.log.clear();
    s.resident.copied(kEdited);
    s.desktop.settle();
    QCOMPARE(
        s.desktop.log,
        QStringList({QStringLiteral("hide"), QStringLiteral("front 7"), QStringLiteral("snapshot"),
                     QStringLiteral("offer to 7"), QStringLiteral("paste to 7"),
                     QStringLiteral("read ") + kEdited, QStringLiteral("restore")}));
    QCOMPARE(s.desktop.pasted, QStringList{kEdited});
    QCOMPARE(s.desktop.clipboard, FakeDesktop::Text(kEarlier));
    QVERIFY(s.window.notes.isEmpty());
    QVERIFY(!s.resident.isOpen());
}

void TestResident::nothingSelectedPastesANewLineAtTheCaret()
{
    Session s;
    s.desktop.selection.reset();
    s.openOnSelection();
    QCOMPARE(s.desktop.log, QStringList({QStringLiteral("snapshot"), QStringLiteral("copy to 7"),
                                         QStringLiteral("open new")}));
    const QString line = QStringLiteral("Message = MsgBox(\" \", 64,\"Title comes here...\")");
    s.resident.copied(line);
    s.desktop.settle();
    QCOMPARE(s.desktop.pasted, QStringList{line});
    QCOMPARE(s.desktop.clipboard, FakeDesktop::Text(kEarlier));
}

void TestResident::everyFormatComesBack_data()
{
    QTest::addColumn<ClipboardContent>("earlier");
    // The system's numbers: 8 a device-independent bitmap, 15 a list of
    // files, 16 the locale of a text; 49400 stands for a format a program
    // registered.
    const QByteArray picture = Bytes("\x28\0\0\0\x02\0\0\0\x02\0\0\0\x01\0\x18\0");
    const QByteArray files = Bytes("\x14\0\0\0C:\\a.bas\0\0");
    QTest::newRow("empty") << ClipboardContent{};
    QTest::newRow("picture") << ClipboardContent{{{8, picture}}};
    QTest::newRow("files") << ClipboardContent{{{15, files}, {49400, QByteArray("shell")}}};
    ClipboardContent text = FakeDesktop::Text(kEarlier);
    text.formats.push_back({16, Bytes("\x09\x04\0\0")});
    QTest::newRow("text with its locale") << text;
}

void TestResident::everyFormatComesBack()
{
    QFETCH(ClipboardContent, earlier);
    Session s;
    s.desktop.clipboard = earlier;
    s.openOnSelection();
    QCOMPARE(s.desktop.clipboard, earlier);
    s.resident.copied(kEdited);
    s.desktop.settle();
    QCOMPARE(s.desktop.pasted, QStringList{kEdited});
    QCOMPARE(s.desktop.clipboard, earlier);
}

void TestResident::heldKeysAreWaitedFor_data()
{
    QTest::addColumn<int>("heldFor");
    QTest::addColumn<bool>("copies");
    QTest::newRow("let go soon") << 250 << true;
    QTest::newRow("held too long") << Resident::kKeysWait + 500 << false;
}

void TestResident::heldKeysAreWaitedFor()
{
    QFETCH(int, heldFor);
    QFETCH(bool, copies);
    Session s;
    s.desktop.keysReleasedAt = heldFor;
    s.desktop.pressHotkey();
    s.desktop.advance(heldFor - Resident::kPoll);
    QVERIFY(!s.desktop.log.contains(QStringLiteral("copy to 7")));
    s.desktop.settle();
    QCOMPARE(s.desktop.log.contains(QStringLiteral("copy to 7")), copies);
    QCOMPARE(s.resident.isOpen(), copies);
    QCOMPARE(s.window.notes.size(), copies ? 0 : 1);
    QCOMPARE(s.desktop.clipboard, FakeDesktop::Text(kEarlier));

    // The keys of Copy, Alt+C, may still be down as well.
    if (!copies)
        return;
    s.desktop.keysReleasedAt = s.desktop.now + heldFor;
    s.resident.copied(kEdited);
    s.desktop.advance(heldFor - Resident::kPoll);
    QVERIFY(!s.desktop.log.contains(QStringLiteral("paste to 7")));
    s.desktop.settle();
    QCOMPARE(s.desktop.pasted, QStringList{kEdited});
}

void TestResident::leavingPastesNothing()
{
    Session s;
    s.openOnSelection();
    s.desktop.foreground = 0; // the edit window has the focus
    s.desktop.log.clear();
    s.resident.left();
    s.desktop.settle();
    QCOMPARE(s.desktop.log, QStringList({QStringLiteral("hide"), QStringLiteral("front 7")}));
    QCOMPARE(s.desktop.clipboard, FakeDesktop::Text(kEarlier));
    QVERIFY(s.desktop.pasted.isEmpty());
    QVERIFY(!s.resident.isOpen());

    // A Copy after leaving belongs to no edit.
    s.resident.copied(kEdited);
    s.desktop.settle();
    QVERIFY(s.desktop.pasted.isEmpty());
}

void TestResident::hotkeyWhileOpenBringsTheWindowForward()
{
    Session s;
    s.openOnSelection();
    s.desktop.log.clear();
    s.desktop.foreground = FakeDesktop::kOther;
    s.desktop.pressHotkey();
    s.desktop.settle();
    QCOMPARE(s.desktop.log, QStringList{QStringLiteral("raise")});
    s.resident.copied(kEdited);
    s.desktop.settle();
    QCOMPARE(s.desktop.pasted, QStringList{kEdited});
}

void TestResident::oversizedSelectionIsRefused()
{
    Session s;
    s.desktop.selection = QString(16 * 1024 * 1024 + 1, QLatin1Char('x'));
    s.openOnSelection();
    QCOMPARE(s.desktop.log, QStringList({QStringLiteral("snapshot"), QStringLiteral("copy to 7"),
                                         QStringLiteral("restore"), QStringLiteral("tell")}));
    QVERIFY(s.window.notes.value(0).contains(QStringLiteral("16 MiB")));
    QCOMPARE(s.desktop.clipboard, FakeDesktop::Text(kEarlier));
    QVERIFY(!s.resident.isOpen());
    // The next hotkey starts afresh.
    s.desktop.selection = kSelection;
    s.openOnSelection();
    QVERIFY(s.resident.isOpen());
}

void TestResident::refusedSelectionPastesNothing()
{
    Session s;
    s.window.refuses = true;
    s.openOnSelection();
    s.desktop.foreground = 0;
    s.desktop.log.clear();
    s.resident.copied(kEdited);
    s.desktop.settle();
    QCOMPARE(s.desktop.log, QStringList({QStringLiteral("hide"), QStringLiteral("front 7")}));
    QCOMPARE(s.desktop.clipboard, FakeDesktop::Text(kEarlier));

    // Nor is the clipboard taken when the window has gone meanwhile.
    s.openOnSelection();
    s.desktop.windows.erase(FakeDesktop::kTarget);
    s.desktop.log.clear();
    s.resident.copied(kEdited);
    s.desktop.settle();
    QCOMPARE(s.desktop.log, QStringList{QStringLiteral("hide")});
    QCOMPARE(s.desktop.clipboard, FakeDesktop::Text(kEarlier));
    QVERIFY(s.window.notes.isEmpty());
}

void TestResident::codeStaysOnTheClipboardWhenNotPasted_data()
{
    QTest::addColumn<QString>("fault");
    QTest::addColumn<QString>("note");
    QTest::newRow("window gone") << QStringLiteral("gone") << QStringLiteral("is gone");
    QTest::newRow("window stays behind")
        << QStringLiteral("behind") << QStringLiteral("could not be pasted");
    QTest::newRow("paste never read")
        << QStringLiteral("unread") << QStringLiteral("could not be pasted");
}

void TestResident::codeStaysOnTheClipboardWhenNotPasted()
{
    QFETCH(QString, fault);
    QFETCH(QString, note);
    Session s;
    s.openOnSelection();
    s.desktop.foreground = 0;
    if (fault == QLatin1String("gone"))
        s.desktop.windows.erase(FakeDesktop::kTarget);
    else if (fault == QLatin1String("behind"))
        s.desktop.comesToFront = false;
    else
        s.desktop.readsPaste = false;
    s.resident.copied(kEdited);
    s.desktop.settle();
    QCOMPARE(s.desktop.clipboardText(), kEdited);
    QCOMPARE(s.window.notes.size(), 1);
    QVERIFY2(s.window.notes[0].contains(note), qPrintable(s.window.notes[0]));
    QVERIFY(s.desktop.pasted.isEmpty());
    QVERIFY(!s.resident.isOpen());
    // Ready for the next edit.
    s.desktop.windows.insert(FakeDesktop::kTarget);
    s.desktop.foreground = FakeDesktop::kTarget;
    s.openOnSelection();
    QVERIFY(s.resident.isOpen());
}

void TestResident::busyClipboardIsWaitedFor()
{
    Session s;
    s.openOnSelection();
    s.desktop.log.clear();
    s.resident.copied(kEdited);
    // The program still holds the clipboard open after its read.
    s.desktop.clipboardFreeAt = s.desktop.now + 500;
    s.desktop.advance(450);
    QVERIFY(!s.desktop.log.contains(QStringLiteral("restore")));
    s.desktop.settle();
    QVERIFY(s.desktop.log.contains(QStringLiteral("restore")));
    QCOMPARE(s.desktop.clipboard, FakeDesktop::Text(kEarlier));
    QVERIFY(s.window.notes.isEmpty());

    // Busy for longer than the wait: told, and the edit ends all the same.
    s.openOnSelection();
    s.resident.copied(kEdited);
    s.desktop.clipboardFreeAt = s.desktop.now + 60'000;
    s.desktop.settle();
    QCOMPARE(s.window.notes.size(), 1);
    QVERIFY(!s.resident.isOpen());
}

// Without what the clipboard held, it could not be given back.
void TestResident::unreadableClipboardSendsNothing()
{
    Session s;
    s.desktop.clipboardFreeAt = 60'000;
    s.desktop.pressHotkey();
    s.desktop.advance(1000);
    QVERIFY(!s.desktop.log.contains(QStringLiteral("copy to 7")));
    QVERIFY(!s.resident.isOpen());
    QCOMPARE(s.window.notes.size(), 1);

    s.desktop.clipboardFreeAt = 0;
    s.openOnSelection();
    s.desktop.clipboardFreeAt = s.desktop.now + 1000;
    s.desktop.log.clear();
    s.resident.copied(kEdited);
    QCOMPARE(s.desktop.log, QStringList({QStringLiteral("hide"), QStringLiteral("front 7"),
                                         QStringLiteral("raise"), QStringLiteral("tell")}));
    QVERIFY(s.resident.isOpen());
    // The window stayed for another Copy.
    s.desktop.settle();
    s.resident.copied(kEdited);
    s.desktop.settle();
    QCOMPARE(s.desktop.pasted, QStringList{kEdited});
    QCOMPARE(s.desktop.clipboard, FakeDesktop::Text(kEarlier));
}

// The window in front changes under the resident at each step where it
// would send keys.
void TestResident::nothingIsTypedIntoAnotherWindow()
{
    {
        Session s;
        s.desktop.keysReleasedAt = 100;
        s.desktop.pressHotkey();
        s.desktop.foreground = FakeDesktop::kOther;
        s.desktop.settle();
        QVERIFY(!s.desktop.log.contains(QStringLiteral("copy to 9")));
        QVERIFY(!s.resident.isOpen());
        QCOMPARE(s.window.notes.size(), 1);
    }
    {
        Session s;
        s.openOnSelection();
        s.desktop.keysReleasedAt = s.desktop.now + 100;
        s.resident.copied(kEdited);
        s.desktop.foreground = FakeDesktop::kOther;
        s.desktop.settle();
        QVERIFY(!s.desktop.log.contains(QStringLiteral("paste to 9")));
        QCOMPARE(s.desktop.clipboardText(), kEdited);
        QCOMPARE(s.window.notes.size(), 1);
    }
}

void TestResident::hotkeyTakenIsToldOnce_data()
{
    QTest::addColumn<bool>("free");
    QTest::newRow("free") << true;
    QTest::newRow("taken") << false;
}

void TestResident::hotkeyTakenIsToldOnce()
{
    QFETCH(bool, free);
    Session s;
    s.desktop.hotkeyFree = free;
    s.resident.start();
    s.desktop.settle();
    QCOMPARE(s.window.notes.size(), free ? 0 : 1);
    if (!free)
        QVERIFY(s.window.notes[0].contains(QStringLiteral("Edit Selection")));
}

void TestResident::trayEditsTheWindowBeforeIt()
{
    Session s;
    // The tray's menu is in front; the target was before it.
    s.desktop.foreground = 0;
    s.resident.editSelection();
    s.desktop.settle();
    QCOMPARE(s.desktop.log.mid(0, 3),
             QStringList({QStringLiteral("front 7"), QStringLiteral("snapshot"),
                          QStringLiteral("copy to 7")}));
    QVERIFY(s.resident.isOpen());
}

void TestResident::trayNewDialogOnlyCopies()
{
    Session s;
    s.resident.newDialog();
    s.desktop.foreground = 0;
    s.resident.copied(kEdited);
    s.desktop.settle();
    QCOMPARE(s.desktop.log, QStringList({QStringLiteral("open new"), QStringLiteral("hide"),
                                         QStringLiteral("put ") + kEdited}));
    QVERIFY(s.window.notes.isEmpty());
}

QTEST_GUILESS_MAIN(TestResident)
#include "test_resident.moc"
