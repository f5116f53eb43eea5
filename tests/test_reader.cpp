#include "functions.h"
#include "random_descriptions.h"
#include "read_error_text.h"
#include "reader.h"
#include "statement.h"

#include <QString>
#include <QStringList>
#include <QTest>

#include <cstdint>
#include <random>
#include <string>

using namespace tasvorin;

Q_DECLARE_METATYPE(tasvorin::DialogDescription)

namespace {

QString Q(const std::u16string &text)
{
    return QString::fromStdU16String(text);
}

// Every field, one per line, so a failed comparison shows which one differs.
QString Shown(const DialogDescription &d)
{
    const auto number = [](const std::optional<std::int32_t> &n) {
        return n ? QString::number(*n) : QStringLiteral("-");
    };
    const auto visible = [](const std::u16string &text) {
        QString shown;
        for (const QChar c : QString::fromStdU16String(text)) {
            if (c.unicode() < 0x20 || c.unicode() == 0x7F || c == u'\\')
                shown += QStringLiteral("\\x%1").arg(c.unicode(), 2, 16, QChar(u'0'));
            else
                shown += c;
        }
        return shown;
    };
    const MoreOptions &m = d.more;
    return QStringList{
        d.kind == BoxKind::MsgBox ? "MsgBox" : "InputBox",
        "title " + visible(d.strTitle),
        "line1 " + visible(d.strLine1),
        "line2 " + visible(d.strLine2),
        "line3 " + visible(d.strLine3),
        "variable " + visible(d.strVariable),
        "buttons " + QString::number(d.buttons.index),
        "icon " + number(d.icon.index),
        QStringLiteral("default %1, system %2, help %3, right %4, rtl %5, foreground %6")
            .arg(m.defaultButton)
            .arg(m.systemModal)
            .arg(m.helpButton)
            .arg(m.rightAligned)
            .arg(m.rightToLeft)
            .arg(m.setForeground),
        "help " + visible(m.helpFile) + " " + number(m.context),
        "input " + visible(m.defaultText) + " " + number(m.xPos) + " " + number(m.yPos),
        QStringLiteral("function %1, seconds %2, type %3")
            .arg(int(m.function))
            .arg(m.seconds)
            .arg(m.inputType),
    }
        .join('\n');
}

std::u16string U(const QString &text)
{
    return text.toStdU16String();
}

// Every combination of the code style's options.
std::vector<CodeStyle> EveryStyle()
{
    std::vector<CodeStyle> styles;
    for (const bool named : {false, true}) {
        for (const ResultForm result :
             {ResultForm::Assign, ResultForm::Call, ResultForm::IfThen, ResultForm::SelectCase}) {
            for (const Dialect dialect : {Dialect::Vb6, Dialect::VBScript, Dialect::VbNet}) {
                for (const bool ascii : {false, true})
                    styles.push_back(CodeStyle{named, result, dialect, ascii});
            }
        }
    }
    return styles;
}

QString Shown(const CodeStyle &s)
{
    return QStringLiteral("named %1, result %2, dialect %3, ascii %4")
        .arg(s.namedConstants)
        .arg(int(s.result))
        .arg(int(s.dialect))
        .arg(s.asciiSafe);
}

// A variable box holds a name the language accepts, or nothing.
std::u16string RandomVariable(std::uint32_t seed)
{
    constexpr std::u16string_view kNames[] = {
        u"", u"Message", u"intAnswer", u"strName$", u"Me.txtName.Text", u"x", u"ANSWER_2",
    };
    std::mt19937 engine(seed);
    return std::u16string(kNames[engine() % std::size(kNames)]);
}

std::u16string Copied(const DialogDescription &d, const CodeStyle &style = {})
{
    return BuildCode(BuildStatement(d, style));
}

} // namespace

class TestReader : public QObject
{
    Q_OBJECT

private slots:
    void handWritten_data();
    void handWritten();
    void functions_data();
    void functions();
    void refusals_data();
    void refusals();
    void roundTrip();
    void writtenForm_data();
    void writtenForm();
    void formComesBackOverAnyStyle();
};

