// File > Read Code from Clipboard in the main window, on a fake platform.
#include "fake_platform.h"
#include "main_frm.h"
#include "main_window_test.h"

#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QRadioButton>
#include <QSettings>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

#include <memory>

using namespace tasvorin;
using Call = FakePlatform::Call;

// Puts VB source text on a fake clipboard, has the main window read it, and compares the form, the
// note, the message boxes and the next Copy with what is expected. Data rows supply the text, and
// often a list of user steps that perform() plays against the window's widgets between reading and
// copying. The tests share the window and the fake platform, whose recorded calls and clipboard
// serve as the evidence. Init opens a window before each row and cleanup closes it, so no row
// depends on the form another one left. DialogDescription needs its metatype here because a whole
// description travels through a test data column.
Q_DECLARE_METATYPE(tasvorin::DialogDescription)

namespace {

// A form the user has worked on, so that reading must replace every part.
DialogDescription WorkedOn()
{
    // The kind stays at its default, so a caller that wants the input box tab has to set it. The
    // other values differ from those the rows expect, so a part that reading fails to overwrite
    // shows up in the comparison.
    DialogDescription d;
    d.strTitle = u"Old title";
    d.strLine1 = u"Old 1";
    d.strLine2 = u"Old 2";
    d.strLine3 = u"Old 3";
    d.strVariable = u"oldVar";
    d.buttons = ButtonSet{5};
    d.icon = IconChoice{3};
    d.more.defaultButton = 2;
    d.more.rightAligned = true;
    d.more.helpFile = u"old.chm";
    d.more.context = 9;
    return d;
}

// Sentences are compared in full, so a change of wording in the window must be repeated here.
// Tests that share this text or the line below stay in step with each other.
constexpr char kCodeInTextsNote[] = "Code in Texts is on for this window: the texts hold code.";
// The style is an expression whose value depends on bAsk, so it cannot be split into a button set
// and an icon. That makes this line the standard case for an argument that is kept as written.
constexpr char kKeptStyle[] = R"(x = MsgBox("Hi", IIf(bAsk, vbYesNo, vbOKOnly), "T"))";

// Takes a snapshot of the stored settings, so that a test can compare the state before and after a
// read. The map is ordered by key, so two snapshots are equal exactly when the keys and their
// values are.
QVariantMap Saved()
{
    QSettings settings(QStringLiteral("Tasvorin"), QStringLiteral("Tasvorin"));
    QVariantMap saved;
    for (const QString &key : settings.allKeys())
        saved.insert(key, settings.value(key));
    return saved;
}

} // namespace

// Qt Test runs the private slots as tests, apart from init and cleanup, which it calls around each
// test and each of its data rows. A slot ending in _data fills the table for the slot of the same
// name without the suffix, so the two names must be changed together. The private helpers below
// are plain methods, not slots, and are therefore not run as tests.
class TestReadCode : public MainWindowTest
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void menuItemAboveExit();
    void fillsTheForm_data();
    void fillsTheForm();
    void refusalLeavesTheForm_data();
    void refusalLeavesTheForm();
    void functionBringsItsDialect_data();
    void functionBringsItsDialect();
    void notesSayWhatWasMadeOfTheLine_data();
    void notesSayWhatWasMadeOfTheLine();
    void noteGrowsWindowWhileShown_data();
    void noteGrowsWindowWhileShown();
    void refusalKeepsTheNote();
    void lineChoosesForWindowOnly_data();
    void lineChoosesForWindowOnly();
    void choiceReplacesKeptArgument_data();
    void choiceReplacesKeptArgument();
    void previewShowsCodeInBraces();
    void copyGivesTheLineBack_data();
    void copyGivesTheLineBack();
    void formChosenWritesTheStatementAnew_data();
    void formChosenWritesTheStatementAnew();
    void untestedAnswerIsNoted_data();
    void untestedAnswerIsNoted();
    void copiedLinesLoad_data();
    void copiedLinesLoad();

private:
    // Looks a child up by object name and type together, and gives null when no child matches
    // both. The default type suits callers that need just a widget to click or measure; text,
    // checked state or menu actions need the exact class.
    template <class T = QWidget> T *find(const char *name) const
    {
        return m_window->findChild<T *>(QString::fromLatin1(name));
    }
    void read(const QString &clipboard);
    // What Copy puts on the clipboard.
    QString copy();
    QStringList messagesShown() const;
    // The note's sentences, none while it is hidden.
    QStringList noteShown() const;
    // Each step a user's: "txtTitle=New" types into a box, "optButton(2)" or
    // "cmdClearall" clicks, "tab:1" clicks a tab, "mnuResultCall" chooses
    // from the menu, "read:code" reads code from the clipboard.
    void perform(const QStringList &steps);
};

// A failed check here makes Qt Test skip the test body for that row, so the bodies can use the
// window without testing for it.
void TestReadCode::init()
{
    QVERIFY(openWindow());
}

void TestReadCode::cleanup()
{
    closeWindow();
}

// Takes the path through the menu action rather than the keyboard shortcut, so it works whatever
// has the focus. The clipboard must be filled first, because triggering the action runs the read
// before trigger() returns.
void TestReadCode::read(const QString &clipboard)
{
    m_platform->clipboard = clipboard;
    find<QAction>("mnuReadCode")->trigger();
}

QString TestReadCode::copy()
{
    // The marker makes an untouched clipboard recognisable. Without it, a Copy that did nothing
    // would leave the text that was just read in place, and every test expecting the same line
    // back would pass. A refused Copy is recognised by this same text.
    m_platform->clipboard = QStringLiteral("not copied yet");
    QTest::mouseClick(find("cmdCopy"), Qt::LeftButton);
    return m_platform->clipboard;
}

