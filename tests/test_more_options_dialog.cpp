/*
 * Drives a real MoreOptionsDialog through Qt Test and checks what it shows, what it refuses and
 * what its options() gives back. Each test builds its own dialog from a MoreOptions value, a box
 * kind, a button set and sometimes a dialect, so no dialog state passes from one test to the next.
 * Controls are reached by object name, which makes those names part of what is tested. Where a
 * test needs visibility, focus or keys, it shows the dialog and waits for the window first,
 * because isVisible() is false for a child of a window not yet shown. Tests with many cases take
 * their rows from the _data slot of the same name.
 */
#include "more_options_dialog.h"

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

using namespace tasvorin;

// Lets a MoreOptions travel through a QVariant, which is how addColumn and QFETCH carry the "more"
// column. It has to stand at global scope and before the first use of the type in a column.
Q_DECLARE_METATYPE(tasvorin::MoreOptions)

namespace {

// Returns the item texts in index order. Disabled items are included, since count() covers them
// too; functionChoices() relies on this to compare the whole list and the usable part separately.
QStringList Items(const QComboBox *combo)
{
    QStringList items;
    for (int i = 0; i < combo->count(); ++i)
        items.append(combo->itemText(i));
    return items;
}

// Gives options with values at the edges of what the dialog must carry unchanged. The default
// button is counted from 0, so 3 is the fourth button: it is a valid choice only with a set of
// three buttons plus Help. Callers that compare options() with this value therefore pass set 4 or
// 5; a smaller set would bring the choice back to 0 and the comparison would fail.
MoreOptions Everything()
{
    MoreOptions more;
    more.defaultButton = 3;
    more.systemModal = true;
    more.helpButton = true;
    more.rightAligned = true;
    more.rightToLeft = true;
    more.setForeground = true;
    // The backslashes and quotes must come back as they are, with no escaping added or lost on the
    // way through the text box.
    more.helpFile = u"C:\\Help\\app \"one\".chm";
    // The lowest 32-bit value, written as a subtraction because 2147483648 does not fit an int, so
    // its negation would not be an int expression either.
    more.context = -2147483647 - 1;
    // Looks like markup on purpose: the text box has to show it and give it back as plain
    // characters.
    more.defaultText = u"<b>Jan</b> & co";
    more.xPos = 2147483647;
    more.yPos = -15;
    return more;
}

} // namespace

// Qt Test calls the private slots in the order declared and runs a test once for each row its
// _data slot adds. A new test must be declared among these slots, or it compiles but never runs. A
// _data slot is tied to its test by name alone, so the two have to be renamed together.
class TestMoreOptionsDialog : public QObject
{
    Q_OBJECT

private slots:
    void caption();
    void defaultButtonChoices_data();
    void defaultButtonChoices();
    void helpButtonAddsAChoice();
    void controlsShowTheOptions_data();
    void controlsShowTheOptions();
    void kindDisablesTheOtherPart_data();
    void kindDisablesTheOtherPart();
    void helpFileRule_data();
    void helpFileRule();
    void numbersTakeDigitsOnly();
    void pasteTakesOnlyAWholeLong_data();
    void pasteTakesOnlyAWholeLong();
    void notesKeepTheirRoom_data();
    void notesKeepTheirRoom();
    void helpFileFollowsTheDialect_data();
    void helpFileFollowsTheDialect();
    void cancelGivesNothing();
    void screenReaderNames_data();
    void screenReaderNames();
    void functionChoices_data();
    void functionChoices();
    void functionDisablesWhatItLacks_data();
    void functionDisablesWhatItLacks();
    void functionNumbers_data();
    void functionNumbers();

private:
    // Looks through all descendants for a child with both this object name and this type. The
    // result is null when either differs, and most callers use it without a check, so renaming a
    // control in the dialog or changing its class shows up here as a crash rather than a failed
    // comparison.
    template <class T> static T *find(const QDialog &dialog, const char *name)
    {
        return dialog.findChild<T *>(QString::fromLatin1(name));
    }
};

