/*
 * Checks the exact code written for a dialog description under a given style. Most tests are
 * tables: a _data slot lists descriptions, or the plain values to fill one, and the slot of the
 * same name passes them to BuildStatement and compares the text, the style number or the line
 * count. Small helpers build the common box "P" titled "T" and adjust it by a callback, so a row
 * shows only what differs. WorkedExample supplies the larger descriptions, which are run through
 * several dialects and result forms.
 */
#include "statement.h"

#include <QRegularExpression>
#include <QString>
#include <QTest>

using namespace tasvorin;

// Both types travel through test tables as columns, which Qt stores by meta type, so they must be
// declared here. The macro has to stand outside any namespace and before the first addColumn or
// QFETCH that names the type.
Q_DECLARE_METATYPE(DialogDescription)
Q_DECLARE_METATYPE(CodeStyle)

namespace {

// Decodes UTF-8 into UTF-16, so a character beyond U+FFFF becomes two units. The text ends at the
// first NUL, which is why the "controls" example adds its NUL by hand.
std::u16string U(const char *text)
{
    return QString::fromUtf8(text).toStdU16String();
}

QString Q(const std::u16string &text)
{
    return QString::fromStdU16String(text);
}

// Worked examples from the languages' references: the VBA/VB6 MsgBox and
// InputBox function pages, VBScript's MsgBox and InputBox pages, and VB.NET's
// Interaction.MsgBox and Interaction.InputBox with MsgBoxStyle and
// MsgBoxResult. Each description is the reference's call typed into the form.
DialogDescription WorkedExample(const QString &name)
{
    // A name that matches no branch returns this default description, so a misspelt example shows
    // up as a wrong line of code and not as an error of its own.
    DialogDescription d;
    if (name == "continue") {
        // VBA: Style = vbYesNo Or vbCritical Or vbDefaultButton2, with DEMO.HLP.
        d.strLine1 = U("Do you want to continue ?");
        d.strTitle = U("MsgBox Demonstration");
        d.strVariable = U("Response");
        // The indexes are positions in the form, not style codes: buttons 2 is Yes/No (4), icon 3
        // is the stop icon (16), and default button 1, counted from zero, is the second (256).
        // Together they make 276.
        d.buttons = ButtonSet{2};
        d.icon = IconChoice{3};
        d.more.defaultButton = 1;
        d.more.helpFile = U("DEMO.HLP");
        d.more.context = 1000;
    } else if (name == "hello") {
        // VBScript: MyVar = MsgBox ("Hello World!", 65, "MsgBox Example")
        d.strLine1 = U("Hello World!");
        d.strTitle = U("MsgBox Example");
        d.strVariable = U("MyVar");
        // Button index 1 gives 1 and icon index 0 gives 64, the 65 of the reference's call.
        d.buttons = ButtonSet{1};
        d.icon = IconChoice{0};
    } else if (name == "value") {
        // VBA and VB.NET: MyValue = InputBox(Message, Title, Default, 100, 100)
        d.kind = BoxKind::InputBox;
        d.strLine1 = U("Enter a value between 1 and 3");
        d.strTitle = U("InputBox Demo");
        d.strVariable = U("MyValue");
        d.more.defaultText = U("1");
        d.more.xPos = 100;
        d.more.yPos = 100;
    } else if (name == "value help") {
        // VBA: MyValue = InputBox(Message, Title, , , , "DEMO.HLP", 10)
        d.kind = BoxKind::InputBox;
        d.strLine1 = U("Enter a value between 1 and 3");
        d.strTitle = U("InputBox Demo");
        d.strVariable = U("MyValue");
        // With no default text and no position set, the code must leave three empty places between
        // the title and the help file.
        d.more.helpFile = U("DEMO.HLP");
        d.more.context = 10;
    } else if (name == "name") {
        // VBScript: Input = InputBox("Enter your name")
        d.kind = BoxKind::InputBox;
        d.strLine1 = U("Enter your name");
        d.strVariable = U("Input");
    } else if (name == "café") {
        // Two lines broken inside, a Latin letter, a surrogate pair, quotes.
        d.strLine1 = U("Caf\u00e9 \u201cOK\u201d?\r\n");
        d.strLine2 = U("\U0001F577");
        d.strTitle = U("Men\u00fc");
        d.buttons = ButtonSet{4};
        d.icon = IconChoice{1};
        d.more.helpButton = true;
        // Index 3 is the fourth button, and Yes/No/Cancel has only three. It counts here because
        // helpButton adds one more; without it the default would fall back to the first button.
        // The whole style is 3 + 32 + 768 + 16384 + 524288 = 541475.
        d.more.defaultButton = 3;
        d.more.rightAligned = true;
    } else if (name == "controls") {
        // Pasted from a terminal: NUL, an escape sequence, a tab, DEL, a C1 control.
        d.strLine1 = u"a";
        // The NUL is added as a single character because assigning or adding a literal stops at
        // its first NUL, which would lose the rest of the line.
        d.strLine1 += u'\0';
        d.strLine1 += u"b\x1B[0m\tc\x7F";
        d.strTitle = u"\x9F";
        d.icon = IconChoice{};
    } else if (name == "alright") {
        // WSH: BtnCode = WshShell.Popup("Do you feel alright?", 7, "Answer This Question:", 4 + 32)
        d.strLine1 = U("Do you feel alright?");
        d.strTitle = U("Answer This Question:");
        d.strVariable = U("BtnCode");
        d.buttons = ButtonSet{2};
        d.icon = IconChoice{1};
        d.more.function = BoxFunction::Popup;
        // Popup's second argument. A number of seconds also adds the test for -1, the answer Popup
        // gives when the time runs out, to the If and Select Case forms.
        d.more.seconds = 7;
    } else if (name == "server") {
        // Windows Forms: MessageBox.Show(Me, Message, Caption, MessageBoxButtons.YesNo,
        // MessageBoxIcon.Question, MessageBoxDefaultButton.Button1, MessageBoxOptions.RightAlign)
        d.strLine1 = U("You did not enter a server name. Cancel this operation?");
        d.strTitle = U("No Server Name Specified");
        d.strVariable = U("Result");
        d.buttons = ButtonSet{2};
        d.icon = IconChoice{1};
        d.more.rightAligned = true;
        d.more.function = BoxFunction::MessageBoxShow;
    } else if (name == "sample") {
        // Excel: Set myRange = Application.InputBox(prompt := "Sample", type := 8)
        d.kind = BoxKind::InputBox;
        d.strLine1 = U("Sample");
        d.strVariable = U("myRange");
        d.more.function = BoxFunction::ApplicationInputBox;
        // Makes the answer a range, written as Type:=8. Such an answer is an object, so its
        // assignment needs Set.
        d.more.inputType = kInputRange;
    }
    // The trailing space keeps plain "continue" out of this branch, so the call to WorkedExample
    // inside it goes one level deep and ends.
    if (name.startsWith("continue ")) {
        // The box above with each function; each takes what it can of it.
        d = WorkedExample("continue");
        // Takes everything after the first space: "continue MessageBox.Show" gives
        // "MessageBox.Show". Any other word falls through to BoxFunction::Standard.
        const QString function = name.section(' ', 1);
        d.more.function = function == "Popup"             ? BoxFunction::Popup
                          : function == "MessageBox.Show" ? BoxFunction::MessageBoxShow
                                                          : BoxFunction::Standard;
        // Set whichever function was chosen. The MessageBox.Show row expects no trace of it, which
        // shows that seconds are dropped where the function has no place for them.
        d.more.seconds = 10;
    }
    return d;
}

// A description and a style in, the call's exact line out.
void AddWrittenColumns()
{
    // These three columns belong to CompareWritten, which fetches them by the same names and
    // types. A table that starts with this call can be checked by that helper alone.
    QTest::addColumn<DialogDescription>("description");
    QTest::addColumn<CodeStyle>("style");
    QTest::addColumn<QString>("code");
}

void CompareWritten()
{
    // QFETCH reads the current row of the running test, so it works from a helper too. A failing
    // QCOMPARE returns from this helper only, and a caller with more code after the call goes on.
    QFETCH(DialogDescription, description);
    QFETCH(CodeStyle, style);
    QFETCH(QString, code);
    QCOMPARE(Q(BuildStatement(description, style).strCode), code);
}

// The prompt comes first and the title second, in the order of the call's arguments.
DialogDescription Box(const char *line1, const char *title)
{
    DialogDescription d;
    d.strTitle = U(title);
    d.strLine1 = U(line1);
    return d;
}

// The box "P" titled "T", as change leaves it.
template <typename Change> DialogDescription Box(Change change)
{
    // The defaults are set before the callback runs, so a change can overwrite or clear them, as
    // the rows with an empty title do.
    DialogDescription d = Box("P", "T");
    change(d);
    return d;
}

// The function is set before the caller's change. The rows need the VB.NET dialect with it, since
// in VB6 the same choice is written as MsgBox.
template <typename Change> DialogDescription Show(Change change)
{
    return Box([&](DialogDescription &d) {
        d.more.function = BoxFunction::MessageBoxShow;
        change(d);
    });
}

// Pairs an argument with the source text to write in its place. The text goes into the call as it
// stands, without quotes or escaping.
KeptArgument Kept(Argument argument, const char *code)
{
    return KeptArgument{argument, U(code)};
}

} // namespace

