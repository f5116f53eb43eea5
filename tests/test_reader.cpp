/*
 * Tests that source text holding a dialog call is read into a DialogDescription and can be written
 * out again. ReadStatement gets the text, and its result holds either a description or an error
 * with a place, together with spans, the written form and a flag for further calls. Table-driven
 * tests compare these with expected values, while two loops over random descriptions write code,
 * read it and write it again, expecting identical text. The helpers at the top turn descriptions
 * and styles into strings, so comparisons and failure messages stay readable. The tests share no
 * state, so their order does not matter.
 */
#include "functions.h"
#include "random_descriptions.h"
#include "read_error_text.h"
#include "reader.h"
#include "statement.h"

#include <QString>
#include <QStringList>
#include <QTest>

#include <algorithm>
#include <cstdint>
#include <random>
#include <string>

using namespace tasvorin;

// Needed before DialogDescription can be a column of a test table, since Qt Test stores each cell
// by its meta type. The macro has to stand at global scope, outside the unnamed namespace, and
// ahead of the first addColumn that uses the type.
Q_DECLARE_METATYPE(tasvorin::DialogDescription)

namespace {

// Reader and writer work with UTF-16 standard strings, and this turns them into QString, which
// QCOMPARE prints when a comparison fails.
QString Q(const std::u16string &text)
{
    return QString::fromStdU16String(text);
}

// Every field, one per line, so a failed comparison shows which one differs.
QString Shown(const DialogDescription &d)
{
    // An absent number shows as "-", so a position that was left out differs from a position of 0.
    const auto number = [](const std::optional<std::int32_t> &n) {
        return n ? QString::number(*n) : QStringLiteral("-");
    };
    // Makes control characters visible. A raw line feed inside a title would otherwise break the
    // one-field-per-line layout, and a stray CR would be invisible in the failure output.
    const auto visible = [](const std::u16string &text) {
        QString shown;
        for (const QChar c : QString::fromStdU16String(text)) {
            // The backslash is escaped as well, so two different texts cannot look alike: a CR
            // shows as \x0d, while the four typed characters \x0d show as \x5cx0d.
            if (c.unicode() < 0x20 || c.unicode() == 0x7F || c == u'\\')
                shown += QStringLiteral("\\x%1").arg(c.unicode(), 2, 16, QChar(u'0'));
            else
                shown += c;
        }
        return shown;
    };
    const MoreOptions &m = d.more;
    // Descriptions are compared through this string, so a field missing from the list is a field
    // the tests do not check. Whoever adds a member to the description has to add it here too.
    // Booleans print as 0 or 1, and enumerations and indexes print as numbers.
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
        "kept " +
            [&] {
                // Kept arguments appear as index=code in the order they are stored, so two
                // descriptions that keep the same arguments in a different order compare as
                // different.
                QStringList kept;
                for (const KeptArgument &k : m.kept)
                    kept << QString::number(int(k.argument)) + "=" +
                                QString::fromStdU16String(k.code);
                return kept.join(' ');
            }(),
    }
        .join('\n');
}

// The opposite of Q, for handing test text to the reader. Both types hold UTF-16 units, so an
// offset into one is the same offset into the other, which the span tests depend on.
std::u16string U(const QString &text)
{
    return text.toStdU16String();
}

// Every combination of the code style's options.
std::vector<CodeStyle> EveryStyle()
{
    // Gives 2 x 4 x 3 x 2 = 48 styles, with the ASCII option changing fastest: entries 0 and 1
    // differ only in it, and named constants start at entry 24. CodeInTexts is not among the loops
    // and keeps its default, so a test that wants it sets it itself. The braces fill CodeStyle by
    // position, so the order here has to follow the order of its members.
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

// Overload for failure messages of the random tests. Enumerations print as their numbers, which is
// enough to rebuild the style together with the seed printed beside it.
QString Shown(const CodeStyle &s)
{
    return QStringLiteral("named %1, result %2, dialect %3, ascii %4, code %5")
        .arg(s.namedConstants)
        .arg(int(s.result))
        .arg(int(s.dialect))
        .arg(s.asciiSafe)
        .arg(s.codeInTexts);
}

// A variable box holds a name the language accepts, or nothing.
std::u16string RandomVariable(std::uint32_t seed)
{
    // Covers the shapes a target can take: nothing, plain names, a type character, and members
    // reached through dots. The empty entry matters because the writer then has to supply a name
    // of its own.
    constexpr std::u16string_view kNames[] = {
        u"", u"Message", u"intAnswer", u"strName$", u"Me.txtName.Text", u"x", u"ANSWER_2",
    };
    // The standard fixes the output of mt19937 for a given seed, and taking the remainder avoids
    // the distributions, whose results differ between library implementations. One seed therefore
    // picks the same name everywhere.
    std::mt19937 engine(seed);
    return std::u16string(kNames[engine() % std::size(kNames)]);
}

// Writes code the way the style asks, including its result form. The handWritten test uses
// BuildAssignment instead, which yields the plain assignment.
std::u16string Copied(const DialogDescription &d, const CodeStyle &style = {})
{
    return BuildCode(BuildStatement(d, style));
}

} // namespace

// Qt Test finds the private slots through the meta object and runs them one after another. A slot
// whose name ends in _data fills the table for the slot of the same name without the suffix, which
// then runs once for each row. Since the class with Q_OBJECT is defined in a source file, the
// generated .moc has to be included after it, as the last line does.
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
    // Has no table: it checks the list of refusals itself, so that a fault without an example
    // makes the test run fail.
    void everyRefusalHasACase();
    void roundTrip();
    void writtenForm_data();
    void writtenForm();
    void formComesBackOverAnyStyle();
    void codePieces_data();
    void codePieces();
    void places_data();
    void places();
    void kept_data();
    void kept();
    void showOverloads_data();
    void showOverloads();
    void dialects_data();
    void dialects();
    void spans_data();
    void spans();
    void callAt_data();
    void callAt();
    void everyCallOfAText();
    void assignable_data();
    void assignable();
};