void TestMoreOptionsDialog::caption()
{
    // Set 0 is the single OK button, the smallest set a dialog can be opened with here.
    MoreOptionsDialog dialog({}, BoxKind::MsgBox, ButtonSet{0});
    QCOMPARE(dialog.windowTitle(), QStringLiteral("More Dialog Options"));
    QVERIFY(dialog.layout());
    QCOMPARE(find<QDialogButtonBox>(dialog, "buttonBox")->standardButtons(),
             QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    QVERIFY(find<QLabel>(dialog, "lblHelpRule")->text().contains("both or neither"));
}

// Pairs a button set and a starting choice with the list that must appear. Items are built from an
// ordinal and the button's caption, and Help, when asked for, comes last: set 4 with Help gives
// Yes, No, Cancel and then "Fourth (Help)". The column "shown" differs from "defaultButton" only
// in the rows whose choice lies past the end of the list.
void TestMoreOptionsDialog::defaultButtonChoices_data()
{
    QTest::addColumn<int>("set");
    QTest::addColumn<bool>("help");
    QTest::addColumn<int>("defaultButton");
    QTest::addColumn<QStringList>("items");
    QTest::addColumn<int>("shown"); // the default button shown when the dialog opens

    QTest::newRow("Ok") << 0 << false << 0 << QStringList{"First (OK)"} << 0;
    QTest::newRow("OK / Cancel, second")
        << 1 << false << 1 << QStringList{"First (OK)", "Second (Cancel)"} << 1;
    QTest::newRow("Yes / No") << 2 << false << 0 << QStringList{"First (Yes)", "Second (No)"} << 0;
    QTest::newRow("Retry / Cancel")
        << 3 << false << 0 << QStringList{"First (Retry)", "Second (Cancel)"} << 0;
    QTest::newRow("Yes / No / Cancel, third")
        << 4 << false << 2 << QStringList{"First (Yes)", "Second (No)", "Third (Cancel)"} << 2;
    QTest::newRow("Abort / Retry / Ignore")
        << 5 << false << 0 << QStringList{"First (Abort)", "Second (Retry)", "Third (Ignore)"} << 0;
    QTest::newRow("Ok and Help, second")
        << 0 << true << 1 << QStringList{"First (OK)", "Second (Help)"} << 1;
    QTest::newRow("Yes / No / Cancel and Help, fourth")
        << 4 << true << 3
        << QStringList{"First (Yes)", "Second (No)", "Third (Cancel)", "Fourth (Help)"} << 3;
    // Index 3 in a list of two items, 0 and 1, is out of range, so the first is expected.
    QTest::newRow("a fourth the set does not show")
        << 2 << false << 3 << QStringList{"First (Yes)", "Second (No)"} << 0;
    // Help widens set 1 to three items, 0 to 2, yet index 3 is still one too far. The fallback is
    // the first item, not the nearest valid one, which would be 2.
    QTest::newRow("a third the set does not show")
        << 1 << true << 3 << QStringList{"First (OK)", "Second (Cancel)", "Third (Help)"} << 0;
}

void TestMoreOptionsDialog::defaultButtonChoices()
{
    QFETCH(int, set);
    QFETCH(bool, help);
    QFETCH(int, defaultButton);
    QFETCH(QStringList, items);
    QFETCH(int, shown);

    MoreOptions more;
    more.helpButton = help;
    more.defaultButton = defaultButton;
    MoreOptionsDialog dialog(more, BoxKind::MsgBox, ButtonSet{set});

    auto *combo = find<QComboBox>(dialog, "cboDefaultButton");
    QVERIFY(combo);
    QCOMPARE(Items(combo), items);
    QCOMPARE(combo->currentIndex(), shown);
    // The fallback must reach the result as well as the screen: opened with 3 on a two-button set,
    // the dialog reports 0 even if the user touches nothing.
    QCOMPARE(dialog.options().defaultButton, shown);
}

// Follows the list while Help is switched off and on again in an open dialog. A choice that still
// exists is kept, and one that has vanished becomes the first.
void TestMoreOptionsDialog::helpButtonAddsAChoice()
{
    MoreOptions more;
    more.helpButton = true;
    // Set 1 has two buttons, so index 2 is the Help button itself, the one choice that goes away
    // with the check box.
    more.defaultButton = 2;
    MoreOptionsDialog dialog(more, BoxKind::MsgBox, ButtonSet{1});
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    auto *combo = find<QComboBox>(dialog, "cboDefaultButton");
    auto *help = find<QCheckBox>(dialog, "chkHelpButton");
    QCOMPARE(combo->currentText(), QStringLiteral("Third (Help)"));

    // Without Help there is no third button: the choice falls back to the first.
    help->setFocus();
    // Space toggles the check box as a user would, so the handlers that rebuild the list run as
    // they do in use.
    QTest::keyClick(help, Qt::Key_Space);
    // The extra parentheses keep the commas inside the braces from being read as separate macro
    // arguments.
    QCOMPARE(Items(combo), (QStringList{"First (OK)", "Second (Cancel)"}));
    QCOMPARE(combo->currentIndex(), 0);

    // Moves to Second (Cancel) before Help returns. The rebuild must then keep index 1 while the
    // count grows from 2 to 3; a list that is cleared and refilled without restoring the index
    // would fail here.
    combo->setCurrentIndex(1);
    help->setFocus();
    QTest::keyClick(help, Qt::Key_Space);
    QCOMPARE(combo->count(), 3);
    QCOMPARE(combo->currentIndex(), 1);
    QCOMPARE(dialog.options().defaultButton, 1);
    QVERIFY(dialog.options().helpButton);
}

// Rows have to satisfy the help rule, a file and a context together or neither, because the test
// ends by pressing an enabled OK.
void TestMoreOptionsDialog::controlsShowTheOptions_data()
{
    QTest::addColumn<MoreOptions>("more");
    QTest::newRow("defaults") << MoreOptions{};
    QTest::newRow("everything, at the ends of the ranges") << Everything();
    // Separates zero from not set. The numbers are optional, so 0 must show as "0" and come back
    // as 0, not as an empty box. The single space counts as a help file, so it must not be trimmed
    // away, or context 0 would stand alone and OK would be disabled.
    MoreOptions zeros;
    zeros.helpFile = u" ";
    zeros.context = 0;
    zeros.xPos = 0;
    zeros.yPos = 0;
    QTest::newRow("zeros and a one-space help file") << zeros;
}

void TestMoreOptionsDialog::controlsShowTheOptions()
{
    QFETCH(MoreOptions, more);

    // Three buttons, so that the fourth choice from Everything() is in the list and survives the
    // comparison with options().
    MoreOptionsDialog dialog(more, BoxKind::MsgBox, ButtonSet{4});
    QCOMPARE(find<QCheckBox>(dialog, "chkHelpButton")->isChecked(), more.helpButton);
    QCOMPARE(find<QCheckBox>(dialog, "chkRightAligned")->isChecked(), more.rightAligned);
    QCOMPARE(find<QCheckBox>(dialog, "chkRightToLeft")->isChecked(), more.rightToLeft);
    QCOMPARE(find<QCheckBox>(dialog, "chkSetForeground")->isChecked(), more.setForeground);
    QCOMPARE(find<QRadioButton>(dialog, "optSystemModal")->isChecked(), more.systemModal);
    QCOMPARE(find<QRadioButton>(dialog, "optApplicationModal")->isChecked(), !more.systemModal);
    QCOMPARE(find<QLineEdit>(dialog, "txtHelpFile")->text(),
             QString::fromStdU16String(more.helpFile));
    QCOMPARE(find<QLineEdit>(dialog, "txtDefaultText")->text(),
             QString::fromStdU16String(more.defaultText));
    const QString x = find<QLineEdit>(dialog, "txtXPos")->text();
    // The condition asks whether the optional holds a value, not whether that value is nonzero: an
    // xPos of 0 expects "0", and an unset one expects an empty box.
    QCOMPARE(x, more.xPos ? QString::number(*more.xPos) : QString());
    // Opening the dialog and reading it back without an edit must change nothing, including the
    // fields not looked at one by one above.
    QCOMPARE(dialog.options(), more);

    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QPushButton *ok = find<QDialogButtonBox>(dialog, "buttonBox")->button(QDialogButtonBox::Ok);
    QVERIFY(ok->isEnabled());
    QTest::mouseClick(ok, Qt::LeftButton);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
}

// The two flags are opposites in both rows: exactly one of the two parts applies to a box kind,
// while the help part applies to both.
void TestMoreOptionsDialog::kindDisablesTheOtherPart_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("msgBox");
    QTest::addColumn<bool>("inputBox");
    QTest::newRow("message box") << int(BoxKind::MsgBox) << true << false;
    QTest::newRow("input box") << int(BoxKind::InputBox) << false << true;
}