// Qt Test runs each private slot, and one with a _data partner runs once per row. generatedFields
// has no partner and runs once. A new table needs both declarations here, or its rows are never
// used.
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
    void workedExamples_data();
    void workedExamples();
    void promptSplit_data();
    void promptSplit();
    void codeInTexts_data();
    void codeInTexts();
    void interpolatedStrings_data();
    void interpolatedStrings();
    void keptArguments_data();
    void keptArguments();
    void wpfNames_data();
    void wpfNames();
    void wpfAnswers_data();
    void wpfAnswers();
    void showHelpOverloads_data();
    void showHelpOverloads();
};

void TestStatement::statement_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<int>("button");
    QTest::addColumn<int>("icon"); // -1: none
    QTest::addColumn<QString>("code");

    // The enumerators go through the table as int and are cast back in the test, so BoxKind needs
    // no meta type declaration of its own.
    const int msg = int(BoxKind::MsgBox);
    const int input = int(BoxKind::InputBox);
    QTest::newRow("one line") << msg << "Greeting" << QStringList{"Hello", "", ""} << 0 << 0
                              << R"(MsgBox("Hello", 64,"Greeting"))";
    // Buttons 2 and icon 2 are 4 + 48 = 52. Filled lines are joined by one line feed, written as
    // Chr$(10) when the constants aren't named.
    QTest::newRow("three lines") << msg << "Greeting" << QStringList{"a", "b", "c"} << 2 << 2
                                 << R"(MsgBox("a"+Chr$(10)+"b"+Chr$(10)+"c", 52,"Greeting"))";
    QTest::newRow("two lines") << msg << "T" << QStringList{"a", "b", ""} << 1 << 1
                               << R"(MsgBox("a"+Chr$(10)+"b", 33,"T"))";
    // A message box without a prompt is written with one space, while the input box row below gets
    // an empty string.
    QTest::newRow("no lines, no icon") << msg << "Greeting" << QStringList{"", "", ""} << 0 << -1
                                       << R"(MsgBox(" ", 0,"Greeting"))";
    // InputBox has no style argument, so the button and icon chosen on the form leave no trace in
    // the call.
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
    // A space is text, not emptiness: all three lines count, and the style is 2 + 16 = 18.
    QTest::newRow("one-space texts") << msg << " " << QStringList{" ", " ", " "} << 5 << 3
                                     << R"(MsgBox(" "+Chr$(10)+" "+Chr$(10)+" ", 18," "))";
    // A quote inside a VB string is written twice, so a"b becomes "a""b". The title goes through
    // the same escaping as the prompt.
    QTest::newRow("quote doubled") << msg << R"(say "hi")" << QStringList{R"(a"b)", "", ""} << 0
                                   << -1 << R"(MsgBox("a""b", 0,"say ""hi"""))";
    QTest::newRow("line feed joined in") << msg << "a\nb" << QStringList{"x", "", ""} << 0 << -1
                                         << R"(MsgBox("x", 0,"a"+Chr$(10)+"b"))";
    // Breaks can't stand inside a VB string, so each is joined in by its code. Codes 10 and 13 use
    // Chr$, while 133, 8232 and 8233 need ChrW$. The empty strings at both ends are part of the
    // expected form.
    QTest::newRow("every break")
        << input << "t" << QStringList{"\r\n\u0085\u2028\u2029", "", ""} << 0 << -1
        << R"(InputBox(""+Chr$(13)+Chr$(10)+ChrW$(133)+ChrW$(8232)+ChrW$(8233)+"","t"))";
    // Without the ASCII-safe style, letters beyond ASCII and surrogate pairs go into the string
    // unchanged.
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
    // A negative number in the table means that the icon isn't touched, so the description keeps
    // its default of none.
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
    // For an input box the icon adds nothing but the button code remains, so the value is 1 and
    // not 33.
    QTest::newRow("input ignores icon") << input << 1 << 1 << 1;
    QTest::newRow("message, no icon") << msg << 2 << -1 << 4;
    // An index outside the list adds 0 and spoils nothing else: the icon's 64 is still there. The
    // next row shows the same for an icon index of 7.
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
    // The number is compared twice because callers can ask StyleValue directly or read it from the
    // finished statement, and the two must agree.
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
    // One space is not an empty name. It is written as the variable, and with the " = " after it
    // the line starts with two spaces. Only an empty name is replaced by Message.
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
    // BuildAssignment puts the variable in front of strCode, which holds the call alone.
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
    // Each letter switches on one flag, so a row can combine them in a short string, and an empty
    // string means none.
    QTest::addColumn<QString>("flags"); // s system modal, h help, f foreground, r right, l rtl
    QTest::addColumn<int>("style");

    const int msg = int(BoxKind::MsgBox);
    const int input = int(BoxKind::InputBox);
    // The default button adds 256 for each step past the first: index 1 gives 256, index 2 gives
    // 512 and index 3 gives 768.
    QTest::newRow("second of yes/no") << msg << 2 << 1 << 1 << "" << 4 + 32 + 256;
    QTest::newRow("third of yes/no/cancel") << msg << 4 << -1 << 2 << "" << 3 + 512;
    // Abort/Retry/Ignore has three buttons, so index 3 is valid only because Help is shown as the
    // fourth. The sum is 2 + 16 + 768 + 16384 = 17170.
    QTest::newRow("fourth is the Help button") << msg << 5 << 3 << 3 << "h" << 2 + 16 + 768 + 16384;
    QTest::newRow("system modal") << msg << 0 << -1 << 0 << "s" << 4096;
    QTest::newRow("set foreground") << msg << 0 << -1 << 0 << "f" << 65536;
    QTest::newRow("right aligned") << msg << 0 << -1 << 0 << "r" << 524288;
    QTest::newRow("right-to-left") << msg << 0 << -1 << 0 << "l" << 1048576;
    QTest::newRow("everything") << msg << 4 << 0 << 3 << "shfrl"
                                << 3 + 64 + 768 + 4096 + 16384 + 65536 + 524288 + 1048576;
    // OK alone is one button, so index 1 points past the end and the first button is used, adding
    // nothing. With Help, in the next row, the same index is valid and adds 256.
    QTest::newRow("second of OK alone falls back") << msg << 0 << 0 << 1 << "" << 64;
    QTest::newRow("second of OK with Help") << msg << 0 << 0 << 1 << "h" << 64 + 256 + 16384;
    QTest::newRow("third of yes/no falls back") << msg << 2 << -1 << 2 << "" << 4;
    QTest::newRow("fourth of three falls back") << msg << 4 << -1 << 3 << "" << 3;
    QTest::newRow("negative falls back") << msg << 1 << -1 << -1 << "" << 1;
    // Set 9 doesn't exist and counts as OK alone, so index 1 has no button to point at and the
    // style stays 0.
    QTest::newRow("unknown set shows OK") << msg << 9 << -1 << 1 << "" << 0;
    // None of the flags reaches an input box's value; what is left is the button code 1.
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
    // InputBox has no place for the style in its call, so the text is compared for message boxes
    // only.
    if (d.kind == BoxKind::MsgBox) {
        QCOMPARE(Q(s.strCode), QString("MsgBox(\"x\", %1,\"\")").arg(style));
        // The default button sits in bits 8 and 9 of the style: 768 >> 8 is 3. The statement must
        // carry the button in effect, not the one asked for. For "third of yes/no" index 2 was
        // asked, the style is 4, and 0 is expected.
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
    // An unknown index counts as OK alone, whether above or below the list. Help then adds its
    // button as for any other set. The fall-back of the default button depends on this count.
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
    // Context 0 is a real value and must be written. A check for zero in place of a missing value
    // would drop the help file as well.
    QTest::newRow("message box, context 0")
        << msg << "" << -1 << -1 << "a.hlp" << 0 << R"(MsgBox("P", 0,"T","a.hlp", 0))";
    // For MsgBox and InputBox the help file and the context go together: with one of them missing,
    // neither is written. The next row leaves out the file instead.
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
    // Arguments are found by position, so a missing default text keeps its place as an empty one
    // before x. For y alone, below, two places stay empty.
    QTest::newRow("x only") << input << "" << 100 << -1 << "" << -1
                            << R"(InputBox("P","T", , 100))";
    QTest::newRow("y only") << input << "" << -1 << 200 << "" << -1
                            << R"(InputBox("P","T", , , 200))";
    QTest::newRow("default and y")
        << input << "d" << -1 << 200 << "" << -1 << R"(InputBox("P","T","d", , 200))";
    // A position of 0, 0 is the screen's corner and differs from no position, so both zeros are
    // written.
    QTest::newRow("x and y") << input << "" << 0 << 0 << "" << -1 << R"(InputBox("P","T", , 0, 0))";
    // The help file is the sixth argument, so default text, x and y each leave an empty place
    // before it.
    QTest::newRow("help only") << input << "" << -1 << -1 << "h.chm" << 7
                               << R"(InputBox("P","T", , , ,"h.chm", 7))";
    QTest::newRow("everything") << input << "d" << 1440 << 2880 << "h.chm" << 7
                                << R"(InputBox("P","T","d", 1440, 2880,"h.chm", 7))";
    // The lone context is dropped, and no empty places or trailing commas are left behind for it.
    QTest::newRow("context alone")
        << input << "d" << -1 << -1 << "" << 7 << R"(InputBox("P","T","d"))";
    // The default text and the help file are escaped like the prompt: quotes doubled, breaks
    // joined in by code.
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

    // Turns the table's -1 into no value. The test is value >= 0, so a 0 in a row stays a real
    // number.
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

void TestStatement::workedExamples_data()
{
    QTest::addColumn<QString>("example");
    QTest::addColumn<int>("dialect");
    QTest::addColumn<int>("result");
    QTest::addColumn<bool>("named");
    QTest::addColumn<bool>("asciiSafe");
    QTest::addColumn<QString>("code");

    // The dialects and result forms are passed as int columns and cast back when the test builds
    // its CodeStyle.
    const int vb6 = int(Dialect::Vb6);
    const int vbs = int(Dialect::VBScript);
    const int net = int(Dialect::VbNet);
    const int assign = int(ResultForm::Assign);
    const int call = int(ResultForm::Call);
    const int ifThen = int(ResultForm::IfThen);
    const int select = int(ResultForm::SelectCase);

    // VBA/VB6 MsgBox: vbYesNo Or vbCritical Or vbDefaultButton2 is 276.
    QTest::newRow("VB6 numbers")
        << "continue" << vb6 << assign << false << false
        << R"(Response = MsgBox("Do you want to continue ?", 276,"MsgBox Demonstration","DEMO.HLP", 1000))";
    QTest::newRow("VB6 named")
        << "continue" << vb6 << assign << true << false
        << R"(Response = MsgBox("Do you want to continue ?", vbYesNo + vbCritical + vbDefaultButton2,"MsgBox Demonstration","DEMO.HLP", 1000))";
    // A call used as a statement has no parentheses in VB6 and VBScript. The VB.NET row further
    // down keeps them, as that language requires.
    QTest::newRow("VB6 call")
        << "continue" << vb6 << call << false << false
        << R"(MsgBox "Do you want to continue ?", 276,"MsgBox Demonstration","DEMO.HLP", 1000)";
    // The test names the first button's answer, here vbYes. The Select Case row lists one Case for
    // each button of the set.
    QTest::newRow("VB6 If")
        << "continue" << vb6 << ifThen << true << false
        << "If MsgBox(\"Do you want to continue ?\", vbYesNo + vbCritical + vbDefaultButton2,"
           "\"MsgBox Demonstration\",\"DEMO.HLP\", 1000) = vbYes Then\nEnd If";
    QTest::newRow("VB6 Select Case")
        << "continue" << vb6 << select << true << false
        << "Select Case MsgBox(\"Do you want to continue ?\", vbYesNo + vbCritical + "
           "vbDefaultButton2,\"MsgBox Demonstration\",\"DEMO.HLP\", 1000)\n    Case vbYes\n    "
           "Case vbNo\nEnd Select";
    // VBScript has these constants too, and takes the help file.
    QTest::newRow("VBScript named")
        << "continue" << vbs << assign << true << false
        << R"(Response = MsgBox("Do you want to continue ?", vbYesNo + vbCritical + vbDefaultButton2,"MsgBox Demonstration","DEMO.HLP", 1000))";
    // VB.NET: MsgBoxStyle joined by Or, MsgBoxResult in the test, no help file.
    QTest::newRow("VB.NET numbers")
        << "continue" << net << assign << false << false
        << R"(Response = MsgBox("Do you want to continue ?", CType(276, MsgBoxStyle),"MsgBox Demonstration"))";
    // MsgBoxStyle values are joined with Or, where VB6 and VBScript add their constants with +.
    // Without names the number is wrapped in CType, as the row above shows.
    QTest::newRow("VB.NET named")
        << "continue" << net << assign << true << false
        << R"(Response = MsgBox("Do you want to continue ?", MsgBoxStyle.YesNo Or MsgBoxStyle.Critical Or MsgBoxStyle.DefaultButton2,"MsgBox Demonstration"))";
    QTest::newRow("VB.NET call")
        << "continue" << net << call << true << false
        << R"(MsgBox("Do you want to continue ?", MsgBoxStyle.YesNo Or MsgBoxStyle.Critical Or MsgBoxStyle.DefaultButton2,"MsgBox Demonstration"))";
    QTest::newRow("VB.NET If")
        << "continue" << net << ifThen << true << false
        << "If MsgBox(\"Do you want to continue ?\", MsgBoxStyle.YesNo Or MsgBoxStyle.Critical Or "
           "MsgBoxStyle.DefaultButton2,\"MsgBox Demonstration\") = MsgBoxResult.Yes Then\nEnd If";

    // VBScript MsgBox: 65 is OK, Cancel and the information icon.
    QTest::newRow("VBScript numbers") << "hello" << vbs << assign << false << false
                                      << R"(MyVar = MsgBox("Hello World!", 65,"MsgBox Example"))";
    QTest::newRow("VBScript constants")
        << "hello" << vbs << assign << true << false
        << R"(MyVar = MsgBox("Hello World!", vbOKCancel + vbInformation,"MsgBox Example"))";
    QTest::newRow("VBScript call") << "hello" << vbs << call << false << false
                                   << R"(MsgBox "Hello World!", 65,"MsgBox Example")";
    QTest::newRow("VBScript Select Case")
        << "hello" << vbs << select << true << false
        << "Select Case MsgBox(\"Hello World!\", vbOKCancel + vbInformation,\"MsgBox Example\")\n"
           "    Case vbOK\n    Case vbCancel\nEnd Select";
    // The style is a number here because the constants aren't named, but the answers in the Case
    // lines use MsgBoxResult names either way.
    QTest::newRow("VB.NET Select Case")
        << "hello" << net << select << false << false
        << "Select Case MsgBox(\"Hello World!\", CType(65, MsgBoxStyle),\"MsgBox Example\")\n"
           "    Case MsgBoxResult.Ok\n    Case MsgBoxResult.Cancel\nEnd Select";

    // VBA and VB.NET InputBox with a default and a position.
    const QString value =
        R"(MyValue = InputBox("Enter a value between 1 and 3","InputBox Demo","1", 100, 100))";
    QTest::newRow("VB6 input box") << "value" << vb6 << assign << false << false << value;
    // For an input box the Call form is written like Assign, since the typed text would otherwise
    // be lost.
    QTest::newRow("VB6 input box call assigns")
        << "value" << vb6 << call << false << false << value;
    // In VB6 Cancel returns a string without a buffer, so StrPtr is 0 for it but not for an empty
    // text confirmed with OK. A comparison with "" couldn't tell the two apart.
    QTest::newRow("VB6 Cancel") << "value" << vb6 << ifThen << false << false
                                << value + "\nIf StrPtr(MyValue) = 0 Then\nEnd If";
    // VBScript returns Empty on Cancel, so IsEmpty finds it. There are no button answers to list,
    // and Select Case is written as the same kind of If.
    QTest::newRow("VBScript Cancel") << "value" << vbs << select << false << false
                                     << value + "\nIf IsEmpty(MyValue) Then\nEnd If";
    QTest::newRow("VB.NET input box") << "value" << net << assign << false << false << value;
    // VB.NET's InputBox returns an empty string on Cancel, so that is what the code compares with.
    QTest::newRow("VB.NET Cancel")
        << "value" << net << ifThen << true << false << value + "\nIf MyValue = \"\" Then\nEnd If";
    // VBA: InputBox(Message, Title, , , , "DEMO.HLP", 10); VB.NET has no help.
    QTest::newRow("VB6 input box help")
        << "value help" << vb6 << assign << false << false
        << R"(MyValue = InputBox("Enter a value between 1 and 3","InputBox Demo", , , ,"DEMO.HLP", 10))";
    QTest::newRow("VBScript input box help")
        << "value help" << vbs << assign << false << false
        << R"(MyValue = InputBox("Enter a value between 1 and 3","InputBox Demo", , , ,"DEMO.HLP", 10))";
    // With the help arguments gone the three empty places before them go too, and the call ends at
    // the title.
    QTest::newRow("VB.NET input box help")
        << "value help" << net << assign << false << false
        << R"(MyValue = InputBox("Enter a value between 1 and 3","InputBox Demo"))";
    // VBScript InputBox: the title is always written, here empty.
    QTest::newRow("VBScript name") << "name" << vbs << ifThen << false << false
                                   << "Input = InputBox(\"Enter your name\",\"\")\n"
                                      "If IsEmpty(Input) Then\nEnd If";

    // Text beyond ASCII, a break inside a line, a fourth default button.
    QTest::newRow("VB6 as typed")
        << "café" << vb6 << assign << false << false
        << "Message = MsgBox(\"Caf\u00e9 \u201cOK\u201d?\"+Chr$(13)+Chr$(10)+Chr$(10)+"
           "\"\U0001F577\", 541475,\"Men\u00fc\")";
    // A character outside the basic plane is written as its two surrogate halves: U+1F577 becomes
    // ChrW$(55357) and ChrW$(56695). Letters and curly quotes are split out of the string in the
    // same way, so what remains is ASCII.
    QTest::newRow("VB6 ASCII-safe")
        << "café" << vb6 << assign << false << true
        << R"(Message = MsgBox("Caf"+ChrW$(233)+" "+ChrW$(8220)+"OK"+ChrW$(8221)+"?"+Chr$(13)+Chr$(10)+Chr$(10)+ChrW$(55357)+ChrW$(56695), 541475,"Men"+ChrW$(252)))";
    QTest::newRow("VB6 named ASCII-safe")
        << "café" << vb6 << assign << true << true
        << R"(Message = MsgBox("Caf"+ChrW$(233)+" "+ChrW$(8220)+"OK"+ChrW$(8221)+"?"+vbCrLf+vbLf+ChrW$(55357)+ChrW$(56695), vbYesNoCancel + vbQuestion + vbDefaultButton4 + vbMsgBoxHelpButton + vbMsgBoxRight,"Men"+ChrW$(252)))";
    // VBScript's constants stop at vbSystemModal.
    QTest::newRow("VBScript named ASCII-safe")
        << "café" << vbs << assign << true << true
        << R"(Message = MsgBox("Caf"+ChrW(233)+" "+ChrW(8220)+"OK"+ChrW(8221)+"?"+vbCrLf+vbLf+ChrW(55357)+ChrW(56695), vbYesNoCancel + vbQuestion + vbDefaultButton4 + 16384 + 524288,"Men"+ChrW(252)))";
    // VB.NET reads curly quotes as quotes and has no DefaultButton4.
    QTest::newRow("VB.NET named")
        << "café" << net << assign << true << false
        << "Message = MsgBox(\"Caf\u00e9 \" & ChrW(8220) & \"OK\" & ChrW(8221) & \"?\" & vbCrLf & "
           "vbLf & \"\U0001F577\", MsgBoxStyle.YesNoCancel Or MsgBoxStyle.Question Or CType(768, "
           "MsgBoxStyle) Or MsgBoxStyle.MsgBoxHelp Or MsgBoxStyle.MsgBoxRight,\"Men\u00fc\")";
    // Control characters but tab are joined in as codes, as breaks are.
    QTest::newRow("VB6 control characters")
        << "controls" << vb6 << assign << false << false
        << "Message = MsgBox(\"a\"+Chr$(0)+\"b\"+Chr$(27)+\"[0m\tc\"+Chr$(127)+\"\", "
           "0,\"\"+ChrW$(159)+\"\")";
    // NUL, escape and DEL are written by number even with named constants; the names serve the
    // breaks. The prompt ends at Chr(127), without the empty string that closes the VB6 row above.
    QTest::newRow("VBScript named control characters")
        << "controls" << vbs << assign << true << false
        << "Message = MsgBox(\"a\"+Chr(0)+\"b\"+Chr(27)+\"[0m\tc\"+Chr(127), vbOKOnly,ChrW(159))";
    QTest::newRow("VB.NET control characters")
        << "controls" << net << assign << false << false
        << "Message = MsgBox(\"a\" & ChrW(0) & \"b\" & ChrW(27) & \"[0m\tc\" & ChrW(127), CType(0, "
           "MsgBoxStyle),ChrW(159))";
    // The other functions, from their references' examples.
    QTest::newRow("Popup's example")
        << "alright" << vbs << assign << false << false
        << R"(BtnCode = CreateObject("WScript.Shell").Popup("Do you feel alright?", 7,"Answer This Question:", 36))";
    // The box can close by itself after 7 seconds, and Popup then returns -1, so that answer gets
    // its own Case after the buttons.
    QTest::newRow("Popup's example, named, Select Case")
        << "alright" << vbs << select << true << false
        << "Select Case CreateObject(\"WScript.Shell\").Popup(\"Do you feel alright?\", 7,"
           "\"Answer This Question:\", vbYesNo + vbQuestion)\n    Case vbYes\n    Case vbNo\n"
           "    Case -1\nEnd Select";
    // Two answers have to be tested, vbYes and -1. The result is therefore stored first: putting
    // the call into each test would show the box twice.
    QTest::newRow("Popup's example, If")
        << "alright" << vb6 << ifThen << false << false
        << "BtnCode = CreateObject(\"WScript.Shell\").Popup(\"Do you feel alright?\", 7,"
           "\"Answer This Question:\", 36)\nIf BtnCode = vbYes Then\nElseIf BtnCode = -1 "
           "Then\nEnd If";
    QTest::newRow("Popup's example, call")
        << "alright" << vbs << call << false << false
        << R"(CreateObject("WScript.Shell").Popup "Do you feel alright?", 7,"Answer This Question:", 36)";
    // Popup isn't offered for VB.NET, so the box falls back to MsgBox and loses its 7 seconds. The
    // style 4 + 32 = 36 carries over.
    QTest::newRow("Popup is not VB.NET's")
        << "alright" << net << assign << false << false
        << R"(BtnCode = MsgBox("Do you feel alright?", CType(36, MsgBoxStyle),"Answer This Question:"))";
    // Popup takes no help file, so the box above loses it.
    QTest::newRow("Popup of the box above")
        << "continue Popup" << vb6 << assign << true << false
        << R"(Response = CreateObject("WScript.Shell").Popup("Do you want to continue ?", 10,"MsgBox Demonstration", vbYesNo + vbCritical + vbDefaultButton2))";
    // The options come after the default button, so Button1 has to be written although it is the
    // first button anyway. The enumeration names appear even with named constants off.
    QTest::newRow("MessageBox.Show's example")
        << "server" << net << assign << false << false
        << R"(Result = MessageBox.Show("You did not enter a server name. Cancel this operation?","No Server Name Specified", MessageBoxButtons.YesNo, MessageBoxIcon.Question, MessageBoxDefaultButton.Button1, MessageBoxOptions.RightAlign))";
    QTest::newRow("MessageBox.Show's example, If")
        << "server" << net << ifThen << true << false
        << "If MessageBox.Show(\"You did not enter a server name. Cancel this operation?\","
           "\"No Server Name Specified\", MessageBoxButtons.YesNo, MessageBoxIcon.Question, "
           "MessageBoxDefaultButton.Button1, MessageBoxOptions.RightAlign) = DialogResult.Yes "
           "Then\nEnd If";
    // The fall-back to MsgBox keeps the right alignment as a number: 4 + 32 + 524288 = 524324.
    QTest::newRow("MessageBox.Show is not VB6's")
        << "server" << vb6 << assign << false << false
        << R"(Result = MsgBox("You did not enter a server name. Cancel this operation?", 524324,"No Server Name Specified"))";
    // The help arguments come after the options, so these are filled with CType(0,
    // MessageBoxOptions). The context 1000 is passed as a topic behind HelpNavigator.TopicId.
    QTest::newRow("MessageBox.Show of the box above, the help file overload")
        << "continue MessageBox.Show" << net << assign << false << false
        << R"(Response = MessageBox.Show("Do you want to continue ?","MsgBox Demonstration", MessageBoxButtons.YesNo, MessageBoxIcon.Error, MessageBoxDefaultButton.Button2, CType(0, MessageBoxOptions),"DEMO.HLP", HelpNavigator.TopicId, 1000))";
    QTest::newRow("Application.InputBox's example")
        << "sample" << vb6 << assign << false << false
        << R"(Set myRange = Application.InputBox("Sample","", Type:=8))";
    // On Cancel Application.InputBox returns False, and Set with that value raises an error. Hence
    // the order: clear the variable, let the error pass, assign, then restore error handling.
    // Without the first line an older range in myRange would look like an answer.
    QTest::newRow("Application.InputBox's example, If")
        << "sample" << vb6 << ifThen << false << false
        << "Set myRange = Nothing\nOn Error Resume Next\nSet myRange = "
           "Application.InputBox(\"Sample\",\"\", Type:=8)\nOn Error GoTo 0\nIf myRange Is "
           "Nothing Then\nEnd If";
    // The fall-back to InputBox drops both the Type argument and the Set, since the answer is then
    // plain text.
    QTest::newRow("Application.InputBox is not VBScript's")
        << "sample" << vbs << assign << false << false << R"(myRange = InputBox("Sample",""))";
    QTest::newRow("VB.NET ASCII-safe")
        << "café" << net << assign << false << true
        << R"(Message = MsgBox("Caf" & ChrW(233) & " " & ChrW(8220) & "OK" & ChrW(8221) & "?" & ChrW(13) & ChrW(10) & ChrW(10) & ChrW(55357) & ChrW(56695), CType(541475, MsgBoxStyle),"Men" & ChrW(252)))";
}

void TestStatement::workedExamples()
{
    QFETCH(QString, example);
    QFETCH(int, dialect);
    QFETCH(int, result);
    QFETCH(bool, named);
    QFETCH(bool, asciiSafe);
    QFETCH(QString, code);

    // The values are given by position, so they depend on the order of CodeStyle's first four
    // fields. Swapping the two bool fields there would still compile but change what these rows
    // test.
    const CodeStyle style{named, ResultForm(result), Dialect(dialect), asciiSafe};
    const GeneratedStatement s = BuildStatement(WorkedExample(example), style);
    // BuildCode gives the whole statement with its assignment, If or Select Case; strCode would
    // hold the call alone.
    QCOMPARE(Q(BuildCode(s)), code);
}

// The code shows the prompt, not where its lines were split: read back, a
// line feed inside a line starts the next box.
void TestStatement::promptSplit_data()
{
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QStringList>("sameAs");
    QTest::addColumn<QString>("code");

    QTest::newRow("CR ends a line") << QStringList{"a\r", "b", ""} << QStringList{"a\r\nb", "", ""}
                                    << R"(MsgBox("a"+vbCrLf+"b", vbOKOnly,""))";
    // No joint follows the last line, so its CR has no LF to pair with and is written as vbCr.
    QTest::newRow("CR ends the last line")
        << QStringList{"a", "b\r", ""} << QStringList{"a\nb\r", "", ""}
        << R"(MsgBox("a"+vbLf+"b"+vbCr, vbOKOnly,""))";
    QTest::newRow("CR CR, then the joint")
        << QStringList{"\r\r", "\r\n", "c"} << QStringList{"\r\r\n\r\n\nc", "", ""}
        << R"(MsgBox(vbCr+vbCrLf+vbCrLf+vbLf+"c", vbOKOnly,""))";
}

void TestStatement::promptSplit()
{
    QFETCH(QStringList, lines);
    QFETCH(QStringList, sameAs);
    QFETCH(QString, code);

    // Named constants make the pairing visible: vbCrLf is one name, where the numbered form would
    // show 13 and 10 in both cases.
    const CodeStyle named{.namedConstants = true};
    const auto built = [&](const QStringList &texts) {
        DialogDescription d;
        d.strLine1 = texts[0].toStdU16String();
        d.strLine2 = texts[1].toStdU16String();
        d.strLine3 = texts[2].toStdU16String();
        return Q(BuildStatement(d, named).strCode);
    };
    QCOMPARE(built(lines), code);
    QCOMPARE(built(sameAs), code);
}

void TestStatement::codeInTexts_data()
{
    AddWrittenColumns();
    const CodeStyle vb6{.codeInTexts = true};
    const CodeStyle named{.namedConstants = true, .codeInTexts = true};
    // Clears the title so that a row shows the two prompt lines and the joint between them, with
    // "" as the title.
    const auto prompt = [](const char *line1, const char *line2) {
        return Box([&](auto &d) {
            d.strTitle.clear();
            d.strLine1 = U(line1);
            d.strLine2 = U(line2);
        });
    };

    // A piece in braces is written as code and joined to the text around it with &. The braces
    // themselves disappear.
    QTest::newRow("title with code")
        << Box("Failed", "Error {Err.Number}: {Err.Description}") << vb6
        << R"(MsgBox("Failed", 0,"Error " & Err.Number & ": " & Err.Description))";
    // Doubled braces stand for single ones in the text. No code is left in it, so the title is one
    // plain string.
    QTest::newRow("doubled braces")
        << Box("Failed", "{{x}}") << vb6 << R"(MsgBox("Failed", 0,"{x}"))";
    // A text that is one piece of code is written bare, with no empty strings around it.
    QTest::newRow("prompt all code") << Box("{strMsg}", "") << vb6 << R"(MsgBox(strMsg, 0,""))";
    // Without a piece of code the text keeps the + joints and the closing empty string, even
    // though code in texts is on.
    QTest::newRow("plain text as today") << Box([](auto &d) {
        d.strTitle = U(R"(say "hi")");
        d.strLine1 = U("a");
        d.strLine2 = U("b\r");
    }) << vb6 << R"(MsgBox("a"+Chr$(10)+"b"+Chr$(13)+"", 0,"say ""hi"""))";
    QTest::newRow("prompt lines joined with &")
        << prompt("Hello {name}", "Bye") << vb6
        << R"(MsgBox("Hello " & name & Chr$(10) & "Bye", 0,""))";
    // The pairing of CR with the joint works across a piece of code too: a, CR, LF, b gives one
    // vbCrLf.
    QTest::newRow("CR at a line's end pairs with the joint")
        << prompt("{a}\r", "b") << named << R"(MsgBox(a & vbCrLf & "b", vbOKOnly,""))";
    // The string """" holds a single quote: two outer marks and one doubled inside. The line feed
    // at the end is joined in by its code.
    QTest::newRow("quotes and breaks beside code")
        << Box("Failed", "\"{x}\"\n") << vb6 << R"(MsgBox("Failed", 0,"""" & x & """" & Chr$(10)))";
    // An empty pair, a closing brace without an opening one and an opening brace that is never
    // closed are all plain text.
    QTest::newRow("braces without a piece")
        << Box("Failed", "{} a} {x") << vb6 << R"(MsgBox("Failed", 0,"{} a} {x"))";
    // The piece has to be scanned with VB's strings in mind. Ending it at the first closing brace
    // would cut it inside "{0}".
    QTest::newRow("braces inside a piece's string")
        << Box("Failed", R"({Format$(d, "{0}")})") << vb6
        << R"(MsgBox("Failed", 0,Format$(d, "{0}")))";
    QTest::newRow("ASCII-safe beside code")
        << Box("Failed", "Caf\u00e9 {x}") << CodeStyle{.asciiSafe = true, .codeInTexts = true}
        << R"(MsgBox("Failed", 0,"Caf" & ChrW$(233) & " " & x))";
    QTest::newRow("VBScript") << Box("{n} items", "")
                              << CodeStyle{.dialect = Dialect::VBScript, .codeInTexts = true}
                              << R"(MsgBox(n & " items", 0,""))";
    QTest::newRow("VB.NET without interpolation")
        << Box("Saved {count} files.", "")
        << CodeStyle{.dialect = Dialect::VbNet, .codeInTexts = true}
        << R"(MsgBox("Saved " & count & " files.", CType(0, MsgBoxStyle),""))";
    // Pieces work in the default text and the help file as well. The backslash after {App.Path}
    // stays text, so the file becomes App.Path & "\h.chm".
    QTest::newRow("default text and help file") << Box([](auto &d) {
        d.kind = BoxKind::InputBox;
        d.more.helpFile = U(R"({App.Path}\h.chm)");
        d.more.context = 7;
        d.more.defaultText = U("{strLast}");
    }) << vb6 << R"(InputBox("P","T",strLast, , ,App.Path & "\h.chm", 7))";
    QTest::newRow("off, braces are text")
        << Box("{x}", "{{x}} {y}") << CodeStyle{} << R"(MsgBox("{x}", 0,"{{x}} {y}"))";
}

