// What a screen reader is told about both windows, read through Qt's
// accessibility interfaces: the role and the name of every control.
#include "about_frm.h"
#include "fake_platform.h"
#include "licences_frm.h"
#include "main_frm.h"
#include "main_window_test.h"
#include "more_options_dialog.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMetaEnum>
#include <QPointer>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

#include <memory>

using tasvorin::AboutFrm;
using tasvorin::MoreOptionsDialog;

namespace {

// One expected stop of a screen reader. The rows of kReaderSees serve two tests: everyControl()
// checks role and name row by row, and nothingUnlisted() checks that the rows of a window are
// complete and in walking order.
struct Control
{
    const char *window;
    // The key that ControlOf() works out for the node. It is empty for a part without an
    // objectName, such as the scroll bar in the licences window.
    const char *control;
    QAccessible::Role role;
    const char *name; // empty: a decorative picture
};

// Qt names a combo box by its current item where AT-SPI reads it (its buddy
// labels it there), and by its own accessible name for UI Automation.
#ifdef Q_OS_WIN
constexpr const char *kDefaultButtonName = "Default button";
constexpr const char *kFunctionName = "Function";
#else
// Both words follow from what init() opens the dialog with: default options, a message box and
// ButtonSet{4}. Other values there would call for other words here.
constexpr const char *kDefaultButtonName = "First (Yes)";
constexpr const char *kFunctionName = "MsgBox";
#endif

// Every control a reader can reach, in the order it walks them. A control is
// known by its objectName; a menu's entry in the menu bar by the menu's, the
// tabs by the strip's and their index.
constexpr Control kReaderSees[] = {
    {"mainFrm", "mainFrm", QAccessible::Window, "Tasvorin v1.0"},
    {"mainFrm", "mnuFile", QAccessible::MenuItem, "File"},
    {"mainFrm", "mnuReadCode", QAccessible::MenuItem, "Read Code from Clipboard"},
    {"mainFrm", "mnuExit", QAccessible::MenuItem, "Exit"},
    {"mainFrm", "mnuView", QAccessible::MenuItem, "View"},
    {"mainFrm", "mnuCodePane", QAccessible::MenuItem, "Code Pane"},
    {"mainFrm", "mnuOptions", QAccessible::MenuItem, "Options"},
    {"mainFrm", "mnuNamedConstants", QAccessible::MenuItem, "Named Constants"},
    {"mainFrm", "mnuResult", QAccessible::MenuItem, "Result"},
    {"mainFrm", "mnuResultAssign", QAccessible::MenuItem, "Assign to Variable"},
    {"mainFrm", "mnuResultCall", QAccessible::MenuItem, "Call Without Result"},
    {"mainFrm", "mnuResultIfThen", QAccessible::MenuItem, "If ... Then"},
    {"mainFrm", "mnuResultSelectCase", QAccessible::MenuItem, "Select Case"},
    {"mainFrm", "mnuDialect", QAccessible::MenuItem, "Dialect"},
    {"mainFrm", "mnuDialectVb6", QAccessible::MenuItem, "VB6, VBA and twinBASIC"},
    {"mainFrm", "mnuDialectVBScript", QAccessible::MenuItem, "VBScript"},
    {"mainFrm", "mnuDialectVbNet", QAccessible::MenuItem, "VB.NET"},
    {"mainFrm", "mnuAsciiSafe", QAccessible::MenuItem, "ASCII-Safe Text"},
    {"mainFrm", "mnuCodeInTexts", QAccessible::MenuItem, "Code in Texts {…}"},
    {"mainFrm", "mnuMoreOptions", QAccessible::MenuItem, "More Dialog Options..."},
    {"mainFrm", "mnuHelp", QAccessible::MenuItem, "Help"},
    {"mainFrm", "mnuAbout", QAccessible::MenuItem, "About"},
    {"mainFrm", "mnuLicences", QAccessible::MenuItem, "Licences..."},
    {"mainFrm", "tbsEerste", QAccessible::PageTabList, "Message Box"},
    {"mainFrm", "tbsEerste[0]", QAccessible::PageTab, "Message Box"},
    {"mainFrm", "tbsEerste[1]", QAccessible::PageTab, "Input Box"},
    {"mainFrm", "cmdPreview", QAccessible::Button, "Preview"},
    {"mainFrm", "cmdCopy", QAccessible::Button, "Copy"},
    {"mainFrm", "cmdClearall", QAccessible::Button, "Clear All"},
    {"mainFrm", "cmdExit", QAccessible::Button, "Exit"},
    {"mainFrm", "Frame1", QAccessible::Grouping, "Button Options"},
    {"mainFrm", "optButton(0)", QAccessible::RadioButton, "Ok"},
    {"mainFrm", "optButton(1)", QAccessible::RadioButton, "OK / Cancel"},
    {"mainFrm", "optButton(2)", QAccessible::RadioButton, "Yes / No"},
    {"mainFrm", "optButton(3)", QAccessible::RadioButton, "Retry / Cancel"},
    {"mainFrm", "optButton(4)", QAccessible::RadioButton, "Yes / No / Cancel"},
    {"mainFrm", "optButton(5)", QAccessible::RadioButton, "Abort / Retry / Ignore"},
    {"mainFrm", "Frame2", QAccessible::Grouping, "Text"},
    {"mainFrm", "Label1", QAccessible::StaticText, "Title"},
    {"mainFrm", "txtTitle", QAccessible::EditableText, "Title"},
    {"mainFrm", "Label2", QAccessible::StaticText, "Line 1"},
    {"mainFrm", "txtLine1", QAccessible::EditableText, "Line 1"},
    {"mainFrm", "Label3", QAccessible::StaticText, "Line 2"},
    {"mainFrm", "txtLine2", QAccessible::EditableText, "Line 2"},
    {"mainFrm", "Label4", QAccessible::StaticText, "Line 3"},
    {"mainFrm", "txtLine3", QAccessible::EditableText, "Line 3"},
    {"mainFrm", "Label5", QAccessible::StaticText, "The variable:"},
    {"mainFrm", "txtVar", QAccessible::EditableText, "The variable"},
    {"mainFrm", "Frame3", QAccessible::Grouping, "Icon"},
    {"mainFrm", "optImg(0)", QAccessible::RadioButton, "Information"},
    {"mainFrm", "imgIcon1", QAccessible::Graphic, ""},
    {"mainFrm", "optImg(1)", QAccessible::RadioButton, "Question"},
    {"mainFrm", "imgIcon2", QAccessible::Graphic, ""},
    {"mainFrm", "optImg(2)", QAccessible::RadioButton, "Exclamation"},
    {"mainFrm", "imgIcon3", QAccessible::Graphic, ""},
    {"mainFrm", "optImg(3)", QAccessible::RadioButton, "Stop"},
    {"mainFrm", "imgIcon4", QAccessible::Graphic, ""},
    {"mainFrm", "txtCode", QAccessible::EditableText, "Code"},

    {"aboutFrm", "aboutFrm", QAccessible::Window, "About Tas-Vorin"},
    {"aboutFrm", "Image1", QAccessible::Graphic, "Blinking spider"},
    {"aboutFrm", "Label1", QAccessible::StaticText, "Tas-Vorin V1.0"},
    {"aboutFrm", "Label2", QAccessible::StaticText, "The Tasvorin team"},
    {"aboutFrm", "Command1", QAccessible::Button, "Close"},

    {"licencesFrm", "licencesFrm", QAccessible::Dialog, "Licences"},
    {"licencesFrm", "txtLicences", QAccessible::EditableText, "Licences"},
    // The long text's own scroll bar, a part of the text box with no name.
    {"licencesFrm", "", QAccessible::ScrollBar, ""},
    {"licencesFrm", "cmdClose", QAccessible::Button, "Close"},

    {"moreOptionsDlg", "moreOptionsDlg", QAccessible::Dialog, "More Dialog Options"},
    {"moreOptionsDlg", "fraFunction", QAccessible::Grouping, "Function"},
    {"moreOptionsDlg", "lblFunction", QAccessible::StaticText, "Function:"},
    {"moreOptionsDlg", "cboFunction", QAccessible::ComboBox, kFunctionName},
    {"moreOptionsDlg", "lblFunctionNote", QAccessible::StaticText,
     "MessageBox.Show is written in VB.NET only; choose it under Options > Dialect."},
    {"moreOptionsDlg", "lblSeconds", QAccessible::StaticText, "Close after (seconds):"},
    {"moreOptionsDlg", "txtSeconds", QAccessible::EditableText, "Close after (seconds)"},
    {"moreOptionsDlg", "fraMsgBox", QAccessible::Grouping, "Message box"},
    {"moreOptionsDlg", "lblDefaultButton", QAccessible::StaticText, "Default button:"},
    {"moreOptionsDlg", "cboDefaultButton", QAccessible::ComboBox, kDefaultButtonName},
    {"moreOptionsDlg", "lblModality", QAccessible::StaticText, "Modality:"},
    {"moreOptionsDlg", "optApplicationModal", QAccessible::RadioButton, "Application modal"},
    {"moreOptionsDlg", "optSystemModal", QAccessible::RadioButton, "System modal"},
    {"moreOptionsDlg", "chkHelpButton", QAccessible::CheckBox, "Help button"},
    {"moreOptionsDlg", "chkRightAligned", QAccessible::CheckBox, "Text aligned right"},
    {"moreOptionsDlg", "chkRightToLeft", QAccessible::CheckBox, "Right-to-left reading"},
    {"moreOptionsDlg", "chkSetForeground", QAccessible::CheckBox, "Set foreground"},
    {"moreOptionsDlg", "fraHelp", QAccessible::Grouping, "Help, for both kinds"},
    {"moreOptionsDlg", "lblHelpFile", QAccessible::StaticText, "Help file:"},
    {"moreOptionsDlg", "txtHelpFile", QAccessible::EditableText, "Help file"},
    {"moreOptionsDlg", "lblContext", QAccessible::StaticText, "Context number:"},
    {"moreOptionsDlg", "txtContext", QAccessible::EditableText, "Context number"},
    {"moreOptionsDlg", "lblHelpRule", QAccessible::StaticText,
     "The help file and the context number go together: give both or neither."},
    {"moreOptionsDlg", "fraInputBox", QAccessible::Grouping, "Input box"},
    {"moreOptionsDlg", "lblDefaultText", QAccessible::StaticText, "Default text:"},
    {"moreOptionsDlg", "txtDefaultText", QAccessible::EditableText, "Default text"},
    {"moreOptionsDlg", "lblXPos", QAccessible::StaticText, "X position (twips):"},
    {"moreOptionsDlg", "txtXPos", QAccessible::EditableText, "X position (twips)"},
    {"moreOptionsDlg", "lblYPos", QAccessible::StaticText, "Y position (twips):"},
    {"moreOptionsDlg", "txtYPos", QAccessible::EditableText, "Y position (twips)"},
    {"moreOptionsDlg", "cmdOK", QAccessible::Button, "OK"},
    {"moreOptionsDlg", "cmdCancel", QAccessible::Button, "Cancel"},
};

// What Walk() notes about one node, copied out as plain values, so that the tests can compare
// lists without going back to the live interfaces.
struct Node
{
    QString control;
    QAccessible::Role role;
    QString name;
};

// Nameless containers a reader passes through without stopping.
bool IsContainer(QAccessibleInterface *node)
{
    // Both conditions count. A grouping with a name, such as Frame1 with "Button Options", is a
    // stop of its own, while one without a name is left out of the list. Walk() still goes on to
    // its children.
    const QAccessible::Role role = node->role();
    return node->text(QAccessible::Name).isEmpty() &&
           (role == QAccessible::Client || role == QAccessible::LayeredPane ||
            role == QAccessible::Grouping || role == QAccessible::MenuBar ||
            role == QAccessible::PopupMenu);
}

// Gives a node the key that the table knows it by. The parent's key and the child's index are
// needed just for nodes that have no object of their own.
QString ControlOf(QAccessibleInterface *node, const QString &parent, int index)
{
    QObject *object = node->object();
    // A single tab is not a QObject. The second tab of the strip tbsEerste gets the key
    // "tbsEerste[1]". This check must come first, since the later ones use the object.
    if (object == nullptr)
        return QStringLiteral("%1[%2]").arg(parent).arg(index);
    // An entry that opens a menu takes the menu's name, such as mnuFile. An action without a menu
    // falls through to its own objectName, as mnuExit does.
    if (auto *action = qobject_cast<QAction *>(object); action && action->menu<QMenu *>())
        return action->menu<QMenu *>()->objectName();
    // The strip inside a QTabWidget is made by Qt, so the name set on the tab widget stands for
    // it. A tab bar used on its own keeps its own name.
    if (auto *bar = qobject_cast<QTabBar *>(object);
        bar && qobject_cast<QTabWidget *>(bar->parentWidget()))
        return bar->parentWidget()->objectName();
    return object->objectName();
}

// Hidden controls are left out, except a closed menu and its items: they are
// one key away.
void Walk(QAccessibleInterface *node, const QString &control, QList<Node> &seen)
{
    // The node is noted before its children, which gives the order of the table: a frame comes
    // first, then what is in it.
    if (!IsContainer(node))
        seen.append({control, node->role(), node->text(QAccessible::Name)});
    for (int i = 0; i < node->childCount(); ++i) {
        QAccessibleInterface *child = node->child(i);
        // QVERIFY leaves the function with a plain return, so it needs a void function; that is
        // why the list is filled through a reference. A failure here ends this branch of the walk
        // and marks the test as failed.
        QVERIFY(child);
        // The items of a closed menu report themselves as invisible, so they need this exception
        // to be walked at all.
        const bool inMenu =
            child->role() == QAccessible::MenuItem || child->role() == QAccessible::PopupMenu;
        // Skipping a hidden child skips everything below it as well.
        if (child->state().invisible && !inMenu)
            continue;
        Walk(child, ControlOf(child, control, i), seen);
    }
}

QList<Node> ReaderSees(QWidget *window)
{
    QList<Node> seen;
    // The window itself has no parent node to derive a key from, so it enters the walk under its
    // objectName. The window must exist, as its name is read here.
    Walk(QAccessible::queryAccessibleInterface(window), window->objectName(), seen);
    return seen;
}

// Turns a role into its word in the enum, so that a failure message can be read without looking up
// numbers.
QString RoleName(QAccessible::Role role)
{
    return QString::fromLatin1(QMetaEnum::fromType<QAccessible::Role>().valueToKey(role));
}

// Finishes deletes queued with deleteLater(). A form left over from one test could otherwise turn
// up when the next init() searches the top-level windows.
void FlushDeletes()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

// Adds three further windows to the main window that the base class opens and closes. init() and
// cleanup() run around every data row, so each row starts with four new windows.
class TestAccessibility : public MainWindowTest
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void everyControl_data();
    void everyControl();
    void nothingUnlisted_data();
    void nothingUnlisted();
    void boxesAreLabelled_data();
    void boxesAreLabelled();
    void tabsNamedWithoutTrailingSpaces_data();
    void tabsNamedWithoutTrailingSpaces();
    void decorativePicturesAreUnlabelled();
    void codePaneReadsTheCopiedCode();

private:
    QWidget *window(const QString &name) const;
    void blink(int times);

