// The Options menu's code style and the View menu: their items and defaults,
// what Copy writes with each choice, and what a later run finds saved.
#include "app_settings.h"
#include "code_options.h"
#include "fake_platform.h"
#include "main_frm.h"
#include "main_window_test.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace tasvorin;

// The data tables carry a CodeStyle inside a QVariant: addColumn<CodeStyle>("expected") puts it in
// and QFETCH takes it out, and both need this declaration. The macro must stand at global scope,
// hence the qualified name.
Q_DECLARE_METATYPE(tasvorin::CodeStyle)

namespace tasvorin {

// QCOMPARE finds this overload by argument-dependent lookup, so it has to live in the namespace of
// CodeStyle. Without it a mismatch would be reported without the two values. The buffer returned
// comes from QTest::toString, and QCOMPARE deletes it.
char *toString(const CodeStyle &style)
{
    return QTest::toString(
        QStringLiteral("constants %1, result %2, dialect %3, ASCII-safe %4, code in texts %5")
            .arg(style.namedConstants)
            .arg(int(style.result))
            .arg(int(style.dialect))
            .arg(style.asciiSafe)
            .arg(style.codeInTexts));
}

} // namespace tasvorin

namespace {

// Builds an expected style in one expression, so that a data row stays short. codeInTexts comes
// last with a default because just two rows turn it on.
CodeStyle Style(bool namedConstants, ResultForm result, Dialect dialect, bool asciiSafe,
                bool codeInTexts = false)
{
    // Starts from the default style, so a field not set below would keep its default in each
    // expected value.
    CodeStyle style;
    style.namedConstants = namedConstants;
    style.result = result;
    style.dialect = dialect;
    style.asciiSafe = asciiSafe;
    style.codeInTexts = codeInTexts;
    return style;
}

} // namespace

// Drives the main window through its menu actions, found by object name, and reads the outcome
// from the CodeOptions object, the fake platform's clipboard or the saved settings. Each test, and
// each data row, gets a window of its own: init() opens it and cleanup() closes it.
class TestCodeOptions : public MainWindowTest
{
    Q_OBJECT

private slots:
    // Qt Test knows init() and cleanup() by name and runs them around every test function and data
    // row. A slot whose name ends in _data fills the table for the slot it is named after.
    void init();
    void cleanup();

    void menuBarOrder();
    void items_data();
    void items();
    void choicesAreExclusive();
    void itemsComeBeforeOtherOptions();

    void copyWritesChosenStyle_data();
    void copyWritesChosenStyle();
    void choicesAreRestored_data();
    void choicesAreRestored();
    void unknownSavedValuesMeanDefaults();
    void settingsStayInTheirOwnFolder();
    void namedSettingsFileTakesThem();

private:
    // Null when the window has no action of that name, which is why choose() and items() check the
    // result before using it.
    QAction *action(const QString &name) const { return m_window->findChild<QAction *>(name); }
    QMenu *menu(const QString &name) const { return m_window->findChild<QMenu *>(name); }
    // Looked up anew on each call, since a test may have closed one window and opened another in
    // between.
    CodeStyle style() const { return m_window->findChild<CodeOptions *>()->style(); }
    void choose(const QStringList &items);
    void reopen();
};

void TestCodeOptions::init()
{
    // A failed check in init() makes Qt Test pass over the test that would follow.
    QVERIFY(openWindow());
}

void TestCodeOptions::cleanup()
{
    closeWindow();
    // Drops the file name that namedSettingsFileTakesThem() sets, even if that test stopped at a
    // failed check before its own reset. Otherwise the next test would start with it.
    UseSettingsFile({});
}

// Triggers the items in the order given, as a user's clicks would, without opening a menu. A name
// listed twice is triggered twice.
void TestCodeOptions::choose(const QStringList &items)
{
    for (const QString &name : items) {
        QAction *item = action(name);
        // Names the missing item, as a row may list several. The macro returns from choose()
        // alone, and it compiles here only because the function returns void.
        QVERIFY2(item, qPrintable(name));
        item->trigger();
    }
}

// Called both with a window still open and after m_window.reset().
void TestCodeOptions::reopen()
{
    QVERIFY(reopenWindow());
}