// Each row streams its cells in the order of the addColumn calls, and a cell of another type or in
// another order fails only when the test runs. Members not named in an expected description keep
// their defaults, so a row also states that nothing else was read.
void TestReader::handWritten_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<DialogDescription>("expected");
    QTest::addColumn<bool>("moreCalls");
    // The assignment built from the description that was read, with the default style. It shows
    // what reading normalises: constants become a sum, and qualifiers, comments and named
    // arguments disappear.
    QTest::addColumn<QString>("copied");

    using D = DialogDescription;
    // Input box rows expect button index 1, the OK and Cancel set, although their code names no
    // buttons.
    const BoxKind input = BoxKind::InputBox;
    // The indexes are places in the form's lists, not the language's values. Buttons 1, 2, 3 and 4
    // stand for the values 1, 4, 5 and 3, and icons 0, 1, 2 and 3 for 64, 32, 48 and 16. Here
    // vbYesNo + vbQuestion gives buttons 2 and icon 1, which are written back as 4 + 32 = 36. The
    // If assigns to nothing, so the variable stays empty and the copy falls back to Message.
    QTest::newRow("If ... Then, named constants")
        << R"(If MsgBox("Delete the file?", vbYesNo + vbQuestion, "Files") = vbYes Then)"
        << D{.strTitle = u"Files", .strLine1 = u"Delete the file?", .buttons = {2}, .icon = {1}}
        << false << R"(Message = MsgBox("Delete the file?", 36,"Files"))";
    // Icon index 0 is the information icon and not the lack of one; a box without an icon leaves
    // the index empty.
    QTest::newRow("what Copy wrote")
        << R"(Message = MsgBox("Hello", 64,"Greeting"))"
        << D{.strTitle = u"Greeting", .strLine1 = u"Hello", .strVariable = u"Message", .icon = {0}}
        << false << R"(Message = MsgBox("Hello", 64,"Greeting"))";
    QTest::newRow("statement without parentheses")
        << R"(msgbox "Saved.")" << D{.strLine1 = u"Saved."} << false
        << R"(Message = MsgBox("Saved.", 0,""))";
    // Texts are split at the line feed alone. The CR of vbCrLf therefore stays at the end of the
    // first box, and writing it followed by the line break gives Chr$(13)+Chr$(10) again. Or
    // between flags counts as a sum here: 1 + 48 = 49.
    QTest::newRow("Call, vbCrLf, Or")
        << R"(Call MsgBox("Line one" & vbCrLf & "Line two", vbOKCancel Or vbExclamation, "Warn"))"
        << D{.strTitle = u"Warn",
             .strLine1 = u"Line one\r",
             .strLine2 = u"Line two",
             .buttons = {1},
             .icon = {2}}
        << false << R"(Message = MsgBox("Line one"+Chr$(13)+Chr$(10)+"Line two", 49,"Warn"))";
    // Three groups of flags in one number: 5 for Retry and Cancel, 16 for the critical icon and
    // 256 for the second button make 277. DefaultButton counts from 0, so the second button is 1.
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
    // The blank and underscore before a line end join the lines, whether the end is LF or CR LF.
    // The comment after the call contributes nothing, and the missing title is written as an empty
    // string.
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
    // The number inside CType is taken apart like a plain one: 292 = 256 + 32 + 4, so second
    // button, question icon, Yes and No.
    QTest::newRow("VB.NET CType") << R"(MsgBox("Proceed?", CType(292, MsgBoxStyle), "Q"))"
                                  << D{.strTitle = u"Q",
                                       .strLine1 = u"Proceed?",
                                       .buttons = {2},
                                       .icon = {1},
                                       .more = {.defaultButton = 1}}
                                  << false << R"(Message = MsgBox("Proceed?", 292,"Q"))";
    // The positions are separate optional numbers, not part of a style, and follow the default
    // text in the order x, then y.
    QTest::newRow("input box with default and position")
        << R"(strName = InputBox("Your name?", "Sign in", "Guest", 100, 200))"
        << D{.strTitle = u"Sign in",
             .strLine1 = u"Your name?",
             .strVariable = u"strName",
             .kind = input,
             .buttons = {1},
             .more = {.defaultText = u"Guest", .xPos = 100, .yPos = 200}}
        << false << R"(strName = InputBox("Your name?","Sign in","Guest", 100, 200))";
    // The type character belongs to the function's name and is gone from the copy. Arguments after
    // the title that have no value are not written.
    QTest::newRow("VB6's InputBox$")
        << R"(strName = VBA.InputBox$("Name?"))"
        << D{.strLine1 = u"Name?", .strVariable = u"strName", .kind = input, .buttons = {1}}
        << false << R"(strName = InputBox("Name?",""))";
    // The empty place still counts, so 100 is the fourth argument and becomes the x position. The
    // copy keeps the empty place for the same reason: without it, 100 would become the default
    // text.
    QTest::newRow("input box, empty positions") << R"(s = InputBox("Name?","T", , 100))"
                                                << D{.strTitle = u"T",
                                                     .strLine1 = u"Name?",
                                                     .strVariable = u"s",
                                                     .kind = input,
                                                     .buttons = {1},
                                                     .more = {.xPos = 100}}
                                                << false << R"(s = InputBox("Name?","T", , 100))";
    // Names decide the place, not the order written, and a negative position is accepted. In the
    // copy the x position that was not given leaves an empty place before -5, which differs from
    // writing 0.
    QTest::newRow("input box, named XPos and Default")
        << R"(s = InputBox(YPos:=-5, Prompt:="P", Default:="d"))"
        << D{.strLine1 = u"P",
             .strVariable = u"s",
             .kind = input,
             .buttons = {1},
             .more = {.defaultText = u"d", .yPos = -5}}
        << false << R"(s = InputBox("P","","d", , -5))";
    // Codes become the characters they stand for, joined by & or + alike, so the copy holds a real
    // tab and a doubled quote. The expected copy is an ordinary string literal because a raw one
    // would not turn the tab's escape into a tab.
    QTest::newRow("character codes, + and &")
        << R"(MsgBox "Tab" & Chr(9) & "bed" + Chr$(34) + ChrW(233) + ChrW$(8364), , "Codes")"
        << D{.strTitle = u"Codes", .strLine1 = u"Tab\tbed\"\u00E9\u20AC"} << false
        << "Message = MsgBox(\"Tab\tbed\"\"\u00E9\u20AC\", 0,\"Codes\")";
    // The variable comes from the assignment, not from the Dim line. The second MsgBox is not read
    // and only sets moreCalls.
    QTest::newRow("surrounding lines: the first call wins")
        << "Dim r As Integer\r\nr = MsgBox(\"One\", vbOKOnly, \"A\")\r\nMsgBox \"Two\"\r\n"
        << D{.strTitle = u"A", .strLine1 = u"One", .strVariable = u"r"} << true
        << R"(r = MsgBox("One", 0,"A"))";
    // The parenthesis after the name closes before the argument ends, so it groups the first piece
    // instead of enclosing the argument list. Taking it for the list would lose " piece" and the
    // style.
    QTest::newRow("first piece in parentheses at the start")
        << R"(MsgBox ("Paren") & " piece", vbInformation)"
        << D{.strLine1 = u"Paren piece", .icon = {0}} << false
        << R"(Message = MsgBox("Paren piece", 64,""))";
    // System modal 4096 plus the Help button's 16384 gives 20480. The help file and its context
    // travel as arguments four and five.
    QTest::newRow("help file and context")
        << R"(MsgBox "See help", vbMsgBoxHelpButton + vbSystemModal, "Help", "app.chm", 42)"
        << D{.strTitle = u"Help",
             .strLine1 = u"See help",
             .more = {.systemModal = true,
                      .helpButton = true,
                      .helpFile = u"app.chm",
                      .context = 42}}
        << false << R"(Message = MsgBox("See help", 20480,"Help","app.chm", 42))";
    // Three high flags: 524288 for right alignment, 1048576 for reading order and 65536 for the
    // foreground, together 1638400.
    QTest::newRow("alignment, reading order, foreground")
        << R"(MsgBox("R", vbMsgBoxRight Or vbMsgBoxRtlReading Or vbMsgBoxSetForeground, "R"))"
        << D{.strTitle = u"R",
             .strLine1 = u"R",
             .more = {.rightAligned = true, .rightToLeft = true, .setForeground = true}}
        << false << R"(Message = MsgBox("R", 1638400,"R"))";
    // There are only three boxes, so the last takes the rest of the text with its line feed
    // inside. Writing the boxes joined by line feeds gives the same four lines back.
    QTest::newRow("four lines: the fourth stays in the third box")
        << R"(MsgBox("1" & vbLf & "2" & vbLf & "3" & vbLf & "4"))"
        << D{.strLine1 = u"1", .strLine2 = u"2", .strLine3 = u"3\n4"} << false
        << R"(Message = MsgBox("1"+Chr$(10)+"2"+Chr$(10)+"3"+Chr$(10)+"4", 0,""))";
    // Split at the line feeds, the text gives "a" with a CR, a lone CR, and "b". The middle line
    // is not empty, because its CR counts as text, so it fills the second box.
    QTest::newRow("CR LF breaks keep their CR")
        << R"(MsgBox("a" & vbNewLine & vbNewLine & "b"))"
        << D{.strLine1 = u"a\r", .strLine2 = u"\r", .strLine3 = u"b"} << false
        << R"(Message = MsgBox("a"+Chr$(13)+Chr$(10)+Chr$(13)+Chr$(10)+"b", 0,""))";
    // Without a CR the middle line really is empty, unlike in the row above. It gets no box, and
    // "b" stays in the first box after the two line feeds.
    QTest::newRow("an empty line stays in the box before it")
        << R"(MsgBox("a" & vbLf & vbLf & "b"))" << D{.strLine1 = u"a\n\nb"} << false
        << R"(Message = MsgBox("a"+Chr$(10)+Chr$(10)+"b", 0,""))";
    // &H24 is 2 x 16 + 4 = 36, the same flags as 4 + 32, and the copy writes it in decimal.
    QTest::newRow("hexadecimal style")
        << R"(MsgBox("Hex", &H24, "H"))"
        << D{.strTitle = u"H", .strLine1 = u"Hex", .buttons = {2}, .icon = {1}} << false
        << R"(Message = MsgBox("Hex", 36,"H"))";
    // The call after Then is read as an assignment to y, because the If tests x and not the call's
    // result. The call after Else only sets moreCalls.
    QTest::newRow("single-line If with Else")
        << R"(If x > 0 Then y = MsgBox("Positive") Else MsgBox "No")"
        << D{.strLine1 = u"Positive", .strVariable = u"y"} << true
        << R"(y = MsgBox("Positive", 0,""))";
    // The name before As is the variable. The copy is a bare assignment without the declaration.
    QTest::newRow("VB.NET Dim ... As ... =")
        << R"(Dim answer As MsgBoxResult = MsgBox("Go?", MsgBoxStyle.OkCancel))"
        << D{.strLine1 = u"Go?", .strVariable = u"answer", .buttons = {1}} << false
        << R"(answer = MsgBox("Go?", 1,""))";
    QTest::newRow("any letter case")
        << R"(MSGBOX("Loud", VBYESNO + vbcritical, "CAPS"))"
        << D{.strTitle = u"CAPS", .strLine1 = u"Loud", .buttons = {2}, .icon = {3}} << false
        << R"(Message = MsgBox("Loud", 20,"CAPS"))";
    // Three kinds of comment hide a call: the apostrophe, Rem, and Rem directly followed by a
    // sign, which is still a comment and not an assignment to something called rem. The MsgBox in
    // the last comment does not count either, so moreCalls is false.
    QTest::newRow("comments hide calls")
        << "' MsgBox \"commented out\"\nRem MsgBox \"old\"\nrem= MsgBox(\"old\")\n"
           "x = InputBox(\"Real\") ' MsgBox"
        << D{.strLine1 = u"Real", .strVariable = u"x", .kind = input, .buttons = {1}} << false
        << R"(x = InputBox("Real",""))";
    // The description keeps the prompt empty, and only the writer turns it into a single blank.
    QTest::newRow("empty prompt") << R"(MsgBox(vbNullString, , "Empty"))" << D{.strTitle = u"Empty"}
                                  << false << R"(Message = MsgBox(" ", 0,"Empty"))";
    // A name reached through an unknown object is some other method. It is neither read nor
    // counted, so moreCalls stays false although InputBox appears before the real call.
    QTest::newRow("a method of that name is not the function")
        << "v = UserForm1.InputBox(\"Range?\")\nMsgBox \"Done\"" << D{.strLine1 = u"Done"} << false
        << R"(Message = MsgBox("Done", 0,""))";
    QTest::newRow("doubled quotes") << R"(MsgBox("Say ""hi""", , """T"""))"
                                    << D{.strTitle = u"\"T\"", .strLine1 = u"Say \"hi\""} << false
                                    << R"(Message = MsgBox("Say ""hi""", 0,"""T"""))";
    // Parentheses may surround the text, a group inside it, or single flags; the pieces are still
    // joined and summed, 4 + 32 = 36.
    QTest::newRow("parentheses around pieces")
        << R"(x = MsgBox(("Paren" & ("the" + "sised")), (vbYesNo) + (vbQuestion)))"
        << D{.strLine1 = u"Parenthesised", .strVariable = u"x", .buttons = {2}, .icon = {1}}
        << false << R"(x = MsgBox("Parenthesised", 36,""))";
    // The suffixes & and % mark the numbers as Long and Integer. An & straight after a digit must
    // not be taken for the joining operator.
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

    // Default options: no place is given, so the first call is read, and braces in texts are plain
    // characters.
    const ReadResult result = ReadStatement(U(code));
    // The message is an expression of its own, so it checks the error again before dereferencing
    // it: on success the optional is empty.
    QVERIFY2(!result.error, result.error ? qPrintable(ReadErrorText(*result.error)) : "");
    // The checking macros return from the test function on failure, so testing the description
    // here keeps the lines below from dereferencing an empty optional.
    QVERIFY(result.description);
    QCOMPARE(Shown(*result.description), Shown(expected));
    QCOMPARE(result.moreCalls, moreCalls);
    QCOMPARE(Q(BuildAssignment(BuildStatement(*result.description))), copied);
}

