#include "code_input.h"
#include "editor_handoff.h"
#include "end_signals.h"
#include "fake_platform.h"
#include "main_frm.h"
#include "main_window_test.h"
#include "statement.h"

#include <QAction>
#include <QBuffer>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QTest>

#include <csignal>
#include <memory>

using tasvorin::EditorHandoff;
using tasvorin::FakePlatform;

using Call = FakePlatform::Call;

namespace {

constexpr char kNotUtf8[] = "Tasvorin cannot read standard input: it is not UTF-8 text.";
// What a text-mode device writes for "\n", as the clipboard does.
#ifdef Q_OS_WIN
constexpr char kLineEnd[] = "\r\n";
#else
constexpr char kLineEnd[] = "\n";
#endif
const QString kStartLine = QStringLiteral(R"(Message = MsgBox(" ", 64,"Title comes here..."))");

} // namespace

class TestEditorHandoff : public MainWindowTest
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void copyHandsTheCodeOver_data();
    void copyHandsTheCodeOver();
    void linesEndAsTheOutputDeviceWrites();
    void onlyTheFirstCopyCounts();
    void leavingOtherwiseHandsNothing_data();
    void leavingOtherwiseHandsNothing();
    void failedCopyHandsNothing();

    void inputFillsTheForm_data();
    void inputFillsTheForm();
    void oversizedInputIsRefused();
    void copyKeepsTheLinesForm_data();
    void copyKeepsTheLinesForm();
    void unchangedCodeComesBack_data();
    void unchangedCodeComesBack();
    void changedTitleAlone_data();
    void changedTitleAlone();
    void leavingGivesTheInputBack_data();
    void leavingGivesTheInputBack();
    void refusedInputComesBack_data();
    void refusedInputComesBack();
    void oversizedInputComesBackWhole();
    void lineTooLongIsNotWritten();

private:
    QLineEdit *box(const char *name) const
    {
        return m_window->findChild<QLineEdit *>(QString::fromLatin1(name));
    }
    void clickCopy();
    void readCode(QByteArray input);
    // By the button, the menu item or the signal named, or "close" as the
    // close box does.
    void leave(const QString &how);
    // What Copy would put on the clipboard now, without pressing it.
    QString formLine() const;
    QList<Call> messages() const;

    QByteArray m_written;
    std::unique_ptr<QBuffer> m_out;
    EditorHandoff *m_handoff = nullptr; // owned by the window
};

void TestEditorHandoff::init()
{
    m_written.clear();
    m_out = std::make_unique<QBuffer>(&m_written);
    QVERIFY(m_out->open(QIODevice::WriteOnly | QIODevice::Text));
    QVERIFY(openWindow([this] { m_handoff = new EditorHandoff(*m_window, *m_platform, *m_out); }));
}

void TestEditorHandoff::cleanup()
{
    closeWindow();
    m_out.reset();
}

void TestEditorHandoff::clickCopy()
{
    QTest::mouseClick(m_window->findChild<QPushButton *>(QStringLiteral("cmdCopy")),
                      Qt::LeftButton);
}

void TestEditorHandoff::readCode(QByteArray input)
{
    QBuffer in(&input);
    QVERIFY(in.open(QIODevice::ReadOnly));
    m_handoff->readCode(in);
}

void TestEditorHandoff::leave(const QString &how)
{
    if (auto *button = m_window->findChild<QPushButton *>(how)) {
        QTest::mouseClick(button, Qt::LeftButton);
    } else if (auto *item = m_window->findChild<QAction *>(how)) {
        item->trigger();
    } else if (how == QLatin1String("close")) {
        m_window->close();
    } else {
#ifdef Q_OS_UNIX
        // As main wires them; the handler wakes the event loop at once.
        tasvorin::EndSignals ends;
        connect(&ends, &tasvorin::EndSignals::received, m_handoff, &EditorHandoff::leave);
        QCOMPARE(std::raise(how == QLatin1String("SIGTERM") ? SIGTERM : SIGHUP), 0);
        QCoreApplication::processEvents();
#endif
    }
}

QString TestEditorHandoff::formLine() const
{
    return QString::fromStdU16String(
        tasvorin::BuildAssignment(tasvorin::BuildStatement(m_window->ReadDescription())));
}

QList<Call> TestEditorHandoff::messages() const
{
    QList<Call> shown;
    for (const Call &call : m_platform->calls) {
        if (call.kind == Call::MessageBox)
            shown.append(call);
    }
    return shown;
}