void TestCodeOptions::menuBarOrder()
{
    QStringList titles;
    for (QAction *top : m_window->menuBar()->actions())
        titles.append(top->text());
    // Compares the whole list, so an added menu fails here as much as a changed order.
    QCOMPARE(titles, QStringList({"&File", "&View", "&Options", "&Help"}));
    QCOMPARE(menu(QStringLiteral("mnuView"))->title(), QStringLiteral("&View"));
    QCOMPARE(menu(QStringLiteral("mnuOptions"))->title(), QStringLiteral("&Options"));
}

void TestCodeOptions::items_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("menu");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("shortcut");
    QTest::addColumn<bool>("checked");

    // The object name doubles as the row's tag, so a failure names the item. Captions are read as
    // UTF-8 because one holds an ellipsis; the other texts are plain ASCII.
    const auto row = [](const char *name, const char *menu, const char *caption,
                        const char *shortcut, bool checked) {
        QTest::newRow(name) << QString::fromLatin1(name) << QString::fromLatin1(menu)
                            << QString::fromUtf8(caption) << QString::fromLatin1(shortcut)
                            << checked;
    };
    row("mnuCodePane", "mnuView", "&Code Pane", "F4", false);
    row("mnuNamedConstants", "mnuOptions", "&Named Constants", "", false);
    row("mnuAsciiSafe", "mnuOptions", "ASCII-&Safe Text", "", false);
    row("mnuCodeInTexts", "mnuOptions", "Code in &Texts {\u2026}", "", false);
    // One item of each exclusive group starts checked, this one and mnuDialectVb6, matching the
    // Assign and Vb6 of a default CodeStyle.
    row("mnuResultAssign", "mnuResult", "&Assign to Variable", "", true);
    row("mnuResultCall", "mnuResult", "&Call Without Result", "", false);
    row("mnuResultIfThen", "mnuResult", "&If ... Then", "", false);
    row("mnuResultSelectCase", "mnuResult", "&Select Case", "", false);
    row("mnuDialectVb6", "mnuDialect", "VB&6, VBA and twinBASIC", "", true);
    row("mnuDialectVBScript", "mnuDialect", "VB&Script", "", false);
    row("mnuDialectVbNet", "mnuDialect", "VB.&NET", "", false);
}

void TestCodeOptions::items()
{
    QFETCH(QString, name);
    QFETCH(QString, menu);
    QFETCH(QString, caption);
    QFETCH(QString, shortcut);
    QFETCH(bool, checked);

    QAction *item = action(name);
    QVERIFY(item);
    // The fetched string hides the member function of the same name, hence this->. Only direct
    // entries count, so an item of the Result submenu placed in Options itself would fail.
    QVERIFY(this->menu(menu)->actions().contains(item));
    QCOMPARE(item->text(), caption);
    // An empty text gives an empty key sequence, which equals the shortcut of an item that has
    // none.
    QCOMPARE(item->shortcut(), QKeySequence(shortcut));
    QVERIFY(item->isCheckable());
    QCOMPARE(item->isChecked(), checked);
    QVERIFY(item->isEnabled());
}

void TestCodeOptions::choicesAreExclusive()
{
    // Call has to push out Select Case, chosen just before it, and VB.NET the default Vb6. The
    // dialect comes last and must leave the result form alone, as the two groups are separate.
    choose({"mnuResultSelectCase", "mnuResultCall", "mnuDialectVbNet"});
    for (const char *name : {"mnuResultAssign", "mnuResultIfThen", "mnuResultSelectCase",
                             "mnuDialectVb6", "mnuDialectVBScript"})
        QVERIFY2(!action(QString::fromLatin1(name))->isChecked(), name);
    QVERIFY(action(QStringLiteral("mnuResultCall"))->isChecked());
    QVERIFY(action(QStringLiteral("mnuDialectVbNet"))->isChecked());
    // Choosing the chosen item again keeps it.
    choose({"mnuResultCall"});
    // An ordinary checkable item would be off after its second trigger, as the row "named
    // constants twice is off" expects.
    QVERIFY(action(QStringLiteral("mnuResultCall"))->isChecked());
}