    // The main window makes this form, so it is watched here and not owned; the pointer turns null
    // if the form is deleted elsewhere.
    QPointer<AboutFrm> m_about;
    // Made by init() itself and therefore owned here.
    std::unique_ptr<MoreOptionsDialog> m_moreOptions;
};

void TestAccessibility::init()
{
    QVERIFY(openWindow());
    // Hidden, the code pane would be out of a reader's reach and of the walk.
    auto *codePane = m_window->findChild<QAction *>(QStringLiteral("mnuCodePane"));
    QVERIFY(codePane);
    // Triggering flips the action, so it is done just when the pane is off; doing it regardless
    // would hide a pane that is already showing.
    if (!codePane->isChecked())
        codePane->trigger();
    // The menu handler hands back no pointer, and the form is not a child of the main window, so
    // it has to be looked up among the application's top-level windows.
    m_window->mnuAbout_Click();
    for (QWidget *top : QApplication::topLevelWidgets()) {
        if (auto *about = qobject_cast<AboutFrm *>(top))
            m_about = about;
    }
    QVERIFY(m_about);
    m_window->mnuLicences_Click();
    // This window, unlike the About form, is found among the main window's children.
    QVERIFY(QTest::qWaitForWindowExposed(m_window->findChild<tasvorin::LicencesFrm *>()));
    // The table's texts for this dialog hold for these arguments: untouched options, a message box
    // and ButtonSet{4}.
    m_moreOptions = std::make_unique<MoreOptionsDialog>(
        tasvorin::MoreOptions{}, tasvorin::BoxKind::MsgBox, tasvorin::ButtonSet{4}, m_window.get());
    m_moreOptions->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_moreOptions.get()));
}