void TestReader::handWritten_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<DialogDescription>("expected");
    QTest::addColumn<bool>("moreCalls");
    QTest::addColumn<QString>("copied");

    using D = DialogDescription;
    const BoxKind input = BoxKind::InputBox;
    QTest::newRow("If ... Then, named constants")
        << R"(If MsgBox("Delete the file?", vbYesNo + vbQuestion, "Files") = vbYes Then)"
        << D{.strTitle = u"Files", .strLine1 = u"Delete the file?", .buttons = {2}, .icon = {1}}
        << false << R"(Message = MsgBox("Delete the file?", 36,"Files"))";
    QTest::newRow("what Copy wrote")
        << R"(Message = MsgBox("Hello", 64,"Greeting"))"
        << D{.strTitle = u"Greeting", .strLine1 = u"Hello", .strVariable = u"Message", .icon = {0}}
        << false << R"(Message = MsgBox("Hello", 64,"Greeting"))";
    QTest::newRow("statement without parentheses")
        << R"(msgbox "Saved.")" << D{.strLine1 = u"Saved."} << false
        << R"(Message = MsgBox("Saved.", 0,""))";
    QTest::newRow("Call, vbCrLf, Or")
        << R"(Call MsgBox("Line one" & vbCrLf & "Line two", vbOKCancel Or vbExclamation, "Warn"))"
        << D{.strTitle = u"Warn",
             .strLine1 = u"Line one\r",
             .strLine2 = u"Line two",
             .buttons = {1},
             .icon = {2}}
        << false << R"(Message = MsgBox("Line one"+Chr$(13)+""+Chr$(10)+"Line two", 49,"Warn"))";
    QTest::newRow("named arguments in any order, VBA.")
        << "answer = VBA.MsgBox(Prompt:=\"Retry?\", Title:=\"Disk\", "
           "Buttons:=vbRetryCancel + vbCritical + vbDefaultButton2)"
        << D{.strTitle = u"Disk",
             .strLine1 = u"Retry?",
             .strVariable = u"answer",
             .buttons = {3},
             .icon = {3},
             .more = {.defaultButton = 1}}
        << false << R"(answer = MsgBox("Retry?", 277,"Disk"))";
    QTest::newRow("line continuations and a comment")
        << "intAnswer = MsgBox(\"First line\" & vbLf & _\n"
           "                   \"Second line\", _\r\n"
           "                   vbYesNoCancel) ' ask first"
        << D{.strLine1 = u"First line",
             .strLine2 = u"Second line",
             .strVariable = u"intAnswer",
             .buttons = {4}}
        << false << R"(intAnswer = MsgBox("First line"+Chr$(10)+"Second line", 3,""))";
    QTest::newRow("Select Case, MsgBoxStyle, Interaction.")
        << "Select Case Interaction.MsgBox(\"Save changes?\", "
           "MsgBoxStyle.YesNoCancel Or MsgBoxStyle.Question, \"Editor\")"
        << D{.strTitle = u"Editor", .strLine1 = u"Save changes?", .buttons = {4}, .icon = {1}}
        << false << R"(Message = MsgBox("Save changes?", 35,"Editor"))";
    QTest::newRow("VB.NET CType") << R"(MsgBox("Proceed?", CType(292, MsgBoxStyle), "Q"))"
                                  << D{.strTitle = u"Q",
                                       .strLine1 = u"Proceed?",
                                       .buttons = {2},
                                       .icon = {1},
                                       .more = {.defaultButton = 1}}
                                  << false << R"(Message = MsgBox("Proceed?", 292,"Q"))";
    QTest::newRow("input box with default and position")
        << R"(strName = InputBox("Your name?", "Sign in", "Guest", 100, 200))"
        << D{.strTitle = u"Sign in",
             .strLine1 = u"Your name?",
             .strVariable = u"strName",
             .kind = input,
             .buttons = {1},
             .more = {.defaultText = u"Guest", .xPos = 100, .yPos = 200}}
        << false << R"(strName = InputBox("Your name?","Sign in","Guest", 100, 200))";
    QTest::newRow("VB6's InputBox$")
        << R"(strName = VBA.InputBox$("Name?"))"
        << D{.strLine1 = u"Name?", .strVariable = u"strName", .kind = input, .buttons = {1}}
        << false << R"(strName = InputBox("Name?",""))";
    QTest::newRow("input box, empty positions") << R"(s = InputBox("Name?","T", , 100))"
                                                << D{.strTitle = u"T",
                                                     .strLine1 = u"Name?",
                                                     .strVariable = u"s",
                                                     .kind = input,
                                                     .buttons = {1},
                                                     .more = {.xPos = 100}}
                                                << false << R"(s = InputBox("Name?","T", , 100))";
    QTest::newRow("input box, named XPos and Default")
        << R"(s = InputBox(YPos:=-5, Prompt:="P", Default:="d"))"
        << D{.strLine1 = u"P",
             .strVariable = u"s",
             .kind = input,
             .buttons = {1},
             .more = {.defaultText = u"d", .yPos = -5}}
        << false << R"(s = InputBox("P","","d", , -5))";
    QTest::newRow("character codes, + and &")
        << R"(MsgBox "Tab" & Chr(9) & "bed" + Chr$(34) + ChrW(233) + ChrW$(8364), , "Codes")"
        << D{.strTitle = u"Codes", .strLine1 = u"Tab\tbed\"\u00E9\u20AC"} << false
        << "Message = MsgBox(\"Tab\tbed\"\"\u00E9\u20AC\", 0,\"Codes\")";
    QTest::newRow("surrounding lines: the first call wins")
        << "Dim r As Integer\r\nr = MsgBox(\"One\", vbOKOnly, \"A\")\r\nMsgBox \"Two\"\r\n"
        << D{.strTitle = u"A", .strLine1 = u"One", .strVariable = u"r"} << true
        << R"(r = MsgBox("One", 0,"A"))";
    QTest::newRow("first piece in parentheses at the start")
        << R"(MsgBox ("Paren") & " piece", vbInformation)"
        << D{.strLine1 = u"Paren piece", .icon = {0}} << false
        << R"(Message = MsgBox("Paren piece", 64,""))";
    QTest::newRow("help file and context")
        << R"(MsgBox "See help", vbMsgBoxHelpButton + vbSystemModal, "Help", "app.chm", 42)"
        << D{.strTitle = u"Help",
             .strLine1 = u"See help",
             .more = {.systemModal = true,
                      .helpButton = true,
                      .helpFile = u"app.chm",
                      .context = 42}}
        << false << R"(Message = MsgBox("See help", 20480,"Help","app.chm", 42))";
    QTest::newRow("alignment, reading order, foreground")
        << R"(MsgBox("R", vbMsgBoxRight Or vbMsgBoxRtlReading Or vbMsgBoxSetForeground, "R"))"
        << D{.strTitle = u"R",
             .strLine1 = u"R",
             .more = {.rightAligned = true, .rightToLeft = true, .setForeground = true}}
        << false << R"(Message = MsgBox("R", 1638400,"R"))";
    QTest::newRow("four lines: the fourth stays in the third box")
        << R"(MsgBox("1" & vbLf & "2" & vbLf & "3" & vbLf & "4"))"
        << D{.strLine1 = u"1", .strLine2 = u"2", .strLine3 = u"3\n4"} << false
        << R"(Message = MsgBox("1"+Chr$(10)+"2"+Chr$(10)+"3"+Chr$(10)+"4", 0,""))";
    QTest::newRow("CR LF breaks keep their CR")
        << R"(MsgBox("a" & vbNewLine & vbNewLine & "b"))"
        << D{.strLine1 = u"a\r", .strLine2 = u"\r", .strLine3 = u"b"} << false
        << R"(Message = MsgBox("a"+Chr$(13)+""+Chr$(10)+""+Chr$(13)+""+Chr$(10)+"b", 0,""))";
    QTest::newRow("an empty line stays in the box before it")
        << R"(MsgBox("a" & vbLf & vbLf & "b"))" << D{.strLine1 = u"a\n\nb"} << false
        << R"(Message = MsgBox("a"+Chr$(10)+""+Chr$(10)+"b", 0,""))";
    QTest::newRow("hexadecimal style")
        << R"(MsgBox("Hex", &H24, "H"))"
        << D{.strTitle = u"H", .strLine1 = u"Hex", .buttons = {2}, .icon = {1}} << false
        << R"(Message = MsgBox("Hex", 36,"H"))";
    QTest::newRow("single-line If with Else")
        << R"(If x > 0 Then y = MsgBox("Positive") Else MsgBox "No")"
        << D{.strLine1 = u"Positive", .strVariable = u"y"} << true
        << R"(y = MsgBox("Positive", 0,""))";
    QTest::newRow("VB.NET Dim ... As ... =")
        << R"(Dim answer As MsgBoxResult = MsgBox("Go?", MsgBoxStyle.OkCancel))"
        << D{.strLine1 = u"Go?", .strVariable = u"answer", .buttons = {1}} << false
        << R"(answer = MsgBox("Go?", 1,""))";
    QTest::newRow("any letter case")
        << R"(MSGBOX("Loud", VBYESNO + vbcritical, "CAPS"))"
        << D{.strTitle = u"CAPS", .strLine1 = u"Loud", .buttons = {2}, .icon = {3}} << false
        << R"(Message = MsgBox("Loud", 20,"CAPS"))";
    QTest::newRow("comments hide calls")
        << "' MsgBox \"commented out\"\nRem MsgBox \"old\"\nrem= MsgBox(\"old\")\n"
           "x = InputBox(\"Real\") ' MsgBox"
        << D{.strLine1 = u"Real", .strVariable = u"x", .kind = input, .buttons = {1}} << false
        << R"(x = InputBox("Real",""))";
    QTest::newRow("empty prompt") << R"(MsgBox(vbNullString, , "Empty"))" << D{.strTitle = u"Empty"}
                                  << false << R"(Message = MsgBox(" ", 0,"Empty"))";
    QTest::newRow("a method of that name is not the function")
        << "v = UserForm1.InputBox(\"Range?\")\nMsgBox \"Done\"" << D{.strLine1 = u"Done"} << false
        << R"(Message = MsgBox("Done", 0,""))";
    QTest::newRow("doubled quotes") << R"(MsgBox("Say ""hi""", , """T"""))"
                                    << D{.strTitle = u"\"T\"", .strLine1 = u"Say \"hi\""} << false
                                    << R"(Message = MsgBox("Say ""hi""", 0,"""T"""))";
    QTest::newRow("parentheses around pieces")
        << R"(x = MsgBox(("Paren" & ("the" + "sised")), (vbYesNo) + (vbQuestion)))"
        << D{.strLine1 = u"Parenthesised", .strVariable = u"x", .buttons = {2}, .icon = {1}}
        << false << R"(x = MsgBox("Parenthesised", 36,""))";
    QTest::newRow("after a colon, Long and Integer type characters")
        << R"(Beep: x = MsgBox("Colon", 4& + 32%))"
        << D{.strLine1 = u"Colon", .strVariable = u"x", .buttons = {2}, .icon = {1}} << false
        << R"(x = MsgBox("Colon", 36,""))";
    QTest::newRow("ControlChars and the library's full name")
        << R"(Microsoft.VisualBasic.MsgBox("A" & ControlChars.Tab & "B"))" << D{.strLine1 = u"A\tB"}
        << false << "Message = MsgBox(\"A\tB\", 0,\"\")";
}

