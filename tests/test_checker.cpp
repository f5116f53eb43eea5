// tasvorin --check: each rule on its line and quiet on its look-alikes, the
// encodings and headers of real files, the exit statuses, standard input,
// JSON Lines, bad input, and the real program with no display at all.
#include "check_command.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <random>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

// The three things a caller of the command can observe, kept together so that a test can compare
// each after the run.
struct Run
{
    int status = 0;
    QString out;
    QString err;
};

// Runs the checker inside the test process, with string streams in place of the standard ones.
// Only realProgramWithoutDisplay starts the built executable, so the other tests say nothing about
// its main function.
Run Check(const QStringList &arguments, const QByteArray &input = {})
{
    std::vector<std::string> args;
    for (const QString &a : arguments)
        args.push_back(a.toStdString());
    // A path of "-" makes the checker read this stream. Tests that name files leave the input
    // empty.
    std::istringstream in(input.toStdString());
    std::ostringstream out;
    std::ostringstream err;
    // The streams are turned into strings only after this call has returned, since they fill while
    // it runs.
    const int status = tasvorin::checking::RunCheck(args, in, out, err);
    return Run{status, QString::fromStdString(out.str()), QString::fromStdString(err.str())};
}

QStringList Lines(const QString &text)
{
    // Output ends in a newline, which would leave an empty last piece. Skipping empty parts makes
    // the size equal the number of findings, and 0 for no output.
    return text.split(u'\n', Qt::SkipEmptyParts);
}

// The rules the output names, one a line.
QStringList Rules(const QString &out)
{
    // A line without a rule at its end adds an empty string instead of being dropped, so
    // unexpected output still makes a comparison with the expected list fail.
    QStringList rules;
    // Anchored at the end of the line, so brackets inside a message do not count: "join flags with
    // + [and-flags]" gives "and-flags".
    static const QRegularExpression rule(QStringLiteral("\\[([a-z-]+)\\]$"));
    for (const QString &line : Lines(out))
        rules << rule.match(line).captured(1);
    return rules;
}

QString Fixture(const char *name)
{
    // The slash is pasted to the macro as a literal, so TASVORIN_FIXTURES has to be a string
    // literal. An empty name gives the fixture folder itself, which exitStatus_data uses.
    return QStringLiteral(TASVORIN_FIXTURES "/") + QLatin1String(name);
}

QByteArray Repeated(char c, int count)
{
    return QByteArray(count, c);
}

} // namespace

// Qt Test runs the private slots in the order declared. A slot whose name ends in _data fills the
// table for the slot of the same name, which then runs once per row.
class TestChecker : public QObject
{
    Q_OBJECT

private slots:
    void rules_data();
    void rules();
    void suggestions_data();
    void suggestions();
    void encodingsAndHeaders_data();
    void encodingsAndHeaders();
    void oneTreeDeclares();
    void exitStatus_data();
    void exitStatus();
    void standardInput();
    void jsonLines();
    void notes();
    void reasonsAgree_data();
    void reasonsAgree();
    void badInput();
    void realProgramWithoutDisplay();
};

