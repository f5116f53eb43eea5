#include "statement.h"

#include <QString>
#include <QTest>

using namespace tasvorin;

namespace {

std::u16string U(const char *text)
{
    return QString::fromUtf8(text).toStdU16String();
}

QString Q(const std::u16string &text)
{
    return QString::fromStdU16String(text);
}

} // namespace

class TestStatement : public QObject
{
    Q_OBJECT

private slots:
    void statement_data();
    void statement();
    void styleValue_data();
    void styleValue();
    void lineCount_data();
    void lineCount();
    void assignment_data();
    void assignment();
    void generatedFields();
};

void TestStatement::statement_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<int>("button");
    QTest::addColumn<int>("icon"); // -1: none
    QTest::addColumn<QString>("code");

    const int msg = int(BoxKind::MsgBox);
    const int input = int(BoxKind::InputBox);
    QTest::newRow("one line") << msg << "Greeting" << QStringList{"Hello", "", ""} << 0 << 0
                              << R"(MsgBox("Hello", 64,"Greeting"))";
    QTest::newRow("three lines") << msg << "Greeting" << QStringList{"a", "b", "c"} << 2 << 2
                                 << R"(MsgBox("a"+Chr$(10)+"b"+Chr$(10)+"c", 52,"Greeting"))";
    QTest::newRow("two lines") << msg << "T" << QStringList{"a", "b", ""} << 1 << 1
                               << R"(MsgBox("a"+Chr$(10)+"b", 33,"T"))";
    QTest::newRow("no lines, no icon") << msg << "Greeting" << QStringList{"", "", ""} << 0 << -1
                                       << R"(MsgBox(" ", 0,"Greeting"))";
    QTest::newRow("input two lines") << input << "Greeting" << QStringList{"Name", "Age", ""} << 0
                                     << 0 << R"(InputBox("Name"+Chr$(10)+"Age","Greeting"))";
    QTest::newRow("input three lines") << input << "G" << QStringList{"a", "b", "c"} << 3 << 1
                                       << R"(InputBox("a"+Chr$(10)+"b"+Chr$(10)+"c","G"))";
    QTest::newRow("input one line")
        << input << "G" << QStringList{"a", "", ""} << 0 << -1 << R"(InputBox("a","G"))";
    QTest::newRow("input no lines")
        << input << "Greeting" << QStringList{"", "", ""} << 0 << 0 << R"(InputBox("","Greeting"))";
    QTest::newRow("empty title") << msg << "" << QStringList{"Hi", "", ""} << 0 << -1
                                 << R"(MsgBox("Hi", 0,""))";
    QTest::newRow("line after empty line ignored")
        << msg << "T" << QStringList{"", "Line 2", "x"} << 0 << 0 << R"(MsgBox(" ", 64,"T"))";
    QTest::newRow("line 3 after empty line 2 ignored")
        << msg << "T" << QStringList{"a", "", "c"} << 0 << 0 << R"(MsgBox("a", 64,"T"))";
    QTest::newRow("one-space texts") << msg << " " << QStringList{" ", " ", " "} << 5 << 3
                                     << R"(MsgBox(" "+Chr$(10)+" "+Chr$(10)+" ", 18," "))";
    QTest::newRow("quote doubled") << msg << R"(say "hi")" << QStringList{R"(a"b)", "", ""} << 0
                                   << -1 << R"(MsgBox("a""b", 0,"say ""hi"""))";
    QTest::newRow("line feed joined in") << msg << "a\nb" << QStringList{"x", "", ""} << 0 << -1
                                         << R"(MsgBox("x", 0,"a"+Chr$(10)+"b"))";
    QTest::newRow("every break") << input << "t" << QStringList{"\r\n\u0085\u2028\u2029", "", ""}
                                 << 0 << -1
                                 << R"(InputBox(""+Chr$(13)+""+Chr$(10)+""+ChrW$(133)+""+)"
                                    R"(ChrW$(8232)+""+ChrW$(8233)+"","t"))";
    QTest::newRow("non-BMP verbatim") << msg << "\U0001F577" << QStringList{"é\U0001F578", "", ""}
                                      << 0 << 0 << "MsgBox(\"é\U0001F578\", 64,\"\U0001F577\")";
}

void TestStatement::statement()
{
    QFETCH(int, kind);
    QFETCH(QString, title);
    QFETCH(QStringList, lines);
    QFETCH(int, button);
    QFETCH(int, icon);
    QFETCH(QString, code);

    DialogDescription d;
    d.kind = BoxKind(kind);
    d.strTitle = title.toStdU16String();
    d.strLine1 = lines[0].toStdU16String();
    d.strLine2 = lines[1].toStdU16String();
    d.strLine3 = lines[2].toStdU16String();
    d.buttons = ButtonSet{button};
    if (icon >= 0)
        d.icon = IconChoice{icon};
    QCOMPARE(Q(BuildStatement(d).strCode), code);
}

void TestStatement::styleValue_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("button");
    QTest::addColumn<int>("icon");
    QTest::addColumn<int>("style");

    const int msg = int(BoxKind::MsgBox);
    const int input = int(BoxKind::InputBox);
    QTest::newRow("exclamation, yes/no") << msg << 2 << 2 << 52;
    QTest::newRow("information, ok") << msg << 0 << 0 << 64;
    QTest::newRow("stop, abort/retry/ignore") << msg << 5 << 3 << 18;
    QTest::newRow("question, ok/cancel") << msg << 1 << 1 << 33;
    QTest::newRow("retry/cancel") << msg << 3 << -1 << 5;
    QTest::newRow("yes/no/cancel") << msg << 4 << -1 << 3;
    QTest::newRow("input ignores icon") << input << 1 << 1 << 1;
    QTest::newRow("message, no icon") << msg << 2 << -1 << 4;
    QTest::newRow("button index out of range") << msg << 9 << 0 << 64;
    QTest::newRow("icon index out of range") << msg << 0 << 7 << 0;
}

void TestStatement::styleValue()
{
    QFETCH(int, kind);
    QFETCH(int, button);
    QFETCH(int, icon);
    QFETCH(int, style);

    DialogDescription d;
    d.kind = BoxKind(kind);
    d.buttons = ButtonSet{button};
    if (icon >= 0)
        d.icon = IconChoice{icon};
    QCOMPARE(int(StyleValue(d)), style);
    QCOMPARE(int(BuildStatement(d).intStyle), style);
}

void TestStatement::lineCount_data()
{
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<int>("count");

    QTest::newRow("none") << QStringList{"", "", ""} << 0;
    QTest::newRow("line 1 empty, line 2 filled") << QStringList{"", "Line 2", ""} << 0;
    QTest::newRow("one space") << QStringList{" ", "", ""} << 1;
    QTest::newRow("two") << QStringList{"a", "b", ""} << 2;
    QTest::newRow("three") << QStringList{"a", "b", "c"} << 3;
    QTest::newRow("1 and 3") << QStringList{"a", "", "c"} << 1;
}

void TestStatement::lineCount()
{
    QFETCH(QStringList, lines);
    QFETCH(int, count);

    DialogDescription d;
    d.strLine1 = lines[0].toStdU16String();
    d.strLine2 = lines[1].toStdU16String();
    d.strLine3 = lines[2].toStdU16String();
    QCOMPARE(int(LineCount(d)), count);
    QCOMPARE(int(BuildStatement(d).intLineCount), count);
}

void TestStatement::assignment_data()
{
    QTest::addColumn<QString>("variable");
    QTest::addColumn<QString>("text");

    QTest::newRow("default") << ""
                             << R"(Message = MsgBox("Hello", 64,"Greeting"))";
    QTest::newRow("named") << "strName"
                           << R"(strName = MsgBox("Hello", 64,"Greeting"))";
    QTest::newRow("one space") << " "
                               << R"(  = MsgBox("Hello", 64,"Greeting"))";
}

void TestStatement::assignment()
{
    QFETCH(QString, variable);
    QFETCH(QString, text);

    DialogDescription d;
    d.strTitle = U("Greeting");
    d.strLine1 = U("Hello");
    d.icon = IconChoice{0};
    d.strVariable = variable.toStdU16String();
    QCOMPARE(Q(BuildAssignment(BuildStatement(d))), text);
}

void TestStatement::generatedFields()
{
    DialogDescription d;
    d.strTitle = U("T \"q\"");
    d.strLine1 = U("one");
    d.strLine2 = U("");
    d.strLine3 = U("three");
    d.strVariable = U("v");
    const GeneratedStatement s = BuildStatement(d);
    QCOMPARE(Q(s.strTitle), QString("T \"q\""));
    QCOMPARE(Q(s.strLine1), QString("one"));
    QCOMPARE(Q(s.strLine3), QString("three"));
    QCOMPARE(Q(s.strVariable), QString("v"));
    QCOMPARE(int(s.intLineCount), 1);
}

QTEST_APPLESS_MAIN(TestStatement)
#include "test_statement.moc"