// The other functions as their references show them and people write them,
// read and copied again in the first dialect that has them.
void TestReader::functions_data()
{
    // There is no column for further calls, as each row holds a single one. The copied text is
    // written in a dialect that has the function, so its spelling differs between the rows.
    QTest::addColumn<QString>("code");
    QTest::addColumn<DialogDescription>("expected");
    QTest::addColumn<QString>("copied");

    using D = DialogDescription;
    using M = MoreOptions;
    const BoxKind input = BoxKind::InputBox;
    const BoxFunction popup = BoxFunction::Popup;
    const BoxFunction show = BoxFunction::MessageBoxShow;
    const BoxFunction excel = BoxFunction::ApplicationInputBox;
    // Popup puts the seconds second and the title third, so 7 is a waiting time and the style
    // comes last. The name of the object variable is not kept: the copy creates the object itself
    // and so works without the line that set the variable.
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
    // Two empty places move 36 to the fourth argument, the style. The copy fills the places that
    // were left out with 0 seconds and an empty title. The Set line creates the object but is no
    // dialog call, so reading starts at the second line.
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
    // The owner in front shifts the other arguments by one and is dropped, so the text comes first
    // in the copy. Each enumeration sets its own field instead of adding to one style number.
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
    // Stop and Error name the same icon, index 3, and the copy writes Error. The help file implies
    // the Help button, so helpButton is expected although no flag asks for it. Options of 0 come
    // back as a CType, which keeps the place filled so that the help file stays eighth from the
    // result, seventh in the call.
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
    // In the seventh place a Boolean asks for the Help button alone, where a string there would
    // name a help file. The copy therefore ends in True and names no file.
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
    // Type 8 asks for a range, which is an object, so the copy has to keep Set. Blanks around :=
    // are allowed in the code that is read.
    QTest::newRow("Application.InputBox's reference: a range")
        << R"(Set myRange = Application.InputBox(prompt := "Sample", type := 8))"
        << D{.strLine1 = u"Sample",
             .strVariable = u"myRange",
             .kind = input,
             .buttons = {1},
             .more = M{.function = excel, .inputType = kInputRange}}
        << R"(Set myRange = Application.InputBox("Sample","", Type:=8))";
    // Given by position, the type is the eighth argument, after the help file and its context. The
    // copy writes it by name. Unlike MessageBox.Show, a help file does not set helpButton here.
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
    // Only the dialect changes; the other members of the style keep their defaults, so the copies
    // are assignments again.
    style.dialect = FirstDialectOf(result.description->more.function);
    QCOMPARE(Q(Copied(*result.description, style)), copied);
}

// Line and column count from 1 and name the character the refusal points at, not the start of the
// text handed in.
struct RefusalCase
{
    const char *name;
    QString code;
    ReadFault fault;
    int line;
    int column;
};