void TestMoreOptionsDialog::kindDisablesTheOtherPart()
{
    QFETCH(int, kind);
    QFETCH(bool, msgBox);
    QFETCH(bool, inputBox);

    // The part that does not apply keeps what it holds.
    const MoreOptions more = Everything();
    MoreOptionsDialog dialog(more, BoxKind(kind), ButtonSet{4});
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // A group box that is disabled disables its children, so the check box and the text box inside
    // are tested as well as their frames.
    QCOMPARE(find<QGroupBox>(dialog, "fraMsgBox")->isEnabled(), msgBox);
    QCOMPARE(find<QCheckBox>(dialog, "chkHelpButton")->isEnabled(), msgBox);
    QCOMPARE(find<QGroupBox>(dialog, "fraInputBox")->isEnabled(), inputBox);
    QCOMPARE(find<QLineEdit>(dialog, "txtDefaultText")->isEnabled(), inputBox);
    QVERIFY(find<QGroupBox>(dialog, "fraHelp")->isEnabled());
    // The part that does not apply is greyed, not hidden, so both frames stay visible for either
    // kind.
    QVERIFY(find<QGroupBox>(dialog, "fraMsgBox")->isVisible());
    QVERIFY(find<QGroupBox>(dialog, "fraInputBox")->isVisible());
    // Values in the disabled part are still returned. A caller can switch the box kind later
    // without losing what was entered for the other one.
    QCOMPARE(dialog.options(), more);
}

// File and context must be given together or not at all, and the context must be a whole number
// from -2147483648 to 2147483647. An empty context means none, while "0" is a real number and
// completes the pair. The last rows show text that can be typed but cannot be accepted: 2147483648
// is one past the top, and a lone minus is only the start of a number.
void TestMoreOptionsDialog::helpFileRule_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("context");
    QTest::addColumn<bool>("accepted");

    QTest::newRow("neither") << ""
                             << "" << true;
    QTest::newRow("both") << "app.hlp"
                          << "12" << true;
    QTest::newRow("file alone") << "app.hlp"
                                << "" << false;
    QTest::newRow("context alone") << ""
                                   << "12" << false;
    QTest::newRow("context zero") << "app.hlp"
                                  << "0" << true;
    QTest::newRow("lowest Long") << "app.hlp"
                                 << "-2147483648" << true;
    QTest::newRow("above a Long") << "app.hlp"
                                  << "2147483648" << false;
    QTest::newRow("a minus alone") << "app.hlp"
                                   << "-" << false;
}

