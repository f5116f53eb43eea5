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
    void moreStyle_data();
    void moreStyle();
    void buttonCount_data();
    void buttonCount();
    void optionalArguments_data();
    void optionalArguments();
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

// The More Dialog Options' flags added to the button and icon codes. Columns:
// button option, icon option (-1 none), default button, then the flags.
void TestStatement::moreStyle_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("button");
    QTest::addColumn<int>("icon");
    QTest::addColumn<int>("defaultButton");
    QTest::addColumn<QString>("flags"); // s system modal, h help, f foreground, r right, l rtl
    QTest::addColumn<int>("style");

    const int msg = int(BoxKind::MsgBox);
    const int input = int(BoxKind::InputBox);
    QTest::newRow("second of yes/no") << msg << 2 << 1 << 1 << "" << 4 + 32 + 256;
    QTest::newRow("third of yes/no/cancel") << msg << 4 << -1 << 2 << "" << 3 + 512;
    QTest::newRow("fourth is the Help button") << msg << 5 << 3 << 3 << "h" << 2 + 16 + 768 + 16384;
    QTest::newRow("system modal") << msg << 0 << -1 << 0 << "s" << 4096;
    QTest::newRow("set foreground") << msg << 0 << -1 << 0 << "f" << 65536;
    QTest::newRow("right aligned") << msg << 0 << -1 << 0 << "r" << 524288;
    QTest::newRow("right-to-left") << msg << 0 << -1 << 0 << "l" << 1048576;
    QTest::newRow("everything") << msg << 4 << 0 << 3 << "shfrl"
                                << 3 + 64 + 768 + 4096 + 16384 + 65536 + 524288 + 1048576;
    QTest::newRow("second of OK alone falls back") << msg << 0 << 0 << 1 << "" << 64;
    QTest::newRow("second of OK with Help") << msg << 0 << 0 << 1 << "h" << 64 + 256 + 16384;
    QTest::newRow("third of yes/no falls back") << msg << 2 << -1 << 2 << "" << 4;
    QTest::newRow("fourth of three falls back") << msg << 4 << -1 << 3 << "" << 3;
    QTest::newRow("negative falls back") << msg << 1 << -1 << -1 << "" << 1;
    QTest::newRow("unknown set shows OK") << msg << 9 << -1 << 1 << "" << 0;
    QTest::newRow("input box ignores them") << input << 1 << 0 << 1 << "shfrl" << 1;
}

void TestStatement::moreStyle()
{
    QFETCH(int, kind);
    QFETCH(int, button);
    QFETCH(int, icon);
    QFETCH(int, defaultButton);
    QFETCH(QString, flags);
    QFETCH(int, style);

    DialogDescription d;
    d.kind = BoxKind(kind);
    d.strLine1 = U("x");
    d.buttons = ButtonSet{button};
    if (icon >= 0)
        d.icon = IconChoice{icon};
    d.more.defaultButton = defaultButton;
    d.more.systemModal = flags.contains('s');
    d.more.helpButton = flags.contains('h');
    d.more.setForeground = flags.contains('f');
    d.more.rightAligned = flags.contains('r');
    d.more.rightToLeft = flags.contains('l');
    QCOMPARE(int(StyleValue(d)), style);
    const GeneratedStatement s = BuildStatement(d);
    QCOMPARE(int(s.intStyle), style);
    if (d.kind == BoxKind::MsgBox) {
        QCOMPARE(Q(s.strCode), QString("MsgBox(\"x\", %1,\"\")").arg(style));
        QCOMPARE(s.more.defaultButton, (style >> 8) & 3);
    }
}

void TestStatement::buttonCount_data()
{
    QTest::addColumn<int>("button");
    QTest::addColumn<bool>("help");
    QTest::addColumn<int>("count");

    QTest::newRow("OK") << 0 << false << 1;
    QTest::newRow("OK / Cancel") << 1 << false << 2;
    QTest::newRow("Yes / No") << 2 << false << 2;
    QTest::newRow("Retry / Cancel") << 3 << false << 2;
    QTest::newRow("Yes / No / Cancel") << 4 << false << 3;
    QTest::newRow("Abort / Retry / Ignore") << 5 << false << 3;
    QTest::newRow("Abort / Retry / Ignore, Help") << 5 << true << 4;
    QTest::newRow("OK, Help") << 0 << true << 2;
    QTest::newRow("unknown set") << 6 << false << 1;
    QTest::newRow("unknown set, Help") << -1 << true << 2;
}