void TestReadCode::perform(const QStringList &steps)
{
    // The order of the branches matters. A step such as "read:x = MsgBox("Hi")" holds an equals
    // sign of its own, so the two prefixes are tested before the step is taken for typing into a
    // box.
    for (const QString &step : steps) {
        // Takes the part before the first equals sign; for a step without one this is the whole
        // step.
        const QString name = step.section(u'=', 0, 0);
        if (step.startsWith(QLatin1String("read:"))) {
            read(step.mid(5));
        } else if (step.startsWith(QLatin1String("tab:"))) {
            // The tab strip is clicked at the centre of the tab's rectangle, as a user would,
            // instead of setting the index. For "tab:1" the text after the fourth character is
            // "1", the second tab.
            QTabBar *tabs = find<QTabWidget>("tbsEerste")->tabBar();
            QTest::mouseClick(tabs, Qt::LeftButton, {},
                              tabs->tabRect(step.mid(4).toInt()).center());
        } else if (auto *box = m_window->findChild<QLineEdit *>(name); box && step.contains(u'=')) {
            // Ctrl+A selects the old text so that the first typed character replaces it. Typing,
            // unlike setText, also makes the box report an edit by the user. The text is all that
            // follows the first equals sign, so it may contain more of them.
            box->setFocus();
            QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(box, step.section(u'=', 1));
        } else if (auto *item = m_window->findChild<QAction *>(step)) {
            // A menu action is no widget and has no place to click, so it is triggered directly.
            item->trigger();
        } else {
            // What remains is taken for the name of a widget, for instance "optButton(2)" or
            // "cmdClearall", and is clicked at its centre.
            QTest::mouseClick(m_window->findChild<QWidget *>(step), Qt::LeftButton);
        }
    }
}

// Gathers the prompts in the order the boxes were shown. The preview goes through the same kind of
// call, so a test that clicks Preview would find its box in this list as well.
QStringList TestReadCode::messagesShown() const
{
    QStringList shown;
    for (const Call &call : m_platform->calls) {
        if (call.kind == Call::MessageBox)
            shown.append(call.prompt);
    }
    return shown;
}

QStringList TestReadCode::noteShown() const
{
    const auto *note = find<QLabel>("lblReadNote");
    // The label holds one sentence to a line, which lets the tests compare both the sentences and
    // their order. A hidden label counts as no note, even if it still holds text.
    return note->isVisible() ? note->text().split(u'\n') : QStringList();
}

void TestReadCode::menuItemAboveExit()
{
    const QMenu *file = find<QMenu>("mnuFile");
    QVERIFY(file);
    const QList<QAction *> items = file->actions();
    const auto *read = find<QAction>("mnuReadCode");
    QVERIFY(read);
    QCOMPARE(read->text(), QStringLiteral("&Read Code from Clipboard"));
    QCOMPARE(read->shortcut(), QKeySequence(QStringLiteral("Ctrl+Shift+V")));
    const qsizetype at = items.indexOf(read);
    // Both bounds are checked before the next item is read: indexOf gives -1 when the action is
    // not in this menu, and an action at the very end has no neighbour. QVERIFY leaves the
    // function on failure, so the index below is valid.
    QVERIFY(at >= 0 && at + 1 < items.size());
    QCOMPARE(items[at + 1]->objectName(), QStringLiteral("mnuExit"));
}

void TestReadCode::fillsTheForm_data()
{
    QTest::addColumn<QString>("clipboard");
    QTest::addColumn<DialogDescription>("expected");
    QTest::addColumn<QString>("message"); // the one message shown, if any

    // vbYesNo has the value 4 but stands third among the form's options, hence index 2; vbQuestion
    // is 32 and becomes icon index 1. Fields left unset here must come back at their defaults, so
    // "Old 2", "oldVar" and the old help file have to disappear.
    DialogDescription question;
    question.strTitle = u"Files";
    question.strLine1 = u"Delete the file?";
    question.buttons = ButtonSet{2};
    question.icon = IconChoice{1};
    QTest::newRow("message box in an If")
        << R"(If MsgBox("Delete the file?", vbYesNo + vbQuestion, "Files") = vbYes Then)"
        << question << QString();

    // The vbLf in the prompt splits it into two lines of the form, and the call itself runs over
    // two source lines through the underscore. Index 1, OK / Cancel, is expected although the call
    // names no buttons, because that is what the input box tab shows. The y position is left out
    // of the call and stays unset.
    DialogDescription input;
    input.kind = BoxKind::InputBox;
    input.strTitle = u"Sign in";
    input.strLine1 = u"Your name?";
    input.strLine2 = u"(as on your card)";
    input.strVariable = u"strName";
    input.buttons = ButtonSet{1};
    input.more.defaultText = u"Guest";
    input.more.xPos = 100;
    QTest::newRow("input box with a default and a position")
        << "strName = InputBox(\"Your name?\" & vbLf & \"(as on your card)\", _\n"
           "                   \"Sign in\", \"Guest\", 100)"
        << input << QString();

    // The index of the default button counts from 0, so vbDefaultButton2 becomes 1. An OK box
    // alone has no second button; the help button supplies it, which is why this style is
    // accepted. The second call must leave no trace in the form.
    DialogDescription first;
    first.strTitle = u"A";
    first.strLine1 = u"One";
    first.more.helpButton = true;
    first.more.defaultButton = 1;
    first.more.helpFile = u"app.chm";
    first.more.context = 7;
    QTest::newRow("more than one call")
        << "MsgBox \"One\", vbMsgBoxHelpButton + vbDefaultButton2, \"A\", \"app.chm\", 7\n"
           "MsgBox \"Two\""
        << first << QString();
}

// Read with the keyboard from a text box, as a user would: Ctrl+Shift+V.
void TestReadCode::fillsTheForm()
{
    QFETCH(QString, clipboard);
    QFETCH(DialogDescription, expected);
    QFETCH(QString, message);

    // Starts from a filled form on the message box tab, so both clearing old values and switching
    // to the input box tab are put to the test.
    m_window->WriteDescription(WorkedOn());
    m_platform->clipboard = clipboard;
    // The key goes to a text box that has the focus, so the shortcut has to reach the menu action
    // in spite of the box handling keys itself.
    find<QLineEdit>("txtLine2")->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_V,
                    Qt::ControlModifier | Qt::ShiftModifier);

    // Comparing the whole description catches a field that was left over as well as one that was
    // read wrongly.
    QCOMPARE(m_window->ReadDescription(), expected);
    const bool msgBox = expected.kind == BoxKind::MsgBox;
    // The description could be right while the widgets lag behind, so the tab, the frame, a text
    // box and an option are also looked at directly.
    QCOMPARE(find<QTabWidget>("tbsEerste")->currentIndex(), msgBox ? 0 : 1);
    QCOMPARE(find<QGroupBox>("Frame1")->isEnabled(), msgBox);
    QCOMPARE(find<QLineEdit>("txtLine1")->text(), QString::fromStdU16String(expected.strLine1));
    QCOMPARE(find<QRadioButton>("optButton(1)")->isChecked(), expected.buttons.index == 1);

    QStringList shown;
    for (const Call &call : m_platform->calls) {
        if (call.kind == Call::MessageBox)
            shown.append(call.prompt);
    }
    QCOMPARE(shown, message.isEmpty() ? QStringList() : QStringList{message});
    // An untouched form must give back the exact source text, including the continued line of one
    // row and the second call of another.
    QCOMPARE(copy(), clipboard);
}