void TestEditorHandoff::copyHandsTheCodeOver_data()
{
    QTest::addColumn<QStringList>("chosen"); // menu items and options, in order
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("line1");
    QTest::addColumn<QByteArray>("expected");

    QTest::newRow("as the form starts")
        << QStringList() << QStringLiteral("Title comes here...") << QString()
        << QByteArray(R"(Message = MsgBox(" ", 64,"Title comes here..."))");
    QTest::newRow("quotes and markup")
        << QStringList() << QStringLiteral("Greeting") << QStringLiteral(R"(Say "hi" <i>)")
        << QByteArray(R"(Message = MsgBox("Say ""hi"" <i>", 64,"Greeting"))");
    QTest::newRow("letters beyond ASCII, as UTF-8")
        << QStringList() << QStringLiteral("Grüße") << QStringLiteral("日本語 ✓")
        << QByteArray("Message = MsgBox(\"\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E \xE2\x9C\x93\", "
                      "64,\"Gr\xC3\xBC\xC3\x9F"
                      "e\")");
    QTest::newRow("several lines, in the platform's line endings")
        << QStringList({"optButton(2)", "mnuResultSelectCase"}) << QStringLiteral("Files")
        << QStringLiteral("Delete?")
        << QByteArray("Select Case MsgBox(\"Delete?\", 68,\"Files\")\n    Case vbYes\n"
                      "    Case vbNo\nEnd Select")
               .replace("\n", kLineEnd);
}

void TestEditorHandoff::copyHandsTheCodeOver()
{
    QFETCH(QStringList, chosen);
    QFETCH(QString, title);
    QFETCH(QString, line1);
    QFETCH(QByteArray, expected);

    for (const QString &name : chosen) {
        if (auto *item = m_window->findChild<QAction *>(name))
            item->trigger();
        else
            m_window->findChild<QRadioButton *>(name)->click();
    }
    box("txtTitle")->setText(title);
    box("txtLine1")->setText(line1);
    clickCopy();

    QCOMPARE(m_written, expected);
    QCOMPARE(m_platform->clipboard.toUtf8(), QByteArray(expected).replace(kLineEnd, "\n"));
    QVERIFY(!m_window->isVisible());
    QCOMPARE(m_handoff->exitStatus(), 0);
}

// A text-mode device writes the platform's line ending for each "\n".
void TestEditorHandoff::linesEndAsTheOutputDeviceWrites()
{
    emit m_window->codeCopied(QStringLiteral("Select Case MsgBox(\"Go?\", 4)\nCase 6\nEnd Select"));

    QCOMPARE(
        m_written,
        QByteArray("Select Case MsgBox(\"Go?\", 4)\nCase 6\nEnd Select").replace("\n", kLineEnd));
    QCOMPARE(m_handoff->exitStatus(), 0);
}

void TestEditorHandoff::onlyTheFirstCopyCounts()
{
    emit m_window->codeCopied(QStringLiteral("a = MsgBox(\"1\")"));
    emit m_window->codeCopied(QStringLiteral("b = MsgBox(\"2\")"));

    QCOMPARE(m_written, QByteArray("a = MsgBox(\"1\")"));
}

void TestEditorHandoff::leavingOtherwiseHandsNothing_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("Exit button") << "cmdExit";
    QTest::newRow("File > Exit") << "mnuExit";
    QTest::newRow("close box") << "close";
}

void TestEditorHandoff::leavingOtherwiseHandsNothing()
{
    QFETCH(QString, how);

    if (how == QLatin1String("cmdExit"))
        QTest::mouseClick(m_window->findChild<QPushButton *>(how), Qt::LeftButton);
    else if (how == QLatin1String("mnuExit"))
        m_window->findChild<QAction *>(how)->trigger();
    else
        m_window->close();

    QVERIFY(!m_window->isVisible());
    QVERIFY(m_written.isEmpty());
    QCOMPARE(m_handoff->exitStatus(), 1);
}

// The user is told and the window stays, so the code can still be taken
// from it another way.
void TestEditorHandoff::failedCopyHandsNothing()
{
    m_platform->clipboardWorks = false;
    clickCopy();

    QCOMPARE(messages().size(), 1);
    QVERIFY(m_window->isVisible());
    QVERIFY(m_written.isEmpty());
    QCOMPARE(m_handoff->exitStatus(), 1);
}

