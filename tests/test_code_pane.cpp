// The code pane: shown and hidden from the View menu with the window growing
// below the buttons, always the code Copy copies, long texts shortened, and
// its colours.
#include "code_highlighter.h"
#include "code_pane.h"
#include "fake_platform.h"
#include "main_frm.h"
#include "main_window_test.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QTimer>

#include <memory>

using namespace tasvorin;

namespace {

// At 96 dots an inch a pixel is 15 twips, so 1800 / 15 = 120.
constexpr int kPaneHeightPixels = 120; // 1800 twips

// A syntax highlighter puts its formats on the block's layout, not in the document's own character
// formats, so they have to be looked up there. A range with start 4 and length 2 covers positions
// 4 and 5. A position outside all ranges gets an empty format, the same as Expected(-1).
QTextCharFormat FormatAt(const QTextBlock &block, qsizetype position)
{
    for (const QTextLayout::FormatRange &range : block.layout()->formats()) {
        if (position >= range.start && position < range.start + range.length)
            return range.format;
    }
    return {};
}

// What each kind of token is drawn in, on the base colour of the palette it
// is shown with; -1 is plain.
QTextCharFormat Expected(int token, const QPalette &palette)
{
    QTextCharFormat format;
    if (token < 0)
        return format;
    format.setForeground(CodeColour(CodeToken(token), palette.color(QPalette::Base)));
    // Bold marks keywords and italic marks comments; the other kinds differ from plain text by
    // colour alone.
    format.setFontWeight(token == int(CodeToken::Keyword) ? QFont::Bold : QFont::Normal);
    format.setFontItalic(token == int(CodeToken::Comment));
    return format;
}

// Expected() takes just the Base colour from this palette; the other roles make it a full dark set
// for the pane to be shown with.
QPalette DarkPalette()
{
    QPalette dark;
    dark.setColor(QPalette::Base, QColor(0x1e, 0x1e, 0x1e));
    dark.setColor(QPalette::Text, QColor(0xe0, 0xe0, 0xe0));
    dark.setColor(QPalette::Link, QColor(0x6c, 0xb6, 0xff));
    dark.setColor(QPalette::LinkVisited, QColor(0xe0, 0x9c, 0xff));
    dark.setColor(QPalette::Highlight, QColor(0x3d, 0xae, 0xe9));
    dark.setColor(QPalette::PlaceholderText, QColor(0x9a, 0x9a, 0x9a));
    return dark;
}

} // namespace

// Drives the window by user steps written as text, so that a data row can hold a whole session,
// and compares what the pane shows with what a click on Copy puts on the fake clipboard. step()
// does the input, pane() and copied() give the two sides. Each test function and data row starts
// with a fresh window from init().
class TestCodePane : public MainWindowTest
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void hiddenAtFirst();
    void showingGrowsWindowDownward_data();
    void showingGrowsWindowDownward();
    void readOnlyFixedWidthText();
    void savedShownOpensShown();

    void paneIsWhatCopyCopies_data();
    void paneIsWhatCopyCopies();
    void catchesUpWhenShownAgain();
    void keepsItsScrollPosition();
    void longTextsShownShortened();
    void longLinesReadShownShortened();
    void showsWholeLines_data();
    void showsWholeLines();
    void shownText_data();
    void shownText();

    void highlighting_data();
    void highlighting();
    void coloursFollowThePalette();

private:
    template <class T = QWidget> T *find(const QString &name) const
    {
        return m_window->findChild<T *>(name);
    }
    QAction *paneItem() const { return find<QAction>(QStringLiteral("mnuCodePane")); }
    // May be null as long as the pane has not been shown, as hiddenAtFirst() allows, so it is
    // looked up each time and not kept.
    QPlainTextEdit *pane() const { return find<QPlainTextEdit>(QStringLiteral("txtCode")); }
    void showPane();
    void step(const QString &step);
    QString copied();
};

void TestCodePane::init()
{
    QVERIFY(openWindow());
}

void TestCodePane::cleanup()
{
    closeWindow();
}

void TestCodePane::showPane()
{
    // The item is a toggle: calling this while the pane is shown would hide it and fail the check
    // below.
    paneItem()->trigger();
    QVERIFY(pane());
    QVERIFY(pane()->isVisible());
    // Lets queued work, such as layout and delayed updates, finish before a test reads the pane.
    QCoreApplication::processEvents();
}

