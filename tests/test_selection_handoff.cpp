#include "code_input.h"
#include "fake_platform.h"
#include "main_frm.h"
#include "main_window_test.h"
#include "selection_handoff.h"
#include "statement.h"

#include <QAction>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

using tasvorin::FakePlatform;
using tasvorin::SelectionHandoff;

using Call = FakePlatform::Call;

namespace {

const QString kStartLine = QStringLiteral(R"(Message = MsgBox(" ", 64,"Title comes here..."))");
const QString kClipboardBefore = QStringLiteral("what the user copied earlier");

} // namespace

class TestSelectionHandoff : public MainWindowTest
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void copyLeavesTheSelectionChanged_data();
    void copyLeavesTheSelectionChanged();
    void theSelectionComesFirst_data();
    void theSelectionComesFirst();
    void refusedTextIsNeverSpliced_data();
    void refusedTextIsNeverSpliced();
    void leavingChangesNothing_data();
    void leavingChangesNothing();
    void failedCopyKeepsTheWindow();

private:
    QLineEdit *box(const char *name) const
    {
        return m_window->findChild<QLineEdit *>(QString::fromLatin1(name));
    }
    void clickCopy();
    // What Copy would put on the clipboard for a new line, without pressing it.
    QString formLine() const;
    QList<Call> calls(Call::Kind kind) const;

    SelectionHandoff *m_handoff = nullptr; // owned by the window
};

void TestSelectionHandoff::init()
{
    QVERIFY(openWindow([this] {
        m_platform->clipboard = kClipboardBefore;
        m_handoff = new SelectionHandoff(*m_window, *m_platform);
    }));
}

void TestSelectionHandoff::cleanup()
{
    closeWindow();
}

void TestSelectionHandoff::clickCopy()
{
    QTest::mouseClick(m_window->findChild<QPushButton *>(QStringLiteral("cmdCopy")),
                      Qt::LeftButton);
}

QString TestSelectionHandoff::formLine() const
{
    return QString::fromStdU16String(
        tasvorin::BuildAssignment(tasvorin::BuildStatement(m_window->ReadDescription())));
}

QList<Call> TestSelectionHandoff::calls(Call::Kind kind) const
{
    QList<Call> made;
    for (const Call &call : m_platform->calls) {
        if (call.kind == kind)
            made.append(call);
    }
    return made;
}

void TestSelectionHandoff::copyLeavesTheSelectionChanged_data()
{
    QTest::addColumn<QString>("selection");
    QTest::addColumn<QString>("title"); // typed into the form; null leaves it
    QTest::addColumn<QString>("expected");

    const struct
    {
        const char *name;
        QString before;
        QString after; // with the title New
    } kSelections[] = {
        {"an If line with its indentation and a comment",
         QStringLiteral("    If MsgBox(\"Quit?\", vbYesNo, \"Editor\") = vbNo Then Exit Sub ' ask"),
         QStringLiteral("    If MsgBox(\"Quit?\", vbYesNo, \"New\") = vbNo Then Exit Sub ' ask")},
        {"several lines ending in CRLF",
         QStringLiteral("Sub Done()\r\n    MsgBox \"Saved.\", vbInformation\r\nEnd Sub\r\n"),
         QStringLiteral("Sub Done()\r\n    MsgBox \"Saved.\", vbInformation, \"New\"\r\nEnd "
                        "Sub\r\n")},
        {"a continued call and a statement after it",
         QStringLiteral("x = MsgBox(\"Go?\", _\n    vbYesNo, \"T\"): Beep\n"),
         QStringLiteral("x = MsgBox(\"Go?\", _\n    vbYesNo, \"New\"): Beep\n")},
    };
    for (const auto &selection : kSelections) {
        QTest::addRow("%s, unchanged", selection.name)
            << selection.before << QString() << selection.before;
        QTest::addRow("%s, title changed", selection.name)
            << selection.before << QStringLiteral("New") << selection.after;
    }
}

// The window hides at once, and the program ends only once another program
// has taken the clipboard: until then the text is there to be pasted.
void TestSelectionHandoff::copyLeavesTheSelectionChanged()
{
    QFETCH(QString, selection);
    QFETCH(QString, title);
    QFETCH(QString, expected);

    m_platform->selection = selection;
    QSignalSpy finished(m_handoff, &SelectionHandoff::finished);
    m_handoff->readSelection();
    QVERIFY(calls(Call::MessageBox).isEmpty());
    if (!title.isNull())
        box("txtTitle")->setText(title);
    clickCopy();

    QCOMPARE(m_platform->clipboard, expected);
    QVERIFY(!m_window->isVisible());
    QCOMPARE(m_handoff->exitStatus(), 0);
    QCOMPARE(finished.size(), 0);
    m_platform->takeClipboard();
    QCOMPARE(finished.size(), 1);
}