void TestReadCode::refusalLeavesTheForm_data()
{
    QTest::addColumn<QString>("clipboard");
    QTest::addColumn<QString>("message");

    // These two rows hold their complete message, since neither carries a line and column. The
    // next one puts U+0085, a line break that is neither CR nor LF, inside a name.
    QTest::newRow("a clipboard without text")
        << QString() << "Tasvorin cannot read the clipboard: it holds no text.";
    QTest::newRow("a line break in the variable's name")
        << QString::fromUtf16(u"ans\u0085wer = MsgBox(\"Hi\")")
        << "Tasvorin cannot read this call: the name of its variable holds a line break.";

    // Every refusal of the reader, each in its sentence; the nouns of the
    // arguments, singular and plural, fit each sentence they stand in.
    const QString cannot = QStringLiteral("Tasvorin cannot read this call: ");
    const struct
    {
        const char *name;
        // A QString, unlike its neighbours, because the nesting row builds its text at run time
        // from two runs of 100 parentheses.
        QString clipboard;
        const char *sentence;
    } refusals[] = {
        {"text without a call", "Dim x",
         "there is no call of MsgBox, InputBox, Popup, MessageBox.Show or Application.InputBox "
         "in the text (line 1, column 1)."},
        {"an unterminated string on the second line", "' ask\nx = InputBox(\"Name?)",
         "a string has no closing quote (line 2, column 14)."},
        {"the text ends inside the call", R"(x = MsgBox("a")",
         "the text ends inside the call; copy the whole call (line 1, column 15)."},
        {"the line ends inside the call", "x = MsgBox(\"a\"\nvbYesNo)",
         "the line ends inside the call; end it with \" _\" to go on with the call on the next "
         "line (line 1, column 15)."},
        {"two strings side by side", R"(MsgBox "a" "b")",
         "\"\"b\"\" is out of place (line 1, column 12)."},
        {"no prompt", R"(x = MsgBox(Title:="x"))",
         "the call has no prompt; give the text the dialog is to show (line 1, column 5)."},
        {"no parentheses in an expression", R"(x = MsgBox "a")",
         "\"MsgBox\" needs its arguments in parentheses here (line 1, column 12)."},
        {"a long unknown argument name",
         R"(MsgBox(Prompt:="a", TheColourOfTheBoxAndOfItsButtons:=3))",
         "MsgBox has no argument named TheColourOfTheBoxAndOfItsButtons (line 1, column 21)."},
        {"a positional argument after a named one", R"(MsgBox(Prompt:="a", vbYesNo))",
         "an argument without a name follows a named one; name it too, or move it before the "
         "named ones (line 1, column 21)."},
        {"too many arguments", R"(MsgBox("a", , "T", , , "x"))",
         "MsgBox takes at most 5 arguments (line 1, column 24)."},
        {"the title given twice", R"(MsgBox("a", Title:="x", Title:="y"))",
         "the call gives the title twice (line 1, column 25)."},
        {"the buttons given twice",
         R"(MessageBox.Show("a", "T", MessageBoxButtons.OK, buttons:=MessageBoxButtons.OK))",
         "the call gives the buttons twice (line 1, column 49)."},
        {"parentheses nested too deep",
         "MsgBox " + QString(100, u'(') + "\"a\"" + QString(100, u')'),
         "the parentheses nest deeper than 64 levels (line 1, column 72)."},
        {"a sum past a Long", R"(MsgBox "a", 2147483647 + 1)",
         "the value given for the style is outside a Long's range, -2147483648 to 2147483647 "
         "(line 1, column 13)."},
        {"a style that is no whole number", R"(If MsgBox("Delete?", 1.5, "Files") = vbYes Then)",
         "\"1.5\", given for the style, is not a whole number written in digits, &H or &O "
         "(line 1, column 22)."},
        {"options that are no whole number", R"(MessageBox.Show("a", "T", , , , 1.5))",
         "\"1.5\", given for the options, is not a whole number written in digits, &H or &O "
         "(line 1, column 33)."},
        {"a number past 32 bits", R"(MsgBox "a", 99999999999)",
         "\"99999999999\", given for the style, is too large for a Long (line 1, column 13)."},
        {"a short hexadecimal", R"(InputBox("a", , , &H8000))",
         "\"&H8000\", given for the x position, is read by VB6 as a negative Integer and by "
         "VB.NET as a positive number; end it with & to make it a Long in both (line 1, column "
         "19)."},
        {"a help file alone", R"(MsgBox "a", , , "help.chm")",
         "the help file comes without a context number; give both or neither (line 1, column "
         "17)."},
        {"a context alone", R"(InputBox("a", Context:=5))",
         "the context number comes without a help file; give both or neither (line 1, column "
         "24)."},
        {"a negative style", R"(MsgBox("a", -1))", "the style -1 is negative (line 1, column 13)."},
        {"unknown flags", R"(MsgBox "a", 8192 + vbYesNo)",
         "the style 8196 holds 8192, which Tasvorin knows no constant for (line 1, column 13)."},
        {"no such button set", R"(MsgBox("a", 6))",
         "the button code 6 is not one of the six button sets Tasvorin offers, whose codes are "
         "0 to 5 (line 1, column 13)."},
        {"no such icon", R"(MsgBox("a", 80))",
         "the icon code 80 is not one of the four icons Tasvorin offers, whose codes are 16, 32, "
         "48 and 64 (line 1, column 13)."},
        {"a default button the box lacks", R"(MsgBox "a", vbYesNo + vbDefaultButton3)",
         "the default button is button 3, but the box has no button 3 (line 1, column 13)."},
        {"negative seconds", R"(WshShell.Popup "a", -5)",
         "the seconds to wait, -5, are negative; give 0 for a box that waits for a button "
         "(line 1, column 21)."},
        {"a Type Excel does not know", R"(x = Application.InputBox("a", Type:=32))",
         "the type 32 is neither 0 nor a sum of 1, 2, 4, 8, 16 and 64, the types "
         "Application.InputBox knows (line 1, column 37)."},
        {"an icon for the buttons", R"(MessageBox.Show("a", "T", MessageBoxIcon.Question))",
         "the value given for the buttons is not of the enumeration that argument takes (line 1, "
         "column 27)."},
        {"another help navigator",
         R"(MessageBox.Show("a", "T", , , , , "h.chm", HelpNavigator.Index, 5))",
         "the help navigator is not HelpNavigator.TopicId, the only one Tasvorin reads (line 1, "
         "column 44)."},
    };
    // The shared opening is added here, so the table holds just the part that differs. The row's
    // name is what Qt Test prints when it fails.
    for (const auto &refusal : refusals)
        QTest::newRow(refusal.name) << refusal.clipboard << cannot + refusal.sentence;
}

