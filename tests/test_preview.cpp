#include "fake_platform.h"
#include "preview.h"
#include "statement.h"

#include <QTest>

using namespace tasvorin;

Q_DECLARE_METATYPE(tasvorin::MoreOptions)
Q_DECLARE_METATYPE(tasvorin::InputBoxOptions)

namespace {

using Call = FakePlatform::Call;

GeneratedStatement Statement(const QString &title, const QStringList &lines, int button = 0,
                             int icon = 0)
{
    DialogDescription description;
    description.strTitle = title.toStdU16String();
    description.strLine1 = lines.value(0).toStdU16String();
    description.strLine2 = lines.value(1).toStdU16String();
    description.strLine3 = lines.value(2).toStdU16String();
    description.buttons = ButtonSet{button};
    description.icon = IconChoice{icon};
    return BuildStatement(description);
}

} // namespace

class TestPreview : public QObject
{
    Q_OBJECT

private slots:
    void preview_data();
    void preview();
    void answerIgnored();
    void longPromptShowsItsBeginning_data();
    void longPromptShowsItsBeginning();
    void moreOptions_data();
    void moreOptions();
    void functions_data();
    void functions();
    void codeInTextsShowsCode_data();
    void codeInTextsShowsCode();
};

void TestPreview::preview_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<int>("button");
    QTest::addColumn<int>("icon");
    QTest::addColumn<bool>("missing");
    QTest::addColumn<int>("call");
    QTest::addColumn<QString>("prompt");
    QTest::addColumn<QString>("shownTitle");
    QTest::addColumn<int>("style");

    const int msg = int(BoxKind::MsgBox);
    const int input = int(BoxKind::InputBox);
    const QString ask = "Please enter a title first.";
    QTest::newRow("empty title, three lines")
        << msg << "" << QStringList{"a", "b", "c"} << 2 << 2 << true << int(Call::MessageBox) << ask
        << "ENTER TITLE" << 16;
    QTest::newRow("empty title, input box")
        << input << "" << QStringList{"a", "", ""} << 0 << 0 << true << int(Call::MessageBox) << ask
        << "ENTER TITLE" << 16;
    QTest::newRow("one-space title") << msg << " " << QStringList{"Hello", "", ""} << 0 << 0
                                     << false << int(Call::MessageBox) << "Hello"
                                     << " " << 64;
    QTest::newRow("message, no lines")
        << msg << "T" << QStringList{"", "", ""} << 1 << 1 << false << int(Call::MessageBox) << " "
        << "T" << 33;
    QTest::newRow("message, one line")
        << msg << "T" << QStringList{"a", "", ""} << 0 << 3 << false << int(Call::MessageBox) << "a"
        << "T" << 16;
    QTest::newRow("message, two lines") << msg << "T" << QStringList{"a", "b", ""} << 0 << 0
                                        << false << int(Call::MessageBox) << "a\nb"
                                        << "T" << 64;
    QTest::newRow("message, three lines, style 52")
        << msg << "Greeting" << QStringList{"a", "b", "c"} << 2 << 2 << false
        << int(Call::MessageBox) << "a\nb\nc"
        << "Greeting" << 52;
    QTest::newRow("message, lines 1 and 3") << msg << "T" << QStringList{"first", "", "third"} << 0
                                            << 0 << false << int(Call::MessageBox) << "first"
                                            << "T" << 64;
    QTest::newRow("message, line 1 empty") << msg << "T" << QStringList{"", "second", ""} << 0 << 0
                                           << false << int(Call::MessageBox) << " "
                                           << "T" << 64;
    QTest::newRow("texts verbatim")
        << msg << "\"Q\"" << QStringList{"Say \"hi\"", "<b>x</b>", ""} << 0 << 0 << false
        << int(Call::MessageBox) << "Say \"hi\"\n<b>x</b>"
        << "\"Q\"" << 64;
    QTest::newRow("input, no lines")
        << input << "T" << QStringList{"", "", ""} << 0 << 0 << false << int(Call::InputBox) << " "
        << "T" << 0;
    QTest::newRow("input, one line") << input << "T" << QStringList{"Name?", "", ""} << 0 << 0
                                     << false << int(Call::InputBox) << "Name?"
                                     << "T" << 0;
    QTest::newRow("input, three lines") << input << "Ask" << QStringList{"a", "b", "c"} << 3 << 1
                                        << false << int(Call::InputBox) << "a\nb\nc"
                                        << "Ask" << 0;
    QTest::newRow("input, lines 1 and 3") << input << "T" << QStringList{"a", "", "c"} << 0 << 0
                                          << false << int(Call::InputBox) << "a"
                                          << "T" << 0;
}