void TestAccessibility::cleanup()
{
    delete m_about.data();
    // The dialog was given the main window, so it goes before closeWindow(). A Qt parent deletes
    // its children, and the unique_ptr would then delete the dialog a second time.
    m_moreOptions.reset();
    closeWindow();
    FlushDeletes();
}

QWidget *TestAccessibility::window(const QString &name) const
{
    // The list is built anew on each call and so follows the windows of the present test. All four
    // must exist, because the loop reads the name of each one until it finds a match; init() sees
    // to that.
    for (QWidget *window :
         {static_cast<QWidget *>(m_window.get()), static_cast<QWidget *>(m_about.data()),
          static_cast<QWidget *>(m_window->findChild<tasvorin::LicencesFrm *>()),
          static_cast<QWidget *>(m_moreOptions.get())}) {
        if (window->objectName() == name)
            return window;
    }
    // A name outside the four gives null, which the callers do not expect, so a new window in the
    // tables needs an entry in the list above.
    return nullptr;
}

// Calls the timer's slot directly, so the picture changes without waiting for the real interval.
void TestAccessibility::blink(int times)
{
    for (int i = 0; i < times; ++i)
        m_about->Timer1_Timer();
}

void TestAccessibility::everyControl_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QAccessible::Role>("role");
    QTest::addColumn<QString>("name");

    for (const Control &row : kReaderSees) {
        // Window and control together make the row's title, such as "mainFrm txtTitle", since
        // names like Label1 occur in more than one window. The spoken name is read as UTF-8
        // because one menu text holds an ellipsis character.
        QTest::addRow("%s %s", row.window, row.control)
            << QString::fromLatin1(row.window) << QString::fromLatin1(row.control) << row.role
            << QString::fromUtf8(row.name);
    }
}