// Goes through the real button, and overwrites whatever a "read" step had left on the clipboard.
QString TestCodePane::copied()
{
    QTest::mouseClick(find(QStringLiteral("cmdCopy")), Qt::LeftButton);
    return m_platform->clipboard;
}

// One user action, written "what:which[:text]".
void TestCodePane::step(const QString &step)
{
    // Splits at every colon: "type:txtTitle:Greeting" gives "type", "txtTitle" and "Greeting". A
    // text with a colon in it would be cut short, so "read" below takes its text from the whole
    // step instead.
    const QStringList parts = step.split(QLatin1Char(':'));
    const QString &what = parts[0];
    if (what == QLatin1String("type")) {
        auto *box = find<QLineEdit>(parts[1]);
        box->setFocus();
        // Sends one key after another, so the box changes with each letter, where "paste" replaces
        // the whole content in a single change.
        QTest::keyClicks(box, parts[2]);
    } else if (what == QLatin1String("paste")) {
        find<QLineEdit>(parts[1])->setText(parts[2]);
    } else if (what == QLatin1String("more")) {
        // more:box=text,box=text:accept or :reject, in More Dialog Options.
        QObject context;
        // The dialog is modal, so trigger() below does not return until it closes. The work is
        // therefore queued beforehand and runs inside the dialog's own event loop. Should no
        // dialog open, the end of this branch destroys the context object and with it the pending
        // call, which holds references to local variables.
        QTimer::singleShot(0, &context, [&] {
            auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
            QVERIFY(dialog);
            // "txtHelpFile=a.hlp,txtContext=7" fills two boxes. For a combo box the value is an
            // index from zero, so "cboFunction=1" picks its second entry.
            for (const QString &field : parts[1].split(QLatin1Char(','))) {
                const QStringList pair = field.split(QLatin1Char('='));
                if (auto *combo = dialog->findChild<QComboBox *>(pair[0]))
                    combo->setCurrentIndex(pair[1].toInt());
                else
                    dialog->findChild<QLineEdit *>(pair[0])->setText(pair[1]);
            }
            // Any ending but "accept" cancels the dialog.
            if (parts[2] == QLatin1String("accept"))
                dialog->accept();
            else
                dialog->reject();
        });
        find<QAction>(QStringLiteral("mnuMoreOptions"))->trigger();
    } else if (what == QLatin1String("click")) {
        QTest::mouseClick(find(parts[1]), Qt::LeftButton);
    } else if (what == QLatin1String("tab")) {
        find<QTabWidget>(QStringLiteral("tbsEerste"))->setCurrentIndex(parts[1].toInt());
    } else if (what == QLatin1String("choose")) {
        find<QAction>(parts[1])->trigger();
    } else if (what == QLatin1String("read")) {
        // read:code, code and all after the first colon, by Read Code from Clipboard.
        m_platform->clipboard = step.section(QLatin1Char(':'), 1);
        // The split parts would not do here: code such as MsgBox "Saved.": Unload Me has a colon
        // of its own, and parts[1] would end before Unload.
        find<QAction>(QStringLiteral("mnuReadCode"))->trigger();
    } else {
        // Makes a misspelt step fail its row, which could otherwise pass with nothing done.
        QFAIL(qPrintable(QStringLiteral("no such step: ") + step));
    }
}

void TestCodePane::hiddenAtFirst()
{
    QVERIFY(!paneItem()->isChecked());
    // The pane may be made only when first shown, so a missing one counts as hidden.
    QVERIFY(pane() == nullptr || !pane()->isVisible());
    QCOMPARE(m_window->centralWidget()->height(), 345);
}

void TestCodePane::showingGrowsWindowDownward_data()
{
    QTest::addColumn<bool>("byKey");
    QTest::newRow("View > Code Pane") << false;
    QTest::newRow("F4") << true;
}