void TestReader::handWritten()
{
    QFETCH(QString, code);
    QFETCH(DialogDescription, expected);
    QFETCH(bool, moreCalls);
    QFETCH(QString, copied);

    const ReadResult result = ReadStatement(U(code));
    QVERIFY2(!result.error, result.error ? qPrintable(ReadErrorText(*result.error)) : "");
    QVERIFY(result.description);
    QCOMPARE(Shown(*result.description), Shown(expected));
    QCOMPARE(result.moreCalls, moreCalls);
    QCOMPARE(Q(BuildAssignment(BuildStatement(*result.description))), copied);
}

// The other functions as their references show them and people write them,
// read and copied again in the first dialect that has them.
void TestReader::functions_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<DialogDescription>("expected");
    QTest::addColumn<QString>("copied");

    using D = DialogDescription;
    using M = MoreOptions;
    const BoxKind input = BoxKind::InputBox;
    const BoxFunction popup = BoxFunction::Popup;
    const BoxFunction show = BoxFunction::MessageBoxShow;
    const BoxFunction excel = BoxFunction::ApplicationInputBox;
    QTest::newRow("Popup's reference, on an object variable")
        << R"(BtnCode = WshShell.Popup("Do you feel alright?", 7, "Answer This Question:", 4 + 32))"
        << D{.strTitle = u"Answer This Question:",
             .strLine1 = u"Do you feel alright?",
             .strVariable = u"BtnCode",
             .buttons = {2},
             .icon = {1},
             .more = M{.function = popup, .seconds = 7}}
        << "BtnCode = CreateObject(\"WScript.Shell\").Popup(\"Do you feel alright?\", "
           "7,\"Answer This Question:\", 36)";
    QTest::newRow("Popup on CreateObject, as a statement")
        << R"(CreateObject("wscript.shell").Popup "Closing in ten seconds", 10, "Backup")"
        << D{.strTitle = u"Backup",
             .strLine1 = u"Closing in ten seconds",
             .more = M{.function = popup, .seconds = 10}}
        << "Message = CreateObject(\"WScript.Shell\").Popup(\"Closing in ten seconds\", "
           "10,\"Backup\", 0)";
    QTest::newRow("Popup with places left out")
        << "Set objShell = CreateObject(\"Wscript.Shell\")\n"
           "intValue = objShell.Popup(\"Do you wish to continue?\", , , 36)"
        << D{.strLine1 = u"Do you wish to continue?",
             .strVariable = u"intValue",
             .buttons = {2},
             .icon = {1},
             .more = M{.function = popup}}
        << "intValue = CreateObject(\"WScript.Shell\").Popup(\"Do you wish to continue?\", "
           "0,\"\", 36)";
    QTest::newRow("MessageBox.Show's reference, with its owner")
        << "Result = MessageBox.Show(Me, \"You did not enter a server name. Cancel this "
           "operation?\", \"No Server Name Specified\", MessageBoxButtons.YesNo, _\n"
           "    MessageBoxIcon.Question, MessageBoxDefaultButton.Button1, "
           "MessageBoxOptions.RightAlign)"
        << D{.strTitle = u"No Server Name Specified",
             .strLine1 = u"You did not enter a server name. Cancel this operation?",
             .strVariable = u"Result",
             .buttons = {2},
             .icon = {1},
             .more = M{.rightAligned = true, .function = show}}
        << "Result = MessageBox.Show(\"You did not enter a server name. Cancel this "
           "operation?\",\"No Server Name Specified\", MessageBoxButtons.YesNo, "
           "MessageBoxIcon.Question, MessageBoxDefaultButton.Button1, "
           "MessageBoxOptions.RightAlign)";
    QTest::newRow("MessageBox.Show with its namespace, the shortest overload")
        << R"(System.Windows.Forms.MessageBox.Show("Saved"))"
        << D{.strLine1 = u"Saved", .more = M{.function = show}}
        << R"(Message = MessageBox.Show("Saved",""))";
    QTest::newRow("MessageBox.Show with a help file")
        << R"(MessageBox.Show("a", "T", MessageBoxButtons.OK, MessageBoxIcon.Stop, )"
           R"(MessageBoxDefaultButton.Button2, 0, "h.chm", HelpNavigator.TopicId, 5))"
        << D{.strTitle = u"T",
             .strLine1 = u"a",
             .icon = {3},
             .more = M{.defaultButton = 1,
                       .helpButton = true,
                       .helpFile = u"h.chm",
                       .context = 5,
                       .function = show}}
        << R"(Message = MessageBox.Show("a","T", MessageBoxButtons.OK, MessageBoxIcon.Error, )"
           R"(MessageBoxDefaultButton.Button2, CType(0, MessageBoxOptions),"h.chm", )"
           R"(HelpNavigator.TopicId, 5))";
    QTest::newRow("MessageBox.Show with the Help button alone")
        << R"(MessageBox.Show("a", "T", MessageBoxButtons.OKCancel, MessageBoxIcon.None, )"
           R"(MessageBoxDefaultButton.Button3, MessageBoxOptions.RtlReading, True))"
        << D{.strTitle = u"T",
             .strLine1 = u"a",
             .buttons = {1},
             .more =
                 M{.defaultButton = 2, .helpButton = true, .rightToLeft = true, .function = show}}
        << R"(Message = MessageBox.Show("a","T", MessageBoxButtons.OKCancel, MessageBoxIcon.None, )"
           R"(MessageBoxDefaultButton.Button3, MessageBoxOptions.RtlReading, True))";
    QTest::newRow("Application.InputBox's reference: a range")
        << R"(Set myRange = Application.InputBox(prompt := "Sample", type := 8))"
        << D{.strLine1 = u"Sample",
             .strVariable = u"myRange",
             .kind = input,
             .buttons = {1},
             .more = M{.function = excel, .inputType = kInputRange}}
        << R"(Set myRange = Application.InputBox("Sample","", Type:=8))";
    QTest::newRow("Application.InputBox, positions in points and a help file")
        << R"(x = Application.InputBox("Age?", "Form", "30", 100, 50, "h.chm", 7, 1))"
        << D{.strTitle = u"Form",
             .strLine1 = u"Age?",
             .strVariable = u"x",
             .kind = input,
             .buttons = {1},
             .more = M{.helpFile = u"h.chm",
                       .context = 7,
                       .defaultText = u"30",
                       .xPos = 100,
                       .yPos = 50,
                       .function = excel,
                       .inputType = kInputNumber}}
        << R"(x = Application.InputBox("Age?","Form","30", 100, 50,"h.chm", 7, Type:=1))";
}