void TestCodeOptions::itemsComeBeforeOtherOptions()
{
    QStringList shown;
    // A submenu appears among the actions through its own menu action, so Result and Dialect are
    // listed like plain items.
    for (QAction *item : menu(QStringLiteral("mnuOptions"))->actions()) {
        if (!item->isSeparator())
            shown.append(item->text());
    }
    // Looks at the first five alone, so further options may follow them freely.
    QCOMPARE(shown.mid(0, 5), QStringList({"&Named Constants", "&Result", "&Dialect",
                                           "ASCII-&Safe Text", "Code in &Texts {\u2026}"}));
    QCOMPARE(menu(QStringLiteral("mnuResult"))->menuAction()->text(), QStringLiteral("&Result"));
    QCOMPARE(menu(QStringLiteral("mnuDialect"))->menuAction()->text(), QStringLiteral("&Dialect"));
}

void TestCodeOptions::copyWritesChosenStyle_data()
{
    QTest::addColumn<QStringList>("items");
    QTest::addColumn<CodeStyle>("expected");

    QTest::newRow("defaults") << QStringList() << CodeStyle{};
    QTest::newRow("named constants") << QStringList({"mnuNamedConstants"})
                                     << Style(true, ResultForm::Assign, Dialect::Vb6, false);
    QTest::newRow("call") << QStringList({"mnuResultCall"})
                          << Style(false, ResultForm::Call, Dialect::Vb6, false);
    QTest::newRow("if then") << QStringList({"mnuResultIfThen"})
                             << Style(false, ResultForm::IfThen, Dialect::Vb6, false);
    QTest::newRow("select case, VBScript")
        << QStringList({"mnuResultSelectCase", "mnuDialectVBScript"})
        << Style(false, ResultForm::SelectCase, Dialect::VBScript, false);
    QTest::newRow("VB.NET, ASCII-safe") << QStringList({"mnuDialectVbNet", "mnuAsciiSafe"})
                                        << Style(false, ResultForm::Assign, Dialect::VbNet, true);
    QTest::newRow("code in texts") << QStringList({"mnuCodeInTexts"})
                                   << Style(false, ResultForm::Assign, Dialect::Vb6, false, true);
    QTest::newRow("named constants twice is off")
        << QStringList({"mnuNamedConstants", "mnuNamedConstants"}) << CodeStyle{};
    // Leaves both defaults and returns to them, so the style must equal an untouched one.
    QTest::newRow("back to the defaults")
        << QStringList({"mnuResultIfThen", "mnuDialectVbNet", "mnuResultAssign", "mnuDialectVb6"})
        << CodeStyle{};
}

void TestCodeOptions::copyWritesChosenStyle()
{
    QFETCH(QStringList, items);
    QFETCH(CodeStyle, expected);

    choose(items);
    QCOMPARE(style(), expected);
    QTest::mouseClick(m_window->findChild<QPushButton *>(QStringLiteral("cmdCopy")),
                      Qt::LeftButton);
    // Built from the expected style, not from style(), so a window that copies in another style
    // than the one chosen is caught.
    const QString code =
        QString::fromStdU16String(BuildCode(BuildStatement(m_window->ReadDescription(), expected)));
    QCOMPARE(m_platform->clipboard, code);
    // Three rows end at the default style. For them the text is also spelled out, since the check
    // above would pass even if BuildCode() itself changed.
    if (expected == CodeStyle{}) {
        QCOMPARE(m_platform->clipboard,
                 QStringLiteral("Message = MsgBox(\" \", 64,\"Title comes here...\")"));
    }
}

void TestCodeOptions::choicesAreRestored_data()
{
    QTest::addColumn<QStringList>("items");
    QTest::addColumn<CodeStyle>("expected");
    QTest::addColumn<bool>("paneShown");

    QTest::newRow("nothing chosen") << QStringList() << CodeStyle{} << false;
    // One item from each group, two plain switches and the pane. codeInTexts stays off here and
    // has its own rows below.
    QTest::newRow("every item away from its default")
        << QStringList({"mnuNamedConstants", "mnuResultSelectCase", "mnuDialectVbNet",
                        "mnuAsciiSafe", "mnuCodePane"})
        << Style(true, ResultForm::SelectCase, Dialect::VbNet, true) << true;
    QTest::newRow("if then in VBScript")
        << QStringList({"mnuResultIfThen", "mnuDialectVBScript"})
        << Style(false, ResultForm::IfThen, Dialect::VBScript, false) << false;
    QTest::newRow("code in texts, VB.NET")
        << QStringList({"mnuCodeInTexts", "mnuDialectVbNet"})
        << Style(false, ResultForm::Assign, Dialect::VbNet, false, true) << false;
    // Turning an option off must be saved too: a store that kept just the first change would bring
    // back true.
    QTest::newRow("code in texts on and off again")
        << QStringList({"mnuCodeInTexts", "mnuCodeInTexts"}) << CodeStyle{} << false;
    QTest::newRow("call, pane shown and hidden again")
        << QStringList({"mnuResultCall", "mnuCodePane", "mnuCodePane"})
        << Style(false, ResultForm::Call, Dialect::Vb6, false) << false;
}