void TestReadCode::refusalLeavesTheForm()
{
    QFETCH(QString, clipboard);
    QFETCH(QString, message);

    DialogDescription before = WorkedOn();
    // The Input Box tab shows its own buttons and no icon.
    before.kind = BoxKind::InputBox;
    // The description must be one that this tab can give back unchanged. With the button set 5 and
    // icon 3 of the worked-on form, the comparison after the refusal would fail although nothing
    // had been touched.
    before.buttons = ButtonSet{1};
    before.icon = IconChoice{};
    m_window->WriteDescription(before);
    m_platform->clipboard = clipboard;
    find<QAction>("mnuReadCode")->trigger();

    QCOMPARE(m_window->ReadDescription(), before);
    QCOMPARE(find<QTabWidget>("tbsEerste")->currentIndex(), 1);
    // The count is checked before the calls are indexed. Exactly two means one look at the
    // clipboard and one message: no second message, and no write to the clipboard.
    QCOMPARE(m_platform->calls.size(), 2);
    QCOMPARE(m_platform->calls[0].kind, Call::ClipboardText);
    const Call &shown = m_platform->calls[1];
    QCOMPARE(shown.kind, Call::MessageBox);
    QCOMPARE(shown.prompt, message);
    // 48 is the warning icon, with 0 added for a single OK button.
    QCOMPARE(shown.style, 48);
    QCOMPARE(shown.title, QStringLiteral("Tasvorin"));
    // A refusal must leave the user's clipboard text in place, so that it can be corrected and
    // read again.
    QCOMPARE(m_platform->clipboard, clipboard);
}

// A function read where the dialect has it not chooses a dialect that has
// it and says so, so that Copy writes the function read.
void TestReadCode::functionBringsItsDialect_data()
{
    QTest::addColumn<QString>("before"); // the dialect's menu item
    QTest::addColumn<QString>("clipboard");
    QTest::addColumn<QString>("after");
    QTest::addColumn<QString>("message");
    // A message and a note stand for two different cases. A line that shows its own dialect gets a
    // note under the form; a function that the current dialect does not offer gets a message box.
    // No row has both.
    QTest::addColumn<QString>("note"); // when the line itself tells the dialect

    // MessageBox.Show with MessageBoxButtons can be recognised as VB.NET from the line itself, so
    // the switch is noted and not announced in a box.
    QTest::newRow("MessageBox.Show in VB6")
        << "mnuDialectVb6"
        << R"(Result = MessageBox.Show("Saved", "Editor", MessageBoxButtons.OKCancel))"
        << "mnuDialectVbNet" << QString()
        << "The line is written in VB.NET: the dialect is VB.NET for this window.";
    QTest::newRow("Application.InputBox in VB.NET")
        << "mnuDialectVbNet"
        << R"(Set r = Application.InputBox("Cells?", Type:=8))"
        << "mnuDialectVb6"
        << "The code calls Application.InputBox, which Tasvorin writes in VB6, VBA and twinBASIC "
           "only: the dialect is now VB6, VBA and twinBASIC."
        << QString();
    // Two dialects can write Popup, so the result also fixes which one is taken: VB6, not
    // VBScript. The row after it starts in VBScript, which already has the function, and expects
    // no switch and no word about it.
    QTest::newRow("Popup in VB.NET")
        << "mnuDialectVbNet"
        << "WshShell.Popup \"Done\", 5"
        << "mnuDialectVb6"
        << "The code calls WScript.Shell Popup, which Tasvorin writes in VB6, VBA and twinBASIC or "
           "VBScript only: the dialect is now VB6, VBA and twinBASIC."
        << QString();
    QTest::newRow("Popup in VBScript stays") << "mnuDialectVBScript"
                                             << "WshShell.Popup \"Done\", 5"
                                             << "mnuDialectVBScript" << QString() << QString();
}

void TestReadCode::functionBringsItsDialect()
{
    QFETCH(QString, before);
    QFETCH(QString, clipboard);
    QFETCH(QString, after);
    QFETCH(QString, message);
    QFETCH(QString, note);

    m_window->findChild<QAction *>(before)->trigger();
    // The snapshot comes after the menu choice, which is the user's own and may be stored, and
    // before the read, which must store nothing. Taken any earlier, it would mix the two.
    const QVariantMap saved = Saved();
    m_platform->clipboard = clipboard;
    find<QAction>("mnuReadCode")->trigger();

    QVERIFY(m_window->findChild<QAction *>(after)->isChecked());
    QCOMPARE(messagesShown(), message.isEmpty() ? QStringList() : QStringList{message});
    QCOMPARE(noteShown(), note.isEmpty() ? QStringList() : QStringList{note});
    // Only the user's own choice in the menu is saved.
    QCOMPARE(Saved(), saved);
    // This holds just because the dialect was switched: the function read must be one that the
    // dialect now in force can write.
    QCOMPARE(copy(), clipboard);
}