void TestReader::functions()
{
    QFETCH(QString, code);
    QFETCH(DialogDescription, expected);
    QFETCH(QString, copied);

    const ReadResult result = ReadStatement(U(code));
    QVERIFY2(!result.error, result.error ? qPrintable(ReadErrorText(*result.error)) : "");
    QCOMPARE(Shown(*result.description), Shown(expected));
    CodeStyle style;
    style.dialect = FirstDialectOf(result.description->more.function);
    QCOMPARE(Q(Copied(*result.description, style)), copied);
}

void TestReader::refusals_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("message");

    const QString deep = "MsgBox " + QString(40, u'(') + "\"a\"" + QString(40, u')');
    const QString refused = "Tasvorin cannot read this call: ";
    QTest::newRow("a variable in the prompt")
        << R"(If MsgBox("Delete " & strName & "?", vbYesNo + vbQuestion, "Files") = vbYes Then)"
        << refused + "the prompt uses the variable strName (line 1, column 23).";
    QTest::newRow("a style from a variable")
        << R"(MsgBox "Hi", intStyle)"
        << refused + "the style uses the variable intStyle (line 1, column 14).";
    QTest::newRow("a function call in the prompt")
        << R"(MsgBox Format(Now), , "T")"
        << refused + "the prompt calls the function Format (line 1, column 8).";
    QTest::newRow("a dotted variable in the title")
        << R"(MsgBox "a", vbYesNo, App.Title)"
        << refused + "the title uses the variable App.Title (line 1, column 22).";
    QTest::newRow("on the line after a continuation")
        << "MsgBox \"ok\" _\n    & strTail"
        << refused + "the prompt uses the variable strTail (line 2, column 7).";
    QTest::newRow("unknown flags")
        << R"(MsgBox "a", 8192 + vbYesNo)"
        << refused +
               "the style 8196 holds flags Tasvorin does not know (8192) (line 1, column 13).";
    QTest::newRow("no such button set")
        << R"(MsgBox("a", 6))"
        << refused + "the style's button code 6 is no button set of MsgBox (line 1, column 13).";
    QTest::newRow("no such icon")
        << R"(MsgBox("a", 80))"
        << refused + "the style's icon code 80 is no icon of MsgBox (line 1, column 13).";
    QTest::newRow("a default button the box lacks")
        << R"(MsgBox "a", vbOKOnly + vbDefaultButton2)"
        << refused +
               "the style makes button 2 the default, but the box shows 1 (line 1, column 13).";
    QTest::newRow("a negative style")
        << R"(MsgBox("a", -1))" << refused + "the style -1 is negative (line 1, column 13).";
    QTest::newRow("an unterminated string")
        << "x = 1\nMsgBox \"unterminated\nMsgBox \"b\""
        << refused + "a string has no closing quote (line 2, column 8).";
    QTest::newRow("no call at all")
        << "x = 1\ny = 2"
        << refused + "there is no MsgBox or InputBox call in the text (line 1, column 1).";
    QTest::newRow("empty text")
        << "" << refused + "there is no MsgBox or InputBox call in the text (line 1, column 1).";
    QTest::newRow("a help file alone")
        << R"(MsgBox "a", , , "help.chm")"
        << refused + "the help file comes without a context number (line 1, column 17).";
    QTest::newRow("a context alone")
        << R"(InputBox("a", Context:=5))"
        << refused + "the context number comes without a help file (line 1, column 24).";
    QTest::newRow("parentheses nested too deep")
        << deep << refused + "the parentheses nest deeper than 32 levels (line 1, column 41).";
    QTest::newRow("Chr past ASCII")
        << R"(MsgBox(Chr$(200)))"
        << refused + "the prompt uses Chr$(200), whose character depends on the code page; ChrW "
                     "names it (line 1, column 8).";
    QTest::newRow("ChrW past 16 bits")
        << R"(MsgBox("a" & ChrW(70000)))"
        << refused + "the prompt uses ChrW(70000), which is no character code (line 1, column 14).";
    QTest::newRow("a number joined to text")
        << R"(MsgBox("a" & 5))"
        << refused + "the prompt joins a number to text (line 1, column 14).";
    QTest::newRow("a number for the prompt")
        << R"(MsgBox 5)"
        << refused + "the prompt has a number where text belongs (line 1, column 8).";
    QTest::newRow("text for the style")
        << R"(MsgBox("a", "Title"))"
        << refused + "the style has text where a number belongs (line 1, column 13).";
    QTest::newRow("a number for the default text")
        << R"(s = InputBox("Age?", "T", 18))"
        << refused + "the default text has a number where text belongs (line 1, column 27).";
    QTest::newRow("an unknown named argument")
        << R"(MsgBox(Prompt:="a", Colour:=3))"
        << refused + "MsgBox has no argument named Colour (line 1, column 21).";
    QTest::newRow("too many arguments")
        << R"(MsgBox("a", , "T", , , "x"))"
        << refused + "MsgBox takes at most 5 arguments (line 1, column 24).";
    QTest::newRow("an argument given twice")
        << R"(MsgBox("a", Title:="x", Title:="y"))"
        << refused + "the title is given twice (line 1, column 25).";
    QTest::newRow("no prompt") << R"(x = MsgBox(Title:="x"))"
                               << refused + "the call has no prompt (line 1, column 5).";
    QTest::newRow("no arguments") << "x = MsgBox"
                                  << refused + "the call has no prompt (line 1, column 5).";
    QTest::newRow("the call not closed")
        << R"(x = MsgBox("a")" << refused + "the text ends inside the call (line 1, column 15).";
    QTest::newRow("the line ends inside the call")
        << "x = MsgBox(\"a\",\nvbYesNo)"
        << refused + "the line ends inside the call (line 1, column 16).";
    QTest::newRow("a fraction") << R"(MsgBox "a", 1.5)"
                                << refused + "the style uses \"1.5\", which is not a whole number "
                                             "Tasvorin reads (line 1, column 13).";
    QTest::newRow("a short hexadecimal VB6 and VB.NET read differently")
        << R"(InputBox("a", , , &H8000))"
        << refused + "the x position uses \"&H8000\", which VB6 and VB.NET read differently; add & "
                     "to make "
                     "it a Long (line 1, column 19).";
    QTest::newRow("typographic quotes")
        << "MsgBox \u201CHello\u201D" << refused + "\"\u201C\" is out of place (line 1, column 8).";
    QTest::newRow("an answer as the style")
        << R"(MsgBox "a", vbYes)"
        << refused + "the style uses vbYes, an answer of MsgBox (line 1, column 13).";
    QTest::newRow("a Type Excel does not know")
        << R"(x = Application.InputBox("a", Type:=32))"
        << refused + "the type 32 is no sum of the types Application.InputBox knows (line 1, "
                     "column 37).";
    QTest::newRow("negative seconds")
        << R"(WshShell.Popup "a", -5)"
        << refused + "the seconds to wait, -5, are negative (line 1, column 21).";
    QTest::newRow("an icon for the buttons")
        << R"(MessageBox.Show("a", "T", MessageBoxIcon.Question))"
        << refused + "a value of another enumeration stands in the buttons (line 1, column 27).";
    QTest::newRow("another help navigator")
        << R"(MessageBox.Show("a", "T", , , , , "h.chm", HelpNavigator.Index, 5))"
        << refused + "the help navigator uses the variable HelpNavigator.Index (line 1, column "
                     "44).";
    QTest::newRow("too many arguments for Popup")
        << R"(CreateObject("WScript.Shell").Popup("a", 1, "T", 0, 0))"
        << refused + "Popup takes at most 4 arguments (line 1, column 53).";
    QTest::newRow("a nested call")
        << R"(MsgBox InputBox("Name?"))"
        << refused + "the prompt calls the function InputBox (line 1, column 8).";
}