void TestAccessibility::everyControl()
{
    QFETCH(QString, window);
    QFETCH(QString, control);
    QFETCH(QAccessible::Role, role);
    QFETCH(QString, name);

    // The spider is the same to a reader before its first picture and after.
    for (int blinks : {0, 1, 2}) {
        // The ticks add up over the passes: none, then 1, then 3 since the form was opened.
        blink(blinks);
        // The fetched variable hides the method of the same name, hence the this-> in front of the
        // call.
        const QList<Node> seen = ReaderSees(this->window(window));
        const auto node = std::find_if(seen.begin(), seen.end(),
                                       [&](const Node &node) { return node.control == control; });
        // Must come before the two comparisons, which read through the iterator.
        QVERIFY2(node != seen.end(), "a reader does not reach it");
        QCOMPARE(node->role, role);
        QCOMPARE(node->name, name);
    }
}

void TestAccessibility::nothingUnlisted_data()
{
    QTest::addColumn<QString>("window");
    // One row for each window, because the test compares the whole walk through a window at once.
    for (const char *window : {"mainFrm", "aboutFrm", "licencesFrm", "moreOptionsDlg"})
        QTest::newRow(window) << QString::fromLatin1(window);
}

void TestAccessibility::nothingUnlisted()
{
    QFETCH(QString, window);

    // Keeps the table's order, which the last comparison relies on.
    QStringList listed;
    for (const Control &row : kReaderSees) {
        if (window == QLatin1String(row.window))
            listed.append(QString::fromLatin1(row.control));
    }
    QStringList reached;
    QStringList unlisted;
    for (const Node &node : ReaderSees(this->window(window))) {
        reached.append(node.control);
        // Collected apart from the full list so that a new control is reported with its role and
        // name, which is what its row in the table needs.
        if (!listed.contains(node.control)) {
            unlisted.append(
                QStringLiteral("%1 (%2 \"%3\")").arg(node.control, RoleName(node.role), node.name));
        }
    }
    QVERIFY2(unlisted.isEmpty(), qPrintable("not in the table: " + unlisted.join(", ")));
    // Catches what the check above lets through: a listed control that is not reached, one reached
    // twice, or a changed order. If cmdCopy came before cmdPreview, nothing would be unlisted, but
    // the two lists would differ.
    QCOMPARE(reached, listed);
}