// A description without braces is written the same with Code in Texts on or off.
void TestStatement::codeInTexts()
{
    CompareWritten();
    QFETCH(DialogDescription, description);
    QFETCH(CodeStyle, style);
    QFETCH(QString, code);
    const std::u16string texts = description.strTitle + description.strLine1 +
                                 description.strLine2 + description.more.defaultText +
                                 description.more.helpFile;
    // With a brace present the two settings may differ, as {{x}} does, so only rows without any
    // brace are compared a second time.
    if (!Q(texts).contains(QRegularExpression("[{}]"))) {
        // QFETCH gave this function its own copy of the style, so flipping it doesn't alter the
        // row.
        style.codeInTexts = !style.codeInTexts;
        QCOMPARE(Q(BuildStatement(description, style).strCode), code);
    }
}

void TestStatement::interpolatedStrings_data()
{
    AddWrittenColumns();
    // Interpolation needs the VB.NET dialect and code in texts together with its own switch. The
    // last row sets it for VB6, where it has no effect.
    const CodeStyle net{.dialect = Dialect::VbNet, .codeInTexts = true, .interpolated = true};
    CodeStyle named = net;
    named.namedConstants = true;
    CodeStyle asciiSafe = net;
    asciiSafe.asciiSafe = true;
    const auto prompt = [](const char *line1, const char *line2) {
        return Box([&](auto &d) {
            d.strTitle.clear();
            d.strLine1 = U(line1);
            d.strLine2 = U(line2);
        });
    };

    QTest::newRow("one piece") << Box("Saved {count} files.", "") << net
                               << R"(MsgBox($"Saved {count} files.", CType(0, MsgBoxStyle),""))";
    // In an interpolated string single braces open a hole, so the unclosed brace before x is
    // doubled. The {{ok}} stays doubled, and quotes are doubled as in any string.
    QTest::newRow("quotes and braces doubled")
        << Box("P", R"(Say "{name}" {{ok}} {x)") << net
        << R"(MsgBox("P", CType(0, MsgBoxStyle),$"Say ""{name}"" {{ok}} {{x"))";
    QTest::newRow("breaks as named holes")
        << prompt("{a}", "b\r\n") << named
        << R"(MsgBox($"{a}{vbLf}b{vbCrLf}", MsgBoxStyle.OkOnly,""))";
    QTest::newRow("breaks as code holes")
        << prompt("{a}", "b}") << net << R"(MsgBox($"{a}{ChrW(10)}b}}", CType(0, MsgBoxStyle),""))";
    // VB.NET reads curly quotes as string quotes, so they can't stand in the literal and go into
    // holes by code.
    QTest::newRow("other quotes as holes")
        << Box("P", "\u201c{x}\u201d") << net
        << R"(MsgBox("P", CType(0, MsgBoxStyle),$"{ChrW(8220)}{x}{ChrW(8221)}"))";
    QTest::newRow("ASCII-safe") << Box("\u00e9 {x}", "") << asciiSafe
                                << R"(MsgBox($"{ChrW(233)} {x}", CType(0, MsgBoxStyle),""))";
    // A text that is all code still becomes an interpolated string, unlike the bare name that the
    // & form gives.
    QTest::newRow("all code") << Box("{strMsg}", "") << net
                              << R"(MsgBox($"{strMsg}", CType(0, MsgBoxStyle),""))";
    // With no piece of code there is nothing to interpolate: the text is written with & and its
    // doubled braces come out single.
    QTest::newRow("text without code as today")
        << Box("P", "a{{b}}\n") << net << R"(MsgBox("P", CType(0, MsgBoxStyle),"a{b}" & ChrW(10)))";
    QTest::newRow("VB6 has none") << Box("Saved {count}", "")
                                  << CodeStyle{.codeInTexts = true, .interpolated = true}
                                  << R"(MsgBox("Saved " & count, 0,""))";
}