void TestReader::refusals()
{
    QFETCH(QString, code);
    QFETCH(QString, message);

    const ReadResult result = ReadStatement(U(code));
    QVERIFY(!result.description);
    QVERIFY(result.error);
    QCOMPARE(ReadErrorText(*result.error), message);
    const QString where =
        QStringLiteral("(line %1, column %2).").arg(result.error->line).arg(result.error->column);
    QVERIFY2(message.endsWith(where), qPrintable(where));
}

// Reading what Copy wrote and copying again gives the same text, in every
// style: random descriptions with any function, each style in turn, with
// any name the variable box can hold.
void TestReader::roundTrip()
{
    constexpr std::uint32_t kSeed = 0x5EAD0013;
    const std::vector<CodeStyle> styles = EveryStyle();
    const int cases = 200 * int(styles.size());
    for (int i = 0; i < cases; ++i) {
        const std::uint32_t seed = kSeed + std::uint32_t(i);
        const CodeStyle &style = styles[std::size_t(i) % styles.size()];
        DialogDescription d = RandomDescriptions(seed, false, true).Next();
        d.strVariable = RandomVariable(seed);
        const std::u16string first = Copied(d, style);
        const ReadResult read = ReadStatement(first);
        if (!read.description)
            QFAIL(
                qPrintable(QStringLiteral("seed %1, %2: %3\n%4")
                               .arg(seed)
                               .arg(Shown(style), ReadErrorText(*read.error), Q(first).left(400))));
        const std::u16string second = Copied(*read.description, style);
        if (second != first)
            QFAIL(qPrintable(QStringLiteral("seed %1, %2:\n%3\nbecame\n%4")
                                 .arg(seed)
                                 .arg(Shown(style), Q(first).left(400), Q(second).left(400))));
    }
}