void TestStatement::buttonCount()
{
    QFETCH(int, button);
    QFETCH(bool, help);
    QFETCH(int, count);
    QCOMPARE(ButtonCount(ButtonSet{button}, help), count);
}

// Each omission pattern of the optional arguments. Numbers: -1 for none.
void TestStatement::optionalArguments_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("defaultText");
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("y");
    QTest::addColumn<QString>("helpFile");
    QTest::addColumn<int>("context");
    QTest::addColumn<QString>("code");

    const int msg = int(BoxKind::MsgBox);
    const int input = int(BoxKind::InputBox);
    QTest::newRow("message box, none")
        << msg << "" << -1 << -1 << "" << -1 << R"(MsgBox("P", 0,"T"))";
    QTest::newRow("message box, help")
        << msg << "" << -1 << -1 << "app.chm" << 1001 << R"(MsgBox("P", 0,"T","app.chm", 1001))";
    QTest::newRow("message box, context 0")
        << msg << "" << -1 << -1 << "a.hlp" << 0 << R"(MsgBox("P", 0,"T","a.hlp", 0))";
    QTest::newRow("message box, help file alone")
        << msg << "" << -1 << -1 << "a.hlp" << -1 << R"(MsgBox("P", 0,"T"))";
    QTest::newRow("message box, context alone")
        << msg << "" << -1 << -1 << "" << 5 << R"(MsgBox("P", 0,"T"))";
    QTest::newRow("message box ignores input options")
        << msg << "d" << 1 << 2 << "" << -1 << R"(MsgBox("P", 0,"T"))";
    QTest::newRow("input box, none")
        << input << "" << -1 << -1 << "" << -1 << R"(InputBox("P","T"))";
    QTest::newRow("default") << input << "Bob" << -1 << -1 << "" << -1
                             << R"(InputBox("P","T","Bob"))";
    QTest::newRow("x only") << input << "" << 100 << -1 << "" << -1
                            << R"(InputBox("P","T", , 100))";
    QTest::newRow("y only") << input << "" << -1 << 200 << "" << -1
                            << R"(InputBox("P","T", , , 200))";
    QTest::newRow("default and y")
        << input << "d" << -1 << 200 << "" << -1 << R"(InputBox("P","T","d", , 200))";
    QTest::newRow("x and y") << input << "" << 0 << 0 << "" << -1 << R"(InputBox("P","T", , 0, 0))";
    QTest::newRow("help only") << input << "" << -1 << -1 << "h.chm" << 7
                               << R"(InputBox("P","T", , , ,"h.chm", 7))";
    QTest::newRow("everything") << input << "d" << 1440 << 2880 << "h.chm" << 7
                                << R"(InputBox("P","T","d", 1440, 2880,"h.chm", 7))";
    QTest::newRow("context alone")
        << input << "d" << -1 << -1 << "" << 7 << R"(InputBox("P","T","d"))";
    QTest::newRow("texts escaped") << input << "a\"b\nc" << -1 << -1 << "x\"y" << 2
                                   << R"(InputBox("P","T","a""b"+Chr$(10)+"c", , ,"x""y", 2))";
}

void TestStatement::optionalArguments()
{
    QFETCH(int, kind);
    QFETCH(QString, defaultText);
    QFETCH(int, x);
    QFETCH(int, y);
    QFETCH(QString, helpFile);
    QFETCH(int, context);
    QFETCH(QString, code);

    const auto number = [](int value) {
        return value >= 0 ? std::optional<std::int32_t>(value) : std::nullopt;
    };
    DialogDescription d;
    d.kind = BoxKind(kind);
    d.strTitle = U("T");
    d.strLine1 = U("P");
    d.more.defaultText = defaultText.toStdU16String();
    d.more.xPos = number(x);
    d.more.yPos = number(y);
    d.more.helpFile = helpFile.toStdU16String();
    d.more.context = number(context);
    QCOMPARE(Q(BuildStatement(d).strCode), code);
}

QTEST_APPLESS_MAIN(TestStatement)
#include "test_statement.moc"