void TestStatement::interpolatedStrings()
{
    CompareWritten();
}

void TestStatement::keptArguments_data()
{
    AddWrittenColumns();
    const CodeStyle vb6;
    const CodeStyle vbs{.dialect = Dialect::VBScript};
    const CodeStyle net{.dialect = Dialect::VbNet};
    // Sets the kind before the row's change, so each row need only name the fields that matter to
    // it.
    const auto input = [](auto change) {
        return Box([&](auto &d) {
            d.kind = BoxKind::InputBox;
            change(d);
        });
    };

    // A kept argument takes its place word for word, and the button and icon indexes aren't used
    // for it, even when constants are named.
    QTest::newRow("MsgBox style") << Box([](auto &d) {
        d.more.kept = {Kept(Argument::Style, "IIf(bAsk, vbYesNo, vbOKOnly)")};
    }) << CodeStyle{.namedConstants = true}
                                  << R"(MsgBox("P", IIf(bAsk, vbYesNo, vbOKOnly),"T"))";
    QTest::newRow("Popup seconds") << Box([](auto &d) {
        d.more.function = BoxFunction::Popup;
        d.more.kept = {Kept(Argument::Seconds, "nWait")};
    }) << vbs << R"(CreateObject("WScript.Shell").Popup("P", nWait,"T", 0))";
    QTest::newRow("Popup style") << Box([](auto &d) {
        d.more.function = BoxFunction::Popup;
        d.more.seconds = 5;
        d.more.kept = {Kept(Argument::Style, "nType")};
    }) << vbs << R"(CreateObject("WScript.Shell").Popup("P", 5,"T", nType))";
    QTest::newRow("x kept, y from its field") << input([](auto &d) {
        d.more.yPos = 100;
        d.more.kept = {Kept(Argument::XPos, "Me.Left")};
    }) << vb6 << R"(InputBox("P","T", , Me.Left, 100))";
    // The kept topic follows HelpNavigator.TopicId, just as a number from the context field would.
    // Default button and options are filled in to reach the help arguments.
    QTest::newRow("MessageBox.Show's help topic")
        << Box([](auto &d) {
               d.more.function = BoxFunction::MessageBoxShow;
               d.more.helpFile = u"app.chm";
               d.more.kept = {Kept(Argument::Param, "nTopic")};
           })
        << net
        << "MessageBox.Show(\"P\",\"T\", MessageBoxButtons.OK, MessageBoxIcon.None, "
           "MessageBoxDefaultButton.Button1, CType(0, MessageBoxOptions),\"app.chm\", "
           "HelpNavigator.TopicId, nTopic)";
    // The kept y is the fifth argument, so the default text and x leave empty places, as they do
    // for a number.
    QTest::newRow("y kept alone") << input([](auto &d) {
        d.more.kept = {Kept(Argument::YPos, "nTop")};
    }) << vb6 << R"(InputBox("P","T", , , nTop))";
    QTest::newRow("context kept, help file from its field") << Box([](auto &d) {
        d.more.helpFile = U("a.chm");
        d.more.kept = {Kept(Argument::Context, "HELP_ID")};
    }) << vb6 << R"(MsgBox("P", 0,"T","a.chm", HELP_ID))";
    // Kept code is written even without its partner: the file's place stays empty. A context from
    // the number field alone would be dropped.
    QTest::newRow("context kept, no help file")
        << input([](auto &d) { d.more.kept = {Kept(Argument::Context, "HELP_ID")}; }) << vbs
        << R"(InputBox("P","T", , , , , HELP_ID))";
    QTest::newRow("help file kept, context from its field") << Box([](auto &d) {
        d.more.context = 10;
        d.more.kept = {Kept(Argument::HelpFile, "App.HelpFile")};
    }) << vb6 << R"(MsgBox("P", 0,"T",App.HelpFile, 10))";
    // A kept help file is written without a context, while one from the text field would be left
    // out without it.
    QTest::newRow("help file kept alone")
        << Box([](auto &d) { d.more.kept = {Kept(Argument::HelpFile, "App.HelpFile")}; }) << vb6
        << R"(MsgBox("P", 0,"T",App.HelpFile))";
    // The dialect outweighs kept code: VB.NET's MsgBox has no help arguments, so both the file and
    // the kept context go.
    QTest::newRow("VB.NET's MsgBox takes no help") << Box([](auto &d) {
        d.more.helpFile = U("a.chm");
        d.more.kept = {Kept(Argument::Context, "HELP_ID")};
    }) << net << R"(MsgBox("P", CType(0, MsgBoxStyle),"T"))";
    QTest::newRow("Application.InputBox type") << input([](auto &d) {
        d.more.function = BoxFunction::ApplicationInputBox;
        d.more.kept = {Kept(Argument::InputType, "xlType")};
    }) << vb6 << R"(Application.InputBox("P","T", Type:=xlType))";
    // MsgBox has no place for seconds, so the kept code for it is left out and the call is
    // otherwise unchanged.
    QTest::newRow("another function's")
        << Box([](auto &d) { d.more.kept = {Kept(Argument::Seconds, "nWait")}; }) << vb6
        << R"(MsgBox("P", 0,"T"))";
    QTest::newRow("MessageBox.Show buttons")
        << Show([](auto &d) { d.more.kept = {Kept(Argument::Buttons, "btns")}; }) << net
        << R"(MessageBox.Show("P","T", btns))";
    // The icon comes after the buttons, so MessageBoxButtons.OK must be written first, from the
    // default button index.
    QTest::newRow("MessageBox.Show icon after the buttons' stand-in")
        << Show([](auto &d) { d.more.kept = {Kept(Argument::Icon, "ico")}; }) << net
        << R"(MessageBox.Show("P","T", MessageBoxButtons.OK, ico))";
    // The list names the options before the default button, yet the call has them in its own
    // order: each kept piece is placed by its argument, not by its position in the list.
    QTest::newRow("MessageBox.Show default button and options")
        << Show([](auto &d) {
               d.more.kept = {Kept(Argument::Options, "opts"),
                              Kept(Argument::DefaultButton, "def")};
           })
        << net
        << R"(MessageBox.Show("P","T", MessageBoxButtons.OK, MessageBoxIcon.None, def, opts))";
    QTest::newRow("MessageBox.Show help")
        << Show([](auto &d) { d.more.kept = {Kept(Argument::Help, "strHelp")}; }) << net
        << R"(MessageBox.Show("P","T", MessageBoxButtons.OK, MessageBoxIcon.None, MessageBoxDefaultButton.Button1, CType(0, MessageBoxOptions), strHelp))";
    QTest::newRow("MessageBox.Show context")
        << Show([](auto &d) {
               d.more.helpFile = U("a.chm");
               d.more.kept = {Kept(Argument::Context, "nTopic")};
           })
        << net
        << R"(MessageBox.Show("P","T", MessageBoxButtons.OK, MessageBoxIcon.None, MessageBoxDefaultButton.Button1, CType(0, MessageBoxOptions),"a.chm", HelpNavigator.TopicId, nTopic))";
}