void TestReader::writtenForm_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("result"); // "" when the text does not tell
    QTest::addColumn<QString>("constants");

    QTest::newRow("a statement with a constant") << R"(MsgBox "Hello", vbInformation, "Hi")"
                                                 << "call"
                                                 << "named";
    QTest::newRow("Call with a number") << R"(Call MsgBox("Hello", 64))"
                                        << "call"
                                        << "numbers";
    QTest::newRow("an assignment without a style") << R"(answer = MsgBox("Hello"))"
                                                   << "assign"
                                                   << "";
    QTest::newRow("If with constants joined by Or")
        << R"(If MsgBox("Go?", vbYesNo Or vbQuestion) = vbYes Then)"
        << "ifThen"
        << "named";
    QTest::newRow("Select Case with CType") << R"(Select Case MsgBox("Go?", CType(4, MsgBoxStyle)))"
                                            << "selectCase"
                                            << "numbers";
    QTest::newRow("the style's constant outweighs a code in the text")
        << R"(x = MsgBox("a" & Chr(10) & "b", vbYesNo))"
        << "assign"
        << "named";
    QTest::newRow("after Then, a statement") << R"(If ok Then MsgBox "Done")"
                                             << "call"
                                             << "";
    QTest::newRow("inside an expression") << R"(Debug.Print MsgBox("Hi") + 1)"
                                          << ""
                                          << "";
    QTest::newRow("an input box with a text constant")
        << R"(s = InputBox("Name" & vbCrLf & "please"))"
        << "assign"
        << "named";
    QTest::newRow("an input box with a character code")
        << R"(s = InputBox("Name" & ChrW(10) & "please"))"
        << "assign"
        << "numbers";
    QTest::newRow("an input box tested for Cancel")
        << "s = InputBox(\"Name\")\nIf StrPtr(s) = 0 Then\nEnd If"
        << "ifThen"
        << "";
    QTest::newRow("an input box in Select Case after a colon")
        << "s = InputBox(\"Name\"): Select Case s"
        << "selectCase"
        << "";
}

