// File > Read Code from Clipboard in the main window, on a fake platform.
#include "fake_platform.h"
#include "main_frm.h"
#include "temporary_settings.h"

#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QLineEdit>
#include <QMenu>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>

#include <memory>

using namespace tasvorin;
using Call = FakePlatform::Call;

Q_DECLARE_METATYPE(tasvorin::DialogDescription)

namespace {

// A form the user has worked on, so that reading must replace every part.
DialogDescription WorkedOn()
{
    DialogDescription d;
    d.strTitle = u"Old title";
    d.strLine1 = u"Old 1";
    d.strLine2 = u"Old 2";
    d.strLine3 = u"Old 3";
    d.strVariable = u"oldVar";
    d.buttons = ButtonSet{5};
    d.icon = IconChoice{3};
    d.more.defaultButton = 2;
    d.more.rightAligned = true;
    d.more.helpFile = u"old.chm";
    d.more.context = 9;
    return d;
}

} // namespace

class TestReadCode : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void menuItemAboveExit();
    void fillsTheForm_data();
    void fillsTheForm();
    void refusalLeavesTheForm_data();
    void refusalLeavesTheForm();
    void functionBringsItsDialect_data();
    void functionBringsItsDialect();

private:
    template <class T = QWidget> T *find(const char *name) const
    {
        return m_window->findChild<T *>(QString::fromLatin1(name));
    }

    TemporarySettings m_settings;
    std::unique_ptr<FakePlatform> m_platform;
    std::unique_ptr<MainFrm> m_window;
};

void TestReadCode::init()
{
    m_platform = std::make_unique<FakePlatform>();
    m_window = std::make_unique<MainFrm>(*m_platform);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
}

void TestReadCode::cleanup()
{
    m_window.reset();
    m_platform.reset();
}

void TestReadCode::menuItemAboveExit()
{
    const QMenu *file = find<QMenu>("mnuFile");
    QVERIFY(file);
    const QList<QAction *> items = file->actions();
    const auto *read = find<QAction>("mnuReadCode");
    QVERIFY(read);
    QCOMPARE(read->text(), QStringLiteral("&Read Code from Clipboard"));
    QCOMPARE(read->shortcut(), QKeySequence(QStringLiteral("Ctrl+Shift+V")));
    const qsizetype at = items.indexOf(read);
    QVERIFY(at >= 0 && at + 1 < items.size());
    QCOMPARE(items[at + 1]->objectName(), QStringLiteral("mnuExit"));
}

void TestReadCode::fillsTheForm_data()
{
    QTest::addColumn<QString>("clipboard");
    QTest::addColumn<DialogDescription>("expected");
    QTest::addColumn<QString>("message"); // the one message shown, if any
    QTest::addColumn<QString>("copied");  // what Copy then puts on the clipboard

    DialogDescription question;
    question.strTitle = u"Files";
    question.strLine1 = u"Delete the file?";
    question.buttons = ButtonSet{2};
    question.icon = IconChoice{1};
    QTest::newRow("message box in an If")
        << R"(If MsgBox("Delete the file?", vbYesNo + vbQuestion, "Files") = vbYes Then)"
        << question << QString() << R"(Message = MsgBox("Delete the file?", 36,"Files"))";

    DialogDescription input;
    input.kind = BoxKind::InputBox;
    input.strTitle = u"Sign in";
    input.strLine1 = u"Your name?";
    input.strLine2 = u"(as on your card)";
    input.strVariable = u"strName";
    input.buttons = ButtonSet{1};
    input.more.defaultText = u"Guest";
    input.more.xPos = 100;
    QTest::newRow("input box with a default and a position")
        << "strName = InputBox(\"Your name?\" & vbLf & \"(as on your card)\", _\n"
           "                   \"Sign in\", \"Guest\", 100)"
        << input << QString()
        << R"x(strName = InputBox("Your name?"+Chr$(10)+"(as on your card)","Sign in","Guest", 100))x";

    DialogDescription first;
    first.strTitle = u"A";
    first.strLine1 = u"One";
    first.more.helpButton = true;
    first.more.defaultButton = 1;
    first.more.helpFile = u"app.chm";
    first.more.context = 7;
    QTest::newRow("more than one call")
        << "MsgBox \"One\", vbMsgBoxHelpButton + vbDefaultButton2, \"A\", \"app.chm\", 7\n"
           "MsgBox \"Two\""
        << first << "The code holds more than one MsgBox or InputBox call; the first one was read."
        << R"(Message = MsgBox("One", 16640,"A","app.chm", 7))";
}

// Read with the keyboard from a text box, as a user would: Ctrl+Shift+V.
void TestReadCode::fillsTheForm()
{
    QFETCH(QString, clipboard);
    QFETCH(DialogDescription, expected);
    QFETCH(QString, message);
    QFETCH(QString, copied);

    m_window->WriteDescription(WorkedOn());
    m_platform->clipboard = clipboard;
    find<QLineEdit>("txtLine2")->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_V,
                    Qt::ControlModifier | Qt::ShiftModifier);

    QCOMPARE(m_window->ReadDescription(), expected);
    const bool msgBox = expected.kind == BoxKind::MsgBox;
    QCOMPARE(find<QTabWidget>("tbsEerste")->currentIndex(), msgBox ? 0 : 1);
    QCOMPARE(find<QGroupBox>("Frame1")->isEnabled(), msgBox);
    QCOMPARE(find<QLineEdit>("txtLine1")->text(), QString::fromStdU16String(expected.strLine1));
    QCOMPARE(find<QRadioButton>("optButton(1)")->isChecked(), expected.buttons.index == 1);

    QStringList shown;
    for (const Call &call : m_platform->calls) {
        if (call.kind == Call::MessageBox)
            shown.append(call.prompt);
    }
    QCOMPARE(shown, message.isEmpty() ? QStringList() : QStringList{message});

    QTest::mouseClick(find("cmdCopy"), Qt::LeftButton);
    QCOMPARE(m_platform->clipboard, copied);
}