void TestCodePane::showingGrowsWindowDownward()
{
    QFETCH(bool, byKey);
    // Both ways must have the same effect. The key goes to the window, not to the item, so the
    // shortcut itself is tested.
    const auto toggle = [&] {
        if (byKey)
            QTest::keyClick(m_window.get(), Qt::Key_F4);
        else
            paneItem()->trigger();
    };
    QWidget *client = m_window->centralWidget();
    // Collects the place of each widget except the pane and what lies inside it. Positions are
    // mapped to the window, so a shift of the central widget as a whole would show up as well.
    const auto placesAbove = [&] {
        QList<QPair<QString, QRect>> places;
        for (QWidget *widget : client->findChildren<QWidget *>()) {
            if (widget != pane() && !(pane() != nullptr && pane()->isAncestorOf(widget)))
                places.append({widget->objectName(),
                               QRect(widget->mapTo(m_window.get(), QPoint()), widget->size())});
        }
        return places;
    };
    const QRect before = m_window->geometry();
    const auto placesBefore = placesAbove();

    toggle();
    QVERIFY(paneItem()->isChecked());
    QVERIFY(pane() && pane()->isVisible());
    // Only the bottom edge moves, by 120; the top left corner and the width stay.
    QCOMPARE(m_window->geometry(), before.adjusted(0, 0, 0, kPaneHeightPixels));
    QCOMPARE(placesAbove(), placesBefore);
    const QRect exit = find(QStringLiteral("cmdExit"))->geometry();
    // The pane ends at 341 + 120 = 461, inside a client area that grows from the 345 of
    // hiddenAtFirst() to 465.
    QCOMPARE(pane()->geometry(), QRect(16, 341, 441, kPaneHeightPixels));
    QVERIFY(pane()->geometry().top() > exit.bottom());
    QVERIFY(client->rect().contains(pane()->geometry()));

    // Hiding must undo the growth exactly, or each round would leave the window a little larger.
    toggle();
    QVERIFY(!paneItem()->isChecked());
    QVERIFY(!pane()->isVisible());
    QCOMPARE(m_window->geometry(), before);
    QCOMPARE(placesAbove(), placesBefore);
}

void TestCodePane::readOnlyFixedWidthText()
{
    showPane();
    QPlainTextEdit *code = pane();
    QVERIFY(code->isReadOnly());
    QCOMPARE(code->accessibleName(), QStringLiteral("Code"));
    QCOMPARE(code->font().family(), QFontDatabase::systemFont(QFontDatabase::FixedFont).family());
#ifdef Q_OS_WIN
    // Qt's offscreen platform on Windows knows no fixed-width system font;
    // the real one names Courier New.
    if (QGuiApplication::platformName() != QLatin1String("offscreen"))
#endif
    {
        // Measured, not asked: Qt calls some fixed-width fonts (Noto Sans
        // Mono) proportional. A run of ten shows a fraction of a pixel.
        const QFontMetrics metrics(code->font());
        const int wide = metrics.horizontalAdvance(QString(10, QLatin1Char('W')));
        for (const char c : {'i', '.', ' '})
            QCOMPARE(metrics.horizontalAdvance(QString(10, QLatin1Char(c))), wide);
    }

    const QString shown = code->toPlainText();
    // Keys reach the editor with the focus on it, so an unchanged text shows that it refuses them
    // and not that they went elsewhere.
    code->setFocus();
    QTest::keyClicks(code, QStringLiteral("abc"));
    QTest::keyClick(code, Qt::Key_Backspace);
    QCOMPARE(code->toPlainText(), shown);
    // Reached with Tab after the icons, and left with Tab.
    find(QStringLiteral("optImg(0)"))->setFocus();
    // Sent to whichever widget holds the focus after setFocus(), as a real key press would be.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), code);
    // A text editor can keep Tab for itself, which would trap keyboard users in the pane.
    QTest::keyClick(code, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), find<QTabWidget>(QStringLiteral("tbsEerste"))->tabBar());
}

void TestCodePane::savedShownOpensShown()
{
    // Taken before the pane is shown, to tell a window opened with the pane's height from one that
    // grew twice or not at all.
    const int heightHidden = m_window->height();
    showPane();
    QVERIFY(reopenWindow());

    QVERIFY(paneItem()->isChecked());
    QVERIFY(pane() && pane()->isVisible());
    QCOMPARE(m_window->height(), heightHidden + kPaneHeightPixels);
    // Nothing has been edited since opening, so the pane must fill itself when it starts out
    // shown.
    QCOMPARE(pane()->toPlainText(),
             QStringLiteral("Message = MsgBox(\" \", 64,\"Title comes here...\")"));
}