void TestReadCode::notesSayWhatWasMadeOfTheLine_data()
{
    QTest::addColumn<QString>("clipboard");
    QTest::addColumn<QStringList>("note");
    // Tells whether the read had to turn on the menu item for code in texts. It is true in the
    // rows where an expression stands in a text, and false where expressions stand in other
    // arguments.
    QTest::addColumn<bool>("codeInTexts"); // the item, checked for the window

    QTest::newRow("a variable in the prompt")
        << R"(If MsgBox("Delete " & strName & "?", vbYesNo + vbQuestion, "Files") = vbYes Then)"
        << QStringList{kCodeInTextsNote} << true;
    QTest::newRow("code in the title and the default text")
        << R"(s = InputBox("Name?", sTitle, sDefault))" << QStringList{kCodeInTextsNote} << true;
    // Here the text has braces of its own right beside a variable. The form must keep the two
    // apart, or Copy could not return the doubled braces and the variable as they were.
    QTest::newRow("literal braces beside code") << R"(x = MsgBox("Hello {{" & name & "}}", 0, "T"))"
                                                << QStringList{kCodeInTextsNote} << true;
    QTest::newRow("a style the form cannot take apart")
        << kKeptStyle << QStringList{"Kept as written: the style, IIf(bAsk, vbYesNo, vbOKOnly)."}
        << false;
    // Each kept argument gets a sentence of its own, in the order of the arguments in the call.
    // The empty place before nX is the default text, which is missing and therefore not mentioned.
    QTest::newRow("positions as variables") << R"(x = InputBox("Name?", "T", , nX, nY))"
                                            << QStringList{"Kept as written: the x position, nX.",
                                                           "Kept as written: the y position, nY."}
                                            << false;
    // Fixes the order when both kinds of remark apply: code in texts first, kept arguments after
    // it.
    QTest::newRow("code in the prompt and a kept style")
        << R"(x = MsgBox("Hello " & sName, nStyle, "T"))"
        << QStringList{kCodeInTextsNote, "Kept as written: the style, nStyle."} << true;
    QTest::newRow("VB.NET's interpolated string")
        << R"(x = MsgBox($"Hello {name}", vbOKOnly, "T"))"
        << QStringList{kCodeInTextsNote,
                       "The line is written in VB.NET: the dialect is VB.NET for this window."}
        << true;
    QTest::newRow("two calls") << "x = MsgBox(\"One\")\ny = MsgBox(\"Two\")"
                               << QStringList{"The code holds more than one MsgBox or InputBox "
                                              "call; the first one was read."}
                               << false;
    // Braces alone are ordinary text. With no expression in the string there is nothing to note,
    // and the item stays off.
    QTest::newRow("braces in a plain string")
        << R"(x = MsgBox("Hi {there}", 0, "T"))" << QStringList() << false;
}

// Noted below the form, not asked about; Copy gives the line back as it was.
void TestReadCode::notesSayWhatWasMadeOfTheLine()
{
    QFETCH(QString, clipboard);
    QFETCH(QStringList, note);
    QFETCH(bool, codeInTexts);

    read(clipboard);

    QCOMPARE(noteShown(), note);
    // The list must be empty because none of these cases may interrupt the user with a box; the
    // note is the one place where they are told.
    QCOMPARE(messagesShown(), QStringList());
    QCOMPARE(find<QAction>("mnuCodeInTexts")->isChecked(), codeInTexts);
    QCOMPARE(copy(), clipboard);
}

void TestReadCode::noteGrowsWindowWhileShown_data()
{
    QTest::addColumn<bool>("pane");
    // Holds the name of the button to click, or the word "read" for reading another line that
    // leaves nothing to note.
    QTest::addColumn<QString>("clear"); // how the note goes away

    QTest::newRow("Clear All") << false << "cmdClearall";
    QTest::newRow("a line without notes") << false << "read";
    QTest::newRow("under the code pane, Clear All") << true << "cmdClearall";
}

// Nothing above the note moves, and below it the window keeps its margin.
void TestReadCode::noteGrowsWindowWhileShown()
{
    QFETCH(bool, pane);
    QFETCH(QString, clear);

    // The pane is opened before anything is measured, because it changes the window's layout and
    // becomes the lowest part above the note.
    if (pane)
        find<QAction>("mnuCodePane")->trigger();
    QWidget *client = m_window->centralWidget();
    const auto *note = find<QLabel>("lblReadNote");
    // Collects the rectangle of each widget inside the window at any depth, leaving out the note,
    // which is meant to move. Two lists are equal when no widget was moved, resized, added or
    // removed between the calls.
    const auto placesAbove = [&] {
        QList<QRect> places;
        for (const QWidget *child : client->findChildren<QWidget *>()) {
            if (child != note)
                places << child->geometry();
        }
        return places;
    };
    // isHidden asks about the label itself, so the answer does not depend on whether the window
    // around it is on screen.
    QVERIFY(note->isHidden());
    const QWidget *above = pane ? find("txtCode") : find("cmdExit");
    // QRect::bottom() is the last row inside the rectangle, so this figure is one more than the
    // visible gap: a button from 260 with height 25 ends at 284, and in a client area of 300 the
    // margin is 16. The note is measured the same way below, so the two can be compared.
    const int margin = client->height() - above->geometry().bottom();
    const QRect window = m_window->geometry();
    const QList<QRect> places = placesAbove();

    // This line yields two remarks, one for the variable in the prompt and one for the style
    // nStyle. The note therefore has two sentences with a single line break between them.
    read(R"(x = MsgBox("Hello " & sName, nStyle, "T"))");
    QVERIFY(note->isVisible());
    QCOMPARE(note->text().count(u'\n'), 1);
    QVERIFY(note->geometry().top() > above->geometry().bottom());
    // As wide as the tab strip, and under it.
    QCOMPARE(note->x(), find("tbsEerste")->x());
    QCOMPARE(note->width(), find("tbsEerste")->width());
    QCOMPARE(client->height() - note->geometry().bottom(), margin);
    // The top left corner and the width stay put, so the room for the note has to come from the
    // window's height.
    QCOMPARE(m_window->geometry().topLeft(), window.topLeft());
    QCOMPARE(m_window->width(), window.width());
    QCOMPARE(placesAbove(), places);

    if (clear == QLatin1String("read"))
        read(R"(x = MsgBox("Hi", 0, "T"))");
    else
        QTest::mouseClick(find(qPrintable(clear)), Qt::LeftButton);
    QVERIFY(note->isHidden());
    // Once the note is gone the window must return to its exact former size; otherwise it would
    // grow a little with each line that is read.
    QCOMPARE(m_window->geometry(), window);
}

// A refusal says why and leaves the whole window as it was.
void TestReadCode::refusalKeepsTheNote()
{
    read(kKeptStyle);
    const QStringList note = noteShown();
    // Without this check, two empty lists would compare equal below and the test would pass
    // without a note ever being shown.
    QVERIFY(!note.isEmpty());
    const QRect window = m_window->geometry();
    // 1.5 is not a whole number, so this read is refused after the first one succeeded. Had the
    // form been cleared before the line was judged, the note of the first read would be lost.
    read(R"(x = MsgBox("Hi", 1.5))");
    QCOMPARE(messagesShown().size(), 1);
    QCOMPARE(noteShown(), note);
    QCOMPARE(m_window->geometry(), window);
}