// One case for every refusal, where it points.
std::vector<RefusalCase> RefusalCases()
{
    using F = ReadFault;
    // Columns can be checked by counting. In the case nested too deep, the name and a blank take 7
    // columns, so the first parenthesis is at 8 and column 72 is the 65th: 64 levels pass and the
    // next is refused. A bad sum is reported where its argument begins, column 13, not at the
    // operand that overflows. &H8000 is refused because VB6 reads it as -32768 and VB.NET as
    // 32768. A style of 80 fails because 16, 32, 48 and 64 are the icon values.
    return {
        {"no call at all", "x = 1\ny = 2", F::NoCall, 1, 1},
        {"a declaration is no call", "Private Function MsgBox(s)\nEnd Function", F::NoCall, 1, 1},
        {"an unterminated string", "x = 1\nMsgBox \"unterminated\nMsgBox \"b\"", F::Unterminated, 2,
         8},
        {"the text ends inside the call", R"(x = MsgBox("a")", F::TextEnds, 1, 15},
        {"the line ends inside the call", "x = MsgBox(\"a\"\nvbYesNo)", F::LineEnds, 1, 15},
        {"two strings side by side", R"(MsgBox "a" "b")", F::OutOfPlace, 1, 12},
        {"an underscore that continues nothing", R"(MsgBox "a" & _, vbYesNo)", F::OutOfPlace, 1,
         14},
        {"no prompt", R"(x = MsgBox(Title:="x"))", F::NoPrompt, 1, 5},
        {"an owner and no text", R"(MessageBox.Show(Me))", F::NoPrompt, 1, 1},
        {"no parentheses in an expression", R"(x = MsgBox "a")", F::NeedsParentheses, 1, 12},
        {"an unknown named argument", R"(MsgBox(Prompt:="a", Colour:=3))", F::NoSuchArgument, 1,
         21},
        {"a positional argument after a named one", R"(MsgBox(Prompt:="a", vbYesNo))",
         F::PositionalAfterNamed, 1, 21},
        {"too many arguments", R"(MsgBox("a", , "T", , , "x"))", F::TooManyArguments, 1, 24},
        {"an argument given twice", R"(MsgBox("a", Title:="x", Title:="y"))", F::GivenTwice, 1, 25},
        {"parentheses nested too deep",
         "MsgBox " + QString(100, u'(') + "\"a\"" + QString(100, u')'), F::TooDeep, 1, 72},
        {"a sum past a Long", R"(MsgBox "a", 2147483647 + 1)", F::NotALong, 1, 13},
        {"a fraction", R"(MsgBox "a", 1.5)", F::NotWholeNumber, 1, 13},
        {"a number past 32 bits", R"(MsgBox "a", 99999999999)", F::NumberTooLarge, 1, 13},
        {"a short hexadecimal", R"(InputBox("a", , , &H8000))", F::AmbiguousHex, 1, 19},
        {"a help file alone", R"(MsgBox "a", , , "help.chm")", F::HelpFileWithoutContext, 1, 17},
        {"a context alone", R"(InputBox("a", Context:=5))", F::ContextWithoutHelpFile, 1, 24},
        {"a negative style", R"(MsgBox("a", -1))", F::NegativeStyle, 1, 13},
        {"unknown flags", R"(MsgBox "a", 8192 + vbYesNo)", F::UnknownFlags, 1, 13},
        {"no such button set", R"(MsgBox("a", 6))", F::UnknownButtons, 1, 13},
        {"no such icon", R"(MsgBox("a", 80))", F::UnknownIcon, 1, 13},
        {"a default button the box lacks", R"(MsgBox "a", vbYesNo + vbDefaultButton3)",
         F::DefaultNotShown, 1, 13},
        {"negative seconds", R"(WshShell.Popup "a", -5)", F::NegativeSeconds, 1, 21},
        {"a Type Excel does not know", R"(x = Application.InputBox("a", Type:=32))",
         F::UnknownInputType, 1, 37},
        {"an icon for the buttons", R"(MessageBox.Show("a", "T", MessageBoxIcon.Question))",
         F::NotItsEnumeration, 1, 27},
        {"another help navigator",
         R"(MessageBox.Show("a", "T", , , , , "h.chm", HelpNavigator.Index, 5))", F::NotTopicId, 1,
         44},
    };
}

void TestReader::refusals_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<int>("fault");
    QTest::addColumn<int>("line");
    QTest::addColumn<int>("column");

    // The fault is stored as an int, a type Qt Test can hold and print without registration. The
    // test casts the fault it gets in the same way.
    for (const RefusalCase &refusal : RefusalCases())
        QTest::newRow(refusal.name)
            << refusal.code << int(refusal.fault) << refusal.line << refusal.column;
}

void TestReader::refusals()
{
    QFETCH(QString, code);
    QFETCH(int, fault);
    QFETCH(int, line);
    QFETCH(int, column);

    const ReadResult result = ReadStatement(U(code));
    // A refusal gives no partial description, so a caller can decide by the description alone. The
    // error is checked next, before the lines that dereference it.
    QVERIFY(!result.description);
    QVERIFY(result.error);
    QCOMPARE(int(result.error->fault), fault);
    QCOMPARE(result.error->line, line);
    QCOMPARE(result.error->column, column);
    // Every refusal has a sentence of its own.
    QVERIFY(!ReadErrorText(*result.error).isEmpty());
}

void TestReader::everyRefusalHasACase()
{
    // Relies on the faults being numbered from 0 without gaps and on NotTopicId being the last. A
    // fault added after it is missed until this bound is moved, and one added before it without a
    // case fails here.
    for (int fault = 0; fault <= int(ReadFault::NotTopicId); ++fault) {
        const std::vector<RefusalCase> cases = RefusalCases();
        const bool shown = std::any_of(cases.begin(), cases.end(),
                                       [&](const RefusalCase &c) { return int(c.fault) == fault; });
        QVERIFY2(shown, qPrintable(QStringLiteral("refusal %1 has no case").arg(fault)));
    }
}

// Reading what Copy wrote and copying again gives the same text, in every
// style, with Code in Texts off and on: random descriptions with any
// function, each style in turn, with any name the variable box can hold.
void TestReader::roundTrip()
{
    // A fixed base, so each run tests the same cases and a reported seed reproduces its failure.
    constexpr std::uint32_t kSeed = 0x5EAD0013;
    const std::vector<CodeStyle> styles = EveryStyle();
    for (const bool code : {false, true}) {
        // With 48 styles this makes 9600 cases without code in the texts and 1920 with it.
        const int cases = (code ? 40 : 200) * int(styles.size());
        for (int i = 0; i < cases; ++i) {
            const std::uint32_t seed = kSeed + std::uint32_t(i);
            // Taking the styles in turn gives each of them 200 descriptions in the first round and
            // 40 in the second.
            CodeStyle style = styles[std::size_t(i) % styles.size()];
            style.codeInTexts = code;
            // A new generator for each case, of which only the first description is used, so the
            // printed seed rebuilds the case without replaying the ones before it.
            DialogDescription d = RandomDescriptions(seed, false, true, code).Next();
            // Replaces whatever name the generator chose, since the name has to be one that can be
            // assigned to.
            d.strVariable = RandomVariable(seed);
            const std::u16string first = Copied(d, style);
            ReadOptions options;
            // Writing and reading must agree on this option, because the same braces mean
            // different text: with it off, a literal {a} is read as {a}, with it on as {{a}}.
            options.codeInTexts = code;
            const ReadResult read = ReadStatement(first, options);
            // Without a description there is an error to dereference, as the refusal tests check.
            // QFAIL leaves the function at the first failing case, and the text is cut to 400
            // characters to keep the message short.
            if (!read.description)
                QFAIL(qPrintable(
                    QStringLiteral("seed %1, %2: %3\n%4")
                        .arg(seed)
                        .arg(Shown(style), ReadErrorText(*read.error), Q(first).left(400))));
            // The two texts are compared, not the two descriptions, because different descriptions
            // may be written alike. An empty variable is written as Message and read back as the
            // name Message, yet the second copy is the same.
            const std::u16string second = Copied(*read.description, style);
            if (second != first)
                QFAIL(qPrintable(QStringLiteral("seed %1, %2:\n%3\nbecame\n%4")
                                     .arg(seed)
                                     .arg(Shown(style), Q(first).left(400), Q(second).left(400))));
        }
    }
}

void TestReader::writtenForm_data()
{
    // The results are strings, so that "" can stand for a form the text does not tell. For
    // constants, "named" and "numbers" are told apart the same way.
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("result"); // "" when the text does not tell
    QTest::addColumn<QString>("constants");

    QTest::newRow("a statement with a constant") << R"(MsgBox "Hello", vbInformation, "Hi")"
                                                 << "call"
                                                 << "named";
    QTest::newRow("Call with a number") << R"(Call MsgBox("Hello", 64))"
                                        << "call"
                                        << "numbers";
    // An assignment tells the result form, but without a style or a character code nothing shows
    // which kind of constants the writer prefers.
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
    // The text holds Chr(10), which alone would mean numbers, and the style holds vbYesNo, which
    // means names. The style decides.
    QTest::newRow("the style's constant outweighs a code in the text")
        << R"(x = MsgBox("a" & Chr(10) & "b", vbYesNo))"
        << "assign"
        << "named";
    QTest::newRow("after Then, a statement") << R"(If ok Then MsgBox "Done")"
                                             << "call"
                                             << "";
    // The result is an operand here, so none of the four forms fits and the form stays empty
    // instead of defaulting to one.
    QTest::newRow("inside an expression") << R"(Debug.Print MsgBox("Hi") + 1)"
                                          << ""
                                          << "";
    // An input box has no style argument, so only the characters in its text can tell: vbCrLf
    // means named constants, and ChrW(10) in the next row means numbers.
    QTest::newRow("an input box with a text constant")
        << R"(s = InputBox("Name" & vbCrLf & "please"))"
        << "assign"
        << "named";
    QTest::newRow("an input box with a character code")
        << R"(s = InputBox("Name" & ChrW(10) & "please"))"
        << "assign"
        << "numbers";
    // An input box returns text, so its If form takes two statements: the assignment, then a test
    // of the variable with StrPtr. The reader therefore has to look past the call to the following
    // line to tell this from a plain assignment.
    QTest::newRow("an input box tested for Cancel")
        << "s = InputBox(\"Name\")\nIf StrPtr(s) = 0 Then\nEnd If"
        << "ifThen"
        << "";
    // The same look ahead works after a colon on the same line, where Select Case uses the
    // variable just assigned.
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
    // Stays empty when the form is not told, because an empty optional equals none of the four
    // values, and that matches the "" in the table.
    QString readResult;
    for (const auto &[form, name] : kResults) {
        if (read.form.result == form)
            readResult = QString::fromLatin1(name);
    }
    QCOMPARE(readResult, result);
    const std::optional<bool> named = read.form.namedConstants;
    // An empty optional gives a null QString, which compares equal to the empty string in the
    // table.
    QCOMPARE(named ? QString::fromLatin1(*named ? "named" : "numbers") : QString(), constants);
}