// Most faulty rows have a close neighbour that must stay quiet. vbYesNo shows two buttons, so
// vbDefaultButton3 is reported, but adding vbMsgBoxHelpButton makes a third and the same flag is
// fine.
void TestChecker::rules_data()
{
    QTest::addColumn<QByteArray>("code");
    QTest::addColumn<QString>("dialect");
    QTest::addColumn<QString>("rule"); // empty: none

    // Long enough to pass both limits probed below. A prompt of 1024 letters is still quiet, and
    // so is a vb6 line of 1023 characters: 23 before the letters, 999 letters and the closing
    // quote.
    const QByteArray longText = Repeated('a', 1100);
    // Each repeat ends one line with an underscore and starts the next, so 25 repeats make one
    // statement over 26 lines. This is the first count that is reported; 24 below is the last that
    // is not.
    const QByteArray continued = "MsgBox \"a\"" + QByteArray(" & _\n\"b\"").repeated(25);
    const QByteArray continued24 = "MsgBox \"a\"" + QByteArray(" & _\n\"b\"").repeated(24);
    // A local table keeps each case on a line or two. Numbers in it stand for the constants: 4 +
    // 32 + 256 is vbYesNo + vbQuestion + vbDefaultButton2, and an answer of 6 is vbYes.
    const struct
    {
        const char *name;
        // Holds its own bytes, because several rows are joined from pieces when the table is
        // built.
        QByteArray code;
        const char *dialect;
        // The one rule expected, or an empty string when the code must pass without a finding.
        const char *rule;
    } rows[] = {
        {"default beyond two", "MsgBox \"a\", vbYesNo + vbDefaultButton3", "vb6", "default-button"},
        {"default beyond OK", "MsgBox \"a\", vbOKOnly + vbDefaultButton2", "vb6", "default-button"},
        {"default the last", "MsgBox \"a\", vbYesNo + vbDefaultButton2", "vb6", ""},
        {"default on Help", "MsgBox \"a\", vbYesNo + vbMsgBoxHelpButton + vbDefaultButton3", "vb6",
         ""},
        {"default VB.NET", "MsgBox(\"a\", MsgBoxStyle.YesNo Or MsgBoxStyle.DefaultButton3)",
         "vbnet", "default-button"},
        {"default Forms",
         "MessageBox.Show(\"a\", \"t\", MessageBoxButtons.OKCancel, MessageBoxIcon.None, "
         "MessageBoxDefaultButton.Button3)",
         "vbnet", "default-button"},
        {"default Forms last",
         "MessageBox.Show(\"a\", \"t\", MessageBoxButtons.YesNoCancel, MessageBoxIcon.None, "
         "MessageBoxDefaultButton.Button3)",
         "vbnet", ""},
        {"two icons", "MsgBox \"a\", vbCritical + vbQuestion", "vb6", "flag-clash"},
        {"two icons unknown", "MsgBox \"a\", vbCritical + vbInformation", "vb6", "flag-clash"},
        {"two button sets", "MsgBox \"a\", vbYesNo + vbOKCancel", "vb6", "flag-clash"},
        {"a flag twice", "MsgBox \"a\", vbOKOnly + vbSystemModal + vbSystemModal", "vb6",
         "flag-clash"},
        {"two icons as numbers", "MsgBox \"a\", 16 + 32", "vb6", "flag-clash"},
        {"one of each", "MsgBox \"a\", vbYesNo + vbQuestion + vbDefaultButton2 + vbSystemModal",
         "vb6", ""},
        {"one of each as numbers", "MsgBox \"a\", 4 + 32 + 256", "vb6", ""},
        {"joined with And", "MsgBox \"a\", vbYesNo And vbQuestion", "vb6", "and-flags"},
        {"joined with Or", "MsgBox \"a\", vbYesNo Or vbQuestion", "vb6", ""},
        {"And outside the style", "If MsgBox(\"a\", vbYesNo) = vbYes And bReady Then Beep", "vb6",
         ""},
        {"misspelt", "MsgBox \"a\", vbYesNoo", "vb6", "unknown-constant"},
        {"another case", "MsgBox \"a\", VBYESNO + vbquestion", "vb6", ""},
        {"misspelt member", "MsgBox(\"a\", MsgBoxStyle.YesNoo)", "vbnet", "unknown-constant"},
        {"misspelt answer", "If MsgBox(\"a\", vbYesNo) = vbYess Then Beep", "vb6",
         "unknown-constant"},
        {"declared Const", "Const vbMine = 4\nMsgBox \"a\", vbMine", "vb6", ""},
        {"declared Dim", "Dim x As Long, vbMine As Long\nMsgBox \"a\", vbMine", "vb6", ""},
        {"declared Enum", "Enum Styles\n    vbMine = 4\nEnd Enum\nMsgBox \"a\", vbMine", "vb6", ""},
        {"help file alone", "MsgBox \"a\", vbOKOnly, \"t\", \"h.hlp\"", "vb6", "help-pair"},
        {"context alone", "MsgBox \"a\", vbOKOnly, \"t\", , 10", "vb6", "help-pair"},
        {"help and context", "MsgBox \"a\", vbOKOnly, \"t\", \"h.hlp\", 10", "vb6", ""},
        {"no help", "MsgBox \"a\", vbOKOnly, \"t\"", "vb6", ""},
        {"OK tested for Yes", "If MsgBox(\"a\", vbOKOnly) = vbYes Then Beep", "vb6",
         "unreachable-answer"},
        {"Yes/No tested for No", "If MsgBox(\"a\", vbYesNo) = vbNo Then Beep", "vb6", ""},
        {"Case after Yes/No",
         "Select Case MsgBox(\"a\", vbYesNo)\nCase vbYes\nCase vbRetry\nEnd Select", "vb6",
         "unreachable-answer"},
        {"every Case",
         "Select Case MsgBox(\"a\", vbYesNoCancel)\nCase vbYes, vbNo\nCase vbCancel\nEnd Select",
         "vb6", ""},
        {"variable, number", "r = MsgBox(\"a\", vbOKCancel)\nIf r = 6 Then Beep", "vb6",
         "unreachable-answer"},
        {"variable, Cancel", "r = MsgBox(\"a\", vbOKCancel)\nIf r = vbCancel Then Beep", "vb6", ""},
        {"variable given again",
         "r = MsgBox(\"a\", vbOKOnly)\nr = MsgBox(\"b\", vbYesNo)\nIf r = vbYes Then Beep", "vb6",
         ""},
        {"variable in Select",
         "r = MsgBox(\"a\", vbRetryCancel)\nSelect Case r\nCase vbIgnore\nEnd Select", "vb6",
         "unreachable-answer"},
        {"Forms OK against Cancel",
         "If MessageBox.Show(\"a\", \"t\", MessageBoxButtons.OK) = DialogResult.Cancel Then Beep()",
         "vbnet", "unreachable-answer"},
        {"Forms OK/Cancel against Cancel",
         "If MessageBox.Show(\"a\", \"t\", MessageBoxButtons.OKCancel) = DialogResult.Cancel "
         "Then Beep()",
         "vbnet", ""},
        {"Popup timed out",
         "Set sh = CreateObject(\"WScript.Shell\")\nIf sh.Popup(\"a\", 5, \"t\", vbYesNo) = -1 "
         "Then Beep",
         "vbscript", ""},
        {"Popup tested for OK",
         "Set sh = CreateObject(\"WScript.Shell\")\nIf sh.Popup(\"a\", 5, \"t\", vbYesNo) = vbOK "
         "Then Beep",
         "vbscript", "unreachable-answer"},
        {"another object's Popup",
         "Set m = New cPopupMenu\nr = m.Popup(\"Copy\")\nIf r = 3 Then Beep", "vb6", ""},
        {"statement in parentheses", "MsgBox (\"a\", vbYesNo)", "vb6", "parenthesized-arguments"},
        {"statement in parentheses, VBScript", "MsgBox(\"a\", vbYesNo)", "vbscript",
         "parenthesized-arguments"},
        {"one argument in parentheses", "MsgBox (\"one\")", "vb6", ""},
        {"Call", "Call MsgBox(\"a\", vbYesNo)", "vb6", ""},
        {"assigned", "x = MsgBox(\"a\", vbYesNo)", "vb6", ""},
        {"VB.NET's parentheses", "MsgBox(\"a\", MsgBoxStyle.YesNo)", "vbnet", ""},
        {"long prompt", "MsgBox \"" + longText + "\"", "vbscript", "prompt-length"},
        {"prompt long by code", "MsgBox \"" + Repeated('a', 1000) + "\" & strName & strName",
         "vbscript", ""},
        {"prompt at the limit", "MsgBox \"" + Repeated('a', 1024) + "\"", "vbscript", ""},
        {"long line", "MsgBox \"a\", vbOKOnly, \"" + Repeated('t', 1100) + "\"", "vb6",
         "line-length"},
        {"long line, VBScript", "MsgBox \"a\", vbOKOnly, \"" + Repeated('t', 1100) + "\"",
         "vbscript", ""},
        {"long line, VB.NET", "MsgBox(\"a\", MsgBoxStyle.OkOnly, \"" + Repeated('t', 1100) + "\")",
         "vbnet", ""},
        {"line at the limit", "MsgBox \"a\", vbOKOnly, \"" + Repeated('t', 999) + "\"", "vb6", ""},
        {"25 continuations", continued, "vb6", "continuations"},
        {"24 continuations", continued24, "vb6", ""},
        {"comment", "' MsgBox \"a\", vbYesNo + vbDefaultButton3", "vb6", ""},
        {"string", "x = \"MsgBox \"\"a\"\", vbCritical + vbQuestion\"", "vb6", ""},
        {"own MsgBox",
         "Function MsgBox(a, Optional b, Optional c)\nEnd Function\nSub X()\n    MsgBox \"a\", "
         "vbYesNo + vbDefaultButton3\nEnd Sub",
         "vb6", ""},
        {"the language's MsgBox beside its own",
         "Function MsgBox(a, Optional b)\nEnd Function\nSub X()\n    VBA.MsgBox \"a\", "
         "vbYesNo + vbDefaultButton3\nEnd Sub",
         "vb6", "default-button"},
    };
    // The values go in by position, so their order must follow the addColumn calls: code, dialect,
    // rule.
    for (const auto &row : rows)
        QTest::newRow(row.name) << row.code << QString::fromLatin1(row.dialect)
                                << QString::fromLatin1(row.rule);
}