void TestReadCode::refusalLeavesTheForm_data()
{
    QTest::addColumn<QString>("clipboard");
    QTest::addColumn<QString>("message");

    QTest::newRow("a style that is no whole number")
        << R"(If MsgBox("Delete?", 1.5, "Files") = vbYes Then)"
        << "Tasvorin cannot read this call: the style uses \"1.5\", which is not a whole number "
           "Tasvorin reads (line 1, column 22).";
    QTest::newRow("a clipboard without text")
        << QString() << "Tasvorin cannot read the clipboard: it holds no text.";
    QTest::newRow("text without a call")
        << "Dim x"
        << "Tasvorin cannot read this call: there is no call of MsgBox, InputBox, Popup, "
           "MessageBox.Show or Application.InputBox in the text (line 1, column 1).";
    QTest::newRow("a line break in the variable's name")
        << QString::fromUtf16(u"ans\u0085wer = MsgBox(\"Hi\")")
        << "Tasvorin cannot read this call: the name of its variable holds a line break.";
    QTest::newRow("an unterminated string on the second line")
        << "' ask\nx = InputBox(\"Name?)"
        << "Tasvorin cannot read this call: a string has no closing quote (line 2, column 14).";
}

void TestReadCode::refusalLeavesTheForm()
{
    QFETCH(QString, clipboard);
    QFETCH(QString, message);

    DialogDescription before = WorkedOn();
    before.kind = BoxKind::InputBox;
    m_window->WriteDescription(before);
    m_platform->clipboard = clipboard;
    find<QAction>("mnuReadCode")->trigger();

    QCOMPARE(m_window->ReadDescription(), before);
    QCOMPARE(find<QTabWidget>("tbsEerste")->currentIndex(), 1);
    QCOMPARE(m_platform->calls.size(), 2);
    QCOMPARE(m_platform->calls[0].kind, Call::ClipboardText);
    const Call &shown = m_platform->calls[1];
    QCOMPARE(shown.kind, Call::MessageBox);
    QCOMPARE(shown.prompt, message);
    QCOMPARE(shown.style, 48);
    QCOMPARE(shown.title, QStringLiteral("Tasvorin"));
    QCOMPARE(m_platform->clipboard, clipboard);
}

// A function read where the dialect has it not chooses a dialect that has
// it and says so, so that Copy writes the function read.
void TestReadCode::functionBringsItsDialect_data()
{
    QTest::addColumn<QString>("before"); // the dialect's menu item
    QTest::addColumn<QString>("clipboard");
    QTest::addColumn<QString>("after");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("copied");

    QTest::newRow("MessageBox.Show in VB6")
        << "mnuDialectVb6"
        << R"(Result = MessageBox.Show("Saved", "Editor", MessageBoxButtons.OKCancel))"
        << "mnuDialectVbNet"
        << "The code calls MessageBox.Show, which Tasvorin writes in VB.NET only: the dialect is "
           "now VB.NET."
        << R"(Result = MessageBox.Show("Saved","Editor", MessageBoxButtons.OKCancel))";
    QTest::newRow("Application.InputBox in VB.NET")
        << "mnuDialectVbNet"
        << R"(Set r = Application.InputBox("Cells?", Type:=8))"
        << "mnuDialectVb6"
        << "The code calls Application.InputBox, which Tasvorin writes in VB6, VBA and twinBASIC "
           "only: the dialect is now VB6, VBA and twinBASIC."
        << R"(Set r = Application.InputBox("Cells?","", Type:=8))";
    QTest::newRow("Popup in VB.NET")
        << "mnuDialectVbNet"
        << "WshShell.Popup \"Done\", 5"
        << "mnuDialectVb6"
        << "The code calls WScript.Shell Popup, which Tasvorin writes in VB6, VBA and twinBASIC or "
           "VBScript only: the dialect is now VB6, VBA and twinBASIC."
        << R"(Message = CreateObject("WScript.Shell").Popup("Done", 5,"", 0))";
    QTest::newRow("Popup in VBScript stays")
        << "mnuDialectVBScript"
        << "WshShell.Popup \"Done\", 5"
        << "mnuDialectVBScript" << QString()
        << R"(Message = CreateObject("WScript.Shell").Popup("Done", 5,"", 0))";
}

void TestReadCode::functionBringsItsDialect()
{
    QFETCH(QString, before);
    QFETCH(QString, clipboard);
    QFETCH(QString, after);
    QFETCH(QString, message);
    QFETCH(QString, copied);

    m_window->findChild<QAction *>(before)->trigger();
    m_platform->clipboard = clipboard;
    find<QAction>("mnuReadCode")->trigger();

    QVERIFY(m_window->findChild<QAction *>(after)->isChecked());
    QStringList shown;
    for (const Call &call : m_platform->calls) {
        if (call.kind == Call::MessageBox)
            shown.append(call.prompt);
    }
    QCOMPARE(shown, message.isEmpty() ? QStringList() : QStringList{message});
    QTest::mouseClick(find("cmdCopy"), Qt::LeftButton);
    QCOMPARE(m_platform->clipboard, copied);
}

QTEST_MAIN(TestReadCode)
#include "test_read_code.moc"