// What Copy wrote tells its own form: copied again over the opposite result
// form and, where it tells them, constants, it comes back the same.
void TestReader::formComesBackOverAnyStyle()
{
    constexpr std::uint32_t kSeed = 0xF0E40011;
    const std::vector<CodeStyle> styles = EveryStyle();
    // 50 descriptions for each of the 48 styles, 2400 cases.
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
        // Adding 2 and taking the remainder by 4 gives a form different from the one written: 0
        // becomes 2 and 3 becomes 1. If the form read from the text were ignored, the second copy
        // would take this one and differ from the first.
        other.result = ResultForm((int(style.result) + 2) % 4);
        // The constants are turned round only when the text told them. Otherwise nothing in the
        // reading could turn them back, and the comparison would test a choice the text does not
        // hold.
        if (read.form.namedConstants)
            other.namedConstants = !style.namedConstants;
        // InWrittenForm lays the form that was read over the opposite style. Dialect and ASCII
        // option stay as they were for the first copy, since they are not turned round above.
        const std::u16string second = Copied(*read.description, InWrittenForm(other, read.form));
        if (second != first)
            QFAIL(qPrintable(QStringLiteral("seed %1, %2:\n%3\nbecame\n%4")
                                 .arg(seed)
                                 .arg(Shown(style), Q(first).left(400), Q(second).left(400))));
    }
}