// Each row is fed through standard input, where no file name can tell the dialect, so it is given
// as an option.
void TestChecker::rules()
{
    QFETCH(QByteArray, code);
    QFETCH(QString, dialect);
    QFETCH(QString, rule);
    const Run run = Check({"--dialect=" + dialect, "-"}, code + "\n");
    // The whole list is compared, not just searched, so a second finding or the same rule reported
    // twice fails the row too.
    QCOMPARE(Rules(run.out), rule.isEmpty() ? QStringList() : QStringList{rule});
    // A finding alone gives status 1. Status 2 would mean that the checker took the input or the
    // options for an error.
    QCOMPARE(run.status, rule.isEmpty() ? 0 : 1);
}

// The nearest constant is the one a typo or a short cut most likely meant.
void TestChecker::suggestions_data()
{
    QTest::addColumn<QByteArray>("code");
    QTest::addColumn<QString>("suggested");

    QTest::newRow("cut short") << QByteArray("MsgBox \"a\", vbInfor") << "vbInformation";
    // Also in the wrong case, so the suggestion must come back in the constant's usual spelling
    // and not in that of the code.
    QTest::newRow("letters swapped")
        << QByteArray("MsgBox \"a\", vbinforamtion") << "vbInformation";
    QTest::newRow("a letter too many") << QByteArray("MsgBox \"a\", vbYesNoo") << "vbYesNo";
}