void TestPreview::preview()
{
    QFETCH(int, kind);
    QFETCH(QString, title);
    QFETCH(QStringList, lines);
    QFETCH(int, button);
    QFETCH(int, icon);
    QFETCH(bool, missing);
    QFETCH(int, call);
    QFETCH(QString, prompt);
    QFETCH(QString, shownTitle);
    QFETCH(int, style);

    FakePlatform platform;
    QCOMPARE(Preview(Statement(title, lines, button, icon), BoxKind(kind), platform), missing);

    QCOMPARE(platform.calls.size(), 1);
    const Call &shown = platform.calls.front();
    QCOMPARE(int(shown.kind), call);
    QCOMPARE(shown.prompt, prompt);
    QCOMPARE(shown.title, shownTitle);
    if (shown.kind == Call::MessageBox)
        QCOMPARE(int(shown.style), style);
}

void TestPreview::answerIgnored()
{
    FakePlatform platform;
    platform.messageAnswers.enqueue(MsgBoxResult::Cancel);
    platform.messageAnswers.enqueue(MsgBoxResult::No);
    platform.inputAnswers.enqueue("typed");

    QCOMPARE(Preview(Statement("", {"a"}), BoxKind::MsgBox, platform), true);
    QCOMPARE(Preview(Statement("T", {"a"}, 4), BoxKind::MsgBox, platform), false);
    QCOMPARE(Preview(Statement("T", {"a"}), BoxKind::InputBox, platform), false);
    QCOMPARE(platform.calls.size(), 3);
    QVERIFY(platform.messageAnswers.isEmpty());
    QVERIFY(platform.inputAnswers.isEmpty());
}

void TestPreview::longPromptShowsItsBeginning_data()
{
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QString>("prompt");

    const QString spider = QString::fromUtf16(u"\U0001F577");
    QTest::newRow("2 MB") << QStringList{QString(2 << 20, u'a')} << QString(1024, u'a');
    QTest::newRow("1024 exactly") << QStringList{QString(1024, u'b')} << QString(1024, u'b');
    QTest::newRow("one more") << QStringList{QString(1025, u'c')} << QString(1024, u'c');
    QTest::newRow("across the lines")
        << QStringList{QString(1000, u'd'), QString(100, u'e'), QStringLiteral("f")}
        << QString(1000, u'd') + u'\n' + QString(23, u'e');
    QTest::newRow("a character across the end")
        << QStringList{QString(1023, u'g') + spider} << QString(1023, u'g');
    QTest::newRow("a character at the end")
        << QStringList{QString(1022, u'h') + spider + u'i'} << QString(1022, u'h') + spider;
}

// The language's dialogs show about the first 1024 characters of a prompt;
// the copied code keeps it whole.
void TestPreview::longPromptShowsItsBeginning()
{
    QFETCH(QStringList, lines);
    QFETCH(QString, prompt);

    for (const BoxKind kind : {BoxKind::MsgBox, BoxKind::InputBox}) {
        FakePlatform platform;
        const GeneratedStatement statement = Statement(QStringLiteral("T"), lines);
        QCOMPARE(Preview(statement, kind, platform), false);
        QCOMPARE(platform.calls.size(), 1);
        QCOMPARE(platform.calls.front().prompt, prompt);
        QCOMPARE(QString::fromStdU16String(statement.strLine1), lines.front());
    }
}