void TestCodePane::paneIsWhatCopyCopies_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("shows"); // a part the pane must show
    QTest::addColumn<QString>("hides"); // and one it must not

    QTest::newRow("at start") << QStringList() << "\"Title comes here...\""
                              << "";
    QTest::newRow("title and lines typed")
        << QStringList({"type:txtTitle:Greeting", "type:txtLine1:Say \"hi\"", "type:txtLine3:third",
                        "type:txtVar:Answer"})
        << "Answer"
        << "";
    QTest::newRow("buttons and icon clicked")
        << QStringList({"click:optButton(4)", "click:optImg(3)"}) << ""
        << "";
    QTest::newRow("input box") << QStringList({"tab:1", "type:txtLine1:Name?"}) << "InputBox"
                               << "";
    // Goes to the input box and back, so the pane must follow the tab in both directions.
    QTest::newRow("back to the message box") << QStringList({"tab:1", "tab:0"}) << "MsgBox"
                                             << "";
    QTest::newRow("clear all") << QStringList({"type:txtLine1:xyz", "click:cmdClearall"}) << ""
                               << "xyz";
    QTest::newRow("named constants, yes / no")
        << QStringList({"click:optButton(2)", "choose:mnuNamedConstants"}) << ""
        << "";
    QTest::newRow("select case in VB.NET")
        << QStringList(
               {"click:optButton(4)", "choose:mnuResultSelectCase", "choose:mnuDialectVbNet"})
        << ""
        << "";
    QTest::newRow("if then, VBScript, input box")
        << QStringList({"choose:mnuResultIfThen", "choose:mnuDialectVBScript", "tab:1"})
        << "InputBox"
        << "";
    QTest::newRow("More Dialog Options accepted")
        << QStringList({"more:txtHelpFile=a.hlp,txtContext=7:accept"}) << "a.hlp"
        << "";
    // The same entries as in the row above, but cancelled: none of them may reach the code.
    QTest::newRow("More Dialog Options cancelled")
        << QStringList({"more:txtHelpFile=a.hlp,txtContext=7:reject"}) << ""
        << "a.hlp";
    QTest::newRow("input box default text")
        << QStringList({"tab:1", "more:txtDefaultText=Bob,txtXPos=100:accept"}) << "Bob"
        << "";
    // The code read comes back spliced, never as the form would write it anew.
    QTest::newRow("an If line read back, its title changed")
        << QStringList(
               {"read:    If MsgBox(\"Quit?\", vbYesNo, \"Editor\") = vbNo Then Exit Sub ' ask",
                "paste:txtTitle:Leave"})
        << "    If MsgBox(\"Quit?\", vbYesNo, \"Leave\") = vbNo Then Exit Sub ' ask"
        << "End If";
    // What stood around the call has to survive, here a second statement and the lines after it,
    // and no assignment to Message may be added.
    QTest::newRow("lines read back, the buttons changed")
        << QStringList({"read:Sub Ask()\n    MsgBox \"Saved.\": Unload Me\nEnd Sub\n",
                        "click:optButton(2)"})
        << ": Unload Me\nEnd Sub\n"
        << "Message";
    // The meaning of the index depends on the tab: 1 gives Popup here, but Application.InputBox in
    // the row that first goes to tab 1.
    QTest::newRow("Popup")
        << QStringList({"more:cboFunction=1,txtSeconds=10:accept"})
        << "CreateObject(\"WScript.Shell\").Popup(\" \", 10,\"Title comes here...\", 64)"
        << "MsgBox";
    // Popup is chosen while the dialect has it and the dialect changes afterwards, so the code
    // must fall back to MsgBox.
    QTest::newRow("Popup where the dialect has it not")
        << QStringList({"more:cboFunction=1,txtSeconds=10:accept", "choose:mnuDialectVbNet"})
        << "MsgBox("
        << "Popup";
    // The dialect is chosen before the dialog opens, as the function asked for belongs to VB.NET.
    QTest::newRow("MessageBox.Show in VB.NET")
        << QStringList(
               {"choose:mnuDialectVbNet", "click:optButton(2)", "more:cboFunction=2:accept"})
        << "MessageBox.Show(\" \",\"Title comes here...\", MessageBoxButtons.YesNo, "
           "MessageBoxIcon.Information)"
        << "MsgBox";
    // Type 8 asks for a cell range, which is an object, so the assignment has to begin with Set.
    QTest::newRow("Application.InputBox for a range")
        << QStringList({"tab:1", "more:cboFunction=1,txtInputType=8:accept"})
        << "Set Message = Application.InputBox("
        << "Type:=2";
    // Four texts of 290 make 1160 characters, more than the 1023 of a VB6 line, so the code needs
    // a continuation. Each one stays below the limit of 300 at which the pane shortens, or pane
    // and Copy could not be equal.
    QTest::newRow("a line longer than the VB6 editor holds")
        << QStringList(
               {"paste:txtLine1:" + QString(290, 'a'), "paste:txtLine2:" + QString(290, 'b'),
                "paste:txtLine3:" + QString(290, 'c'), "paste:txtTitle:" + QString(290, 't')})
        << "\", 64, _\n    \"ttt"
        << "";
    // Only the plain letters before the first accent are looked for; how the rest is written is
    // settled by the comparison with Copy. The last character takes two code units.
    QTest::newRow("ASCII-safe accents")
        << QStringList({"choose:mnuAsciiSafe", "paste:txtLine1:caf\u00e9 \u00fcber \U0001F600"})
        << "caf"
        << "";
}