void TestSelectionHandoff::theSelectionComesFirst_data()
{
    QTest::addColumn<QString>("selection");
    QTest::addColumn<QString>("clipboard");
    QTest::addColumn<QString>("line"); // what Copy would write for the form

    QTest::newRow("a selection and a clipboard")
        << QStringLiteral(R"(x = MsgBox("Selected"))") << QStringLiteral(R"(y = MsgBox("Copied"))")
        << QStringLiteral(R"(x = MsgBox("Selected", 0,""))");
    QTest::newRow("the clipboard alone") << QString() << QStringLiteral(R"(y = MsgBox("Copied"))")
                                         << QStringLiteral(R"(y = MsgBox("Copied", 0,""))");
    QTest::newRow("neither") << QString() << QString() << kStartLine;
}

void TestSelectionHandoff::theSelectionComesFirst()
{
    QFETCH(QString, selection);
    QFETCH(QString, clipboard);
    QFETCH(QString, line);

    m_platform->selection = selection;
    m_platform->clipboard = clipboard;
    m_handoff->readSelection();

    QCOMPARE(formLine(), line);
    QVERIFY(calls(Call::MessageBox).isEmpty());
    QCOMPARE(m_platform->clipboard, clipboard);
}

void TestSelectionHandoff::refusedTextIsNeverSpliced_data()
{
    QTest::addColumn<QString>("selection");
    QTest::addColumn<QString>("message");

    QTest::newRow("larger than 16 MiB")
        << QStringLiteral("x = MsgBox(\"%1\")")
               .arg(QString(tasvorin::kMaxCodeInputBytes / 2, QChar(0xE9)))
        << QStringLiteral("Tasvorin cannot read the selected text: it is larger than 16 MiB.");
    // Qt's decoding leaves this character where the bytes were not UTF-8.
    QTest::newRow("not UTF-8") << QStringLiteral("x = MsgBox(\"Gr\uFFFD\uFFFDe\")")
                               << QStringLiteral(
                                      "Tasvorin cannot read the selected text: it is not UTF-8 "
                                      "text.");
    QTest::newRow("a call the reader refuses")
        << QStringLiteral("  x = MsgBox(\"Hello\", 1.5) ' why\r\n")
        << QStringLiteral("Tasvorin cannot read this call: \"1.5\", given for the style, is not a "
                          "whole number written in digits, &H or &O (line 1, column 23).");
}

// The user is told why, and Copy makes only the new line the form
// describes, never one spliced into the text that was refused.
void TestSelectionHandoff::refusedTextIsNeverSpliced()
{
    QFETCH(QString, selection);
    QFETCH(QString, message);

    m_platform->selection = selection;
    m_handoff->readSelection();

    const QList<Call> shown = calls(Call::MessageBox);
    QCOMPARE(shown.size(), 1);
    QCOMPARE(shown[0].prompt, message);
    QCOMPARE(shown[0].title, QStringLiteral("Tasvorin"));
    QCOMPARE(formLine(), kStartLine);
    box("txtTitle")->setText(QStringLiteral("New"));
    clickCopy();
    QCOMPARE(m_platform->clipboard, QStringLiteral(R"(Message = MsgBox(" ", 64,"New"))"));
}

void TestSelectionHandoff::leavingChangesNothing_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("Exit button") << "cmdExit";
    QTest::newRow("File > Exit") << "mnuExit";
    QTest::newRow("close box") << "close";
}

// Whatever the user changed, the clipboard is never touched.
void TestSelectionHandoff::leavingChangesNothing()
{
    QFETCH(QString, how);

    m_platform->selection = QStringLiteral(R"(x = MsgBox("Hi", vbYesNo, "T"))");
    QSignalSpy finished(m_handoff, &SelectionHandoff::finished);
    m_handoff->readSelection();
    box("txtTitle")->setText(QStringLiteral("Changed"));
    if (auto *button = m_window->findChild<QPushButton *>(how))
        QTest::mouseClick(button, Qt::LeftButton);
    else if (auto *item = m_window->findChild<QAction *>(how))
        item->trigger();
    else
        m_window->close();

    QVERIFY(!m_window->isVisible());
    QCOMPARE(m_platform->clipboard, kClipboardBefore);
    QVERIFY(calls(Call::ClearClipboard).isEmpty());
    QVERIFY(calls(Call::SetClipboardText).isEmpty());
    QCOMPARE(m_handoff->exitStatus(), 1);
    QCOMPARE(finished.size(), 0);
}

// The user is told, and the window stays for another try.
void TestSelectionHandoff::failedCopyKeepsTheWindow()
{
    m_platform->selection = QStringLiteral(R"(x = MsgBox("Hi", vbYesNo, "T"))");
    m_handoff->readSelection();
    m_platform->clipboardWorks = false;
    clickCopy();

    QCOMPARE(calls(Call::MessageBox).size(), 1);
    QVERIFY(m_window->isVisible());
    QCOMPARE(m_handoff->exitStatus(), 1);
}

QTEST_MAIN(TestSelectionHandoff)
#include "test_selection_handoff.moc"