// Texts built from code read as {code} pieces: the brace form, which the
// window's Code in Texts then writes back.
void TestReader::codePieces_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<bool>("codeInTexts");  // the window's choice
    QTest::addColumn<QStringList>("texts"); // title, line 1, line 2, line 3, default text
    QTest::addColumn<bool>("braces");       // the texts come in the brace form

    // The order of the last two parameters is not the order of the columns: braces comes first
    // here, because more rows set it, while the table has codeInTexts ahead of the texts. The
    // defaults expect the brace form with the window's choice off.
    const auto row = [](const char *name, const QString &code, const QStringList &texts,
                        bool braces = true, bool codeInTexts = false) {
        QTest::newRow(name) << code << codeInTexts << texts << braces;
    };
    row("text joined to code",
        R"(MsgBox "Error " & Err.Number & ": " & Err.Description, vbCritical, App.Title)",
        {"{App.Title}", "Error {Err.Number}: {Err.Description}", "", "", ""});
    row("a text all code", "MsgBox strMsg", {"", "{strMsg}", "", "", ""});
    // Pieces joined without literal text between them stand side by side, each in braces of its
    // own. Quotes inside a piece stay as written, since it is code and not text.
    row("pieces keep their spelling",
        R"(MsgBox rs!Customer & Range("A1").Value & .Caption & Format$(Now, "hh:mm"))",
        {"", R"({rs!Customer}{Range("A1").Value}{.Caption}{Format$(Now, "hh:mm")})", "", "", ""});
    // Constants and codes with a fixed meaning become characters, so only x is left as a piece.
    // The line feed of vbCrLf splits the text, and the tab and the quote begin the second line.
    row("constants and codes stay what they are", R"(MsgBox "a" & vbCrLf & vbTab & Chr(34) & x)",
        {"", "a\r", "\t\"{x}", "", ""});
    // What Chr(233) gives depends on the system's code page, so it is kept as code. ChrW(233) in
    // the handWritten table names a Unicode character and is turned into it.
    row("a code page's character stays code", R"(MsgBox "Caf" & Chr(233))",
        {"", "Caf{Chr(233)}", "", "", ""});
    // Once a text holds code, literal braces have to be doubled to be told from a piece: {{a}} is
    // text and {b} is code.
    row("braces of a literal beside code", R"(MsgBox "{a}" & b)", {"", "{{a}}{b}", "", "", ""});
    // The same literal without code beside it keeps single braces, and the flag says that the
    // texts are plain. In the row after it the window's choice asks for the brace form, so the
    // braces are doubled.
    row("braces without code", R"(MsgBox "{a}")", {"", "{a}", "", "", ""}, false);
    row("braces with the window's Code in Texts", R"(MsgBox "{a}")", {"", "{{a}}", "", "", ""},
        true, true);
    // A whole number has one spelling as text and is taken as text. The next row keeps 4.5 as
    // code.
    row("a number where text belongs", "MsgBox 42", {"", "42", "", "", ""}, false);
    row("other numbers are code", "MsgBox 4.5", {"", "{4.5}", "", "", ""});
    row("an interpolated string", R"(MsgBox($"Saved {count} files."))",
        {"", "Saved {count} files.", "", "", ""});
    // Doubled braces are already the brace form and pass unchanged, while doubled quotes become
    // one quote each.
    row("an interpolated string's escapes", R"(MsgBox($"{{x}} ""{y}"""))",
        {"", R"({{x}} "{y}")", "", "", ""});
    // Holes that contain only a constant or a character code turn into characters. No code is left
    // afterwards, so the result is plain text, split at the line feed.
    row("an interpolated string's constants", R"(MsgBox($"a{vbCrLf}b{ChrW(9)}c"))",
        {"", "a\r", "b\tc", "", ""}, false);
    row("an interpolated string's empty hole", R"(MsgBox($"a{}b"))", {"", "a{}b", "", "", ""},
        false);
    // A piece spread over lines is put on one line. Its comment has to go, because after joining
    // it would hide the rest of the piece, here the n and the closing parenthesis.
    row("a comment inside a continued piece", "MsgBox(String.Format(\"{0}\", ' n\n    n))",
        {"", R"({String.Format("{0}", n)})", "", "", ""});
    // The underscore directly after the bang joins the lines without adding a blank, so the field
    // name follows the bang as the syntax needs.
    row("a bang continued", "MsgBox rs!_\nName", {"", "{rs!Name}", "", "", ""});
    row("a continued piece on one line", "MsgBox Format(x, _\n        \"0.00\")",
        {"", R"({Format(x, "0.00")})", "", "", ""});
    // The + binds more tightly than &, so a + b is worked out first and forms a single piece.
    // Splitting it into {a}{b} would join the two values instead of adding them.
    row("arithmetic is one piece", R"(MsgBox "Total: " & a + b)",
        {"", "Total: {a + b}", "", "", ""});
    row("+ joins text to code", R"(MsgBox "n = " + CStr(n))", {"", "n = {CStr(n)}", "", "", ""});
    // The list holds title, three lines and default text, so the cell's address is last. Code in
    // the default text alone is enough for the brace form.
    row("a cell as the default",
        R"(Set r = Application.InputBox("Where?", "Cell", Selection.Address, Type:=8))",
        {"Cell", "Where?", "", "", "{Selection.Address}"});
    row("a number as the default", R"(n = Application.InputBox("Rows?", "Size", 10, Type:=1))",
        {"Size", "Rows?", "", "", "10"}, false);
    // Two of the breaks carry a CR, which stays in the first and second box. The last is a bare
    // line feed and stays inside the third box, as no fourth exists.
    row("VB.NET's line breaks",
        R"(MessageBox.Show("a" & Environment.NewLine & "b" & vbNewLine & "c" & ControlChars.Lf & "d"))",
        {"", "a\r", "b\r", "c\nd", ""}, false);
    // Typographic quotes open and close a string like straight ones, and two in a row inside it
    // make one quote. So the pairs around "you" become straight quotes, and the last sign closes
    // the string.
    row("VB.NET's typographic quotes", "MsgBox(\u201CHello \u201D\u201Cyou\u201D\u201C\u201D)",
        {"", "Hello \"you\"", "", "", ""}, false);
}

void TestReader::codePieces()
{
    QFETCH(QString, code);
    QFETCH(bool, codeInTexts);
    QFETCH(QStringList, texts);
    QFETCH(bool, braces);

    ReadOptions options;
    options.codeInTexts = codeInTexts;
    const ReadResult read = ReadStatement(U(code), options);
    QVERIFY2(read.description, read.error ? qPrintable(ReadErrorText(*read.error)) : "");
    const DialogDescription &d = *read.description;
    QCOMPARE((QStringList{Q(d.strTitle), Q(d.strLine1), Q(d.strLine2), Q(d.strLine3),
                          Q(d.more.defaultText)}),
             texts);
    // The flag tells how to read the texts: {a} is a piece of code when it is set and three plain
    // characters when it is not.
    QCOMPARE(read.codeInTexts, braces);
}

// The call stands wherever people put it; only the call is read.
void TestReader::places_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("call");     // the call as it stands
    QTest::addColumn<QString>("result");   // the result form its place makes, "" for none
    QTest::addColumn<QString>("variable"); // assigned to
    QTest::addColumn<bool>("moreCalls");

    // By default a row expects a call whose result is dropped, no variable and no further call, so
    // the rows spell out only what differs.
    const auto row = [](const char *name, const QString &code, const QString &call,
                        const QString &result = "call", const QString &variable = "",
                        bool more = false) {
        QTest::newRow(name) << code << call << result << variable << more;
    };
    row("printed", R"(Debug.Print InputBox("Value?"))", R"(InputBox("Value?"))", "");
    row("inside a function", R"(x = Val(InputBox("Count?")))", R"(InputBox("Count?"))", "");
    // The assignment to ok takes the outcome of the comparison, not the box's result, so neither a
    // result form nor a variable is reported.
    row("compared in parentheses", R"(ok = (MsgBox("Go?", vbYesNo) = vbYes))",
        R"(MsgBox("Go?", vbYesNo))", "");
    row("If Not", R"(If Not MsgBox("Go?", vbOKCancel) = vbOK Then Exit Sub)",
        R"(MsgBox("Go?", vbOKCancel))", "ifThen");
    row("Select Case", R"(Select Case MsgBox("Go?", vbYesNoCancel))",
        R"(MsgBox("Go?", vbYesNoCancel))", "selectCase");
    row("Call", R"(Call MsgBox("a"))", R"(MsgBox("a"))");
    // The call ends before the colon, and what follows on the line is a statement of its own.
    row("before a colon", R"(MsgBox "Saved.": Unload Me)", R"(MsgBox "Saved.")");
    // Rem ends the call here even without a colon before it.
    row("before Rem", R"(MsgBox "a" Rem note)", R"(MsgBox "a")");
    row("after a line number", R"(10 MsgBox "x")", R"(MsgBox "x")");
    row("after a label", "ErrHandler: MsgBox Err.Description", "MsgBox Err.Description");
    row("both sides of Else", R"(    If ok Then MsgBox "Done" Else MsgBox "Failed" ' tell)",
        R"(MsgBox "Done")", "call", "", true);
    // The span runs over the continued lines with their underscores and line ends, so replacing it
    // in the source replaces the whole call.
    row("across continuations", "x = MsgBox(\"a\" & _\r\n    \"b\", _\r\n    vbYesNo)",
        "MsgBox(\"a\" & _\r\n    \"b\", _\r\n    vbYesNo)", "assign", "x");
    // Inside parentheses VB.NET lets a line end without an underscore. The span includes the
    // closing parenthesis on its own line.
    row("VB.NET's implicit continuations",
        "Dim answer = MessageBox.Show(\n    \"Save?\",\n    \"Editor\",\n    "
        "MessageBoxButtons.YesNo\n)",
        "MessageBox.Show(\n    \"Save?\",\n    \"Editor\",\n    MessageBoxButtons.YesNo\n)",
        "assign", "answer");
    // The qualifiers belong to the span. Were they left out, a replacement would leave
    // "VBA.Interaction." standing in front of the new call.
    row("VBA.Interaction", R"(VBA.Interaction.MsgBox "x")", R"(VBA.Interaction.MsgBox "x")");
    row("Interaction", R"(Interaction.MsgBox("x"))", R"(Interaction.MsgBox("x"))");
    row("the library's name", R"(Microsoft.VisualBasic.MsgBox("x"))",
        R"(Microsoft.VisualBasic.MsgBox("x"))");
    row("InputBox$", R"(s = InputBox$("x"))", R"(InputBox$("x"))", "assign", "s");
    // The object is named by the With line, so the call begins at its dot and has no name before
    // it.
    row("Popup in a With block",
        "With CreateObject(\"WScript.Shell\")\n    .Popup \"Hi\", 5\nEnd With",
        R"(.Popup "Hi", 5)");
    row("Set", R"(Set r = Application.InputBox("Cell?", Type:=8))",
        R"(Application.InputBox("Cell?", Type:=8))", "assign", "r");
    row("Dim with a type", R"(Dim s As String = InputBox("x"))", R"(InputBox("x"))", "assign", "s");
    row("among other lines", "Dim x\nMsgBox \"x\"\nx = 1", R"(MsgBox "x")");
    // The inner InputBox is part of the outer prompt and at the same time a call of its own, so
    // moreCalls is true although there is one statement.
    row("a nested call is another", R"(MsgBox InputBox("Name?"))", R"(MsgBox InputBox("Name?"))",
        "call", "", true);
}

void TestReader::places()
{
    QFETCH(QString, code);
    QFETCH(QString, call);
    QFETCH(QString, result);
    QFETCH(QString, variable);
    QFETCH(bool, moreCalls);

    const ReadResult read = ReadStatement(U(code));
    QVERIFY2(read.description, read.error ? qPrintable(ReadErrorText(*read.error)) : "");
    // Begin is included and end is not, both counted in UTF-16 units from the start of the text.
    // In x = Val(InputBox("Count?")) the call runs from 8 to 26, which leaves the last parenthesis
    // to Val.
    const Span span = read.spans.call;
    QCOMPARE(code.mid(qsizetype(span.begin), qsizetype(span.end - span.begin)), call);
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
    QCOMPARE(Q(read.description->strVariable), variable);
    QCOMPARE(read.moreCalls, moreCalls);
}

// Number arguments given as code are kept as written, and the form shows
// what it would choose itself.
void TestReader::kept_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QStringList>("kept"); // argument's index = code

    // Has to build the same index=code form as the test does from the description, since the two
    // lists are compared as strings.
    const auto kept = [](Argument argument, const QString &code) {
        return QString::number(int(argument)) + "=" + code;
    };
    QTest::newRow("a variable") << R"(MsgBox "x", Style)"
                                << QStringList{kept(Argument::Style, "Style")};
    QTest::newRow("IIf") << R"(MsgBox "x", IIf(bAsk, vbYesNo, vbOKOnly), "T")"
                         << QStringList{kept(Argument::Style, "IIf(bAsk, vbYesNo, vbOKOnly)")};
    // The whole sum is kept, including vbYesNo. Reading the known flag and keeping the rest would
    // split one argument over two places.
    QTest::newRow("a sum with a variable")
        << R"(MsgBox "x", vbYesNo + myFlags)"
        << QStringList{kept(Argument::Style, "vbYesNo + myFlags")};
    // Both flags are known, but And does not add them: 4 And 32 is 0. The expression is kept as
    // written instead of being read as a set of flags.
    QTest::newRow("flags joined with And")
        << R"(MsgBox "x", vbYesNo And vbQuestion)"
        << QStringList{kept(Argument::Style, "vbYesNo And vbQuestion")};
    QTest::newRow("Popup's seconds")
        << R"(WshShell.Popup "x", nWait, "T")" << QStringList{kept(Argument::Seconds, "nWait")};
    // Each position is kept on its own, so one may be code while the other is a number.
    QTest::newRow("positions") << R"(s = InputBox("x", "T", "", lngLeft, lngTop * 2))"
                               << QStringList{kept(Argument::XPos, "lngLeft"),
                                              kept(Argument::YPos, "lngTop * 2")};
    QTest::newRow("MessageBox.Show's buttons")
        << R"(MessageBox.Show("x", "T", buttons, MessageBoxIcon.Information))"
        << QStringList{kept(Argument::Buttons, "buttons")};
    QTest::newRow("Excel's type") << R"(v = Application.InputBox("x", Type:=lngType))"
                                  << QStringList{kept(Argument::InputType, "lngType")};
    QTest::newRow("a context") << R"(MsgBox "x", , "T", "app.hlp", HelpIds.Main)"
                               << QStringList{kept(Argument::Context, "HelpIds.Main")};
}

void TestReader::kept()
{
    QFETCH(QString, code);
    QFETCH(QStringList, kept);

    const ReadResult read = ReadStatement(U(code));
    QVERIFY2(read.description, read.error ? qPrintable(ReadErrorText(*read.error)) : "");
    // Collected in the order the reader stored them, so the rows also fix that order: x before y.
    QStringList readKept;
    for (const KeptArgument &k : read.description->more.kept)
        readKept << QString::number(int(k.argument)) + "=" + Q(k.code);
    QCOMPARE(readKept, kept);
    // What is kept takes nothing from the form's own choice.
    if (read.description->kind == BoxKind::MsgBox &&
        KeptCode(read.description->more, Argument::Style))
        QCOMPARE(read.description->buttons.index, 0);
}

// MessageBox.Show in its overloads, and WPF's.
void TestReader::showOverloads_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<DialogDescription>("expected");
    QTest::addColumn<bool>("wpf");

    using D = DialogDescription;
    const BoxFunction show = BoxFunction::MessageBoxShow;
    QTest::newRow("the owner first")
        << R"(MessageBox.Show(Me, "text", "cap", MessageBoxButtons.OKCancel, MessageBoxIcon.Warning))"
        << D{.strTitle = u"cap",
             .strLine1 = u"text",
             .buttons = {1},
             .icon = {2},
             .more = {.function = show}}
        << false;
    // The owner is a plain variable and could be taken for the text. MessageBoxButtons in fourth
    // place settles it, because without an owner the buttons are third.
    QTest::newRow("an owner told by the buttons' place")
        << R"(MessageBox.Show(owner, "t", "c", MessageBoxButtons.YesNo))"
        << D{.strTitle = u"c", .strLine1 = u"t", .buttons = {2}, .more = {.function = show}}
        << false;
    // A string in seventh place is a help file. It turns on the Help button and leaves the context
    // empty, as this overload has no topic.
    QTest::newRow("options and a help file")
        << "MessageBox.Show(\"t\", \"c\", MessageBoxButtons.OK, MessageBoxIcon.None, "
           "MessageBoxDefaultButton.Button1, MessageBoxOptions.RightAlign, \"help.chm\")"
        << D{.strTitle = u"c",
             .strLine1 = u"t",
             .more = {.helpButton = true,
                      .rightAligned = true,
                      .helpFile = u"help.chm",
                      .function = show}}
        << false;
    QTest::newRow("a help topic")
        << "MessageBox.Show(\"t\", \"c\", MessageBoxButtons.OK, MessageBoxIcon.Error, "
           "MessageBoxDefaultButton.Button1, 0, \"help.chm\", HelpNavigator.TopicId, 12)"
        << D{.strTitle = u"c",
             .strLine1 = u"t",
             .icon = {3},
             .more = {.helpButton = true, .helpFile = u"help.chm", .context = 12, .function = show}}
        << false;
    QTest::newRow("the Help button alone")
        << "MessageBox.Show(\"t\", \"c\", MessageBoxButtons.OK, MessageBoxIcon.Information, "
           "MessageBoxDefaultButton.Button1, 0, True)"
        << D{.strTitle = u"c",
             .strLine1 = u"t",
             .icon = {0},
             .more = {.helpButton = true, .function = show}}
        << false;
    // WPF names the default by its result and not by its place. No is the second button of Yes and
    // No, so the default becomes 1. The singular MessageBoxButton and MessageBoxImage mark the
    // call as WPF's.
    QTest::newRow("WPF")
        << "MessageBox.Show(\"t\", \"c\", MessageBoxButton.YesNo, MessageBoxImage.Question, "
           "MessageBoxResult.No)"
        << D{.strTitle = u"c",
             .strLine1 = u"t",
             .buttons = {2},
             .icon = {1},
             .more = {.defaultButton = 1, .function = show}}
        << true;
    // Expects the WPF flag with only three arguments, whose namespace and button enumeration are
    // both WPF's.
    QTest::newRow("WPF's full name")
        << R"(System.Windows.MessageBox.Show("t", "c", MessageBoxButton.OKCancel))"
        << D{.strTitle = u"c", .strLine1 = u"t", .buttons = {1}, .more = {.function = show}}
        << true;
}

void TestReader::showOverloads()
{
    QFETCH(QString, code);
    QFETCH(DialogDescription, expected);
    QFETCH(bool, wpf);

    const ReadResult read = ReadStatement(U(code));
    QVERIFY2(read.description, read.error ? qPrintable(ReadErrorText(*read.error)) : "");
    QCOMPARE(Shown(*read.description), Shown(expected));
    QCOMPARE(read.form.wpfNames, wpf);
}

// The dialect a line tells by how it is written.
void TestReader::dialects_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<int>("dialect"); // -1: the line does not tell

    QTest::newRow("MessageBox.Show") << R"(MessageBox.Show("a"))" << int(Dialect::VbNet);
    QTest::newRow("MsgBoxStyle") << R"(MsgBox("a", MsgBoxStyle.YesNo))" << int(Dialect::VbNet);
    QTest::newRow("an interpolated string") << R"(MsgBox($"a {b}"))" << int(Dialect::VbNet);
    QTest::newRow("DialogResult") << "Dim r As DialogResult = MessageBox.Show(\"a\")"
                                  << int(Dialect::VbNet);
    // The Popup call alone would not tell the dialect; the line before it, which sets an untyped
    // object from CreateObject, does.
    QTest::newRow("CreateObject") << "Set sh = CreateObject(\"WScript.Shell\")\nsh.Popup \"a\""
                                  << int(Dialect::VBScript);
    QTest::newRow("WScript") << R"(WScript.Echo MsgBox("a"))" << int(Dialect::VBScript);
    QTest::newRow("nothing tells") << R"(MsgBox "a", vbYesNo)" << -1;
}

void TestReader::dialects()
{
    QFETCH(QString, code);
    QFETCH(int, dialect);

    const ReadResult read = ReadStatement(U(code));
    QVERIFY(read.description);
    // An empty dialect becomes -1, which no row uses for a real one, so "does not tell" can be
    // compared like any other value.
    QCOMPARE(read.dialect ? int(*read.dialect) : -1, dialect);
}

// Where each argument stands, given or not, in the text as given.
void TestReader::spans_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QStringList>("arguments"); // each as written, "" for one left out
    QTest::addColumn<QList<int>>("places");     // where each starts in the text
    QTest::addColumn<QString>("statement");

    // The text is at 11 to 19 and its comma at 19, so the place left out starts at 20, straight
    // after the comma. The title starts at 23. The two arguments after it are not there at all and
    // get 28, the end of the call, where they would be added.
    QTest::newRow("a statement with a left-out place")
        << "    MsgBox \"Saved.\", , \"New\": Unload Me ' done"
        << QStringList{"\"Saved.\"", "", "\"New\"", "", ""} << QList<int>{11, 20, 23, 28, 28}
        << "MsgBox \"Saved.\", , \"New\"";
    // The comma at 14 opens a place that stays empty, so the style and the arguments after it all
    // start at 15. The statement keeps this comma but neither the blank nor the comment.
    QTest::newRow("a comma before a comment")
        << "MsgBox \"Right\", 'note" << QStringList{"\"Right\"", "", "", "", ""}
        << QList<int>{7, 15, 15, 15, 15} << "MsgBox \"Right\",";
    // The arguments come in the function's order, not the written one, so the prompt at 31 is
    // listed before the title at 18. A span covers the value without its name, and those missing
    // point at 34, the closing parenthesis.
    QTest::newRow("named arguments in another order")
        << "x = MsgBox(Title:=\"T\", Prompt:=\"P\")" << QStringList{"\"P\"", "", "\"T\"", "", ""}
        << QList<int>{31, 34, 18, 34, 34} << "x = MsgBox(Title:=\"T\", Prompt:=\"P\")";
    // The character in the comment takes two UTF-16 units and CR LF two more, so If starts at 6
    // and the prompt at 16. Counting characters or line ends as one would put the spans too far
    // left.
    QTest::newRow("after a line end, in UTF-16 units")
        << "' \U0001F577\r\nIf MsgBox(\"\u00E9\", 4) = 6 Then"
        << QStringList{"\"\u00E9\"", "4", "", "", ""} << QList<int>{16, 21, 22, 22, 22}
        << "If MsgBox(\"\u00E9\", 4) = 6 Then";
}

void TestReader::spans()
{
    QFETCH(QString, code);
    QFETCH(QStringList, arguments);
    QFETCH(QList<int>, places);
    QFETCH(QString, statement);

    const ReadResult read = ReadStatement(U(code));
    QVERIFY2(read.description, read.error ? qPrintable(ReadErrorText(*read.error)) : "");
    const auto text = [&](Span span) {
        return code.mid(qsizetype(span.begin), qsizetype(span.end - span.begin));
    };
    QStringList readArguments;
    QList<int> readPlaces;
    for (const ArgumentSpan &argument : read.spans.arguments) {
        // The span of a place left out may hold blanks, so it is trimmed before it is compared
        // with "". The start is taken from the untrimmed span.
        readArguments << text(argument.value).trimmed();
        readPlaces << int(argument.value.begin);
        QCOMPARE(argument.given, !text(argument.value).trimmed().isEmpty());
    }
    QCOMPARE(readArguments, arguments);
    QCOMPARE(readPlaces, places);
    QCOMPARE(text(read.spans.statement), statement);
    // The commas have spans of their own, and each must cover exactly the comma, not the blanks
    // around it.
    for (const Span &comma : read.spans.commas)
        QCOMPARE(text(comma), QStringLiteral(","));
}

// Of several calls, the one at the place given.
void TestReader::callAt_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<int>("at");
    QTest::addColumn<QString>("prompt");

    // The two names begin at 11 and 29, so 12 and 33 lie inside them. Place 0 is in the statement
    // but before either call, and the first one is taken.
    const QString two = R"(If ok Then MsgBox "one" Else MsgBox "two")";
    QTest::newRow("the first") << two << 12 << "one";
    QTest::newRow("the second") << two << 33 << "two";
    QTest::newRow("in the statement, before any") << two << 0 << "one";
    // Place 22 lies inside both calls, since the InputBox at 19 is part of the outer prompt. The
    // innermost call is the one read; place 2 belongs to the outer call alone, which keeps the
    // inner one as a piece of code.
    const QString nested = R"(MsgBox "Hello, " & InputBox("Name?"))";
    QTest::newRow("the outer") << nested << 2 << "Hello, {InputBox(\"Name?\")}";
    QTest::newRow("the inner") << nested << 22 << "Name?";
    QTest::newRow("on another line") << "MsgBox \"a\"\nMsgBox \"b\"" << 12 << "b";
}

void TestReader::callAt()
{
    QFETCH(QString, code);
    QFETCH(int, at);
    QFETCH(QString, prompt);

    ReadOptions options;
    options.at = std::size_t(at);
    const ReadResult read = ReadStatement(U(code), options);
    QVERIFY2(read.description, read.error ? qPrintable(ReadErrorText(*read.error)) : "");
    QCOMPARE(Q(read.description->strLine1), prompt);
    // Each text in the table holds two calls, and moreCalls is set whichever of them was read.
    QVERIFY(read.moreCalls);
}

// A whole file's calls at once, a refused one with its place.
void TestReader::everyCallOfAText()
{
    const QString text = "MsgBox \"a\"\r\nx = MsgBox(\"b\", 8) ' no such set\r\n"
                         "If MsgBox(InputBox(\"c\")) = vbOK Then";
    const std::vector<ReadResult> calls = ReadAllCalls(U(text));
    // Checked before indexing: the macro returns on a wrong count, so the lines below cannot read
    // past the end. The nested InputBox counts as the fourth call.
    QCOMPARE(calls.size(), std::size_t(4));
    QVERIFY(calls[0].description);
    QVERIFY(!calls[1].description);
    QCOMPARE(int(calls[1].error->fault), int(ReadFault::UnknownButtons));
    QCOMPARE(calls[1].error->line, 2);
    // A refused call still has its span, so it can be marked in the text even though no
    // description exists.
    const Span refused = calls[1].spans.call;
    QCOMPARE(text.mid(qsizetype(refused.begin), qsizetype(refused.end - refused.begin)),
             "MsgBox(\"b\", 8)");
    // The calls are listed by where they begin, so the outer box comes before the one inside it.
    // The outer prompt keeps the inner call as code, and the inner one is read on its own.
    QCOMPARE(Q(calls[2].description->strLine1), "{InputBox(\"c\")}");
    QCOMPARE(Q(calls[3].description->strLine1), "c");
}

// Expands to main and needs only the class definition, so members defined below it still belong to
// the test. No application object is created, which means a test here cannot depend on one or on
// an event loop.
QTEST_APPLESS_MAIN(TestReader)
// What the variable box may hold: the left side of an assignment.
void TestReader::assignable_data()
{
    QTest::addColumn<QString>("target");
    // The answers have to be in the order of the array in the test, because they are matched by
    // index.
    QTest::addColumn<QList<bool>>("inDialect"); // VB6, VBScript, VB.NET

    const QList<bool> all{true, true, true};
    const QList<bool> none{false, false, false};
    QTest::newRow("a name") << "strAnswer" << all;
    // Blanks around the name do not count, but the row with only blanks shows that something has
    // to remain.
    QTest::newRow("blanks around a name") << "  answer " << all;
    QTest::newRow("a member") << "Me.Caption" << all;
    QTest::newRow("a member in a With block") << ".Caption" << all;
    QTest::newRow("an element") << "answers(i + 1)" << all;
    QTest::newRow("a member of an element") << "Sheet1.Cells(1, 2).Value" << all;
    // The bang reaches a field in VB6 and VB.NET, while VBScript has no such operator.
    QTest::newRow("a field") << "rs!Answer" << QList<bool>{true, false, true};
    QTest::newRow("two words") << "my var" << none;
    QTest::newRow("a number") << "123" << none;
    QTest::newRow("an assignment") << "x = y" << none;
    QTest::newRow("a sum") << "x + 1" << none;
    // The NUL must not end the text early, as the "a" before it would pass as a name.
    QTest::newRow("a NUL") << QStringLiteral("a%1b").arg(QChar(0)) << none;
    QTest::newRow("blanks only") << "   " << none;
    QTest::newRow("a string") << "\"x\"" << none;
    // It has the same shape as the element answers(i + 1), a name with something in parentheses,
    // so the function's name is what rules it out.
    QTest::newRow("a dialog's call") << "MsgBox(\"a\")" << none;
    QTest::newRow("a declaration") << "Dim x" << none;
    // A single word is not enough: one that begins a statement cannot be assigned to.
    QTest::newRow("a statement's word") << "Set" << none;
    QTest::newRow("a comment after the name") << "x 'note" << none;
    QTest::newRow("a dot without a name") << "x." << none;
    QTest::newRow("an operator word") << "Not x" << none;
}

void TestReader::assignable()
{
    QFETCH(QString, target);
    QFETCH(QList<bool>, inDialect);

    // Same order as the table's column. Each target is asked in all three dialects, so one row
    // shows where they differ.
    const Dialect dialects[] = {Dialect::Vb6, Dialect::VBScript, Dialect::VbNet};
    for (int i = 0; i < 3; ++i)
        QCOMPARE(IsAssignable(U(target), dialects[i]), inDialect[i]);
}

#include "test_reader.moc"