void TestCodeOptions::choicesAreRestored()
{
    QFETCH(QStringList, items);
    QFETCH(CodeStyle, expected);
    QFETCH(bool, paneShown);

    choose(items);
    reopen();

    // Checks the style and then the check marks, as the two could be restored differently.
    QCOMPARE(style(), expected);
    QCOMPARE(action(QStringLiteral("mnuCodePane"))->isChecked(), paneShown);
    QCOMPARE(action(QStringLiteral("mnuNamedConstants"))->isChecked(), expected.namedConstants);
    QCOMPARE(action(QStringLiteral("mnuAsciiSafe"))->isChecked(), expected.asciiSafe);
    QCOMPARE(action(QStringLiteral("mnuCodeInTexts"))->isChecked(), expected.codeInTexts);
    // What a description holds is never saved.
    QCOMPARE(m_window->ReadDescription(), MainFrm(*m_platform).ReadDescription());
}

void TestCodeOptions::unknownSavedValuesMeanDefaults()
{
    // The window goes first, so that nothing it may still write can replace the values put in
    // below.
    m_window.reset();
    {
        // The inner block ends the life of this object, whose destructor writes the values out
        // before reopen() reads them.
        QSettings settings(QStringLiteral("Tasvorin"), QStringLiteral("Tasvorin"));
        settings.setValue(QStringLiteral("code/result"), QStringLiteral("goto"));
        settings.setValue(QStringLiteral("code/dialect"), QStringLiteral("cobol"));
    }
    reopen();
    QCOMPARE(style(), CodeStyle{});
    QVERIFY(action(QStringLiteral("mnuResultAssign"))->isChecked());
    QVERIFY(action(QStringLiteral("mnuDialectVb6"))->isChecked());
}

void TestCodeOptions::settingsStayInTheirOwnFolder()
{
#ifdef Q_OS_WIN
    QSKIP(
        "Windows keeps them in the registry; under Wine each test has a scratch prefix of its own");
#endif
    choose({"mnuDialectVbNet", "mnuCodePane", "mnuCodeInTexts"});
    // The window is still open, so the choices must reach the file without waiting for it to
    // close.
    QVERIFY(QFileInfo::exists(m_settings.file()));
    QSettings saved(m_settings.file(), QSettings::IniFormat);
    QCOMPARE(saved.value(QStringLiteral("code/dialect")).toString(), QStringLiteral("vbnet"));
    QCOMPARE(saved.value(QStringLiteral("code/codeInTexts")).toBool(), true);
    QVERIFY(m_settings.userFileUntouched());
}

// The portable program names a file beside itself: the choices go there and
// come back from there, and the usual place is left alone.
void TestCodeOptions::namedSettingsFileTakesThem()
{
    m_window.reset();
    const QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("tasvorin.ini"));
    UseSettingsFile(file);
    // The first reopening makes a window that uses the named file; the second, after the choices,
    // shows that they come back from it.
    reopen();
    choose({"mnuDialectVbNet", "mnuCodePane"});
    reopen();
    // The results are copied out before the window and the file name go, so a failed check below
    // cannot skip the reset.
    const CodeStyle chosen = style();
    const bool paneShown = action(QStringLiteral("mnuCodePane"))->isChecked();
    m_window.reset();
    UseSettingsFile({});

    QCOMPARE(chosen.dialect, Dialect::VbNet);
    QVERIFY(paneShown);
    QSettings saved(file, QSettings::IniFormat);
    QCOMPARE(saved.value(QStringLiteral("code/dialect")).toString(), QStringLiteral("vbnet"));
    QCOMPARE(saved.value(QStringLiteral("view/codePane")).toBool(), true);
    const QSettings usual(QStringLiteral("Tasvorin"), QStringLiteral("Tasvorin"));
    QVERIFY(usual.allKeys().isEmpty());
}

// Supplies main() with the application object that widgets need. The moc file is included below
// because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(TestCodeOptions)
#include "test_code_options.moc"