void TestStatement::keptArguments()
{
    CompareWritten();
}

void TestStatement::wpfNames_data()
{
    AddWrittenColumns();
    const CodeStyle wpf{.dialect = Dialect::VbNet, .wpfNames = true};
    // The icon is optional so that a row can ask for none with std::nullopt. The row's change runs
    // last and can add to the box.
    const auto box = [](int buttons, std::optional<int> icon, auto change) {
        return Show([&](auto &d) {
            d.buttons = ButtonSet{buttons};
            d.icon = IconChoice{icon};
            change(d);
        });
    };
    const auto asChosen = [](DialogDescription &) {};

    // WPF's names are singular, MessageBoxButton and MessageBoxImage. The image is written even
    // when it is None, where the Windows Forms call for RetryCancel below ends at the buttons.
    QTest::newRow("OK alone")
        << box(0, std::nullopt, asChosen) << wpf
        << R"(MessageBox.Show("P","T", MessageBoxButton.OK, MessageBoxImage.None))";
    // WPF names the default by its answer, not by its number. Index 1 of Yes/No is therefore
    // MessageBoxResult.No.
    QTest::newRow("No the default")
        << box(2, 1, [](auto &d) { d.more.defaultButton = 1; }) << wpf
        << R"(MessageBox.Show("P","T", MessageBoxButton.YesNo, MessageBoxImage.Question, MessageBoxResult.No))";
    // Right alignment is an option, which comes after the default result, so the first button's
    // answer, Yes, has to fill that place.
    QTest::newRow("the first default stands in before options")
        << box(4, 2, [](auto &d) { d.more.rightAligned = true; }) << wpf
        << R"(MessageBox.Show("P","T", MessageBoxButton.YesNoCancel, MessageBoxImage.Warning, MessageBoxResult.Yes, MessageBoxOptions.RightAlign))";
    QTest::newRow("Cancel the default, right to left")
        << box(1, 3,
               [](auto &d) {
                   d.more.defaultButton = 1;
                   d.more.rightToLeft = true;
               })
        << wpf
        << R"(MessageBox.Show("P","T", MessageBoxButton.OKCancel, MessageBoxImage.Error, MessageBoxResult.Cancel, MessageBoxOptions.RtlReading))";
    QTest::newRow("information")
        << box(0, 0, asChosen) << wpf
        << R"(MessageBox.Show("P","T", MessageBoxButton.OK, MessageBoxImage.Information))";
    QTest::newRow("kept default result") << box(0, std::nullopt, [](auto &d) {
        d.more.kept = {Kept(Argument::DefaultButton, "res")};
    }) << wpf << R"(MessageBox.Show("P","T", MessageBoxButton.OK, MessageBoxImage.None, res))";
    // One part outside WPF's set moves the whole call to the Windows Forms names, default button
    // and icon included. Mixing the two families in one call wouldn't compile.
    QTest::newRow("Abort, Retry, Ignore is Windows Forms'")
        << box(5, 3, [](auto &d) { d.more.defaultButton = 2; }) << wpf
        << R"(MessageBox.Show("P","T", MessageBoxButtons.AbortRetryIgnore, MessageBoxIcon.Error, MessageBoxDefaultButton.Button3))";
    QTest::newRow("Retry, Cancel is Windows Forms'")
        << box(3, std::nullopt, asChosen) << wpf
        << R"(MessageBox.Show("P","T", MessageBoxButtons.RetryCancel))";
    // The Help button is the True at the end of the call, after filled-in places for icon, default
    // button and options.
    QTest::newRow("the Help button is Windows Forms'")
        << box(0, std::nullopt, [](auto &d) { d.more.helpButton = true; }) << wpf
        << R"(MessageBox.Show("P","T", MessageBoxButtons.OK, MessageBoxIcon.None, MessageBoxDefaultButton.Button1, CType(0, MessageBoxOptions), True))";
    QTest::newRow("a help file is Windows Forms'")
        << box(2, std::nullopt, [](auto &d) { d.more.helpFile = U("a.chm"); }) << wpf
        << R"(MessageBox.Show("P","T", MessageBoxButtons.YesNo, MessageBoxIcon.None, MessageBoxDefaultButton.Button1, CType(0, MessageBoxOptions),"a.chm"))";
    QTest::newRow("MsgBox has no WPF names")
        << Box("P", "T") << wpf << R"(MsgBox("P", CType(0, MsgBoxStyle),"T"))";
}