void TestChecker::suggestions()
{
    QFETCH(QByteArray, code);
    QFETCH(QString, suggested);
    const Run run = Check({"--dialect=vb6", "-"}, code + "\n");
    // The question mark right after the name pins its end. Without it, vbYesNoCancel would pass
    // where vbYesNo is expected.
    QVERIFY2(run.out.contains("did you mean " + suggested + "?"), qPrintable(run.out));
}

// The four Unicode rows expect the same place, so neither the width of a code unit, nor a byte
// order mark, nor CRLF line ends may shift the line or column.
void TestChecker::encodingsAndHeaders_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("place"); // line:column of the finding

    // The emoji is one character; the form's and the pages' lines are their own.
    QTest::newRow("UTF-8") << "utf8.bas"
                           << "2:33";
    QTest::newRow("UTF-8 with BOM, CRLF") << "utf8_bom.bas"
                                          << "2:33";
    QTest::newRow("UTF-16 LE") << "utf16le.bas"
                               << "2:33";
    QTest::newRow("UTF-16 BE") << "utf16be.bas"
                               << "2:33";
    QTest::newRow("Windows-1252, CR") << "cp1252.bas"
                                      << "2:31";
    QTest::newRow("form header") << "form.frm"
                                 << "14:28";
    QTest::newRow("wsf script block") << "script.wsf"
                                      << "6:28";
    QTest::newRow("hta script block") << "page.hta"
                                      << "3:44";
}

void TestChecker::encodingsAndHeaders()
{
    QFETCH(QString, file);
    QFETCH(QString, place);
    const QString path = Fixture(file.toLatin1().constData());
    // No dialect is given here, so it has to follow from the file's name for each extension in the
    // table.
    const Run run = Check({path});
    QCOMPARE(run.status, 1);
    const QStringList lines = Lines(run.out);
    // Comes before lines[0] is read: a failed QCOMPARE leaves the function, so an empty list is
    // never indexed.
    QCOMPARE(lines.size(), 1);
    // The path must appear just as it was passed in. The text is compared only up to the button
    // set, which leaves the rest of the message free to change.
    QVERIFY2(lines[0].startsWith(path + ':' + place +
                                 ": warning: vbDefaultButton3 makes the "
                                 "third button the default, but vbYesNo"),
             qPrintable(lines[0]));
}