void TestCodePane::paneIsWhatCopyCopies()
{
    QFETCH(QStringList, steps);
    QFETCH(QString, shows);
    QFETCH(QString, hides);
    // Shown before the steps, so the pane has to follow each change as it happens.
    showPane();
    for (const QString &s : steps)
        step(s);
    QCoreApplication::processEvents();
    // Read before Copy: the pane keeps up by itself.
    const QString shown = pane()->toPlainText();
    QCOMPARE(shown, copied());
    // An empty string is contained in any text, so a row without a part to show passes here. For
    // the part to hide the same fact would always fail, hence the isEmpty() test below.
    QVERIFY2(shown.contains(shows), qPrintable(shown));
    QVERIFY2(hides.isEmpty() || !shown.contains(hides), qPrintable(shown));
}

void TestCodePane::catchesUpWhenShownAgain()
{
    showPane();
    // A second trigger hides the pane, and the next two steps change the code behind it. Showing
    // it again must be enough to bring it up to date.
    paneItem()->trigger();
    step(QStringLiteral("type:txtLine1:while hidden"));
    step(QStringLiteral("click:optButton(1)"));
    showPane();
    QCOMPARE(pane()->toPlainText(), copied());
    QVERIFY(pane()->toPlainText().contains(QStringLiteral("while hidden")));
}

void TestCodePane::keepsItsScrollPosition()
{
    showPane();
    step(QStringLiteral("click:optButton(5)"));
    step(QStringLiteral("choose:mnuResultSelectCase"));
    find<QLineEdit>(QStringLiteral("txtLine1"))->setText(QString(400, QLatin1Char('x')));
    QCoreApplication::processEvents();
    QScrollBar *bar = pane()->verticalScrollBar();
    // With nothing to scroll, both positions compared at the end would be 0 and the test would
    // prove nothing.
    QVERIFY2(bar->maximum() > 0, "the sample must be taller than the pane");
    bar->setValue(bar->maximum());
    const int bottom = bar->value();

    // Changes the code while the pane stands at its end. Simply setting the new text would send an
    // editor back to the top.
    step(QStringLiteral("type:txtLine2:more"));
    QCoreApplication::processEvents();
    QVERIFY(pane()->toPlainText().contains(QStringLiteral("more")));
    QCOMPARE(bar->value(), bottom);
}