void TestStatement::wpfNames()
{
    CompareWritten();
}

// The answers tested are WPF's where the call is.
void TestStatement::wpfAnswers_data()
{
    QTest::addColumn<int>("buttons");
    QTest::addColumn<int>("result");
    QTest::addColumn<QString>("code");

    QTest::newRow("If") << 2 << int(ResultForm::IfThen)
                        << "If MessageBox.Show(\"P\",\"T\", MessageBoxButton.YesNo, "
                           "MessageBoxImage.None) = MessageBoxResult.Yes Then\nEnd If";
    // For WPF the answer is spelled OK, in capitals, while the VB.NET MsgBox rows have
    // MsgBoxResult.Ok.
    QTest::newRow("Select Case")
        << 1 << int(ResultForm::SelectCase)
        << "Select Case MessageBox.Show(\"P\",\"T\", MessageBoxButton.OKCancel, "
           "MessageBoxImage.None)\n    Case MessageBoxResult.OK\n    Case "
           "MessageBoxResult.Cancel\nEnd Select";
    // The answers must come from the same family as the call. RetryCancel is written with Windows
    // Forms names, so the test compares with DialogResult.Retry although WPF names were asked for.
    QTest::newRow("Windows Forms' set, Windows Forms' answers")
        << 3 << int(ResultForm::IfThen)
        << "If MessageBox.Show(\"P\",\"T\", MessageBoxButtons.RetryCancel) = DialogResult.Retry "
           "Then\nEnd If";
}