void TestMoreOptionsDialog::helpFileRule()
{
    QFETCH(QString, file);
    QFETCH(QString, context);
    QFETCH(bool, accepted);

    // Starts with no options, so the typed text is all that the boxes hold.
    MoreOptionsDialog dialog({}, BoxKind::InputBox, ButtonSet{1});
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    auto *fileBox = find<QLineEdit>(dialog, "txtHelpFile");
    auto *contextBox = find<QLineEdit>(dialog, "txtContext");
    QTest::keyClicks(fileBox, file);
    QTest::keyClicks(contextBox, context);
    // Even an unacceptable number has to stay in the box as typed. It is judged as a whole
    // afterwards, which allows "-" as a step on the way to "-5".
    QCOMPARE(contextBox->text(), context);

    QPushButton *ok = find<QDialogButtonBox>(dialog, "buttonBox")->button(QDialogButtonBox::Ok);
    auto *problem = find<QLabel>(dialog, "lblProblem");
    QCOMPARE(ok->isEnabled(), accepted);
    // The disabled OK and the visible note go together: whenever OK is refused there is a text
    // saying why, and when it is allowed the note is both hidden and empty.
    QCOMPARE(problem->isVisible(), !accepted);
    QCOMPARE(problem->text().isEmpty(), accepted);
    QVERIFY(find<QLabel>(dialog, "lblHelpRule")->isVisible());

    // Enter asks for OK; a refused one leaves the dialog open.
    QTest::keyClick(contextBox, Qt::Key_Return);
    QCOMPARE(dialog.isVisible(), !accepted);
    if (accepted) {
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(QString::fromStdU16String(dialog.options().helpFile), file);
        const std::optional<std::int32_t> number = dialog.options().context;
        // An empty box must give no value rather than 0, and "0" must give a value, so presence is
        // checked before the number itself.
        QCOMPARE(number.has_value(), !context.isEmpty());
        if (number)
            QCOMPARE(QString::number(*number), context);
    }
}

// Keys that cannot be part of a whole number are dropped one at a time and the rest are kept. A
// minus counts only at the start: in "-2-88e0" the second minus and the e go, leaving -2880, and
// "1,4 4a0" leaves 1440.
void TestMoreOptionsDialog::numbersTakeDigitsOnly()
{
    MoreOptionsDialog dialog({}, BoxKind::InputBox, ButtonSet{1});
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    auto *x = find<QLineEdit>(dialog, "txtXPos");
    auto *y = find<QLineEdit>(dialog, "txtYPos");
    QTest::keyClicks(x, "1,4 4a0");
    QTest::keyClicks(y, "-2-88e0");
    QCOMPARE(x->text(), QStringLiteral("1440"));
    QCOMPARE(y->text(), QStringLiteral("-2880"));
    QCOMPARE(dialog.options().xPos, std::optional<std::int32_t>(1440));
    QCOMPARE(dialog.options().yPos, std::optional<std::int32_t>(-2880));
    x->clear();
    // Clearing the box takes the position back to not set; it does not leave the last number or 0.
    QCOMPARE(dialog.options().xPos, std::nullopt);
}

// A paste is taken whole or not at all, unlike typing, where unusable characters are dropped.
// Without that, "1e9" would quietly become 19. What counts is the text that would result:
// "-214748364" put before the held 7 makes -2147483647, which is in range and is taken.
void TestMoreOptionsDialog::pasteTakesOnlyAWholeLong_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("held");
    QTest::addColumn<int>("at"); // where the paste goes in what the box holds
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("after"); // "" when the box keeps what it held
    QTest::addColumn<QString>("note");  // "" when none

    // Each number box with the words its note begins with, so that the same cases run against all
    // three and the note is known to name the right one.
    const char *kWhat[][2] = {
        {"txtContext", "The context number"},
        {"txtXPos", "The X position"},
        {"txtYPos", "The Y position"},
    };
    for (const auto &[box, what] : kWhat) {
        const QString refused = QStringLiteral("%1 takes only a whole number from -2147483648 to "
                                               "2147483647; it stays as it was.")
                                    .arg(QString::fromLatin1(what));
        const auto row = [&](const char *name, const char *held, int at, const char *pasted,
                             const char *after, const QString &note) {
            // The box name goes into the row name, so a failure tells which box it was, as in
            // "txtXPos, an exponent".
            QTest::addRow("%s, %s", box, name) << box << held << at << pasted << after << note;
        };
        row("an exponent", "7", 0, "1e9", "", refused);
        row("letters after a number", "7", 0, "-5abc", "", refused);
        row("past a Long", "7", 0, "2147483648", "", refused);
        row("eleven digits", "7", 0, "99999999999", "", refused);
        row("a space inside", "7", 0, "1 2", "", refused);
        row("a whole Long", "7", 0, "-214748364", "-2147483647", "");
        // One character, as a key would type it: what it makes is judged.
        row("a digit that passes a Long", "214748364", 9, "8", "", refused);
        // Here the held text has ten characters with its minus, so position 10 is its end. The
        // result would be -2147483649, one below the lowest value.
        row("a digit that passes the lowest Long", "-214748364", 10, "9", "", refused);
        row("a digit that makes the highest Long", "214748364", 9, "7", "2147483647", "");
    }
}

