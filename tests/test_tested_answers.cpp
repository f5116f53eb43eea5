// The answers a line compares a message box's answer with, found for the
// note that tells when the buttons chosen never give one.
#include "reader.h"
#include "tested_answers.h"

#include <QStringList>
#include <QTest>

using namespace tasvorin;

class TestTestedAnswers : public QObject
{
    Q_OBJECT

private slots:
    void answersTested_data();
    void answersTested();
};

void TestTestedAnswers::answersTested_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QStringList>("answers"); // as spelt, in order
    QTest::addColumn<QList<int>>("values");

    QTest::newRow("If on the call")
        << "    If MsgBox(\"Quit?\", vbYesNo) = vbNo Then Exit Sub ' ask" << QStringList{"vbNo"}
        << QList<int>{7};
    QTest::newRow("the answer first, not equal")
        << "If vbYes <> MsgBox(\"Go?\", 4) Then" << QStringList{"vbYes"} << QList<int>{6};
    QTest::newRow("a number") << "If MsgBox(\"Go?\", 4) = 7 Then" << QStringList{"7"}
                              << QList<int>{7};
    QTest::newRow("Select Case on the call")
        << "Select Case MsgBox(\"Save?\", vbYesNoCancel)\n    Case vbYes: Save\n"
           "    Case vbNo, vbCancel\n    Case Else\nEnd Select"
        << QStringList{"vbYes", "vbNo", "vbCancel"} << QList<int>{6, 7, 2};
    QTest::newRow("a Select Case inside")
        << "Select Case MsgBox(\"Save?\", 3)\nCase vbYes\n  Select Case x\n  Case vbNo\n"
           "  End Select\nCase Is = vbCancel\nEnd Select\nSelect Case y\nCase vbRetry\nEnd Select"
        << QStringList{"vbYes", "vbCancel"} << QList<int>{6, 2};
    QTest::newRow("the variable, in Windows Forms' names")
        << "r = MessageBox.Show(\"Save?\", \"Editor\", MessageBoxButtons.YesNoCancel)\r\n"
           "If r = DialogResult.Cancel Then Exit Sub\r\nIf R = Windows.Forms.DialogResult.No Then"
        << QStringList{"DialogResult.Cancel", "Windows.Forms.DialogResult.No"} << QList<int>{2, 7};
    QTest::newRow("the variable of a Dim, selected on")
        << "Dim answer As MsgBoxResult = MsgBox(\"Go?\", MsgBoxStyle.YesNo)\n"
           "Select Case answer\nCase MsgBoxResult.Yes\nEnd Select"
        << QStringList{"MsgBoxResult.Yes"} << QList<int>{6};
    QTest::newRow("WPF's names, each answer once")
        << "Dim r = MessageBox.Show(\"Go?\")\nIf r = MessageBoxResult.OK OrElse r = 1 Then"
        << QStringList{"MessageBoxResult.OK"} << QList<int>{1};
    QTest::newRow("until the variable is assigned again")
        << "r = MsgBox(\"One\", vbYesNo)\nIf r = vbYes Then r = vbNo\nr = MsgBox(\"Two\")\n"
           "If r = vbCancel Then"
        << QStringList{"vbYes"} << QList<int>{6};
    QTest::newRow("an assignment is no test")
        << "x = MsgBox(\"Go?\", vbYesNo)\nx = vbNo" << QStringList() << QList<int>();
    QTest::newRow("another variable, a comment, a string")
        << "x = MsgBox(\"Go?\", vbYesNo) ' = vbNo\nIf y = vbYes Then s = \"x = vbNo\""
        << QStringList() << QList<int>();
    QTest::newRow("no answer compared")
        << "MsgBox \"Saved.\": Unload Me" << QStringList() << QList<int>();
    QTest::newRow("not an answer") << "If MsgBox(\"Go?\") = vbYesNo Or MsgBox(\"Go?\") = 8 Then"
                                   << QStringList() << QList<int>();
}

void TestTestedAnswers::answersTested()
{
    QFETCH(QString, code);
    QFETCH(QStringList, answers);
    QFETCH(QList<int>, values);

    const std::u16string text = code.toStdU16String();
    const ReadResult read = ReadStatement(text);
    QVERIFY(read.description);
    QStringList spelt;
    QList<int> found;
    for (const TestedAnswer &tested : TestedAnswers(text, read.spans)) {
        spelt << QString::fromStdU16String(tested.spelling);
        found << int(tested.answer);
    }
    QCOMPARE(spelt, answers);
    QCOMPARE(found, values);
}

QTEST_APPLESS_MAIN(TestTestedAnswers)
#include "test_tested_answers.moc"