// In a dialect whose editor takes a line of any length.
void TestCodePane::longTextsShownShortened()
{
    showPane();
    step(QStringLiteral("choose:mnuDialectVBScript"));
    // 1 << 20 is 1048576, and the three letters of END make the 1048579 named in the note. END
    // stands last, so it shows whether the tail was cut.
    const QString line = QString(1 << 20, QLatin1Char('x')) + QStringLiteral("END");
    find<QLineEdit>(QStringLiteral("txtLine1"))->setText(line);
    // One character over the 300 that are still shown whole.
    find<QLineEdit>(QStringLiteral("txtTitle"))->setText(QString(301, QLatin1Char('t')));
    step(QStringLiteral("type:txtLine2:short"));
    QCoreApplication::processEvents();

    const QString shown = pane()->toPlainText();
    // Guards against handing the megabyte to the editor; two shortened texts, the code and the
    // note fit well within 2000.
    QVERIFY2(shown.size() < 2000, qPrintable(QString::number(shown.size())));
    QVERIFY(shown.contains(QString(200, QLatin1Char('x')) +
                           QStringLiteral("... (1048579 characters)")));
    QVERIFY(
        shown.contains(QString(200, QLatin1Char('t')) + QStringLiteral("... (301 characters)")));
    QVERIFY(!shown.contains(QStringLiteral("END")));
    // Each text is shortened by itself, so a short second line stays whole beside a cut first one.
    QVERIFY(shown.contains(QStringLiteral("short")));
    // The note opens with an apostrophe, so it reads as a comment in the code.
    QVERIFY(shown.endsWith(QStringLiteral("\n' A text longer than 300 characters is shown "
                                          "shortened, with its length; Copy copies it whole.")));

    const QString copy = copied();
    QVERIFY(copy.contains(line));
    QVERIFY(copy.contains(QString(301, QLatin1Char('t'))));
    QVERIFY(!copy.contains(QStringLiteral("characters)")));

    // Short again, the note goes.
    find<QLineEdit>(QStringLiteral("txtLine1"))->setText(QStringLiteral("fine"));
    find<QLineEdit>(QStringLiteral("txtTitle"))->setText(QStringLiteral("T"));
    QCoreApplication::processEvents();
    QCOMPARE(pane()->toPlainText(), copied());
}

// Each line of the code read stands for itself.
void TestCodePane::longLinesReadShownShortened()
{
    showPane();
    const QString prompt = QString(400, QLatin1Char('p'));
    // Mixes \n and \r\n on purpose: the pane shows both as \n, while Copy must give back the line
    // ends as they were read.
    step(QStringLiteral("read:Sub Ask()\n    x = MsgBox(\"%1\", vbYesNo)\r\nEnd Sub").arg(prompt));
    QCoreApplication::processEvents();

    // The line is 16 characters, the 400 of the prompt and 11 more, 427 in all. Shortening counts
    // the whole line, indent included, so the 200 kept are those 16 and 184 letters of the prompt.
    const QString line = QStringLiteral("    x = MsgBox(\"%1\", vbYesNo)").arg(prompt);
    QCOMPARE(pane()->toPlainText(),
             QStringLiteral("Sub Ask()\n%1... (%2 characters)\nEnd Sub\n' A text longer than 300 "
                            "characters is shown shortened, with its length; Copy copies it "
                            "whole.")
                 .arg(line.left(200))
                 .arg(line.size()));
    QCOMPARE(copied(), QStringLiteral("Sub Ask()\n%1\r\nEnd Sub").arg(line));
}

void TestCodePane::showsWholeLines_data()
{
    QTest::addColumn<QStringList>("steps");

    // 400 characters are over the limit, so this step also brings the note and makes the text
    // taller.
    const QString longText = QStringLiteral("paste:txtLine1:") + QString(400, QLatin1Char('x'));
    QTest::newRow("one line") << QStringList();
    QTest::newRow("a shortened text and its note") << QStringList({longText});
    QTest::newRow("Select Case") << QStringList(
        {"click:optButton(5)", "choose:mnuResultSelectCase", longText});
}

// Walks through every scroll position and every line, and requires each line to be either wholly
// in view or wholly out of it, never cut by the pane's edge.
void TestCodePane::showsWholeLines()
{
    QFETCH(QStringList, steps);
    showPane();
    for (const QString &s : steps)
        step(s);
    QPlainTextEdit *code = pane();
    QScrollBar *bar = code->verticalScrollBar();
    // The scroll bar comes and goes a moment after the text changes.
    QTRY_COMPARE(bar->isVisible(), bar->maximum() > 0);

    const QRect shown = code->viewport()->rect();
    for (int scrolled = bar->minimum(); scrolled <= bar->maximum(); ++scrolled) {
        bar->setValue(scrolled);
        int whole = 0;
        QTextCursor cursor(code->document());
        // Down moves by lines as displayed, so a wrapped line counts as several; it returns false
        // on the last one, which ends the loop.
        for (bool more = true; more;) {
            // A line's edges are rounded to whole pixels, so to a pixel.
            const QRect line = code->cursorRect(cursor);
            // With a view from 0 to 99, a line at -1 to 15 counts as in view, and one at 99 to 115
            // as out of it. One at 90 to 105 is neither, and fails.
            const bool inView = shown.adjusted(0, -1, 0, 1).contains(line);
            QVERIFY2(inView || !shown.intersects(line.adjusted(0, 1, 0, -1)),
                     qPrintable(QStringLiteral("scrolled by %1, a line at %2 to %3 of %4")
                                    .arg(scrolled)
                                    .arg(line.top())
                                    .arg(line.bottom())
                                    .arg(shown.height())));
            whole += inView ? 1 : 0;
            more = cursor.movePosition(QTextCursor::Down);
            // At the far end of the scroll range the last line must be whole, or its text could
            // never be read.
            if (!more && scrolled == bar->maximum())
                QVERIFY2(inView, "the last line cannot be scrolled into view");
        }
        // Catches a view in which all lines lie outside, which the check on single lines would
        // accept.
        QVERIFY(whole > 0);
    }
}