void TestEditorHandoff::inputFillsTheForm_data()
{
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QString>("line");    // what Copy gives afterwards
    QTest::addColumn<QString>("message"); // empty: none shown
    QTest::addColumn<int>("style");       // the message's

    QTest::newRow("a call") << QByteArray(R"(x = MsgBox("Hi", vbYesNo, "T"))")
                            << QStringLiteral(R"(x = MsgBox("Hi", 4,"T"))") << QString() << 0;
    QTest::newRow("a call after a byte order mark")
        << QByteArray("\xEF\xBB\xBFx = MsgBox(\"Hi\", vbYesNo, \"T\")")
        << QStringLiteral(R"(x = MsgBox("Hi", 4,"T"))") << QString() << 0;
    QTest::newRow("Windows line ends and a continuation")
        << QByteArray("If MsgBox(\"Delete?\", _\r\n    vbYesNo + vbQuestion) = vbYes Then\r\n")
        << QStringLiteral(R"(Message = MsgBox("Delete?", 36,""))") << QString() << 0;
    QTest::newRow("letters beyond ASCII")
        << QByteArray("s = InputBox(\"Gr\xC3\xBC\xC3\x9F"
                      "e\", \"\xE6\x97\xA5\")")
        << QStringLiteral(R"(s = InputBox("Grüße","日"))") << QString() << 0;
    QTest::newRow("nothing") << QByteArray() << kStartLine << QString() << 0;
    // An editor's Popup line comes back a Popup line.
    QTest::newRow("Popup on an object variable")
        << QByteArray("WshShell.Popup \"Closing soon\", 10, \"Backup\", vbInformation\n")
        << QStringLiteral(
               R"(Message = CreateObject("WScript.Shell").Popup("Closing soon", 10,"Backup", 64))")
        << QString() << 0;

    const QString notUtf8 = QString::fromLatin1(kNotUtf8);
    const struct
    {
        const char *name;
        QByteArray bytes;
    } kBadBytes[] = {
        {"Latin-1", QByteArray("x = MsgBox(\"Gr\xFC\xDF"
                               "e\")")},
        {"a lone continuation byte", QByteArray("x = MsgBox(\"\x80\")")},
        {"an overlong slash", QByteArray("x = MsgBox(\"\xC0\xAF\")")},
        {"a surrogate", QByteArray("x = MsgBox(\"\xED\xA0\x80\")")},
        {"past U+10FFFF", QByteArray("x = MsgBox(\"\xF4\x90\x80\x80\")")},
        {"a character cut off at the end", QByteArray("x = MsgBox(\"Hi\") ' \xE6\x97")},
    };
    for (const auto &bad : kBadBytes)
        QTest::newRow(bad.name) << bad.bytes << kStartLine << notUtf8 << 48;

    QTest::newRow("a call the reader refuses")
        << QByteArray("x = MsgBox(\"Hello\", 1.5)") << kStartLine
        << QStringLiteral("Tasvorin cannot read this call: \"1.5\", given for the style, is not a "
                          "whole number written in digits, &H or &O (line 1, column 21).")
        << 48;
    // Of two calls the first is read; the note under the form says so.
    QTest::newRow("two calls") << QByteArray("x = MsgBox(\"One\")\ny = MsgBox(\"Two\")")
                               << QStringLiteral(R"(x = MsgBox("One", 0,""))") << QString() << 0;
}

void TestEditorHandoff::inputFillsTheForm()
{
    QFETCH(QByteArray, input);
    QFETCH(QString, line);
    QFETCH(QString, message);
    QFETCH(int, style);

    QBuffer in(&input);
    QVERIFY(in.open(QIODevice::ReadOnly));
    m_handoff->readCode(in);

    QCOMPARE(formLine(), line);
    const QList<Call> shown = messages();
    QCOMPARE(shown.size(), message.isEmpty() ? 0 : 1);
    if (!message.isEmpty()) {
        QCOMPARE(shown[0].prompt, message);
        QCOMPARE(shown[0].style, std::int32_t(style));
        QCOMPARE(shown[0].title, QStringLiteral("Tasvorin"));
    }
    QVERIFY(m_written.isEmpty());
}

// Refused without reading on, so that endless input cannot fill the memory.
void TestEditorHandoff::oversizedInputIsRefused()
{
    QByteArray input = "x = MsgBox(\"" + QByteArray(tasvorin::kMaxCodeInputBytes, 'a') + "\")";
    QBuffer in(&input);
    QVERIFY(in.open(QIODevice::ReadOnly));
    m_handoff->readCode(in);

    QCOMPARE(formLine(), kStartLine);
    const QList<Call> shown = messages();
    QCOMPARE(shown.size(), 1);
    QCOMPARE(shown[0].prompt,
             QStringLiteral("Tasvorin cannot read standard input: it is larger than 16 MiB."));
    QCOMPARE(in.pos(), tasvorin::kMaxCodeInputBytes + 1);
}