void TestAccessibility::boxesAreLabelled_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("name");

    const struct
    {
        const char *window;
        const char *box;
        const char *label;
        // The box's accessible name, which is the label's text without its closing colon: "Help
        // file:" gives "Help file". For the combo boxes this is the property as set, the same on
        // all platforms, unlike the names in kReaderSees.
        const char *name;
    } rows[] = {
        {"mainFrm", "txtTitle", "Label1", "Title"},
        {"mainFrm", "txtLine1", "Label2", "Line 1"},
        {"mainFrm", "txtLine2", "Label3", "Line 2"},
        {"mainFrm", "txtLine3", "Label4", "Line 3"},
        {"mainFrm", "txtVar", "Label5", "The variable"},
        {"moreOptionsDlg", "cboFunction", "lblFunction", "Function"},
        {"moreOptionsDlg", "txtSeconds", "lblSeconds", "Close after (seconds)"},
        {"moreOptionsDlg", "cboDefaultButton", "lblDefaultButton", "Default button"},
        {"moreOptionsDlg", "txtHelpFile", "lblHelpFile", "Help file"},
        {"moreOptionsDlg", "txtContext", "lblContext", "Context number"},
        {"moreOptionsDlg", "txtDefaultText", "lblDefaultText", "Default text"},
        {"moreOptionsDlg", "txtXPos", "lblXPos", "X position (twips)"},
        {"moreOptionsDlg", "txtYPos", "lblYPos", "Y position (twips)"},
    };
    for (const auto &row : rows) {
        QTest::addRow("%s %s", row.window, row.box)
            << QString::fromLatin1(row.window) << QString::fromLatin1(row.box)
            << QString::fromLatin1(row.label) << QString::fromLatin1(row.name);
    }
}