void TestCodePane::shownText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<bool>("shortened");

    const QString emoji = QStringLiteral("\U0001F600");
    QTest::newRow("empty") << QString() << QString() << false;
    // The limit itself: 300 stay as they are, and one more leads to a cut at 200.
    QTest::newRow("300 characters")
        << QString(300, QLatin1Char('a')) << QString(300, QLatin1Char('a')) << false;
    QTest::newRow("301 characters")
        << QString(301, QLatin1Char('a'))
        << QString(200, QLatin1Char('a')) + QStringLiteral("... (301 characters)") << true;
    // The emoji is two UTF-16 units, at index 199 and 200. A cut after 200 units would keep half
    // of it, so just 199 are shown. The length counts units as well: 199 + 2 + 200 = 401.
    QTest::newRow("a pair of code units is not split")
        << QString(199, QLatin1Char('a')) + emoji + QString(200, QLatin1Char('b'))
        << QString(199, QLatin1Char('a')) + QStringLiteral("... (401 characters)") << true;
    // Here the pair fills units 198 and 199 and ends right at the cut, so it is kept; 198 + 2 +
    // 200 = 400.
    QTest::newRow("a pair that ends the shown part stays")
        << QString(198, QLatin1Char('a')) + emoji + QString(200, QLatin1Char('b'))
        << QString(198, QLatin1Char('a')) + emoji + QStringLiteral("... (400 characters)") << true;
}

void TestCodePane::shownText()
{
    QFETCH(QString, text);
    QFETCH(QString, shown);
    QFETCH(bool, shortened);

    // Starts as false, so the rows that are not shortened pass whether ShownText() clears it or
    // leaves it alone.
    bool cut = false;
    const std::u16string source = text.toStdU16String();
    QCOMPARE(QString::fromStdU16String(ShownText(source, cut)), shown);
    QCOMPARE(cut, shortened);
}