// Pasted into what a box holds, as a user pastes; a refused paste leaves
// the box as it was and the note says why.
void TestMoreOptionsDialog::pasteTakesOnlyAWholeLong()
{
    QFETCH(QString, box);
    QFETCH(QString, held);
    QFETCH(int, at);
    QFETCH(QString, pasted);
    QFETCH(QString, after);
    QFETCH(QString, note);

    MoreOptions more;
    // Completes the help pair with the context number below. Otherwise the note label would
    // already be showing the help rule, and the note about the paste could not be told apart from
    // it.
    more.helpFile = u"app.hlp";
    more.context = held.toInt();
    more.xPos = held.toInt();
    more.yPos = held.toInt();
    MoreOptionsDialog dialog(more, BoxKind::InputBox, ButtonSet{1});
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // The name comes from the row as a QString, so findChild is called directly; find() takes a
    // plain C string.
    auto *number = dialog.findChild<QLineEdit *>(box);
    QCOMPARE(number->text(), held);
    number->setFocus();
    number->setCursorPosition(at);
    // Goes through the clipboard and Ctrl+V because setText() on the box would skip the paste
    // handling under test. This replaces whatever the clipboard held.
    QApplication::clipboard()->setText(pasted);
    QTest::keyClick(number, Qt::Key_V, Qt::ControlModifier);

    QCOMPARE(number->text(), after.isEmpty() ? held : after);
    auto *problem = find<QLabel>(dialog, "lblProblem");
    QCOMPARE(problem->text(), note);
    QCOMPARE(problem->isVisible(), !note.isEmpty());
    // A refused paste does not block OK, since the box still holds its earlier, valid number. The
    // note is only information here, unlike the one for a bad typed value.
    QVERIFY(find<QDialogButtonBox>(dialog, "buttonBox")->button(QDialogButtonBox::Ok)->isEnabled());
}

// One row for each way to bring up a note, short and long texts alike. The last one needs a real
// paste: typed key by key, "1e9" would lose its e and raise no note.
void TestMoreOptionsDialog::notesKeepTheirRoom_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("paste");

    QTest::newRow("a minus alone") << "txtContext"
                                   << "-" << false;
    QTest::newRow("past a Long") << "txtYPos"
                                 << "2147483648" << false;
    QTest::newRow("a help file alone") << "txtHelpFile"
                                       << "app.hlp" << false;
    QTest::newRow("a context alone") << "txtContext"
                                     << "12" << false;
    QTest::newRow("a refused paste") << "txtXPos"
                                     << "1e9" << true;
}

// The dialog keeps the room for its note, so that nothing moves when one
// shows.
void TestMoreOptionsDialog::notesKeepTheirRoom()
{
    QFETCH(QString, box);
    QFETCH(QString, typed);
    QFETCH(bool, paste);

    MoreOptionsDialog dialog({}, BoxKind::InputBox, ButtonSet{1});
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // Taken after the window is exposed, when the first layout has settled; earlier sizes would
    // not be comparable.
    const QSize before = dialog.size();
    // Measured relative to the dialog, so a window manager moving the window cannot upset the
    // comparison.
    const QPoint okBefore = find<QDialogButtonBox>(dialog, "buttonBox")->mapTo(&dialog, QPoint());
    auto *edit = dialog.findChild<QLineEdit *>(box);
    if (paste) {
        QApplication::clipboard()->setText(typed);
        edit->setFocus();
        QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
    } else {
        QTest::keyClicks(edit, typed);
    }
    // Layout changes are posted as events. Without handling them here, the sizes below could still
    // be the old ones and the test would pass even if the note pushed things about.
    QCoreApplication::processEvents();

    auto *problem = find<QLabel>(dialog, "lblProblem");
    QVERIFY(problem->isVisible());
    QVERIFY(!problem->text().isEmpty());
    QCOMPARE(dialog.size(), before);
    QCOMPARE(find<QDialogButtonBox>(dialog, "buttonBox")->mapTo(&dialog, QPoint()), okBefore);
    // The whole note is within the room kept for it.
    QVERIFY(problem->heightForWidth(problem->width()) <= problem->height());
}