// AT-SPI readers say the label that the relation points at; UI Automation
// ones the box's own name, which must be the label's words.
void TestAccessibility::boxesAreLabelled()
{
    QFETCH(QString, window);
    QFETCH(QString, box);
    QFETCH(QString, label);
    QFETCH(QString, name);

    auto *boxWidget = this->window(window)->findChild<QWidget *>(box);
    auto *labelWidget = this->window(window)->findChild<QLabel *>(label);
    QVERIFY(boxWidget && labelWidget);
    // Qt derives the label relation from the buddy, so this failing first points to the cause of a
    // missing relation below.
    QCOMPARE(labelWidget->buddy(), boxWidget);
    QCOMPARE(boxWidget->accessibleName(), name);

    QAccessibleInterface *boxNode = QAccessible::queryAccessibleInterface(boxWidget);
    QAccessibleInterface *labelNode = QAccessible::queryAccessibleInterface(labelWidget);
    // The link is checked from both ends: the box must name its label, and the label must name its
    // box.
    const auto labelledBy = boxNode->relations(QAccessible::Label);
    // The pairs hold interface pointers. They can be compared because Qt keeps one interface for
    // an object and returns it again on the next query.
    QVERIFY(labelledBy.contains(qMakePair(labelNode, QAccessible::Relation(QAccessible::Label))));
    const auto labelFor = labelNode->relations(QAccessible::Labelled);
    QVERIFY(labelFor.contains(qMakePair(boxNode, QAccessible::Relation(QAccessible::Labelled))));
}