void TestReadCode::lineChoosesForWindowOnly_data()
{
    QTest::addColumn<QString>("clipboard");
    // Object names of menu items, separated by spaces, since one line can choose several.
    QTest::addColumn<QString>("item");

    QTest::newRow("Code in Texts")
        << R"(If MsgBox("Delete " & strName & "?", vbYesNo, "Files") = vbYes Then)"
        << "mnuCodeInTexts";
    QTest::newRow("the dialect the line is written in")
        << R"(Result = MessageBox.Show("Saved", "Editor", MessageBoxButtons.OKCancel))"
        << "mnuDialectVbNet";
    QTest::newRow("both") << R"(x = MsgBox($"Hello {name}", vbOKOnly, "T"))"
                          << "mnuCodeInTexts mnuDialectVbNet";
}

// Checked for this window: the saved style stays the user's, and the next
// window starts from it.
void TestReadCode::lineChoosesForWindowOnly()
{
    QFETCH(QString, clipboard);
    QFETCH(QString, item);

    const QVariantMap saved = Saved();
    read(clipboard);
    for (const QString &name : item.split(u' '))
        QVERIFY2(m_window->findChild<QAction *>(name)->isChecked(), qPrintable(name));
    // The items are checked in the window while the stored settings are unchanged, which shows
    // that the choice was not written down.
    QCOMPARE(Saved(), saved);

    // A second window is the real proof: it knows nothing of the line that was read and takes its
    // state from the settings. The actions are looked up again by name because the earlier ones
    // belonged to the closed window.
    QVERIFY(reopenWindow());
    for (const QString &name : item.split(u' '))
        QVERIFY2(!m_window->findChild<QAction *>(name)->isChecked(), qPrintable(name));
    QVERIFY(find<QAction>("mnuDialectVb6")->isChecked());
}

void TestReadCode::choiceReplacesKeptArgument_data()
{
    QTest::addColumn<QString>("clipboard");
    QTest::addColumn<QString>("option");
    // Arrow keys move the selection within a group of radio buttons without a mouse click, so a
    // choice made that way has to be noticed separately.
    QTest::addColumn<bool>("byKey"); // an arrow key from the option
    QTest::addColumn<QStringList>("note");
    QTest::addColumn<QString>("copied");

    // The same sentence is expected for buttons and icons, because in MsgBox both are parts of one
    // argument, the style.
    const QStringList style{
        "Replaced by your choice: the style, formerly IIf(bAsk, vbYesNo, vbOKOnly)."};
    QTest::newRow("a click on a button option")
        << kKeptStyle << "optButton(2)" << false << style << R"(x = MsgBox("Hi", 4, "T"))";
    // Clicking an option that is already selected changes no state, yet it is a choice. The
    // argument must become 0, so the window cannot rely on a change of the option alone.
    QTest::newRow("a click on the selected button option")
        << kKeptStyle << "optButton(0)" << false << style << R"(x = MsgBox("Hi", 0, "T"))";
    // The key is pressed on option 0 and selects option 1, OK / Cancel, which is why the copied
    // style is 1.
    QTest::newRow("an arrow key on the button options")
        << kKeptStyle << "optButton(0)" << true << style << R"(x = MsgBox("Hi", 1, "T"))";
    // Icon option 1 is worth 32 and the buttons are still at 0, so the whole style becomes 32.
    QTest::newRow("a click on an icon option")
        << kKeptStyle << "optImg(1)" << false << style << R"(x = MsgBox("Hi", 32, "T"))";
    // MessageBox.Show has separate arguments for buttons and icon. Choosing Yes / No replaces
    // myButtons and leaves MessageBoxIcon.Question as it was written.
    QTest::newRow("MessageBox.Show's buttons")
        << R"(r = MessageBox.Show("Hi", "T", myButtons, MessageBoxIcon.Question))"
        << "optButton(2)" << false
        << QStringList{"Replaced by your choice: the buttons, formerly myButtons.",
                       "The line is written in VB.NET: the dialect is VB.NET for this window."}
        << R"(r = MessageBox.Show("Hi", "T", MessageBoxButtons.YesNo, MessageBoxIcon.Question))";
}

// Reading set the options too and kept the argument; the user's own choice
// replaces it, and the note says so.
void TestReadCode::choiceReplacesKeptArgument()
{
    QFETCH(QString, clipboard);
    QFETCH(QString, option);
    QFETCH(bool, byKey);
    QFETCH(QStringList, note);
    QFETCH(QString, copied);

    read(clipboard);
    // Confirms the starting point: the argument is still kept although reading has set the
    // options. Otherwise the test could not tell the user's choice from the read itself.
    QVERIFY(noteShown().first().startsWith(QLatin1String("Kept as written: ")));
    auto *chosen = m_window->findChild<QRadioButton *>(option);
    if (byKey) {
        // The key acts on the option that has the focus, so the focus is set before it is pressed.
        chosen->setFocus();
        QTest::keyClick(chosen, Qt::Key_Right);
    } else {
        QTest::mouseClick(chosen, Qt::LeftButton);
    }

    QCOMPARE(noteShown(), note);
    QCOMPARE(copy(), copied);
}

// Nothing is run: each piece shows as it is written.
void TestReadCode::previewShowsCodeInBraces()
{
    // The prompt mixes a variable with braces that belong to the text, and the preview shows both
    // alike: sName becomes {sName}, while {sic} is passed through.
    read(R"(x = MsgBox("Dear " & sName & ", {sic}", vbYesNo, "Hello " & sUser))");
    QTest::mouseClick(find("cmdPreview"), Qt::LeftButton);

    // The preview must be the last call on the platform at this point. The reference points into
    // the list of calls, so nothing that adds a call may come between here and its last use.
    const Call &shown = m_platform->calls.last();
    QCOMPARE(shown.kind, Call::MessageBox);
    QCOMPARE(shown.prompt, QStringLiteral("Dear {sName}, {sic}"));
    QCOMPARE(shown.title, QStringLiteral("Hello {sUser}"));
    // 4 is Yes / No without an icon, taken from vbYesNo.
    QCOMPARE(shown.style, 4);
}