void TestEditorHandoff::copyKeepsTheLinesForm_data()
{
    QTest::addColumn<QStringList>("saved"); // menu items chosen in an earlier run
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QString>("chosen"); // the option then clicked
    QTest::addColumn<QByteArray>("expected");

    QTest::newRow("a statement with a constant, over an assignment with numbers")
        << QStringList() << QByteArray(R"(MsgBox "Hello", vbInformation, "Hi")") << "optButton(2)"
        << QByteArray(R"(MsgBox "Hello", vbYesNo + vbInformation, "Hi")");
    QTest::newRow("an assignment with a number, over Select Case with constants")
        << QStringList({"mnuNamedConstants", "mnuResultSelectCase"})
        << QByteArray(R"(answer = MsgBox("Hi", 4, "T"))") << "optButton(1)"
        << QByteArray(R"(answer = MsgBox("Hi", 1, "T"))");
    QTest::newRow("If, over a call")
        << QStringList({"mnuResultCall"})
        << QByteArray(R"(If MsgBox("Go?", vbYesNo + vbQuestion) = vbYes Then)") << "optButton(4)"
        << QByteArray(R"(If MsgBox("Go?", vbYesNoCancel + vbQuestion) = vbYes Then)");
    QTest::newRow("what the line does not tell comes from the saved style")
        << QStringList({"mnuNamedConstants", "mnuDialectVbNet"})
        << QByteArray(R"(x = MsgBox("Hi"))") << "optImg(2)"
        << QByteArray(R"(x = MsgBox("Hi", MsgBoxStyle.OkOnly Or MsgBoxStyle.Exclamation))");
}

// Under --edit what the user changes goes into the line in the line's own
// form; the saved style fills in the rest and stays as it was saved.
void TestEditorHandoff::copyKeepsTheLinesForm()
{
    QFETCH(QStringList, saved);
    QFETCH(QByteArray, input);
    QFETCH(QString, chosen);
    QFETCH(QByteArray, expected);

    for (const QString &name : saved)
        m_window->findChild<QAction *>(name)->trigger();
    const auto savedStyle = [] {
        QSettings settings(QStringLiteral("Tasvorin"), QStringLiteral("Tasvorin"));
        QStringList values;
        for (const QString &key : settings.allKeys())
            values << key + '=' + settings.value(key).toString();
        return values;
    };
    const QStringList before = savedStyle();
    readCode(input);
    QVERIFY(messages().isEmpty());
    QTest::mouseClick(m_window->findChild<QRadioButton *>(chosen), Qt::LeftButton);
    clickCopy();

    QCOMPARE(m_written, expected);
    QCOMPARE(savedStyle(), before);
}

void TestEditorHandoff::unchangedCodeComesBack_data()
{
    QTest::addColumn<QByteArray>("input");

    QTest::newRow("an If line with its indentation and a comment")
        << QByteArray("    If MsgBox(\"Quit?\", vbYesNo) = vbNo Then Exit Sub ' ask first\n");
    QTest::newRow("a statement after a call") << QByteArray("MsgBox \"Saved.\": Unload Me\n");
    QTest::newRow("Windows line ends")
        << QByteArray("Sub Done()\r\n    MsgBox \"Saved.\", vbInformation\r\nEnd Sub\r\n");
    QTest::newRow("three lines, the call in the middle")
        << QByteArray("Dim s\ns = InputBox(\"Name?\", \"T\")\nDebug.Print s\n");
    QTest::newRow("no line end at the end") << QByteArray(R"(x = MsgBox("Hi", vbYesNo, "T"))");
    QTest::newRow("a byte order mark") << QByteArray("\xEF\xBB\xBFMsgBox \"Hi\"\r\n");
    QTest::newRow("letters beyond ASCII") << QByteArray("s = InputBox(\"Gr\xC3\xBC\xC3\x9F"
                                                        "e\", \"\xE6\x97\xA5\") ' \xE2\x9C\x93\n");
}

// Byte for byte, whatever the platform's line ends.
void TestEditorHandoff::unchangedCodeComesBack()
{
    QFETCH(QByteArray, input);

    readCode(input);
    clickCopy();

    QCOMPARE(m_written, input);
    QCOMPARE(m_handoff->exitStatus(), 0);
    QVERIFY(!m_window->isVisible());
}

void TestEditorHandoff::changedTitleAlone_data()
{
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QByteArray>("expected");

    QTest::newRow("among Windows lines")
        << QByteArray("Sub Ask()\r\n    If MsgBox(\"Quit?\", vbYesNo, \"Editor\") = vbNo Then "
                      "Exit Sub ' ask\r\nEnd Sub")
        << QByteArray("Sub Ask()\r\n    If MsgBox(\"Quit?\", vbYesNo, \"New\") = vbNo Then "
                      "Exit Sub ' ask\r\nEnd Sub");
    QTest::newRow("where there was none")
        << QByteArray("MsgBox \"Saved.\": Unload Me\n")
        << QByteArray("MsgBox \"Saved.\", , \"New\": Unload Me\n");
}