void TestAccessibility::tabsNamedWithoutTrailingSpaces_data()
{
    QTest::addColumn<int>("tab");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("name");

    QTest::newRow("Message Box") << 0 << "Message Box"
                                 << "Message Box";
    // The caption ends in three spaces, which must stay on the tab but must not reach the reader.
    QTest::newRow("Input Box") << 1 << "Input Box   "
                               << "Input Box";
}

// The strip is named after its current tab, so both say the trimmed name,
// while the caption keeps its spaces.
void TestAccessibility::tabsNamedWithoutTrailingSpaces()
{
    QFETCH(int, tab);
    QFETCH(QString, caption);
    QFETCH(QString, name);

    auto *tabs = m_window->findChild<QTabWidget *>(QStringLiteral("tbsEerste"));
    QVERIFY(tabs);
    // The strip's name follows the current tab, so the tab has to be chosen before the strip is
    // asked. With tab 1 chosen, both the tab and the strip must answer "Input Box".
    tabs->setCurrentIndex(tab);
    QCOMPARE(tabs->tabText(tab), caption);
    // The strip is the tab bar inside the tab widget, and its children are reached by tab index,
    // as in the key "tbsEerste[1]".
    QAccessibleInterface *strip = QAccessible::queryAccessibleInterface(tabs->tabBar());
    QVERIFY(strip && strip->child(tab));
    QCOMPARE(strip->child(tab)->text(QAccessible::Name), name);
    QCOMPARE(strip->text(QAccessible::Name), name);
}

// A reader names an unnamed object after what labels it: the frame around
// the icons would be spoken once for each.
void TestAccessibility::decorativePicturesAreUnlabelled()
{
    // Counted so that the test cannot pass by finding no pictures at all.
    int decorative = 0;
    for (const Node &node : ReaderSees(m_window.get())) {
        // A picture counts as decorative when its name is empty; one with a name is meant to be
        // spoken and is passed over.
        if (node.role != QAccessible::Graphic || !node.name.isEmpty())
            continue;
        ++decorative;
        // The key from the walk is the picture's objectName, so it leads back to the widget.
        QWidget *picture = m_window->findChild<QWidget *>(node.control);
        QVERIFY(picture);
        QVERIFY2(
            QAccessible::queryAccessibleInterface(picture)->relations(QAccessible::Label).isEmpty(),
            qPrintable(node.control));
    }
    // The four icons beside the options in the frame "Icon", imgIcon1 to imgIcon4.
    QCOMPARE(decorative, 4);
}

// The pane is read, not typed into, and says what Copy would copy.
void TestAccessibility::codePaneReadsTheCopiedCode()
{
    QWidget *pane = m_window->findChild<QWidget *>(QStringLiteral("txtCode"));
    QVERIFY(pane);
    QAccessibleInterface *node = QAccessible::queryAccessibleInterface(pane);
    // Both states are checked, since a reader may go by either one to decide whether to announce a
    // box for typing.
    QVERIFY(node->state().readOnly);
    QVERIFY(!node->state().editable);

    // Copying puts the code on the clipboard kept in m_platform, which then serves as the expected
    // text. It must not be empty, or an empty pane would pass.
    m_window->cmdCopy_Click();
    QVERIFY(!m_platform->clipboard.isEmpty());
    QAccessibleTextInterface *text = node->textInterface();
    QVERIFY(text);
    // Compares the whole text from the first character to the last, line ends included. The
    // comparison is retried for a while, so a pane that is filled a little later still passes.
    QTRY_COMPARE(text->text(0, text->characterCount()), m_platform->clipboard);
}

// Q_OBJECT stands in a .cpp file here, so the moc output has to be included after the class for
// the test slots to be found.
QTEST_MAIN(TestAccessibility)
#include "test_accessibility.moc"
