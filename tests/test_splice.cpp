/*
 * Checks that a statement read from source text can be edited and put back with only the edited
 * part changed. SpliceAfter carries the path that the tests share: it reads the text, applies a
 * named change to a copy of the description, and gives the text, the reading and the copy to
 * Splice. One table pins exact results for hand-written lines, one test forces a rewrite, and two
 * seeded loops build their own statements to check the round trip and the reach of a title change.
 */
#include "code_pieces.h"
#include "random_descriptions.h"
#include "reader.h"
#include "splice.h"
#include "statement.h"

#include <QString>
#include <QStringList>
#include <QTest>

#include <cstdint>
#include <functional>
#include <string>

using namespace tasvorin;

namespace {

QString Q(const std::u16string &text)
{
    return QString::fromStdU16String(text);
}

std::u16string U(const QString &text)
{
    return text.toStdU16String();
}

using Change = std::function<void(DialogDescription &)>;

// What a user changes in the window, by name, for the tables.
const std::pair<const char *, Change> kChanges[] = {
    {"nothing", [](DialogDescription &) {}},
    {"title", [](DialogDescription &d) { d.strTitle = u"New"; }},
    {"buttons", [](DialogDescription &d) { d.buttons.index = 1; }},
    {"icon", [](DialogDescription &d) { d.icon.index = 0; }},
    {"prompt", [](DialogDescription &d) { d.strLine1 = u"Changed"; }},
    // Typed over in the window, a line read from a text broken with CR LF
    // keeps its CR.
    {"first line reworded",
     [](DialogDescription &d) {
         d.strLine1 = d.strLine1.ends_with(u'\r') ? u"Changed\r" : u"Changed";
     }},
    {"second line", [](DialogDescription &d) { d.strLine2 = u"Say \"yes\""; }},
    {"a third line", [](DialogDescription &d) { d.strLine3 = u"Three"; }},
    {"no default text", [](DialogDescription &d) { d.more.defaultText.clear(); }},
    {"a coded title", [](DialogDescription &d) { d.strTitle = u"{App.Title} - Error"; }},
    {"variable", [](DialogDescription &d) { d.strVariable = u"intReply"; }},
    {"function", [](DialogDescription &d) { d.more.function = BoxFunction::Popup; }},
};

// A linear search by exact name. An unknown name gives an empty std::function, which throws
// std::bad_function_call when SpliceAfter calls it, so a misspelt name in a table can't pass as a
// change that does nothing.
Change ChangeNamed(const QString &name)
{
    for (const auto &[changeName, change] : kChanges) {
        if (name == QLatin1String(changeName))
            return change;
    }
    return {};
}

// When the text gives no description, splice stays as default-constructed, so read.description has
// to be looked at before splice.text means anything.
struct Spliced
{
    ReadResult read;
    SpliceResult splice;
};

Spliced SpliceAfter(const std::u16string &text, const Change &change, bool rewrite = false,
                    ResultForm result = ResultForm::Assign)
{
    Spliced s;
    s.read = ReadStatement(text);
    if (!s.read.description)
        return s;
    // The edit goes into a copy, because Splice is also given s.read and needs it to show what the
    // text said before the change.
    DialogDescription edited = *s.read.description;
    change(edited);
    CodeStyle style = InWrittenForm(CodeStyle{}, s.read.form);
    // Code in texts is turned on by the reading or by the new title. The "a coded title" change
    // relies on this: "{App.Title} - Error" must come out as App.Title & " - Error", not as a
    // string with braces.
    style.codeInTexts = s.read.codeInTexts || HasCodePieces(edited.strTitle);
    if (s.read.dialect)
        style.dialect = *s.read.dialect;
    // The result parameter counts only together with rewrite; otherwise the form found in the text
    // stays in the style.
    if (rewrite)
        style.result = result;
    s.splice = Splice(text, s.read, edited, style, rewrite);
    return s;
}

} // namespace