void TestPreview::moreOptions_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<MoreOptions>("more");
    QTest::addColumn<int>("style");
    QTest::addColumn<InputBoxOptions>("input");

    const int msg = int(BoxKind::MsgBox);
    const int input = int(BoxKind::InputBox);

    MoreOptions all;
    all.defaultButton = 2;
    all.systemModal = true;
    all.helpButton = true;
    all.rightAligned = true;
    all.rightToLeft = true;
    all.setForeground = true;
    all.helpFile = u"app.hlp";
    all.context = 7;
    all.defaultText = u"Jan";
    all.xPos = 1500;
    all.yPos = 3000;
    QTest::newRow("message box, every option")
        << msg << all << 3 + 64 + 512 + 4096 + 16384 + 65536 + 524288 + 1048576
        << InputBoxOptions{};
    QTest::newRow("input box, every option")
        << input << all << 0 << InputBoxOptions{"Jan", 1500, 3000, true};

    MoreOptions text;
    text.defaultText = u"\"quoted\" <b>";
    QTest::newRow("input box, default text only")
        << input << text << 0 << InputBoxOptions{"\"quoted\" <b>", {}, {}, false};

    MoreOptions y;
    y.yPos = -15;
    QTest::newRow("input box, y only") << input << y << 0 << InputBoxOptions{"", {}, -15, false};

    // The language needs both for its Help button.
    MoreOptions fileOnly;
    fileOnly.helpFile = u"app.hlp";
    QTest::newRow("input box, help file alone")
        << input << fileOnly << 0 << InputBoxOptions{"", {}, {}, false};
    MoreOptions contextOnly;
    contextOnly.context = 0;
    QTest::newRow("input box, context alone")
        << input << contextOnly << 0 << InputBoxOptions{"", {}, {}, false};
    MoreOptions help;
    help.helpFile = u"app.hlp";
    help.context = 0;
    QTest::newRow("input box, help") << input << help << 0 << InputBoxOptions{"", {}, {}, true};
}

void TestPreview::moreOptions()
{
    QFETCH(int, kind);
    QFETCH(MoreOptions, more);
    QFETCH(int, style);
    QFETCH(InputBoxOptions, input);

    DialogDescription description;
    description.strTitle = u"T";
    description.strLine1 = u"Line";
    description.kind = BoxKind(kind);
    description.buttons = ButtonSet{4}; // Yes / No / Cancel
    description.icon = IconChoice{0};
    description.more = more;

    FakePlatform platform;
    QCOMPARE(Preview(BuildStatement(description), BoxKind(kind), platform), false);

    QCOMPARE(platform.calls.size(), 1);
    const Call &shown = platform.calls.front();
    QCOMPARE(shown.prompt, QString("Line"));
    QCOMPARE(shown.title, QString("T"));
    if (BoxKind(kind) == BoxKind::MsgBox) {
        QCOMPARE(shown.kind, Call::MessageBox);
        QCOMPARE(int(shown.style), style);
    } else {
        QCOMPARE(shown.kind, Call::InputBox);
        QCOMPARE(shown.input.defaultText, input.defaultText);
        QCOMPARE(shown.input.xTwips, input.xTwips);
        QCOMPARE(shown.input.yTwips, input.yTwips);
        QCOMPARE(shown.input.helpButton, input.helpButton);
    }
}

// Each function previews as its own box: Popup's closes after its seconds,
// MessageBox.Show's is the message box, Excel's checks its Type and is
// placed in points.
void TestPreview::functions_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<MoreOptions>("more");
    QTest::addColumn<int>("dialect");
    QTest::addColumn<int>("style");
    QTest::addColumn<int>("seconds");
    QTest::addColumn<InputBoxOptions>("input");

    const int msg = int(BoxKind::MsgBox);
    const int input = int(BoxKind::InputBox);
    const int vb6 = int(Dialect::Vb6);
    const int net = int(Dialect::VbNet);

    MoreOptions popup;
    popup.function = BoxFunction::Popup;
    popup.seconds = 10;
    popup.helpButton = true; // Popup has no Help button
    QTest::newRow("Popup closes after its seconds")
        << msg << popup << vb6 << 3 + 64 << 10 << InputBoxOptions{};
    QTest::newRow("Popup in VB.NET is MsgBox")
        << msg << popup << net << 3 + 64 + 16384 << 0 << InputBoxOptions{};
    MoreOptions show;
    show.function = BoxFunction::MessageBoxShow;
    show.systemModal = true; // Windows Forms has no system modality
    show.rightAligned = true;
    QTest::newRow("MessageBox.Show")
        << msg << show << net << 3 + 64 + 524288 << 0 << InputBoxOptions{};
    MoreOptions excel;
    excel.function = BoxFunction::ApplicationInputBox;
    excel.xPos = 100;
    excel.yPos = 2147483647;
    excel.inputType = kInputNumber;
    InputBoxOptions checked{"", 2000, 2147483647, false};
    checked.answerType = kInputNumber;
    QTest::newRow("Application.InputBox, in points") << input << excel << vb6 << 0 << 0 << checked;
    QTest::newRow("Application.InputBox in VB.NET is InputBox")
        << input << excel << net << 0 << 0 << InputBoxOptions{"", 100, 2147483647, false};
}