void TestReader::writtenForm()
{
    QFETCH(QString, code);
    QFETCH(QString, result);
    QFETCH(QString, constants);

    const ReadResult read = ReadStatement(code.toStdU16String());
    QVERIFY(read.description);
    const std::pair<ResultForm, const char *> kResults[] = {
        {ResultForm::Assign, "assign"},
        {ResultForm::Call, "call"},
        {ResultForm::IfThen, "ifThen"},
        {ResultForm::SelectCase, "selectCase"},
    };
    QString readResult;
    for (const auto &[form, name] : kResults) {
        if (read.form.result == form)
            readResult = QString::fromLatin1(name);
    }
    QCOMPARE(readResult, result);
    const std::optional<bool> named = read.form.namedConstants;
    QCOMPARE(named ? QString::fromLatin1(*named ? "named" : "numbers") : QString(), constants);
}

// What Copy wrote tells its own form: copied again over the opposite result
// form and, where it tells them, constants, it comes back the same.
void TestReader::formComesBackOverAnyStyle()
{
    constexpr std::uint32_t kSeed = 0xF0E40011;
    const std::vector<CodeStyle> styles = EveryStyle();
    const int cases = 50 * int(styles.size());
    for (int i = 0; i < cases; ++i) {
        const std::uint32_t seed = kSeed + std::uint32_t(i);
        const CodeStyle &style = styles[std::size_t(i) % styles.size()];
        DialogDescription d = RandomDescriptions(seed).Next();
        d.strVariable = RandomVariable(seed);
        const std::u16string first = Copied(d, style);
        const ReadResult read = ReadStatement(first);
        QVERIFY(read.description);
        // Every call Copy writes tells its result form; a message box's style
        // tells its constants, while an input box's text tells them only when
        // it holds a character that has a constant.
        QVERIFY(read.form.result);
        QVERIFY(read.form.namedConstants || d.kind == BoxKind::InputBox);
        CodeStyle other = style;
        other.result = ResultForm((int(style.result) + 2) % 4);
        if (read.form.namedConstants)
            other.namedConstants = !style.namedConstants;
        const std::u16string second = Copied(*read.description, InWrittenForm(other, read.form));
        if (second != first)
            QFAIL(qPrintable(QStringLiteral("seed %1, %2:\n%3\nbecame\n%4")
                                 .arg(seed)
                                 .arg(Shown(style), Q(first).left(400), Q(second).left(400))));
    }
}

QTEST_APPLESS_MAIN(TestReader)
#include "test_reader.moc"