void TestMoreOptionsDialog::helpFileFollowsTheDialect_data()
{
    QTest::addColumn<int>("dialect");
    QTest::addColumn<bool>("taken");

    QTest::newRow("VB6") << int(Dialect::Vb6) << true;
    QTest::newRow("VBScript") << int(Dialect::VBScript) << true;
    QTest::newRow("VB.NET") << int(Dialect::VbNet) << false;
}

// Where the dialect takes no help file, its boxes are disabled, keep what
// they hold, and a line says why.
void TestMoreOptionsDialog::helpFileFollowsTheDialect()
{
    QFETCH(int, dialect);
    QFETCH(bool, taken);

    MoreOptions more;
    more.helpFile = u"app.hlp";
    more.context = 7;
    // The dialect decides this for both kinds alike, so every row is run with each.
    for (const BoxKind kind : {BoxKind::MsgBox, BoxKind::InputBox}) {
        MoreOptionsDialog dialog(more, kind, ButtonSet{1}, Dialect(dialect));
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        for (const char *name : {"txtHelpFile", "txtContext", "lblHelpFile", "lblContext"})
            QCOMPARE(dialog.findChild<QWidget *>(name)->isEnabled(), taken);
        QCOMPARE(find<QLineEdit>(dialog, "txtHelpFile")->text(), QStringLiteral("app.hlp"));
        QCOMPARE(find<QLineEdit>(dialog, "txtContext")->text(), QStringLiteral("7"));
        auto *noHelp = find<QLabel>(dialog, "lblNoHelp");
        QCOMPARE(noHelp->isVisible(), !taken);
        // The text is compared under every dialect, also where the line is hidden: only its
        // visibility depends on the dialect.
        QCOMPARE(noHelp->text(), QStringLiteral("VB.NET's MsgBox and InputBox take no help file."));
        // The help file and context are handed back even when the dialect cannot use them. Code
        // that writes the call must look at the dialect itself and not take a filled helpFile as
        // leave to use it.
        QCOMPARE(dialog.options(), more);
        find<QDialogButtonBox>(dialog, "buttonBox")->button(QDialogButtonBox::Ok)->click();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
    }
}

// Changes a check box first, so that Escape is tested with an edit pending. The outcome is told by
// result() alone, and a caller has to look at it before reading options().
void TestMoreOptionsDialog::cancelGivesNothing()
{
    MoreOptionsDialog dialog({}, BoxKind::MsgBox, ButtonSet{4});
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    auto *rightToLeft = find<QCheckBox>(dialog, "chkRightToLeft");
    rightToLeft->setFocus();
    QTest::keyClick(rightToLeft, Qt::Key_Space);
    QVERIFY(rightToLeft->isChecked());
    // The check box does not use Escape, so the key passes up through its parents to the dialog,
    // which rejects.
    QTest::keyClick(rightToLeft, Qt::Key_Escape);
    QVERIFY(!dialog.isVisible());
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
}

// The name a screen reader should speak for each control. Combo boxes are expected under their
// label's text with the colon, while the text boxes are expected without it.
void TestMoreOptionsDialog::screenReaderNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("spoken");

    QTest::newRow("cboDefaultButton") << "cboDefaultButton"
                                      << "Default button:";
    QTest::newRow("txtHelpFile") << "txtHelpFile"
                                 << "Help file";
    QTest::newRow("txtContext") << "txtContext"
                                << "Context number";
    QTest::newRow("txtDefaultText") << "txtDefaultText"
                                    << "Default text";
    QTest::newRow("txtXPos") << "txtXPos"
                             << "X position (twips)";
    QTest::newRow("txtYPos") << "txtYPos"
                             << "Y position (twips)";
    QTest::newRow("chkHelpButton") << "chkHelpButton"
                                   << "Help button";
    QTest::newRow("optSystemModal") << "optSystemModal"
                                    << "System modal";
    QTest::newRow("cboFunction") << "cboFunction"
                                 << "Function:";
    QTest::newRow("txtSeconds") << "txtSeconds"
                                << "Close after (seconds)";
}

void TestMoreOptionsDialog::screenReaderNames()
{
    QFETCH(QString, name);
    QFETCH(QString, spoken);

    // The controls for an input box are disabled in this dialog, yet their names must be right all
    // the same.
    MoreOptionsDialog dialog({}, BoxKind::MsgBox, ButtonSet{0});
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QWidget *control = dialog.findChild<QWidget *>(name);
    QVERIFY(control);
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(control);
    QVERIFY(accessible);
    QString said = accessible->text(QAccessible::Name);
    // On some desktops a combo box is named by its current item and linked
    // to its label, which the screen reader reads first.
    if (qobject_cast<QComboBox *>(control) && said != spoken) {
        const auto labels = accessible->relations(QAccessible::Label);
        QVERIFY(!labels.isEmpty());
        // Each relation is a pair whose first member is the interface of the related object, here
        // the label. The check above keeps front() from being called on an empty list.
        said = labels.front().first->text(QAccessible::Name);
    }
    QCOMPARE(said, spoken);
    // A text box's label takes the focus to it with its access key.
    if (qobject_cast<QLineEdit *>(control) || qobject_cast<QComboBox *>(control)) {
        bool hasLabel = false;
        // The link is stored on the label, not on the control, so the labels have to be searched
        // for one whose buddy is this control.
        for (const QLabel *label : dialog.findChildren<QLabel *>())
            hasLabel = hasLabel || label->buddy() == control;
        QVERIFY(hasLabel);
    }
}