void TestReadCode::copyGivesTheLineBack_data()
{
    QTest::addColumn<QString>("clipboard");
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("copied");

    // The indentation, the test, the rest of the line, the comment and the CR LF all lie outside
    // the call. They must survive each edit, since the user pastes the result over the source
    // line.
    const QString ifLine = "    If MsgBox(\"Quit without saving?\", vbYesNo + vbQuestion, "
                           "\"Editor\") = vbNo Then Exit Sub ' ask first\r\n";
    QTest::newRow("untouched, with its indentation, test and comment")
        << ifLine << QStringList() << ifLine;
    QTest::newRow("its title changed")
        << ifLine << QStringList{"txtTitle=Notes"}
        << "    If MsgBox(\"Quit without saving?\", vbYesNo + vbQuestion, \"Notes\") = vbNo Then "
           "Exit Sub ' ask first\r\n";
    // Only the constant for the buttons changes; vbQuestion stays beside it by name instead of the
    // two being merged into a number.
    QTest::newRow("its buttons changed")
        << ifLine << QStringList{"optButton(4)"}
        << "    If MsgBox(\"Quit without saving?\", vbYesNoCancel + vbQuestion, \"Editor\") = vbNo "
           "Then Exit Sub ' ask first\r\n";
    QTest::newRow("a statement among others")
        << "Dim s\ns = InputBox(\"Name?\", \"T\")\nMsgBox s" << QStringList{"txtLine1=Your name?"}
        << "Dim s\ns = InputBox(\"Your name?\", \"T\")\nMsgBox s";
    // Typing over one line must not rebuild the whole text, or the vbCrLf between the lines could
    // be swapped for another kind of break.
    QTest::newRow("a line typed over keeps its CR LF")
        << "MsgBox \"Hi\" & vbCrLf & \"there\", vbInformation" << QStringList{"txtLine1=Hello"}
        << "MsgBox \"Hello\" & vbCrLf & \"there\", vbInformation";
    // The new line is joined with the break already used in the text. The next row does the same
    // with vbLf, so a fixed choice of break would fail one of the two.
    QTest::newRow("a line added to a text broken with CR LF")
        << "MsgBox \"Hi\" & vbCrLf & \"there\", vbInformation" << QStringList{"txtLine3=Three"}
        << "MsgBox \"Hi\" & vbCrLf & \"there\" & vbCrLf & \"Three\", vbInformation";
    QTest::newRow("a line added to a text broken with LF")
        << "MsgBox \"Hi\" & vbLf & \"there\"" << QStringList{"txtLine3=Three"}
        << "MsgBox \"Hi\" & vbLf & \"there\" & vbLf & \"Three\"";
    QTest::newRow("the last line typed over")
        << "MsgBox \"Hi\" & vbNewLine & \"there\"" << QStringList{"txtLine2=you"}
        << "MsgBox \"Hi\" & vbNewLine & \"you\"";
    // Clear All cuts the tie to the line that was read. Copy then writes a complete new statement,
    // without the If, the test or the comment.
    QTest::newRow("after Clear All, a new line")
        << ifLine << QStringList{"cmdClearall", "txtTitle=New"}
        << R"(Message = MsgBox(" ", 64,"New"))";
    // A second read replaces the first as the text to be returned, so nothing of "Unload Me" may
    // remain. The style was not given in the new line, and its place stays empty between the
    // commas when the title is added.
    QTest::newRow("the line read last")
        << "MsgBox \"Saved.\": Unload Me"
        << QStringList{"read:x = MsgBox(\"Hi\") ' greet", "txtTitle=T"}
        << R"(x = MsgBox("Hi", , "T") ' greet)";
}

// Pasted back over what was read, what Copy gives changes only what the
// user changed.
void TestReadCode::copyGivesTheLineBack()
{
    QFETCH(QString, clipboard);
    QFETCH(QStringList, steps);
    QFETCH(QString, copied);

    read(clipboard);
    perform(steps);

    QCOMPARE(copy(), copied);
}

void TestReadCode::formChosenWritesTheStatementAnew_data()
{
    QTest::addColumn<QString>("clipboard");
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QStringList>("note");
    QTest::addColumn<QString>("copied");

    // Choosing a form or dialect means the call can no longer be patched in place, and the note
    // must warn the user of that.
    const QString anew = "Copy writes the statement anew: you chose its result form or dialect in "
                         "the Options menu.";
    const QString line = "Sub Ask()\n    x = MsgBox(\"Go?\", vbYesNo) ' ask\nEnd Sub\n";
    // The single assignment becomes a block of four lines, with a case for each answer of Yes /
    // No. The lines around it, the indentation and the trailing comment stay, the comment moving
    // behind End Select. The variable x is dropped, as this form does not assign.
    QTest::newRow("a result form")
        << line << QStringList{"mnuResultSelectCase"} << QStringList{anew}
        << "Sub Ask()\n    Select Case MsgBox(\"Go?\", vbYesNo,\"\")\n        Case vbYes\n"
           "        Case vbNo\n    End Select ' ask\nEnd Sub\n";
    QTest::newRow("a dialect")
        << line << QStringList{"mnuDialectVbNet"} << QStringList{anew}
        << "Sub Ask()\n    x = MsgBox(\"Go?\", MsgBoxStyle.YesNo,\"\") ' ask\nEnd Sub\n";
    // This item is also in the form's menus, but it must not cause a rewrite: no note, and the
    // text comes back unchanged.
    QTest::newRow("another item") << line << QStringList{"mnuNamedConstants"} << QStringList()
                                  << line;
    // Clear All removes the note and the text that was read, but the chosen result form stays in
    // force: the new line is a plain call without a variable.
    QTest::newRow("then Clear All") << line << QStringList{"mnuResultCall", "cmdClearall"}
                                    << QStringList() << R"(MsgBox " ", 64,"")";
}

void TestReadCode::formChosenWritesTheStatementAnew()
{
    QFETCH(QString, clipboard);
    QFETCH(QStringList, steps);
    QFETCH(QStringList, note);
    QFETCH(QString, copied);

    read(clipboard);
    perform(steps);

    QCOMPARE(noteShown(), note);
    QCOMPARE(copy(), copied);
}