void TestEditorHandoff::changedTitleAlone()
{
    QFETCH(QByteArray, input);
    QFETCH(QByteArray, expected);

    readCode(input);
    box("txtTitle")->setText(QStringLiteral("New"));
    clickCopy();

    QCOMPARE(m_written, expected);
    QCOMPARE(m_handoff->exitStatus(), 0);
}

void TestEditorHandoff::leavingGivesTheInputBack_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("Exit button") << "cmdExit";
    QTest::newRow("File > Exit") << "mnuExit";
    QTest::newRow("close box") << "close";
#ifdef Q_OS_UNIX
    QTest::newRow("SIGTERM") << "SIGTERM";
    QTest::newRow("SIGHUP") << "SIGHUP";
#endif
}

// Whatever the user changed: only Copy hands it over.
void TestEditorHandoff::leavingGivesTheInputBack()
{
    QFETCH(QString, how);

    const QByteArray input = "Sub Ask()\r\n    x = MsgBox(\"Go?\", vbYesNo) ' ask\r\nEnd Sub";
    readCode(input);
    box("txtTitle")->setText(QStringLiteral("Changed"));
    leave(how);

    QCOMPARE(m_written, input);
    QCOMPARE(m_handoff->exitStatus(), 1);
}

void TestEditorHandoff::refusedInputComesBack_data()
{
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QString>("how"); // cmdCopy, or a way of leaving

    const struct
    {
        const char *name;
        QByteArray bytes;
    } kRefused[] = {
        {"Latin-1", QByteArray("x = MsgBox(\"Gr\xFC\xDF"
                               "e\")\n")},
        {"a call the reader refuses", QByteArray("  x = MsgBox(\"Hello\", 1.5) ' why\r\n")},
        {"no call", QByteArray("Dim x\n")},
        {"a line break in the variable", QByteArray("ans\xC2\x85wer = MsgBox(\"Hi\")")},
    };
    for (const auto &refused : kRefused) {
        for (const char *how : {"cmdCopy", "cmdExit"})
            QTest::addRow("%s, %s", refused.name, how) << refused.bytes << QString::fromLatin1(how);
    }
}

// The form may still make a line for the clipboard, but the editor's code is
// never replaced by one the user did not read into it.
void TestEditorHandoff::refusedInputComesBack()
{
    QFETCH(QByteArray, input);
    QFETCH(QString, how);

    readCode(input);
    QCOMPARE(messages().size(), 1);
    box("txtTitle")->setText(QStringLiteral("New"));
    leave(how);

    QCOMPARE(m_written, input);
    QCOMPARE(m_handoff->exitStatus(), 1);
    QVERIFY(!m_window->isVisible());
    if (how == QLatin1String("cmdCopy"))
        QCOMPARE(m_platform->clipboard, QStringLiteral(R"(Message = MsgBox(" ", 64,"New"))"));
}

// Read no further than its refusal needs, and still given back whole.
void TestEditorHandoff::oversizedInputComesBackWhole()
{
    const QByteArray input =
        "x = MsgBox(\"" + QByteArray(tasvorin::kMaxCodeInputBytes + 100000, 'a') + "\")\r\n";
    QBuffer in;
    in.setData(input);
    QVERIFY(in.open(QIODevice::ReadOnly));
    m_handoff->readCode(in);
    QCOMPARE(in.pos(), tasvorin::kMaxCodeInputBytes + 1);
    leave(QStringLiteral("close"));

    QVERIFY(m_written == input);
    QCOMPARE(m_handoff->exitStatus(), 1);
}

// A line the VB6 editor would not load is never handed over: the window
// stays open with the reason, and leaving gives the input back.
void TestEditorHandoff::lineTooLongIsNotWritten()
{
    const QByteArray input = "MsgBox \"Saved.\"\r\n";
    readCode(input);
    box("txtTitle")->setText(QString(30000, QLatin1Char('x')));
    clickCopy();

    QVERIFY(m_written.isEmpty());
    QVERIFY(m_window->isVisible());
    QCOMPARE(messages().size(), 1);
    leave(QStringLiteral("cmdExit"));
    QCOMPARE(m_written, input);
    QCOMPARE(m_handoff->exitStatus(), 1);
}

QTEST_MAIN(TestEditorHandoff)
#include "test_editor_handoff.moc"