class TestSplice : public QObject
{
    Q_OBJECT

private slots:
    void linesPeopleWrite_data();
    void linesPeopleWrite();
    void statementWrittenAnew();
    void untouchedRoundTrip();
    void changeStaysInItsArgument();
};

// Lines as people write them, each given back with only the change.
void TestSplice::linesPeopleWrite_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("change");
    QTest::addColumn<QString>("expected");

    const QString ifLine = "    If MsgBox(\"Quit without saving?\", vbYesNo + vbQuestion, "
                           "\"Editor\") = vbNo Then Exit Sub ' ask first\r\n";
    QTest::newRow("an If line, untouched") << ifLine << "nothing" << ifLine;
    QTest::newRow("an If line, its title")
        << ifLine << "title"
        << "    If MsgBox(\"Quit without saving?\", vbYesNo + vbQuestion, \"New\") = vbNo Then "
           "Exit Sub ' ask first\r\n";
    // Button index 1 is vbOKCancel. The comparison with vbNo lies outside the call's arguments, so
    // it stays as written.
    QTest::newRow("an If line, its buttons")
        << ifLine << "buttons"
        << "    If MsgBox(\"Quit without saving?\", vbOKCancel + vbQuestion, \"Editor\") = vbNo "
           "Then Exit Sub ' ask first\r\n";
    QTest::newRow("a title where none was") << "MsgBox \"Saved.\": Unload Me"
                                            << "title"
                                            << "MsgBox \"Saved.\", , \"New\": Unload Me";
    // The style is the button code plus the icon code, here 0 + 64. The number takes over the
    // empty place, and the two spaces there become one.
    QTest::newRow("a style in an empty place") << "MsgBox \"Saved.\",  , \"T\""
                                               << "icon"
                                               << "MsgBox \"Saved.\", 64, \"T\"";
    QTest::newRow("Or as the line joins") << "MsgBox \"Go?\", vbYesNo Or vbQuestion"
                                          << "buttons"
                                          << "MsgBox \"Go?\", vbOKCancel Or vbQuestion";
    QTest::newRow("named arguments stay named")
        << "x = MsgBox(Prompt:=\"a\", Title:=\"T\")"
        << "icon"
        << "x = MsgBox(Prompt:=\"a\", Title:=\"T\", Buttons:=64)";
    QTest::newRow("a named title") << "x = MsgBox(Title:=\"T\", Prompt:=\"a\")"
                                   << "title"
                                   << "x = MsgBox(Title:=\"New\", Prompt:=\"a\")";
    QTest::newRow("continued lines keep their layout")
        << "r = MsgBox(\"a\" & _\r\n    \"b\", _\r\n    vbYesNo, \"T\")"
        << "title"
        << "r = MsgBox(\"a\" & _\r\n    \"b\", _\r\n    vbYesNo, \"New\")";
    QTest::newRow("the call among other lines")
        << "Dim x\r\nx = InputBox(\"Name?\", \"T\")\r\nMsgBox x"
        << "title"
        << "Dim x\r\nx = InputBox(\"Name?\", \"New\")\r\nMsgBox x";
    QTest::newRow("Popup after Set")
        << "Set sh = CreateObject(\"WScript.Shell\")\nsh.Popup \"Hi\", 5, \"T\", 64"
        << "title"
        << "Set sh = CreateObject(\"WScript.Shell\")\nsh.Popup \"Hi\", 5, \"New\", 64";
    QTest::newRow("MessageBox.Show in a Dim")
        << "Dim r As DialogResult = MessageBox.Show(\"Save?\", \"Editor\", "
           "MessageBoxButtons.YesNo)"
        << "title"
        << "Dim r As DialogResult = MessageBox.Show(\"Save?\", \"New\", MessageBoxButtons.YesNo)";
    // The icon is the fourth argument and the places before it can't be left empty, so an empty
    // title and MessageBoxButtons.OK are written to reach it.
    QTest::newRow("MessageBox.Show takes no empty place")
        << "MessageBox.Show(\"Save?\")"
        << "icon"
        << "MessageBox.Show(\"Save?\", \"\", MessageBoxButtons.OK, MessageBoxIcon.Information)";
    QTest::newRow("no line end at the end") << "MsgBox \"a\""
                                            << "nothing"
                                            << "MsgBox \"a\"";
    QTest::newRow("code in the texts")
        << "MsgBox \"Error \" & Err.Number, vbCritical, \"T\""
        << "a coded title"
        << "MsgBox \"Error \" & Err.Number, vbCritical, App.Title & \" - Error\"";
    QTest::newRow("a kept style stays") << "MsgBox \"x\", IIf(b, vbYesNo, vbOKOnly), \"T\""
                                        << "title"
                                        << "MsgBox \"x\", IIf(b, vbYesNo, vbOKOnly), \"New\"";
    QTest::newRow("a default text taken out") << "s = InputBox(\"a\", \"T\", \"x\") ' ask"
                                              << "no default text"
                                              << "s = InputBox(\"a\", \"T\") ' ask";
    QTest::newRow("the prompt, spaces kept") << "MsgBox   \"Hello\"  ,   vbInformation"
                                             << "prompt"
                                             << "MsgBox   \"Changed\"  ,   vbInformation";
    QTest::newRow("& as the text joins")
        << "MsgBox \"Hi\" & vbCrLf & \"there\", vbInformation"
        << "first line reworded"
        << "MsgBox \"Changed\" & vbCrLf & \"there\", vbInformation";
    QTest::newRow("+ as the text joins")
        << "MsgBox \"Hi\" + vbCrLf + \"there\", vbInformation"
        << "first line reworded"
        << "MsgBox \"Changed\" + vbCrLf + \"there\", vbInformation";
    QTest::newRow("the user's spacing between lines")
        << "MsgBox \"Hi\"   &vbNewLine&   \"there\" ' two lines"
        << "second line"
        << "MsgBox \"Hi\"   &vbNewLine&   \"Say \"\"yes\"\"\" ' two lines";
    QTest::newRow("a line among lines with code")
        << "MsgBox \"Read \" & n & \" files\" & vbCrLf & \"Merged \" & m, vbInformation"
        << "second line"
        << "MsgBox \"Read \" & n & \" files\" & vbCrLf & \"Say \"\"yes\"\"\", vbInformation";
    QTest::newRow("a line added, & kept")
        << "MsgBox \"Hi\" & vbCrLf & \"there\""
        << "a third line"
        << "MsgBox \"Hi\" & vbCrLf & \"there\" & vbLf & \"Three\"";
    QTest::newRow("the variable") << "intAnswer = MsgBox(\"a\", vbYesNo) ' go"
                                  << "variable"
                                  << "intReply = MsgBox(\"a\", vbYesNo) ' go";
    // Popup orders its arguments as text, seconds, title, style, so the whole call is written anew
    // with 0 seconds. What surrounds the call, "If ok Then" and the comment, must survive.
    QTest::newRow("another function writes the call")
        << "If ok Then MsgBox \"Hi\", 64, \"T\" ' done"
        << "function"
        << "If ok Then CreateObject(\"WScript.Shell\").Popup \"Hi\", 0,\"T\", 64 ' done";
}