// A Public Function InputBox in one file, and a Const another uses.
void TestChecker::oneTreeDeclares()
{
    // Given a folder, the checker weighs its files together, so a name declared in one is known in
    // the others. Only the truly misspelt vbMyStyl is left.
    const Run tree = Check({Fixture("tree")});
    QCOMPARE(Rules(tree.out), QStringList{"unknown-constant"});
    QVERIFY2(tree.out.contains("vbMyStyl is no constant"), qPrintable(tree.out));
    const Run alone = Check({Fixture("tree/Main.bas")});
    // Without its neighbours the same file gets two more findings, an unknown constant and a help
    // pair. The extra parentheses keep the commas in the braces from splitting the macro's
    // arguments.
    QCOMPARE(Rules(alone.out), (QStringList{"unknown-constant", "unknown-constant", "help-pair"}));
}

// Status 0 means nothing found, 1 a finding, 2 an error. An error outranks findings, so a run can
// report a finding on standard output and still end with 2.
void TestChecker::exitStatus_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("status");
    QTest::addColumn<int>("findings");
    QTest::addColumn<bool>("error");

    const QString clean = Fixture("clean.vbs");
    const QString faulty = Fixture("utf8.bas");
    QTest::newRow("nothing found") << QStringList{clean} << 0 << 0 << false;
    QTest::newRow("a finding") << QStringList{faulty} << 1 << 1 << false;
    // The folder of all fixtures. The nine are one finding for each of the eight files in
    // encodingsAndHeaders_data and the one left in tree, so a new faulty fixture changes this
    // number.
    QTest::newRow("a directory") << QStringList{Fixture("")} << 1 << 9 << false;
    QTest::newRow("missing path, others still checked")
        << QStringList{Fixture("missing.bas"), faulty} << 2 << 1 << true;
    // A bad option does not stop the run: the finding in the file is still printed beside the
    // error.
    QTest::newRow("unknown option") << QStringList{"--colour", faulty} << 2 << 1 << true;
    QTest::newRow("unknown dialect") << QStringList{"--dialect=cobol", clean} << 2 << 0 << true;
    QTest::newRow("no path") << QStringList{} << 2 << 0 << true;
    // A file named outright must have a known dialect, or it is an error. The same file met in the
    // folder row above is passed over, as that row expects no error.
    QTest::newRow("no dialect for the name") << QStringList{Fixture("clean.txt")} << 2 << 0 << true;
    // The same file as in the row before, now read because the option supplies what its name does
    // not.
    QTest::newRow("dialect given")
        << QStringList{"--dialect=vbscript", Fixture("clean.txt")} << 0 << 0 << false;
}

void TestChecker::exitStatus()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, status);
    QFETCH(int, findings);
    QFETCH(bool, error);
    const Run run = Check(arguments);
    QCOMPARE(run.status, status);
    QCOMPARE(Lines(run.out).size(), findings);
    // Compares presence only: anything on standard error counts as an error, and its wording is
    // left open.
    QCOMPARE(!run.err.isEmpty(), error);
}

void TestChecker::standardInput()
{
    const Run vb6 = Check({"-"}, "VERSION 5.00\nBegin VB.Form F\nEnd\nMsgBox \"a\", vbYesNo And "
                                 "vbQuestion\n");
    QCOMPARE(vb6.out, QStringLiteral("<stdin>:4:21: warning: vbYesNo And vbQuestion is 0, the "
                                     "bits both share; join flags with + [and-flags]\n"));
    // The advice follows the dialect: + in the classic one above, Or for the enumerations of
    // VB.NET.
    const Run net = Check({"--dialect=vbnet", "-"},
                          "MsgBox(\"a\", MsgBoxStyle.YesNo And MsgBoxStyle.Question)\n");
    QVERIFY2(net.out.endsWith("join flags with Or [and-flags]\n"), qPrintable(net.out));
}