void TestStatement::wpfAnswers()
{
    QFETCH(int, buttons);
    QFETCH(int, result);
    QFETCH(QString, code);

    const DialogDescription d = Show([&](auto &box) { box.buttons = ButtonSet{buttons}; });
    const CodeStyle style{
        .result = ResultForm(result), .dialect = Dialect::VbNet, .wpfNames = true};
    QCOMPARE(Q(BuildCode(BuildStatement(d, style))), code);
}

// MessageBox.Show takes a help file alone; MsgBox and InputBox take both or neither.
void TestStatement::showHelpOverloads_data()
{
    AddWrittenColumns();
    const CodeStyle net{.dialect = Dialect::VbNet};
    // The common start of the rows with a help file. It has no closing parenthesis, so each row
    // adds its own help arguments and the end of the call.
    const QString before =
        R"(MessageBox.Show("P","T", MessageBoxButtons.OK, MessageBoxIcon.None, MessageBoxDefaultButton.Button1, CType(0, MessageBoxOptions))";

    QTest::newRow("help file alone") << Show([](auto &d) { d.more.helpFile = U("app.chm"); }) << net
                                     << before + R"(,"app.chm"))";
    QTest::newRow("help file and context") << Show([](auto &d) {
        d.more.helpFile = U("app.chm");
        d.more.context = 5;
    }) << net << before + R"(,"app.chm", HelpNavigator.TopicId, 5))";
    // A help file already brings the Help button, so no True is written for it; the expected code
    // is the same as for the file alone.
    QTest::newRow("help file alone, Help button") << Show([](auto &d) {
        d.more.helpButton = true;
        d.more.helpFile = U("app.chm");
    }) << net << before + R"(,"app.chm"))";
    // A context without a file gives no help arguments, and the filled-in places before them
    // disappear too, back to the shortest call.
    QTest::newRow("context alone")
        << Show([](auto &d) { d.more.context = 5; }) << net << R"(MessageBox.Show("P","T"))";
    QTest::newRow("MsgBox, help file alone") << Box([](auto &d) { d.more.helpFile = U("app.chm"); })
                                             << CodeStyle{} << R"(MsgBox("P", 0,"T"))";
    // Application.InputBox follows InputBox here: the file alone is dropped.
    QTest::newRow("Application.InputBox, help file alone") << Box([](auto &d) {
        d.kind = BoxKind::InputBox;
        d.more.function = BoxFunction::ApplicationInputBox;
        d.more.helpFile = U("app.chm");
    }) << CodeStyle{} << R"(Application.InputBox("P","T"))";
}

void TestStatement::showHelpOverloads()
{
    CompareWritten();
}

// Supplies a main without a Qt application object, which these string comparisons don't need. The
// .moc include after it is required because the class with Q_OBJECT is defined in a source file.
QTEST_APPLESS_MAIN(TestStatement)
#include "test_statement.moc"