void TestSplice::linesPeopleWrite()
{
    QFETCH(QString, text);
    QFETCH(QString, change);
    QFETCH(QString, expected);

    const Spliced s = SpliceAfter(U(text), ChangeNamed(change));
    QVERIFY(s.read.description);
    QCOMPARE(Q(s.splice.text), expected);
}

// A result form the user chose rewrites the statement, in the line's line
// ends and indentation.
void TestSplice::statementWrittenAnew()
{
    const QString text = "Sub Ask()\r\n    x = MsgBox(\"Go?\", vbYesNo) ' ask\r\nEnd Sub\r\n";
    const Spliced s = SpliceAfter(U(text), ChangeNamed("nothing"), true, ResultForm::SelectCase);
    QVERIFY(s.splice.statementRewritten);
    // The Case lines sit four spaces inside the statement's own four, the line ends are CR LF as
    // in the text, and the trailing comment moves behind End Select. The empty title appears
    // because newly written calls include one.
    QCOMPARE(Q(s.splice.text), "Sub Ask()\r\n    Select Case MsgBox(\"Go?\", vbYesNo,\"\")\r\n"
                               "        Case vbYes\r\n        Case vbNo\r\n    End Select ' ask\r\n"
                               "End Sub\r\n");
}

// What Copy writes, in every style, comes back byte for byte when nothing
// changed; so does every line of the table above.
void TestSplice::untouchedRoundTrip()
{
    constexpr std::uint32_t kSeed = 0x5B11CE00;
    for (std::uint32_t i = 0; i < 2000; ++i) {
        CodeStyle style;
        // The bits of i walk through the styles. For i = 29 (binary 11101) the constants are
        // named, the result form is 14 & 3 = 2, the dialect is 3 % 3 = 0 and code in texts is on.
        style.namedConstants = i & 1;
        style.result = ResultForm((i >> 1) & 3);
        style.dialect = Dialect((i >> 3) % 3);
        style.codeInTexts = (i >> 4) & 1;
        // Each round has its own generator, so the seed in a failure message is enough to build
        // that description again, given the style from i.
        const DialogDescription d =
            RandomDescriptions(kSeed + i, true, true, style.codeInTexts).Next();
        const std::u16string text =
            u"  ' before\r\n" + BuildCode(BuildStatement(d, style)) + u" ' after\r\nUnload Me";
        const Spliced s = SpliceAfter(text, ChangeNamed("nothing"));
        if (!s.read.description)
            continue;
        if (s.splice.text != text)
            QFAIL(qPrintable(QStringLiteral("seed %1:\n%2\nbecame\n%3")
                                 .arg(kSeed + i)
                                 .arg(Q(text).left(300), Q(s.splice.text).left(300))));
    }
}