void TestReadCode::untestedAnswerIsNoted_data()
{
    QTest::addColumn<QString>("clipboard");
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QStringList>("note");
    QTest::addColumn<QString>("copied");

    const QString ifLine = "If MsgBox(\"Delete?\", vbYesNo) = vbNo Then Exit Sub";
    // Option 1 gives OK and Cancel as its answers, so the test for vbNo could no longer be true.
    // The buttons change in the copied line, and the test does not.
    QTest::newRow("If, with buttons that never give the answer")
        << ifLine << QStringList{"optButton(1)"}
        << QStringList{"The line tests for vbNo, which OK / Cancel never gives."}
        << "If MsgBox(\"Delete?\", vbOKCancel) = vbNo Then Exit Sub";
    QTest::newRow("If, with buttons that give it")
        << ifLine << QStringList{"optButton(4)"} << QStringList()
        << "If MsgBox(\"Delete?\", vbYesNoCancel) = "
           "vbNo Then Exit Sub";
    // The first click makes the test pointless and the second restores Yes / No. The sentence must
    // be worked out afresh at each change, so it disappears again and the line is back to what was
    // read.
    QTest::newRow("and back") << ifLine << QStringList{"optButton(0)", "optButton(2)"}
                              << QStringList() << ifLine;
    // Each case that has lost its answer gets a sentence. vbCancel gets none, because Retry /
    // Cancel can still return it.
    QTest::newRow("Select Case")
        << "Select Case MsgBox(\"Save?\", vbYesNoCancel)\nCase vbYes\nCase vbNo\nCase "
           "vbCancel\nEnd Select"
        << QStringList{"optButton(3)"}
        << QStringList{"The line tests for vbYes, which Retry / Cancel never gives.",
                       "The line tests for vbNo, which Retry / Cancel never gives."}
        << "Select Case MsgBox(\"Save?\", vbRetryCancel)\nCase vbYes\nCase vbNo\nCase "
           "vbCancel\nEnd Select";
    // The test stands in the next statement, on the variable that received the answer, so looking
    // at the call's own line would not find it.
    QTest::newRow("the variable assigned")
        << "r = MessageBox.Show(\"Save?\", \"Editor\", MessageBoxButtons.YesNoCancel)\n"
           "If r = DialogResult.Cancel Then Return"
        << QStringList{"optButton(2)"}
        << QStringList{"The line is written in VB.NET: the dialect is VB.NET for this window.",
                       "The line tests for DialogResult.Cancel, which Yes / No never gives."}
        << "r = MessageBox.Show(\"Save?\", \"Editor\", MessageBoxButtons.YesNo)\n"
           "If r = DialogResult.Cancel Then Return";
    // An input box returns text and not one of a fixed set of buttons, so the sentence about
    // impossible answers does not apply.
    QTest::newRow("an input box") << ifLine << QStringList{"tab:1"} << QStringList()
                                  << "If InputBox(\"Delete?\",\"\") = vbNo Then Exit Sub";
}

// The test is the user's code: the note tells of it and Copy leaves it be.
void TestReadCode::untestedAnswerIsNoted()
{
    QFETCH(QString, clipboard);
    QFETCH(QStringList, steps);
    QFETCH(QStringList, note);
    QFETCH(QString, copied);

    read(clipboard);
    // Before any step the buttons are those of the code itself and can give each answer tested
    // for. A sentence at this point would be a false alarm, and the check after the steps might
    // hide it.
    for (const QString &sentence : noteShown())
        QVERIFY2(!sentence.startsWith(QLatin1String("The line tests")), qPrintable(sentence));
    perform(steps);

    QCOMPARE(noteShown(), note);
    QCOMPARE(copy(), copied);
}

// In the VB6 dialect a line too long for the editor is continued, new or
// read; one that would take too many continuations is refused with the
// reason, and the clipboard keeps what it held.
void TestReadCode::copiedLinesLoad_data()
{
    QTest::addColumn<QString>("clipboard"); // "" for a new line
    QTest::addColumn<int>("title");         // characters pasted into the title
    QTest::addColumn<QString>("copied");    // "" when refused

    const QString x(QStringLiteral("x"));
    const QString line = "    x = MsgBox(\"Hi\", vbOKOnly, \"T\") ' ask\r\n";
    // A source line may hold 1023 characters. The start of the statement takes 26, the closing
    // quote with " & _" takes 5, and 992 are left for the title; the other 108 of the 1100 follow
    // on the next line, indented by 4.
    QTest::newRow("a new line") << "" << 1100
                                << "Message = MsgBox(\" \", 64,\"" + x.repeated(992) +
                                       "\" & _\n    \"" + x.repeated(108) + "\")";
    // The start is 32 characters here, so 986 of the title fit and 114 follow. The continuation is
    // indented 4 deeper than the statement, which makes 8, and it ends the line with CR LF as the
    // source did.
    QTest::newRow("a line read") << line << 1100
                                 << "    x = MsgBox(\"Hi\", vbOKOnly, \"" + x.repeated(986) +
                                        "\" & _\r\n        \"" + x.repeated(114) + "\") ' ask\r\n";
    // With 24 continuations a statement has at most 25 lines of 1023 characters, 25575 in all, so
    // a title of 30000 cannot fit however it is divided.
    QTest::newRow("a new line refused") << "" << 30000 << "";
    QTest::newRow("a line read refused") << line << 30000 << "";
}

void TestReadCode::copiedLinesLoad()
{
    QFETCH(QString, clipboard);
    QFETCH(int, title);
    QFETCH(QString, copied);

    // An empty entry leaves the form as the window opened it, which makes Copy write a new
    // statement instead of returning one that was read.
    if (!clipboard.isEmpty())
        read(clipboard);
    // Set in one go, because sending up to 30000 key presses would be slow. The number becomes a
    // text of that many x characters, which makes the split easy to count.
    find<QLineEdit>("txtTitle")->setText(QString(title, QLatin1Char('x')));
    // Counted before copying, so that the checks below concern messages from Copy alone.
    const qsizetype before = messagesShown().size();

    if (!copied.isEmpty()) {
        QCOMPARE(copy(), copied);
        QCOMPARE(messagesShown().size(), before);
        return;
    }
    // Still the marker that copy() put there, so the refused Copy wrote nothing, not even a
    // shortened line.
    QCOMPARE(copy(), QStringLiteral("not copied yet"));
    const QStringList shown = messagesShown();
    QCOMPARE(shown.size(), before + 1);
    QCOMPARE(shown.last(), QStringLiteral("Nothing was copied: the line would need more than 24 "
                                          "line continuations, and the VB6 and VBA editor takes "
                                          "no more in one statement. Shorten the texts, or choose "
                                          "another dialect under Options > Dialect."));
}

// Supplies a main function with a QApplication, which the widgets need. The class is declared in
// this source file, so its generated moc code has to be included at the end, after the
// declaration.
QTEST_MAIN(TestReadCode)
#include "test_read_code.moc"