// Only the tab's functions are listed; those the dialect has not are
// disabled, and the note says where they are.
void TestMoreOptionsDialog::functionChoices_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("dialect");
    QTest::addColumn<QStringList>("items");
    QTest::addColumn<QStringList>("enabled");
    QTest::addColumn<QString>("note");

    const int msg = int(BoxKind::MsgBox);
    const int input = int(BoxKind::InputBox);
    const QStringList messageBoxes{"MsgBox", "WScript.Shell Popup", "MessageBox.Show"};
    const QStringList inputBoxes{"InputBox", "Application.InputBox"};
    QTest::newRow("message box, VB6")
        << msg << int(Dialect::Vb6) << messageBoxes << QStringList{"MsgBox", "WScript.Shell Popup"}
        << "MessageBox.Show is written in VB.NET only; choose it under Options > Dialect.";
    QTest::newRow("message box, VBScript")
        << msg << int(Dialect::VBScript) << messageBoxes
        << QStringList{"MsgBox", "WScript.Shell Popup"}
        << "MessageBox.Show is written in VB.NET only; choose it under Options > Dialect.";
    QTest::newRow("message box, VB.NET")
        << msg << int(Dialect::VbNet) << messageBoxes << QStringList{"MsgBox", "MessageBox.Show"}
        << "WScript.Shell Popup is written in VB6, VBA and twinBASIC or VBScript only; choose it "
           "under Options > Dialect.";
    QTest::newRow("input box, VB6") << input << int(Dialect::Vb6) << inputBoxes << inputBoxes << "";
    QTest::newRow("input box, VB.NET")
        << input << int(Dialect::VbNet) << inputBoxes << QStringList{"InputBox"}
        << "Application.InputBox is written in VB6, VBA and twinBASIC only; choose it under "
           "Options > Dialect.";
}

void TestMoreOptionsDialog::functionChoices()
{
    QFETCH(int, kind);
    QFETCH(int, dialect);
    QFETCH(QStringList, items);
    QFETCH(QStringList, enabled);
    QFETCH(QString, note);

    MoreOptionsDialog dialog({}, BoxKind(kind), ButtonSet{0}, Dialect(dialect));
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    auto *function = find<QComboBox>(dialog, "cboFunction");
    QCOMPARE(Items(function), items);
    // With default options the standard function is chosen, and it comes first for both kinds.
    QCOMPARE(function->currentIndex(), 0);
    QStringList usable;
    for (int i = 0; i < function->count(); ++i) {
        // A combo box has no call that tells whether an item is enabled, so the flag is read from
        // its model.
        if (function->model()->flags(function->model()->index(i, 0)) & Qt::ItemIsEnabled)
            usable.append(function->itemText(i));
    }
    QCOMPARE(usable, enabled);
    auto *noteLabel = find<QLabel>(dialog, "lblFunctionNote");
    QCOMPARE(noteLabel->text(), note);
    QCOMPARE(noteLabel->isVisible(), !note.isEmpty());

    // Its access key reaches it from anywhere in the dialog.
    find<QLineEdit>(dialog, "txtHelpFile")->setFocus();
    QTest::keyClick(&dialog, Qt::Key_U, Qt::AltModifier);
    QCOMPARE(QApplication::focusWidget(), function);
}

// What a function has no counterpart for is disabled and kept; what only it
// takes is enabled with it.
void TestMoreOptionsDialog::functionDisablesWhatItLacks_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("function");
    QTest::addColumn<QStringList>("disabled");
    QTest::addColumn<QStringList>("enabled");
    QTest::addColumn<QString>("xLabel");

    const int msg = int(BoxKind::MsgBox);
    const int input = int(BoxKind::InputBox);
    QTest::newRow("MsgBox") << msg << int(BoxFunction::Standard) << QStringList{"txtSeconds"}
                            << QStringList{"chkHelpButton", "fraHelp", "optSystemModal",
                                           "optApplicationModal", "chkSetForeground"}
                            << "X position (twips):";
    QTest::newRow("Popup") << msg << int(BoxFunction::Popup)
                           << QStringList{"chkHelpButton", "fraHelp"}
                           << QStringList{"txtSeconds", "optSystemModal", "chkSetForeground"}
                           << "X position (twips):";
    QTest::newRow("MessageBox.Show")
        << msg << int(BoxFunction::MessageBoxShow)
        << QStringList{"optSystemModal", "optApplicationModal", "chkSetForeground", "txtSeconds"}
        << QStringList{"chkHelpButton", "fraHelp",         "txtHelpFile",
                       "txtContext",    "chkRightAligned", "chkRightToLeft"}
        << "X position (twips):";
    QTest::newRow("InputBox") << input << int(BoxFunction::Standard) << QStringList{"txtInputType"}
                              << QStringList{"fraHelp"} << "X position (twips):";
    QTest::newRow("Application.InputBox")
        << input << int(BoxFunction::ApplicationInputBox) << QStringList{}
        << QStringList{"txtInputType", "fraHelp", "txtXPos"} << "X position (points):";
}