void TestPreview::functions()
{
    QFETCH(int, kind);
    QFETCH(MoreOptions, more);
    QFETCH(int, dialect);
    QFETCH(int, style);
    QFETCH(int, seconds);
    QFETCH(InputBoxOptions, input);

    DialogDescription description;
    description.strTitle = u"T";
    description.strLine1 = u"Line";
    description.kind = BoxKind(kind);
    description.buttons = ButtonSet{4}; // Yes / No / Cancel
    description.icon = IconChoice{0};
    description.more = more;
    CodeStyle codeStyle;
    codeStyle.dialect = Dialect(dialect);

    FakePlatform platform;
    QCOMPARE(Preview(BuildStatement(description, codeStyle), BoxKind(kind), platform), false);

    QCOMPARE(platform.calls.size(), 1);
    const Call &shown = platform.calls.front();
    QCOMPARE(shown.prompt, QString("Line"));
    QCOMPARE(shown.title, QString("T"));
    if (BoxKind(kind) == BoxKind::MsgBox) {
        QCOMPARE(shown.kind, Call::MessageBox);
        QCOMPARE(int(shown.style), style);
        QCOMPARE(shown.seconds, seconds);
    } else {
        QCOMPARE(shown.kind, Call::InputBox);
        QVERIFY2(shown.input == input,
                 qPrintable(QString::number(shown.input.xTwips.value_or(-1))));
    }
}

void TestPreview::codeInTextsShowsCode_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("codeInTexts");
    QTest::addColumn<QStringList>("texts"); // title, line 1, line 2, default text
    QTest::addColumn<QStringList>("shown"); // title, prompt, default text

    const int msg = int(BoxKind::MsgBox);
    const int input = int(BoxKind::InputBox);
    const QStringList texts{"Hello {sUser}", "Dear {sName},", "{{sic}} {n + 1} of {{",
                            "{Format$(d, \"{0}\")}"};
    QTest::newRow("message box") << msg << true << texts
                                 << QStringList{"Hello {sUser}",
                                                "Dear {sName},\n{sic} {n + 1} of {", ""};
    QTest::newRow("input box") << input << true << texts
                               << QStringList{"Hello {sUser}", "Dear {sName},\n{sic} {n + 1} of {",
                                              "{Format$(d, \"{0}\")}"};
    QTest::newRow("off, every brace as typed")
        << input << false << texts
        << QStringList{"Hello {sUser}", "Dear {sName},\n{{sic}} {n + 1} of {{",
                       "{Format$(d, \"{0}\")}"};
}

// Nothing is run: a piece of code shows as it is written, between braces,
// and a doubled brace as one.
void TestPreview::codeInTextsShowsCode()
{
    QFETCH(int, kind);
    QFETCH(bool, codeInTexts);
    QFETCH(QStringList, texts);
    QFETCH(QStringList, shown);

    DialogDescription description;
    description.kind = BoxKind(kind);
    description.strTitle = texts[0].toStdU16String();
    description.strLine1 = texts[1].toStdU16String();
    description.strLine2 = texts[2].toStdU16String();
    description.more.defaultText = texts[3].toStdU16String();
    CodeStyle style;
    style.codeInTexts = codeInTexts;

    FakePlatform platform;
    QCOMPARE(Preview(BuildStatement(description, style), BoxKind(kind), platform), false);

    QCOMPARE(platform.calls.size(), 1);
    const Call &call = platform.calls.front();
    QCOMPARE(call.title, shown[0]);
    QCOMPARE(call.prompt, shown[1]);
    QCOMPARE(call.input.defaultText, shown[2]);
}

QTEST_GUILESS_MAIN(TestPreview)
#include "test_preview.moc"