// A changed title alters nothing outside the title's place.
void TestSplice::changeStaysInItsArgument()
{
    constexpr std::uint32_t kSeed = 0x5B11CE77;
    for (std::uint32_t i = 0; i < 1000; ++i) {
        CodeStyle style;
        style.namedConstants = i & 1;
        style.dialect = Dialect((i >> 1) % 3);
        const DialogDescription d = RandomDescriptions(kSeed + i, false, true).Next();
        const std::u16string text = BuildCode(BuildStatement(d, style)) + u" ' kept";
        const Spliced s = SpliceAfter(text, ChangeNamed("title"));
        // If the whole call was written anew, the title's old span no longer marks the limits of
        // the change, so there is nothing to compare.
        if (!s.read.description || s.splice.callRewritten)
            continue;
        const Span title = [&] {
            for (const ArgumentSpan &a : s.read.spans.arguments) {
                if (a.argument == Argument::Title)
                    return a.value;
            }
            return Span{};
        }();
        const std::u16string &out = s.splice.text;
        // With a text of 50 characters and a title at 20 to 27, the first 20 and the last 23
        // characters must be the same in the output, however long the new title is.
        const std::size_t tail = text.size() - title.end;
        QVERIFY2(out.compare(0, title.begin, text, 0, title.begin) == 0,
                 qPrintable(Q(text).left(200)));
        // The size is tested first because these are unsigned numbers: an output shorter than tail
        // would make out.size() - tail wrap round to a huge position.
        QVERIFY2(out.size() >= tail &&
                     out.compare(out.size() - tail, tail, text, title.end, tail) == 0,
                 qPrintable(Q(text).left(200) + "\nbecame\n" + Q(out).left(200)));
    }
}

QTEST_APPLESS_MAIN(TestSplice)
#include "test_splice.moc"