void TestMoreOptionsDialog::functionDisablesWhatItLacks()
{
    QFETCH(int, kind);
    QFETCH(int, function);
    QFETCH(QStringList, disabled);
    QFETCH(QStringList, enabled);
    QFETCH(QString, xLabel);

    MoreOptions more = Everything();
    more.function = BoxFunction(function);
    // Each function in the one dialect that has them all but one.
    const Dialect dialect =
        BoxFunction(function) == BoxFunction::MessageBoxShow ? Dialect::VbNet : Dialect::Vb6;
    // Set 5 has three buttons, so the fourth choice from Everything() stays valid.
    MoreOptionsDialog dialog(more, BoxKind(kind), ButtonSet{5}, dialect);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    for (const QString &name : disabled)
        QVERIFY2(!dialog.findChild<QWidget *>(name)->isEnabled(), qPrintable(name));
    for (const QString &name : enabled)
        QVERIFY2(dialog.findChild<QWidget *>(name)->isEnabled(), qPrintable(name));
    // The label's text contains the & that marks its access key, which the expected text leaves
    // out.
    QCOMPARE(find<QLabel>(dialog, "lblXPos")->text().remove('&'), xLabel);
    // The spoken name has to follow the unit too. It is the label without its colon: "X position
    // (points):" is spoken as "X position (points)".
    QCOMPARE(find<QLineEdit>(dialog, "txtXPos")->accessibleName(), xLabel.chopped(1));
    QVERIFY(find<QPushButton>(dialog, "cmdOK")->isEnabled());
    // Holds for Popup as well, where the Help check box is disabled: its tick and the choice of
    // the fourth button both come back unchanged.
    QCOMPARE(dialog.options(), more);
}

// Popup's seconds and Excel's Type: what they take, and what is refused.
void TestMoreOptionsDialog::functionNumbers_data()
{
    QTest::addColumn<int>("function");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("value"); // -1: refused

    const int popup = int(BoxFunction::Popup);
    const int excel = int(BoxFunction::ApplicationInputBox);
    QTest::newRow("seconds left empty wait") << popup << "" << 0;
    QTest::newRow("ten seconds") << popup << "10" << 10;
    QTest::newRow("the most a Long holds") << popup << "2147483647" << 2147483647;
    QTest::newRow("seconds past a Long") << popup << "2147483648" << -1;
    QTest::newRow("type left empty is text") << excel << "" << 2;
    QTest::newRow("formula") << excel << "0" << 0;
    QTest::newRow("number or text") << excel << "3" << 3;
    QTest::newRow("every type") << excel << "95" << 95;
    QTest::newRow("a type Excel does not know") << excel << "32" << -1;
    QTest::newRow("a sum past the types") << excel << "128" << -1;
    QTest::newRow("a type past a Long") << excel << "9999999999" << -1;
}

void TestMoreOptionsDialog::functionNumbers()
{
    QFETCH(int, function);
    QFETCH(QString, typed);
    QFETCH(int, value);

    const bool popup = BoxFunction(function) == BoxFunction::Popup;
    MoreOptions more;
    more.function = BoxFunction(function);
    // The kind is chosen to match the function, since each function belongs to one kind of box.
    // The help fields stay empty, so only the typed number can disable OK.
    MoreOptionsDialog dialog(more, popup ? BoxKind::MsgBox : BoxKind::InputBox, ButtonSet{0});
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    auto *box = find<QLineEdit>(dialog, popup ? "txtSeconds" : "txtInputType");
    QTest::keyClicks(box, typed);
    // Also shows that the box starts empty: a default of 2 written into it would sit beside the
    // typed digits and fail here. Numbers out of range must remain visible as typed.
    QCOMPARE(box->text(), typed);
    QPushButton *ok = find<QDialogButtonBox>(dialog, "buttonBox")->button(QDialogButtonBox::Ok);
    QCOMPARE(ok->isEnabled(), value >= 0);
    QCOMPARE(find<QLabel>(dialog, "lblProblem")->isVisible(), value < 0);
    QTest::keyClick(box, Qt::Key_Return);
    QCOMPARE(dialog.isVisible(), value < 0);
    // Refused rows stop short of this, since -1 is only a marker and not a value the dialog should
    // return.
    if (value >= 0)
        QCOMPARE(popup ? dialog.options().seconds : dialog.options().inputType, value);
}

// Supplies main() with a QApplication, which the widgets and the clipboard need. The moc file is
// included after it because the Q_OBJECT class is defined in a source file and has no header for
// its generated code to include.
QTEST_MAIN(TestMoreOptionsDialog)
#include "test_more_options_dialog.moc"