void TestCodePane::highlighting_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("fragment");
    QTest::addColumn<int>("token"); // -1: plain

    const int plain = -1;
    const int keyword = int(CodeToken::Keyword);
    const int string = int(CodeToken::String);
    const int number = int(CodeToken::Number);
    const int comment = int(CodeToken::Comment);
    const QString test = QStringLiteral("If Message = vbYes Then");
    QTest::newRow("If") << test << "If" << keyword;
    QTest::newRow("Then") << test << "Then" << keyword;
    QTest::newRow("constant") << test << "vbYes" << plain;
    QTest::newRow("variable") << test << "Message" << plain;
    QTest::newRow("keywords in any case") << "end if"
                                          << "end" << keyword;
    // Both names begin with a keyword, so keywords must match whole words only.
    QTest::newRow("keyword inside a name") << "EndIf2 = Endless"
                                           << "Endless" << plain;

    const QString call = QStringLiteral("Answer = MsgBox(\"Say \"\"hi\"\" 42\", 64,\"T\")");
    // A doubled quote does not end the string, and the 42 inside it must not be coloured as a
    // number.
    QTest::newRow("string with doubled quotes") << call << "\"Say \"\"hi\"\" 42\"" << string;
    QTest::newRow("number") << call << "64" << number;
    QTest::newRow("function name") << call << "MsgBox" << plain;
    QTest::newRow("second string") << call << "\"T\"" << string;
    QTest::newRow("unclosed string") << "X = \"abc"
                                     << "\"abc" << string;

    const QString joined = QStringLiteral("\"a\"+Chr$(10)+\"b\"");
    QTest::newRow("character code") << joined << "10" << number;
    QTest::newRow("Chr$") << joined << "Chr$" << plain;
    QTest::newRow("digit in a name") << "vbDefaultButton2"
                                     << "2" << plain;

    // Once the apostrophe is reached, the keyword, number and string after it all belong to the
    // comment.
    QTest::newRow("comment") << "X = 1 ' If 2 \"q\""
                             << "' If 2 \"q\"" << comment;
    QTest::newRow("Rem") << "Rem If 2"
                         << "Rem If 2" << comment;
    // Rem starts a comment even in lower case and with an equals sign right behind it, while
    // Remark further down is an ordinary name.
    QTest::newRow("Rem before an equals sign") << "rem= MsgBox(\"old\")"
                                               << "rem= MsgBox(\"old\")" << comment;
    QTest::newRow("comment after a typographic quote")
        << QString::fromUtf16(u"X = 1 \u2018 If 2") << QString::fromUtf16(u"\u2018 If 2")
        << comment;
    QTest::newRow("comment after a closing typographic quote")
        << QString::fromUtf16(u"X = 1 \u2019 If") << QString::fromUtf16(u"\u2019 If") << comment;
    QTest::newRow("comment after a line continuation") << "X = 1 _ ' If"
                                                       << "' If" << comment;
    QTest::newRow("hexadecimal number") << "X = &H40"
                                        << "&H40" << number;
    QTest::newRow("Rem inside a name") << "Remark = 1"
                                       << "Remark" << plain;
    // The reverse of the comment rows: inside a string an apostrophe is just a character.
    QTest::newRow("quote inside a string is no comment") << "X = \"it's\""
                                                         << "\"it's\"" << string;
    QTest::newRow("VB.NET conversion") << "CType(65, MsgBoxStyle)"
                                       << "CType" << keyword;
    QTest::newRow("VB.NET or") << "MsgBoxStyle.YesNo Or MsgBoxStyle.Question"
                               << "Or" << keyword;
}

void TestCodePane::highlighting()
{
    QFETCH(QString, line);
    QFETCH(QString, fragment);
    QFETCH(int, token);

    QTextDocument document;
    const QPalette palette = QApplication::palette();
    document.setPlainText(line);
    // The document owns the highlighter and deletes it. No events are processed before the formats
    // are read, so the colouring has to be in place when the constructor returns.
    new CodeHighlighter(&document, palette.color(QPalette::Base));
    const QTextBlock block = document.firstBlock();
    // Finds the first occurrence, so a fragment in the table must not also appear earlier in its
    // line.
    const qsizetype at = line.indexOf(fragment);
    QVERIFY(at >= 0);
    const QTextCharFormat expected = Expected(token, palette);
    // Goes through each character, so a token coloured only in part fails.
    for (qsizetype i = at; i < at + fragment.size(); ++i) {
        const QTextCharFormat format = FormatAt(block, i);
        QCOMPARE(format.foreground(), expected.foreground());
        QCOMPARE(format.fontWeight(), expected.fontWeight());
        QCOMPARE(format.fontItalic(), expected.fontItalic());
    }
}

void TestCodePane::coloursFollowThePalette()
{
    showPane();
    // Kept across the change of palette, so new colours must be laid over the same text.
    const QTextBlock block = pane()->document()->firstBlock();
    const QString shown = block.text();
    const qsizetype string = shown.indexOf(QLatin1Char('"'));
    const qsizetype number = shown.indexOf(QStringLiteral("64"));
    QCOMPARE(FormatAt(block, string).foreground(),
             Expected(int(CodeToken::String), pane()->palette()).foreground());

    const QPalette dark = DarkPalette();
    // The checks follow at once, with no events processed in between, so the pane has to recolour
    // while the palette is being set.
    pane()->setPalette(dark);
    QCOMPARE(FormatAt(block, string).foreground(),
             Expected(int(CodeToken::String), dark).foreground());
    QCOMPARE(FormatAt(block, number).foreground(),
             Expected(int(CodeToken::Number), dark).foreground());
    // If both palettes gave strings the same colour, the checks above would pass without any
    // recolouring; this rules that out.
    QVERIFY(FormatAt(block, string).foreground() !=
            Expected(int(CodeToken::String), QApplication::palette()).foreground());
}

QTEST_MAIN(TestCodePane)
#include "test_code_pane.moc"