void TestChecker::jsonLines()
{
    QTemporaryDir dir;
    // A quote and a backslash both need escaping in JSON. Unix file systems allow them in a name.
    const QString path = dir.filePath(QStringLiteral("we\"ird\\name.bas"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // Three calls for three cases: one with a finding, one without, and one that cannot be read as
    // it has no prompt.
    file.write("MsgBox \"a\", vbYesNo + vbDefaultButton3\nMsgBox \"b\"\nMsgBox\n");
    // Closing writes out what QFile still buffers, so the checker finds the whole text on disk.
    file.close();
    const Run run = Check({"--format=json", path});
    QCOMPARE(run.status, 1);
    const QStringList lines = Lines(run.out);
    // JSON gives one line for each call, with or without a finding, where the text format prints
    // only findings.
    QCOMPARE(lines.size(), 3);
    const QStringList fields{"file",     "line",    "column", "endLine", "endColumn",
                             "function", "dialect", "read",   "findings"};
    for (const QString &line : lines) {
        // Each line has to parse as a document of its own, which is what lets a reader take the
        // output line by line.
        QJsonParseError error;
        const QJsonObject call = QJsonDocument::fromJson(line.toUtf8(), &error).object();
        QCOMPARE(error.error, QJsonParseError::NoError);
        for (const QString &field : fields)
            QVERIFY2(call.contains(field), qPrintable(field + " in " + line));
        // Equal only if the quote and the backslash were escaped on the way out, since the parser
        // has undone the escaping here.
        QCOMPARE(call["file"].toString(), path);
        QCOMPARE(call["dialect"].toString(), QStringLiteral("vb6"));
        // A call has a reason exactly when it could not be read, never both or neither.
        QCOMPARE(call.contains("reason"), !call["read"].toBool());
    }
    const QJsonObject first = QJsonDocument::fromJson(lines[0].toUtf8()).object();
    QCOMPARE(first["line"].toInt(), 1);
    QCOMPARE(first["column"].toInt(), 1);
    const QJsonObject finding = first["findings"].toArray()[0].toObject();
    QCOMPARE(finding["rule"].toString(), QStringLiteral("default-button"));
    // Columns count from 1 and the end is one past the last character. vbDefaultButton3 follows 22
    // characters and is 16 long, so it runs from 23 to 39.
    QCOMPARE(finding["column"].toInt(), 23);
    QCOMPARE(finding["endColumn"].toInt(), 39);
    // The message should name the last button that vbYesNo really has.
    QVERIFY(finding["message"].toString().contains("vbDefaultButton2"));
    const QJsonObject second = QJsonDocument::fromJson(lines[1].toUtf8()).object();
    QCOMPARE(second["read"].toBool(), true);
    // The call is 10 characters long, so its end column is 11.
    QCOMPARE(second["endColumn"].toInt(), 11);
    QCOMPARE(second["findings"].toArray().size(), 0);
    const QJsonObject third = QJsonDocument::fromJson(lines[2].toUtf8()).object();
    QCOMPARE(third["reason"].toString(), QStringLiteral("the call has no prompt"));
}

void TestChecker::notes()
{
    const QByteArray code = "MsgBox\nMsgBox \"a\", vbYesNo + vbDefaultButton3\n";
    // By default an unreadable call is passed over in silence. The finding on the second line
    // shows up either way, so only notes are counted.
    QCOMPARE(Check({"-"}, code).out.count("note:"), 0);
    const Run run = Check({"--notes", "-"}, code);
    QCOMPARE(Lines(run.out).first(),
             QStringLiteral("<stdin>:1:1: note: cannot read this call: the call has no prompt "
                            "[unreadable]"));
    // Notes and findings share one list in the order of the code, and a note ends in a bracketed
    // name as a finding does.
    QCOMPARE(Rules(run.out), (QStringList{"unreadable", "default-button"}));
}

// The verb agrees with the argument it speaks of.
void TestChecker::reasonsAgree_data()
{
    // The rows pair singular and plural subjects: the style uses, the seconds use, the prompt is,
    // the buttons are. 99999999999 is past 2147483647, the largest Long.
    QTest::addColumn<QByteArray>("code");
    QTest::addColumn<QString>("dialect");
    QTest::addColumn<QString>("reason");
    QTest::newRow("the style") << QByteArray("MsgBox \"a\", 99999999999") << "vb6"
                               << "the style uses \"99999999999\", which does not fit a Long";
    QTest::newRow("the seconds")
        << QByteArray("CreateObject(\"WScript.Shell\").Popup \"a\", 99999999999") << "vbscript"
        << "the seconds to wait use \"99999999999\", which does not fit a Long";
    QTest::newRow("the prompt") << QByteArray("x = MsgBox(Prompt:=\"a\", Prompt:=\"b\")") << "vb6"
                                << "the prompt is given twice";
    QTest::newRow("the buttons") << QByteArray("MessageBox.Show(text:=\"a\", "
                                               "buttons:=MessageBoxButtons.OK, "
                                               "buttons:=MessageBoxButtons.OK)")
                                 << "vbnet"
                                 << "the buttons are given twice";
}

void TestChecker::reasonsAgree()
{
    QFETCH(QByteArray, code);
    QFETCH(QString, dialect);
    QFETCH(QString, reason);
    const Run run = Check({"--notes", "--dialect=" + dialect, "-"}, code + "\n");
    // The text before the reason and the bracket after it pin both ends, so a reason with words
    // added or missing does not match.
    QVERIFY2(run.out.contains("cannot read this call: " + reason + " [unreadable]"),
             qPrintable(run.out));
}

// Never a crash or a hang: random bytes, NUL bytes, a loop of links, an
// unreadable file, a line of many calls.
void TestChecker::badInput()
{
    QTemporaryDir dir;
    // The file closes when the lambda returns, so its bytes are on disk before the checker runs.
    const auto write = [&](const QString &name, const QByteArray &bytes) {
        QFile file(dir.filePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    };
    // A fixed seed gives the same bytes on every run, so a failure can be repeated.
    std::mt19937 random(7);
    QByteArray noise(1 << 20, '\0');
    for (char &c : noise)
        c = char(random());
    write("noise.bas", noise);
    // The length is spelt out because the constructor would otherwise stop at the first NUL. The
    // 24 bytes include the one that ends the literal.
    write("nul.vbs", QByteArray("MsgBox \"a\0b\", vbYesNo\0\0", 24).repeated(100));
    write("calls.bas",
          QByteArray("MsgBox \"a\", vbYesNo + vbDefaultButton3: MsgBox(): ").repeated(20000));
    // Parentheses opened and never closed, to try deep nesting that runs into the end of the file.
    write("open.vb", "MessageBox.Show(\"a\", (((((((((((((((((((((((((((((((((((((((((((((((((((((("
                     "((((((((((((((((((((");
    QVERIFY(QDir(dir.path()).mkdir("sub"));
    // The link leads from sub back to the folder above it, so a walk that followed it without a
    // check would go round for ever.
    QVERIFY(QFile::link(dir.path(), dir.filePath("sub/loop")));
    write("locked.bas", "MsgBox \"a\", vbCritical + vbQuestion\n");
    // An empty set takes the read permission from the owner too, which makes the file unreadable
    // to an ordinary user.
    QFile::setPermissions(dir.filePath("locked.bas"), {});
    const Run run = Check({"--notes", dir.path()});
    const bool root = geteuid() == 0; // root reads any file
    // The locked file is an error to an ordinary user, hence 2. Root reads it like the others,
    // which leaves only findings and so 1.
    QCOMPARE(run.status, root ? 1 : 2);
    QCOMPARE(run.err.isEmpty(), root);
    // Each of the 20000 pairs gives a finding and a note, which makes 40000. The one more fits the
    // length warning for the single long line.
    QCOMPARE(run.out.count("calls.bas:1:"), 2 * 20000 + 1);
}

// env -i: no DISPLAY, no WAYLAND_DISPLAY, no QT_QPA_PLATFORM, nothing.
void TestChecker::realProgramWithoutDisplay()
{
    QProcess program;
    program.setProcessEnvironment(QProcessEnvironment());
    program.start(QStringLiteral(TASVORIN_EXE), {"--check", Fixture("utf8.bas")});
    // Also false when the program could not start. The limit of 20 seconds turns a hang into a
    // failure.
    QVERIFY(program.waitForFinished(20000));
    // Checked before the exit code, which means something only if the program did not crash.
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 1);
    QVERIFY(program.readAllStandardOutput().contains(":2:33: warning: vbDefaultButton3"));
    // A complaint about a missing display or platform plugin would show up here, even if the
    // findings were right.
    QCOMPARE(program.readAllStandardError(), QByteArray());

    // The help must work with an empty environment as well, and has to mention the option.
    QProcess help;
    help.setProcessEnvironment(QProcessEnvironment());
    help.start(QStringLiteral(TASVORIN_EXE), {"--help"});
    QVERIFY(help.waitForFinished(20000));
    QVERIFY(help.readAllStandardOutput().contains("--check"));
}

// Sets up a QCoreApplication only, so these tests run without a display themselves.
QTEST_GUILESS_MAIN(TestChecker)
#include "test_checker.moc"
