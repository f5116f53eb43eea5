/*
 * Drives the program's main window as a user would, by keys, clicks, pastes and menu actions, and
 * compares what it shows, the code it writes and the calls it makes with expected values. A window
 * is opened before each data row and closed after it, so choices made in one row cannot reach the
 * next. The window's message boxes and clipboard go through a FakePlatform, so tests read the
 * recorded calls, in order, and the fake clipboard's text. The real clipboard serves the pastes
 * into text boxes. The options dialog is modal and blocks whoever opens it, so the steps to be
 * done in it are queued before it is opened.
 */
#include "fake_platform.h"
#include "main_frm.h"
#include "main_window_test.h"
#include "more_options_dialog.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <functional>
#include <memory>

using tasvorin::BoxKind;
using tasvorin::DialogDescription;
using tasvorin::FakePlatform;
using tasvorin::MainFrm;
using tasvorin::MoreOptions;
using tasvorin::MoreOptionsDialog;

// Lets a whole DialogDescription be a column of a data table, since Qt Test stores each cell by
// its metatype. The macro has to stand outside any namespace and before the first addColumn or
// QFETCH that names the type.
Q_DECLARE_METATYPE(tasvorin::DialogDescription)

using Call = FakePlatform::Call;

namespace {

// Gives a set of options whose listed fields are meant to differ from a default MoreOptions. One
// test writes it into the form and reads it back; another uses it as a start value that has to be
// overwritten. The function and seconds fields are not set here, so a test that needs them sets
// them itself.
MoreOptions Everything()
{
    MoreOptions more;
    more.defaultButton = 2;
    more.systemModal = true;
    more.helpButton = true;
    more.rightAligned = true;
    more.rightToLeft = true;
    more.setForeground = true;
    more.helpFile = u"app.chm";
    more.context = 12;
    more.defaultText = u"Jan";
    // Positions are in twips. At the 15 twips to a pixel used for the geometry below, 1440 is 96
    // pixels and 2880 is 192; the two differ so that a swap of x and y would show.
    more.xPos = 1440;
    more.yPos = 2880;
    return more;
}

} // namespace

// Qt Test finds the tests through the private slots and runs them in the order declared here. A
// slot whose name ends in _data is not a test but fills the table for the slot it is named after,
// so the two names have to be changed together. The window and the fake platform come from the
// base class as m_window and m_platform.
class TestMainFrm : public MainWindowTest
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void startState();
    void captions_data();
    void captions();
    void tabsAndMenus();
    void iconOptionsSayTheirIcon();
    void geometry_data();
    void geometry();
    void captionsShownWhole();
    void childrenInsideFrames_data();
    void childrenInsideFrames();
    void labelsShowWholeLine_data();
    void labelsShowWholeLine();
    void clientAreaAndWindow();
    void controlsStayOnResize();

    void copyAtStart();
    void copyFailureIsReported();
    void enterPreviews_data();
    void enterPreviews();
    void keysPressFocusedButton_data();
    void keysPressFocusedButton();
    void missingTitleFocusesTitle();
    void clearAll_data();
    void clearAll();
    void entrySelectsWholeText_data();
    void entrySelectsWholeText();

    void switchingTabs_data();
    void switchingTabs();
    void tabKeysWorkFromAnywhere_data();
    void tabKeysWorkFromAnywhere();
    void pointerOverStripKeepsChoice_data();
    void pointerOverStripKeepsChoice();

    void focusOrder();
    void groupIsEnteredAtSelection_data();
    void groupIsEnteredAtSelection();

    void longPastedLineIsCopiedWhole();
    void markupAndQuotesStayAsTyped();
    void variableTakesNoLineBreak_data();
    void variableTakesNoLineBreak();
    void variableNote_data();
    void variableNote();

    void closingEndsProgram_data();
    void closingEndsProgram();
    void aboutDisablesMainWindow();
    void aboutTakesTheFocus();
    void aboutComesForward_data();
    void aboutComesForward();

    void moreOptionsOpen_data();
    void moreOptionsOpen();
    void moreOptionsGoIntoTheCall_data();
    void moreOptionsGoIntoTheCall();
    void clearAllResetsMoreOptions();
    void fewerButtonsMoveTheDefault_data();
    void fewerButtonsMoveTheDefault();
    void writeDescriptionFillsTheForm_data();
    void writeDescriptionFillsTheForm();
    void moreOptionsAreNotKept();
    void vbNetTakesNoHelpFile();
    void moreOptionsReplaceKeptArgument_data();
    void moreOptionsReplaceKeptArgument();

private:
    // Searches the whole tree below the window by object name and gives nullptr when no child has
    // both the name and the type. Many callers use the result unchecked, so renaming a control
    // means renaming it here too. A QAction is not a widget and has to be asked for with its type.
    template <class T = QWidget> T *find(const QString &name) const
    {
        return m_window->findChild<T *>(name);
    }
    QTabWidget *strip() const { return find<QTabWidget>(QStringLiteral("tbsEerste")); }
    QLineEdit *box(const char *name) const { return find<QLineEdit>(QString::fromLatin1(name)); }
    QRadioButton *option(const QString &name) const { return find<QRadioButton>(name); }
    QString focusName() const;
    QWidget *aboutWindow() const;
    QString commandRan() const;
    // Reads the picture number kept as the tab's data: 1 for the tab that is chosen, 2 for the
    // other. A tab without data would give 0, which no test expects.
    int tabPicture(int tab) const { return strip()->tabBar()->tabData(tab).toInt(); }
    void pressKey(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    void clickTab(int tab);
    // Opens More Dialog Options from the menu and runs act on it; a dialog
    // act leaves open is cancelled, so that a failing test cannot hang.
    bool withMoreOptions(const std::function<void(MoreOptionsDialog *)> &act);
};

// Run by Qt Test before each data row. If the window does not open, the check fails here and the
// test itself is skipped. Many tests compare the number of platform calls with an exact count, so
// opening the window must leave none recorded.
void TestMainFrm::init()
{
    QVERIFY(openWindow());
}

// Run after each row, also after one that failed halfway, so a test may return early from a failed
// check without closing anything itself.
void TestMainFrm::cleanup()
{
    closeWindow();
}

// Names the focused control in terms of the form's own object names, for comparison with the names
// in the tables.
QString TestMainFrm::focusName() const
{
    QWidget *focus = QApplication::focusWidget();
    // A word of its own keeps a lost focus apart from focus on a widget without a name, which
    // would give an empty string.
    if (focus == nullptr)
        return QStringLiteral("<none>");
    // A QTabWidget passes its focus on to the tab bar inside it, whose object name is not the
    // strip's. Without this step focus on the strip would be reported under the bar's name.
    if (focus == strip()->tabBar())
        return strip()->objectName();
    return focus->objectName();
}

// The About window on screen, if any.
QWidget *TestMainFrm::aboutWindow() const
{
    // The About window is a top-level window of its own and no search below the main window is
    // made for it. A window that was closed but not yet deleted can still be in this list, hence
    // the test for visibility as well.
    for (QWidget *top : QApplication::topLevelWidgets()) {
        if (top->objectName() == QLatin1String("aboutFrm") && top->isVisible())
            return top;
    }
    return nullptr;
}

// Told apart by what each command leaves behind; the title starts filled.
QString TestMainFrm::commandRan() const
{
    // The order of the tests decides the answer. A closed window is looked for first, since it
    // says more than any recorded call.
    if (!m_window->isVisible())
        return QStringLiteral("exit");
    // Copy has to be recognised before the general test for calls below, because it records calls
    // as well and would otherwise be taken for a preview.
    for (const Call &call : m_platform->calls) {
        if (call.kind == Call::SetClipboardText)
            return QStringLiteral("copy");
    }
    if (!m_platform->calls.isEmpty())
        return QStringLiteral("preview");
    // Clearing calls nothing on the platform, so the emptied title is its only trace here. This
    // works while the test leaves the title filled: a single space typed over it still counts as
    // text and gives "none".
    if (box("txtTitle")->text().isEmpty())
        return QStringLiteral("clear all");
    return QStringLiteral("none");
}

// Sends the key to whichever widget has the focus, as a keyboard does, so the focus has to be set
// first. A failed check in here marks the test as failed but returns only from this helper; the
// caller goes on.
void TestMainFrm::pressKey(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    QWidget *focus = QApplication::focusWidget();
    QVERIFY(focus);
    QTest::keyClick(focus, key, modifiers);
}

void TestMainFrm::clickTab(int tab)
{
    // tabRect() is measured from the tab bar, not from the tab widget, so the click has to go to
    // the bar for the point to fit.
    QTabBar *bar = strip()->tabBar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(tab).center());
}

// Returns whether the dialog was found, so callers wrap the call in QVERIFY; otherwise a dialog
// that did not open would leave act unrun and the test could pass without it. Act may accept the
// dialog itself, or leave it open when it just wants to read from it.
bool TestMainFrm::withMoreOptions(const std::function<void(MoreOptionsDialog *)> &act)
{
    bool found = false;
    // Declared after found, so it is destroyed first. Should the timer not have fired by the time
    // this function returns, losing its context cancels it, and the lambda cannot run on variables
    // that are gone.
    QObject context;
    // The dialog runs its own event loop inside trigger() below, so nothing after that line
    // happens while it is open. A zero timer set beforehand fires inside that loop, when the
    // dialog is already the active modal widget.
    QTimer::singleShot(0, &context, [&] {
        auto *dialog = qobject_cast<MoreOptionsDialog *>(QApplication::activeModalWidget());
        found = dialog != nullptr;
        if (dialog) {
            act(dialog);
            // Accepting or rejecting hides the dialog, so one that is still visible has not been
            // answered by act.
            if (dialog->isVisible())
                dialog->reject();
        }
    });
    // Returns when the dialog has been closed, by which time act has run and found is settled.
    m_window->findChild<QAction *>(QStringLiteral("mnuMoreOptions"))->trigger();
    return found;
}

// Pins down the state that the other tests take for granted, such as the filled title, the first
// option of each group and the focus on the strip.
void TestMainFrm::startState()
{
    QCOMPARE(m_window->objectName(), QStringLiteral("mainFrm"));
    QCOMPARE(m_window->windowTitle(), QStringLiteral("Tasvorin v1.0"));
    QVERIFY(!m_window->windowIcon().isNull());
    QCOMPARE(strip()->currentIndex(), 0);
    QCOMPARE(focusName(), QStringLiteral("tbsEerste"));
    QCOMPARE(box("txtTitle")->text(), QStringLiteral("Title comes here..."));
    for (const char *name : {"txtLine1", "txtLine2", "txtLine3", "txtVar"})
        QVERIFY2(box(name)->text().isEmpty(), name);
    QVERIFY(option(QStringLiteral("optButton(0)"))->isChecked());
    QVERIFY(option(QStringLiteral("optImg(0)"))->isChecked());
    QVERIFY(find(QStringLiteral("Frame1"))->isEnabled());
    QVERIFY(find(QStringLiteral("Frame3"))->isEnabled());
    QCOMPARE(tabPicture(0), 1);
    QCOMPARE(tabPicture(1), 2);
    QVERIFY(find<QPushButton>(QStringLiteral("cmdPreview"))->isDefault());
    // The statement is filled by a command, not by the controls: here the first icon is already
    // chosen, yet the style is 0, while copyAtStart() finds 64 after one press of Copy.
    QCOMPARE(m_window->statement().intStyle, 0);
    QCOMPARE(m_window->statement().intLineCount, 0);
    QVERIFY(m_window->statement().strCode.empty());
}

// The object name is both the row's name and a column. The & in a caption marks the letter used
// with Alt, and an empty last value means that the control must have no tooltip at all.
void TestMainFrm::captions_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("toolTip");

    const auto row = [](const char *name, const char *caption, const char *toolTip) {
        QTest::newRow(name) << QString::fromLatin1(name) << QString::fromLatin1(caption)
                            << QString::fromLatin1(toolTip);
    };
    row("cmdPreview", "&Preview", "Click here to preview your master-creation.");
    row("cmdCopy", "&Copy", "Click here to copy the code to the clipboard.");
    row("cmdClearall", "Clear &All", "Click here to clear all the entries.");
    row("cmdExit", "&Exit", "DUH....wonders whats this for??");
    row("Frame1", "Button Options", "Select a button-option");
    row("Frame2", "Text", "Insert all your text which you want to appear in the dialogbox.");
    row("Frame3", "Icon", "Please select an icon.");
    row("Label1", "Title", "");
    row("Label2", "Line 1", "");
    row("Label3", "Line 2", "");
    row("Label4", "Line 3", "");
    row("Label5", "The variable:", "");
    row("optButton(0)", "Ok", "");
    row("optButton(1)", "OK / Cancel", "");
    row("optButton(2)", "Yes / No", "");
    row("optButton(3)", "Retry / Cancel", "");
    row("optButton(4)", "Yes / No / Cancel", "");
    row("optButton(5)", "Abort / Retry / Ignore", "");
    row("optImg(0)", "Option1", "");
    row("optImg(1)", "Option2", "");
    row("optImg(2)", "Option3", "");
    row("optImg(3)", "Option4", "");
}

void TestMainFrm::captions()
{
    QFETCH(QString, name);
    QFETCH(QString, caption);
    QFETCH(QString, toolTip);

    QWidget *widget = find(name);
    QVERIFY(widget);
    // Stays empty if the widget is none of the three kinds below. Each row has a caption, so such
    // a widget fails the comparison and does not slip through.
    QString shown;
    if (auto *button = qobject_cast<QAbstractButton *>(widget))
        shown = button->text();
    else if (auto *frame = qobject_cast<QGroupBox *>(widget))
        shown = frame->title();
    else if (auto *label = qobject_cast<QLabel *>(widget))
        shown = label->text();
    QCOMPARE(shown, caption);
    QCOMPARE(widget->toolTip(), toolTip);
}

void TestMainFrm::tabsAndMenus()
{
    QTabWidget *tabs = strip();
    QCOMPARE(tabs->count(), 2);
    QCOMPARE(tabs->tabText(0), QStringLiteral("Message Box"));
    // The spaces after the caption are part of it and are compared too.
    QCOMPARE(tabs->tabText(1), QStringLiteral("Input Box   "));
    QCOMPARE(tabs->tabToolTip(0), QStringLiteral("Use this option for message boxes."));
    QCOMPARE(tabs->tabToolTip(1), QStringLiteral("Use this when you want a inputbox."));
    QVERIFY(tabs->toolTip().isEmpty());
    QCOMPARE(tabs->iconSize(), QSize(16, 16));
    QVERIFY(!tabs->tabIcon(0).isNull());

    // Built by the test from the same two face resources, so the icons on the tabs are compared
    // with pictures made independently of the window. It is asked for pictures 1 and 2, the
    // numbers tabPicture() reads for tabs 0 and 1 at the start.
    const tasvorin::ImageList faces(
        QSize(32, 32),
        {{QString::fromLatin1(tasvorin::resource::kFaceLeft), QStringLiteral("left")},
         {QString::fromLatin1(tasvorin::resource::kFaceRight), QStringLiteral("right")}});
    // Drawn for the size shown, not scaled down from the list's.
    QCOMPARE(tabs->tabIcon(0).pixmap(tabs->iconSize()).toImage(),
             faces.picture(1, tabs->iconSize()).toImage());
    QCOMPARE(tabs->tabIcon(1).pixmap(tabs->iconSize()).toImage(),
             faces.picture(2, tabs->iconSize()).toImage());

    // The menu bar's entries in order, each with its items in order.
    struct MenuCase
    {
        QString name;
        QString title;
        QStringList itemNames;
        QStringList itemTexts;
        QStringList shortcuts;
    };
    // In each entry the three inner lists run side by side: item i has name i, text i and shortcut
    // i, and an item without a shortcut holds an empty string. A new menu item therefore needs a
    // value in all three lists, at the same position.
    const QList<MenuCase> expected = {
        {"mnuFile",
         "&File",
         {"mnuReadCode", "mnuExit"},
         {"&Read Code from Clipboard", "&Exit"},
         {"Ctrl+Shift+V", ""}},
        {"mnuView", "&View", {"mnuCodePane"}, {"&Code Pane"}, {"F4"}},
        // The submenus' entries and the separator have no names of their own.
        {"mnuOptions",
         "&Options",
         {"mnuNamedConstants", "", "", "mnuAsciiSafe", "mnuCodeInTexts", "", "mnuMoreOptions"},
         {"&Named Constants", "&Result", "&Dialect", "ASCII-&Safe Text", "Code in &Texts {\u2026}",
          "", "&More Dialog Options..."},
         {"", "", "", "", "", "", "Ctrl+M"}},
        {"mnuHelp", "&Help", {"mnuAbout", "mnuLicences"}, {"&About", "&Licences..."}, {"", ""}},
    };
    const QList<QAction *> entries = m_window->menuBar()->actions();
    // Has to come before the loop, which uses the index of the window's menus on the expected list
    // as well.
    QCOMPARE(entries.size(), expected.size());
    for (int i = 0; i < entries.size(); ++i) {
        const QMenu *menu = entries[i]->menu();
        // An entry in the bar that is a plain action has no menu, and the next lines would follow
        // a null pointer.
        QVERIFY(menu);
        QCOMPARE(menu->objectName(), expected[i].name);
        QCOMPARE(menu->title(), expected[i].title);
        QStringList names;
        QStringList texts;
        QStringList shortcuts;
        for (const QAction *item : menu->actions()) {
            names.append(item->objectName());
            texts.append(item->text());
            // Without an argument toString() gives the portable spelling, such as Ctrl+Shift+V,
            // which does not change with the platform or its language.
            shortcuts.append(item->shortcut().toString());
        }
        QCOMPARE(names, expected[i].itemNames);
        QCOMPARE(texts, expected[i].itemTexts);
        QCOMPARE(shortcuts, expected[i].shortcuts);
    }
}

// The visible captions are just Option1 to Option4, so the accessible name is what tells a screen
// reader which icon an option stands for.
void TestMainFrm::iconOptionsSayTheirIcon()
{
    const char *names[] = {"Information", "Question", "Exclamation", "Stop"};
    for (int i = 0; i < 4; ++i) {
        QCOMPARE(option(QStringLiteral("optImg(%1)").arg(i))->accessibleName(),
                 QString::fromLatin1(names[i]));
        // The options are counted from 0 and the pictures from 1: optImg(0) goes with imgIcon1 and
        // optImg(3) with imgIcon4.
        auto *picture = find<QLabel>(QStringLiteral("imgIcon%1").arg(i + 1));
        QVERIFY(picture);
        QCOMPARE(picture->pixmap().size(), QSize(32, 32));
    }
}

// Each rectangle is measured from the control's own parent. In a frame at (32, 32), for example, a
// box at (88, 16) appears at (120, 48) of the client area. The expected values are the described
// ones; geometry() itself allows for fonts that need more room.
void TestMainFrm::geometry_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("pixels");

    // Twips over 15, to the nearest pixel; inside a frame, from the frame.
    QTest::newRow("tbsEerste") << "tbsEerste" << QRect(16, 8, 441, 289);
    QTest::newRow("cmdPreview") << "cmdPreview" << QRect(16, 304, 88, 33);
    QTest::newRow("cmdExit") << "cmdExit" << QRect(368, 304, 88, 33);
    QTest::newRow("Frame1") << "Frame1" << QRect(48, 216, 377, 65);
    QTest::newRow("Frame2") << "Frame2" << QRect(32, 32, 305, 185);
    QTest::newRow("Frame3") << "Frame3" << QRect(344, 32, 97, 185);
    QTest::newRow("Label1") << "Label1" << QRect(48, 21, 33, 17);
    QTest::newRow("Label3") << "Label3" << QRect(40, 83, 33, 11);
    QTest::newRow("txtTitle") << "txtTitle" << QRect(88, 16, 185, 21);
    QTest::newRow("txtVar") << "txtVar" << QRect(88, 144, 185, 21);
    QTest::newRow("optButton(4)") << "optButton(4)" << QRect(8, 44, 137, 13);
    QTest::newRow("optButton(5)") << "optButton(5)" << QRect(160, 44, 161, 17);
    QTest::newRow("optImg(3)") << "optImg(3)" << QRect(72, 144, 17, 17);
    QTest::newRow("imgIcon4") << "imgIcon4" << QRect(32, 136, 32, 32);
}

// Adjusts the described rectangle step by step to what the current font needs and then compares it
// exactly, so the test holds for fonts of different sizes without letting a control wander.
void TestMainFrm::geometry()
{
    QFETCH(QString, name);
    QFETCH(QRect, pixels);
    QWidget *widget = find(name);
    QVERIFY(widget);
    // A caption is widened rather than cut, and a control is as tall as what
    // it shows (a label its line, a text box its least) about the same
    // centre, to half a pixel, but below its frame's caption; everything
    // else is exact.
    const bool label = qobject_cast<QLabel *>(widget) != nullptr;
    const bool caption = label || name.startsWith("optButton");
    // The left edge stays as described and just the width may grow, to the size hint. When the
    // described width is already enough, the control must have exactly that width.
    if (caption)
        pixels.setWidth(qMax(pixels.width(), widget->sizeHint().width()));
    // Works out the least height the control can do with. A label is measured by its font's line
    // as well, and a text box by its minimum, because its ordinary size hint is roomier than it
    // needs to be.
    int needed = widget->sizeHint().height();
    if (label)
        needed = qMax(needed, widget->fontMetrics().height());
    if (qobject_cast<QLineEdit *>(widget) != nullptr)
        needed = widget->minimumSizeHint().height();
    // When the described height is enough, nothing is allowed to move and this block is skipped.
    // Otherwise Label3 serves as an example: described at top 83 and 11 high, its doubled centre
    // is 177. If its line needs 16 pixels, tops of 80 (doubled centre 176) and 81 (178) pass, and
    // 79 or 82 fail.
    if (needed > pixels.height()) {
        // The one place besides the centre where a grown control may stand: directly under the
        // frame's caption, whose height is taken from the frame's font. A control near the top of
        // its frame would otherwise grow up into the caption.
        const int captionLine = widget->parentWidget()->fontMetrics().height();
        const bool centred =
            qAbs(2 * widget->y() + needed - (2 * pixels.y() + pixels.height())) <= 1;
        QVERIFY2(centred || widget->y() == captionLine,
                 qPrintable(QStringLiteral("top %1, height %2").arg(widget->y()).arg(needed)));
        // The top edge has just been judged, so the real one is taken over and the comparison
        // below is left to settle x, width and height.
        pixels = QRect(pixels.x(), widget->y(), pixels.width(), needed);
    }
    QCOMPARE(widget->geometry(), pixels);
}

// Covers all the labels and button options, where geometry() looks at a selection. The icon
// options are left out: they keep a narrow described width, 17 pixels for optImg(3), and are told
// apart by the pictures beside them.
void TestMainFrm::captionsShownWhole()
{
    for (const char *name :
         {"Label1", "Label2", "Label3", "Label4", "Label5", "optButton(0)", "optButton(1)",
          "optButton(2)", "optButton(3)", "optButton(4)", "optButton(5)"}) {
        QWidget *widget = find(name);
        QVERIFY2(widget->width() >= widget->sizeHint().width(), name);
    }
}

// Three frames on two tabs make six rows. Both tabs are needed because Frame1 and Frame3 are
// disabled on the Input Box tab, and a style may draw a disabled frame differently.
void TestMainFrm::childrenInsideFrames_data()
{
    QTest::addColumn<QString>("frame");
    QTest::addColumn<int>("tab");

    for (const char *frame : {"Frame1", "Frame2", "Frame3"}) {
        QTest::addRow("%s, message box", frame) << QString::fromLatin1(frame) << 0;
        QTest::addRow("%s, input box", frame) << QString::fromLatin1(frame) << 1;
    }
}

// Finds out from the picture itself where a frame draws its border and caption, and then checks
// that no child lies on them. This needs no knowledge of the style's measurements, so it holds for
// whichever style the tests run with.
void TestMainFrm::childrenInsideFrames()
{
    QFETCH(QString, frame);
    QFETCH(int, tab);
    clickTab(tab);

    // What the frame draws of its own, its children left out.
    QWidget *drawnFrame = find(frame);
    // Needs a format with an alpha channel and a transparent start, because a pixel's alpha is
    // what tells later whether the frame drew there.
    QImage drawn(drawnFrame->size(), QImage::Format_ARGB32_Premultiplied);
    drawn.fill(Qt::transparent);
    // The empty flags replace the default ones, which would draw the background and the children
    // too. With those, every pixel below a child would count as drawn and each check would fail.
    drawnFrame->render(&drawn, QPoint(), QRegion(), QWidget::RenderFlags());
    // Grows to the smallest rectangle around all that was drawn, which makes its edges the outer
    // edges of border and caption.
    QRect around;
    for (int y = 0; y < drawn.height(); ++y) {
        for (int x = 0; x < drawn.width(); ++x) {
            if (qAlpha(drawn.pixel(x, y)) != 0)
                around |= QRect(x, y, 1, 1);
        }
    }

    // Only direct children have positions measured from this frame, as the picture's pixels are.
    // Visibility plays no part in the search, so a hidden child has to keep clear of the border as
    // well.
    const QList<QWidget *> children =
        drawnFrame->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly);
    QVERIFY(!children.isEmpty());
    for (const QWidget *child : children) {
        const QRect place = child->geometry();
        const auto where = [&](const char *what) {
            return qPrintable(QStringLiteral("%1 at (%2, %3, %4 x %5) %6")
                                  .arg(child->objectName())
                                  .arg(place.x())
                                  .arg(place.y())
                                  .arg(place.width())
                                  .arg(place.height())
                                  .arg(QLatin1String(what)));
        };
        // Needed besides the pixel test below: a child wholly outside the border would lie on
        // transparent pixels and pass that test.
        QVERIFY2(around.contains(place), where("is not inside the border"));
        const QRect over = place & drawn.rect();
        for (int y = over.top(); y <= over.bottom(); ++y) {
            for (int x = over.left(); x <= over.right(); ++x)
                QVERIFY2(qAlpha(drawn.pixel(x, y)) == 0, where("lies on the border or caption"));
        }
    }
}

// All five labels, by the caption they show, with their described places. The rectangles for
// Label1 and Label3 also stand in geometry_data() and have to agree with it.
void TestMainFrm::labelsShowWholeLine_data()
{
    QTest::addColumn<QString>("label");
    QTest::addColumn<QRect>("described");

    // Twips over 15, from the frame.
    QTest::newRow("Title") << "Label1" << QRect(48, 21, 33, 17);
    QTest::newRow("Line 1") << "Label2" << QRect(40, 52, 33, 17);
    QTest::newRow("Line 2") << "Label3" << QRect(40, 83, 33, 11);
    QTest::newRow("Line 3") << "Label4" << QRect(40, 113, 41, 15);
    QTest::newRow("The variable:") << "Label5" << QRect(8, 144, 65, 17);
}

// Stricter than geometry() about labels: a grown label has to stay centred on its described place,
// with no exception for one pushed down by the frame's caption.
void TestMainFrm::labelsShowWholeLine()
{
    QFETCH(QString, label);
    QFETCH(QRect, described);
    const QLabel *shown = find<QLabel>(label);
    QVERIFY(shown);
    const QRect place = shown->geometry();

    QVERIFY2(place.height() >= shown->fontMetrics().height(),
             qPrintable(QStringLiteral("%1 of a %2-pixel line")
                            .arg(place.height())
                            .arg(shown->fontMetrics().height())));
    QVERIFY(place.width() >= shown->sizeHint().width());
    // Centres in half pixels: an odd growth cannot be split evenly.
    const int centre = 2 * place.y() + place.height();
    // Both centres are doubled so that halves stay whole numbers. Label1 is described at top 21
    // and 17 high, giving 59; grown to 18 pixels it may stand at top 20 (58) or 21 (60).
    const int describedCentre = 2 * described.y() + described.height();
    QVERIFY2(qAbs(centre - describedCentre) <= 1,
             qPrintable(QStringLiteral("top %1, height %2").arg(place.y()).arg(place.height())));
    // Nearer than two pixels to its box, a caption looks joined to it.
    for (const QWidget *other :
         shown->parentWidget()->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly)) {
        if (other != shown) {
            // Widening by two pixels on each side means that a gap of two pixels passes and a gap
            // of one fails. Label1 starts at 48 and the boxes at 88, so it may be up to 38 pixels
            // wide: it then ends at column 85 and leaves 86 and 87 free.
            QVERIFY2(!place.adjusted(-2, -2, 2, 2).intersects(other->geometry()),
                     qPrintable(QStringLiteral("touches ") + other->objectName()));
        }
    }
}

// Checks the window around the controls: the size of its client area, its place on the screen, its
// title bar buttons and the order in which its controls lie over each other.
void TestMainFrm::clientAreaAndWindow()
{
    QWidget *client = m_window->centralWidget();
    QCOMPARE(client->size(), QSize(476, 345));
    // bottom() of a QRect is the last row inside it, so the row after it is where the client area
    // has to begin.
    QCOMPARE(client->y(), m_window->menuBar()->geometry().bottom() + 1);

    const QPoint screenCentre = m_window->screen()->availableGeometry().center();
    // Halving odd sizes can put each coordinate of a centre off by one, which is why a total
    // distance of two pixels is let through.
    QVERIFY2((m_window->geometry().center() - screenCentre).manhattanLength() <= 2,
             qPrintable(QStringLiteral("window centre (%1, %2)")
                            .arg(m_window->geometry().center().x())
                            .arg(m_window->geometry().center().y())));

    const Qt::WindowFlags flags = m_window->windowFlags();
    QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
    QVERIFY(flags.testFlag(Qt::WindowSystemMenuHint));
    QVERIFY(!flags.testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
    // This flag and equal minimum and maximum sizes are two ways of fixing a window's size; both
    // are ruled out, and controlsStayOnResize() depends on it.
    QVERIFY(!flags.testFlag(Qt::MSWindowsFixedSizeDialogHint));
    QVERIFY(m_window->minimumSize() != m_window->maximumSize());

    // Later controls lie over earlier ones: the frames over the strip.
    const QObjectList order = client->children();
    // Among siblings, Qt draws later children over earlier ones, so the place in children() is the
    // stacking order.
    QCOMPARE(order.indexOf(strip()) < order.indexOf(find(QStringLiteral("Frame1"))), true);
    QCOMPARE(order.indexOf(find(QStringLiteral("Frame1"))) <
                 order.indexOf(find(QStringLiteral("Frame3"))),
             true);
    // Both points lie inside the strip's rectangle too, so getting the frame shows that it is on
    // top. childAt() returns the innermost child, so the points also have to miss the controls in
    // the frame: (200, 200) is row 168 of Frame2, just below the text box that ends at row 164.
    QCOMPARE(client->childAt(QPoint(200, 200)), find(QStringLiteral("Frame2")));
    QCOMPARE(client->childAt(QPoint(400, 275)), find(QStringLiteral("Frame1")));
}

// The controls have fixed places and no layout moves them. The window is made larger than its
// starting client area of 476 x 345 and then so small that cmdExit, at row 304, no longer fits in
// it.
void TestMainFrm::controlsStayOnResize()
{
    const QStringList names = {"tbsEerste", "cmdExit", "Frame1", "Frame3", "txtVar"};
    QList<QRect> before;
    for (const QString &name : names)
        before.append(find(name)->geometry());

    for (const QSize size : {QSize(900, 700), QSize(200, 150)}) {
        m_window->resize(size);
        // A window system may carry out a resize some time after it was asked for, so the size is
        // polled before the controls are compared.
        QTRY_COMPARE(m_window->size(), size);
        for (int i = 0; i < names.size(); ++i)
            QCOMPARE(find(names[i])->geometry(), before[i]);
    }
}

// The shortest path from controls to code, with nothing typed. Empty lines give a prompt of one
// space, an empty variable gives the name Message, and the style is 64: the first icon's 64 plus 0
// for Ok.
void TestMainFrm::copyAtStart()
{
    // Text left over from earlier shows that Copy replaces what the clipboard holds.
    m_platform->clipboard = QStringLiteral("stale");
    QTest::mouseClick(find(QStringLiteral("cmdCopy")), Qt::LeftButton);

    QCOMPARE(m_platform->clipboard,
             QStringLiteral("Message = MsgBox(\" \", 64,\"Title comes here...\")"));
    QCOMPARE(m_platform->calls.size(), 2);
    // Clearing comes before setting; the other way round the new text would be lost.
    QCOMPARE(m_platform->calls[0].kind, Call::ClearClipboard);
    QCOMPARE(m_platform->calls[1].kind, Call::SetClipboardText);
    QCOMPARE(m_window->statement().intStyle, 64);
}

// The message is the third call: the clipboard is cleared, setting the text is tried and fails,
// and then the user is told. Style 48 is the exclamation icon with an OK button.
void TestMainFrm::copyFailureIsReported()
{
    m_platform->clipboardWorks = false;
    QTest::mouseClick(find(QStringLiteral("cmdCopy")), Qt::LeftButton);

    QCOMPARE(m_platform->calls.size(), 3);
    QCOMPARE(m_platform->calls[1].kind, Call::SetClipboardText);
    const Call &told = m_platform->calls[2];
    QCOMPARE(told.kind, Call::MessageBox);
    QCOMPARE(told.prompt, QStringLiteral("The code could not be copied to the clipboard."));
    QCOMPARE(told.style, std::int32_t(48));
    QCOMPARE(told.title, QStringLiteral("Tasvorin"));
}

// Apart from Preview itself, the controls here have no use of their own for Enter, so the key has
// to reach the default button. The keypad's Enter is a different key with its own modifier and is
// tried separately.
void TestMainFrm::enterPreviews_data()
{
    QTest::addColumn<QString>("focus");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");

    QTest::newRow("Return in txtLine1") << "txtLine1" << int(Qt::Key_Return) << 0;
    QTest::newRow("keypad Enter in txtTitle")
        << "txtTitle" << int(Qt::Key_Enter) << int(Qt::KeypadModifier);
    QTest::newRow("Return in txtVar") << "txtVar" << int(Qt::Key_Return) << 0;
    QTest::newRow("Return on the strip") << "tbsEerste" << int(Qt::Key_Return) << 0;
    QTest::newRow("Return on an option") << "optButton(0)" << int(Qt::Key_Return) << 0;
    QTest::newRow("Return on Preview") << "cmdPreview" << int(Qt::Key_Return) << 0;
}

// Fills in a title and one line, moves the focus to the control under test and presses the key
// there.
void TestMainFrm::enterPreviews()
{
    QFETCH(QString, focus);
    QFETCH(int, key);
    QFETCH(int, modifiers);

    box("txtTitle")->setFocus();
    // Typing replaces the title given at the start, because a text box selects its whole text when
    // it gets the focus. Without the setFocus() before it, the words would not be sure to replace
    // it.
    QTest::keyClicks(box("txtTitle"), QStringLiteral("Greeting"));
    box("txtLine1")->setFocus();
    QTest::keyClicks(box("txtLine1"), QStringLiteral("Hello"));
    find(focus)->setFocus();
    QCOMPARE(focusName(), focus);
    pressKey(Qt::Key(key), Qt::KeyboardModifiers(modifiers));

    // Exactly one call also rules out that the key is handled twice, once by the focused control
    // and once by the default button.
    QCOMPARE(m_platform->calls.size(), 1);
    const Call &shown = m_platform->calls[0];
    QCOMPARE(shown.kind, Call::MessageBox);
    QCOMPARE(shown.prompt, QStringLiteral("Hello"));
    QCOMPARE(shown.style, std::int32_t(64));
    QCOMPARE(shown.title, QStringLiteral("Greeting"));
    // Preview leaves the bare call in the statement; the variable and equals sign that Copy puts
    // in front are not there.
    QCOMPARE(QString::fromStdU16String(m_window->statement().strCode),
             QStringLiteral("MsgBox(\"Hello\", 64,\"Greeting\")"));
}

// Seven controls and three keys make 21 rows. Enter presses the focused button, or Preview when
// the focus is not on a button; Space works on buttons alone.
void TestMainFrm::keysPressFocusedButton_data()
{
    QTest::addColumn<QString>("focus");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("drawnDefault");

    struct Control
    {
        const char *name;
        const char *command; // what Enter and Space press
        bool button;
    };
    const Control controls[] = {
        {"tbsEerste", "preview", false},    {"txtTitle", "preview", false},
        {"optButton(0)", "preview", false}, {"cmdPreview", "preview", true},
        {"cmdCopy", "copy", true},          {"cmdClearall", "clear all", true},
        {"cmdExit", "exit", true},
    };
    struct Key
    {
        const char *name;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
    };
    const Key keys[] = {
        {"Return", Qt::Key_Return, Qt::NoModifier},
        {"keypad Enter", Qt::Key_Enter, Qt::KeypadModifier},
        {"Space", Qt::Key_Space, Qt::NoModifier},
    };
    for (const Control &control : controls) {
        for (const Key &key : keys) {
            // Space is a button's own key; elsewhere it is only typed or ignored.
            const bool space = key.key == Qt::Key_Space;
            // Space on txtTitle, for example, expects "none": it types a space over the selected
            // title, which leaves the box filled and runs no command.
            const char *command = space && !control.button ? "none" : control.command;
            // The last column names the button that has to be drawn as the default while the focus
            // is on this control: the button itself, or Preview for a control that is not one.
            QTest::addRow("%s on %s", key.name, control.name)
                << control.name << int(key.key) << int(key.modifiers) << command
                << (control.button ? control.name : "cmdPreview");
        }
    }
}

// Checks first which button is the default once the focus has moved, and then what the key does.
// The two belong together, since Enter presses the button that is drawn as the default.
void TestMainFrm::keysPressFocusedButton()
{
    QFETCH(QString, focus);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QString, command);
    QFETCH(QString, drawnDefault);

    // Leaving another button first: the default must get its frame back.
    find(QStringLiteral("cmdExit"))->setFocus(Qt::TabFocusReason);
    find(focus)->setFocus(Qt::TabFocusReason);
    QCOMPARE(focusName(), focus);
    // Goes through all four buttons, so exactly one of them may be the default.
    for (const char *name : {"cmdPreview", "cmdCopy", "cmdClearall", "cmdExit"}) {
        QCOMPARE(find<QPushButton>(QString::fromLatin1(name))->isDefault(),
                 drawnDefault == QLatin1String(name));
    }

    // Nothing before this has run a command, so whatever commandRan() finds was left by this key.
    pressKey(Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QCOMPARE(commandRan(), command);
}

// Previewing without a title gives an error message, style 16 for the stop icon, instead of the
// dialog, and moves the focus to the box to be filled.
void TestMainFrm::missingTitleFocusesTitle()
{
    box("txtTitle")->clear();
    box("txtLine1")->setFocus();
    QTest::keyClicks(box("txtLine1"), QStringLiteral("a"));
    pressKey(Qt::Key_Return);

    QCOMPARE(m_platform->calls.size(), 1);
    QCOMPARE(m_platform->calls[0].prompt, QStringLiteral("Please enter a title first."));
    QCOMPARE(m_platform->calls[0].style, std::int32_t(16));
    QCOMPARE(m_platform->calls[0].title, QStringLiteral("ENTER TITLE"));
    QCOMPARE(focusName(), QStringLiteral("txtTitle"));
    QVERIFY(!box("txtTitle")->hasSelectedText());
    // The code is built in spite of the missing title, with an empty string in its place; just the
    // preview itself is held back.
    QCOMPARE(QString::fromStdU16String(m_window->statement().strCode),
             QStringLiteral("MsgBox(\"a\", 64,\"\")"));

    // Typing now fills the title; nothing of the old line is kept there.
    QTest::keyClicks(box("txtTitle"), QStringLiteral("T"));
    QCOMPARE(box("txtTitle")->text(), QStringLiteral("T"));
}

// Run on both tabs, because Clear All keeps the tab that is open and the two show different
// choices afterwards.
void TestMainFrm::clearAll_data()
{
    QTest::addColumn<int>("tab");
    QTest::newRow("message box") << 0;
    QTest::newRow("input box") << 1;
}

// Changes every text box and both option groups first, so that each of them has something to be
// reset from.
void TestMainFrm::clearAll()
{
    QFETCH(int, tab);

    for (const char *name : {"txtTitle", "txtLine1", "txtLine2", "txtLine3", "txtVar"})
        box(name)->setText(QStringLiteral("text"));
    option(QStringLiteral("optButton(3)"))->click();
    option(QStringLiteral("optImg(2)"))->click();
    strip()->setCurrentIndex(tab);
    QTest::mouseClick(find(QStringLiteral("cmdClearall")), Qt::LeftButton);

    for (const char *name : {"txtTitle", "txtLine1", "txtLine2", "txtLine3", "txtVar"})
        QVERIFY2(box(name)->text().isEmpty(), name);
    QCOMPARE(focusName(), QStringLiteral("txtTitle"));
    QCOMPARE(strip()->currentIndex(), tab);
    // Resetting the choices must not switch the frames on again while the Input Box tab is open.
    QCOMPARE(find(QStringLiteral("Frame1"))->isEnabled(), tab == 0);
    QCOMPARE(find(QStringLiteral("Frame3"))->isEnabled(), tab == 0);
    // The Input Box tab shows its own buttons; the message box's are cleared.
    if (tab == 1) {
        QVERIFY(option(QStringLiteral("optButton(1)"))->isChecked());
        QVERIFY(!m_window->ReadDescription().icon.index.has_value());
        // The message box's choices cannot be seen on the Input Box tab, so the test goes back to
        // check that they were reset behind it.
        clickTab(0);
    }
    QVERIFY(option(QStringLiteral("optButton(0)"))->isChecked());
    QVERIFY(option(QStringLiteral("optImg(0)"))->isChecked());
    QVERIFY(m_platform->calls.isEmpty());
}

// For the Tab and Shift+Tab rows, "from" has to be the direct neighbour of the target in the order
// that focusOrder() lists. The rows for a click or for setFocus() may start from any other
// control.
void TestMainFrm::entrySelectsWholeText_data()
{
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("from");

    QTest::newRow("Tab into txtTitle") << "txtTitle"
                                       << "tab"
                                       << "optButton(0)";
    QTest::newRow("Tab into txtLine2") << "txtLine2"
                                       << "tab"
                                       << "txtLine1";
    QTest::newRow("Tab into txtVar") << "txtVar"
                                     << "tab"
                                     << "txtLine3";
    QTest::newRow("Shift+Tab into txtLine3") << "txtLine3"
                                             << "backtab"
                                             << "txtVar";
    QTest::newRow("Shift+Tab into txtVar") << "txtVar"
                                           << "backtab"
                                           << "optImg(0)";
    QTest::newRow("program into txtLine1") << "txtLine1"
                                           << "program"
                                           << "cmdCopy";
    QTest::newRow("click into txtTitle") << "txtTitle"
                                         << "click"
                                         << "cmdCopy";
    QTest::newRow("click into txtLine3") << "txtLine3"
                                         << "click"
                                         << "txtLine1";
}

// However a text box gets the focus, its whole text has to be selected, so that typing replaces
// it.
void TestMainFrm::entrySelectsWholeText()
{
    QFETCH(QString, target);
    QFETCH(QString, how);
    QFETCH(QString, from);

    QLineEdit *entered = find<QLineEdit>(target);
    entered->setText(QStringLiteral("old words"));
    // Placing the cursor in the middle removes any selection that is left, so the selection found
    // later was made by the entry itself.
    entered->setCursorPosition(3);
    find(from)->setFocus();
    QCOMPARE(focusName(), from);

    // Four ways in. The click is the hardest one: it lands ten pixels into the text, where a plain
    // line edit would put its cursor and drop the selection it made on getting the focus.
    if (how == QLatin1String("tab"))
        pressKey(Qt::Key_Tab);
    else if (how == QLatin1String("backtab"))
        pressKey(Qt::Key_Backtab, Qt::ShiftModifier);
    else if (how == QLatin1String("program"))
        entered->setFocus();
    else
        QTest::mouseClick(entered, Qt::LeftButton, {}, QPoint(10, entered->height() / 2));

    QCOMPARE(focusName(), target);
    QCOMPARE(entered->selectedText(), QStringLiteral("old words"));
    // Shows what the selection is for: the result is "new" alone, not the old words with "new"
    // added.
    QTest::keyClicks(entered, QStringLiteral("new"));
    QCOMPARE(entered->text(), QStringLiteral("new"));
}

// The style is the sum that MsgBox takes: 64 is 64 + 0, 36 is 32 for the question plus 4 for Yes /
// No, and 531 is 16 for stop, 3 for Yes / No / Cancel and 512 for the third button. An option's
// index is not its style value: Yes / No is option 2 but adds 4.
void TestMainFrm::switchingTabs_data()
{
    QTest::addColumn<QString>("way");
    QTest::addColumn<int>("buttons"); // -1: the choices at start
    QTest::addColumn<int>("icon");
    QTest::addColumn<int>("defaultButton");
    QTest::addColumn<int>("style");

    for (const char *way : {"click", "arrow keys", "Ctrl+Tab", "Ctrl+PgDn"}) {
        QTest::addRow("%s, as at start", way) << QString::fromLatin1(way) << -1 << 0 << 0 << 64;
        QTest::addRow("%s, Yes / No and question", way)
            << QString::fromLatin1(way) << 2 << 1 << 0 << 36;
        QTest::addRow("%s, third of Yes / No / Cancel and stop", way)
            << QString::fromLatin1(way) << 4 << 3 << 2 << 531;
    }
}

// Each tab keeps its own choices: the message box's come back as they were
// chosen, whichever way the tabs are switched.
void TestMainFrm::switchingTabs()
{
    QFETCH(QString, way);
    QFETCH(int, buttons);
    QFETCH(int, icon);
    QFETCH(int, defaultButton);
    QFETCH(int, style);
    QWidget *frame1 = find(QStringLiteral("Frame1"));
    QWidget *frame3 = find(QStringLiteral("Frame3"));
    // Goes to the given tab in the row's own way. The arrow keys have a direction, while Ctrl+Tab
    // and Ctrl+PgDn move on by one and, with two tabs, lead from the second back to the first, so
    // the same key serves both ways.
    const auto select = [&](int tab) {
        if (way == QLatin1String("click"))
            clickTab(tab);
        else if (way == QLatin1String("arrow keys"))
            pressKey(tab == 1 ? Qt::Key_Right : Qt::Key_Left);
        else if (way == QLatin1String("Ctrl+Tab"))
            pressKey(Qt::Key_Tab, Qt::ControlModifier);
        else
            pressKey(Qt::Key_PageDown, Qt::ControlModifier);
    };
    if (buttons >= 0) {
        QTest::mouseClick(option(QStringLiteral("optButton(%1)").arg(buttons)), Qt::LeftButton);
        QTest::mouseClick(option(QStringLiteral("optImg(%1)").arg(icon)), Qt::LeftButton);
    }
    // The default button is not on the form itself and has to be chosen in the options dialog.
    if (defaultButton > 0) {
        QVERIFY(withMoreOptions([&](MoreOptionsDialog *dialog) {
            dialog->findChild<QComboBox *>(QStringLiteral("cboDefaultButton"))
                ->setCurrentIndex(defaultButton);
            dialog->accept();
        }));
        // The dialog took the activation. Focus and keys need the main window to be active again,
        // which can take a moment.
        m_window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    }
    // A click leaves the focus where it was, here on an option the Input
    // Box tab disables; the keys need it on the strip.
    if (way == QLatin1String("click"))
        option(QStringLiteral("optImg(%1)").arg(icon))->setFocus();
    else
        strip()->setFocus();

    select(1);
    // In the click rows the focus was on an icon option, which has just been disabled with its
    // frame; it has to land on the strip and not get lost.
    QCOMPARE(focusName(), QStringLiteral("tbsEerste"));
    QCOMPARE(strip()->currentIndex(), 1);
    QCOMPARE(tabPicture(0), 2);
    QCOMPARE(tabPicture(1), 1);
    QVERIFY(!frame1->isEnabled());
    QVERIFY(!frame3->isEnabled());
    // An input box shows OK and Cancel, so the tab displays that pair in the disabled frame
    // whatever was chosen for the message box.
    QVERIFY(option(QStringLiteral("optButton(1)"))->isChecked());
    for (int i = 0; i < 4; ++i)
        QVERIFY(!option(QStringLiteral("optImg(%1)").arg(i))->isChecked());
    QCOMPARE(frame3->toolTip(), QStringLiteral("You can't select an icon for an inputbox."));
    // The code has to follow the tab: an InputBox call without any style, though the message box's
    // style is still remembered.
    QTest::mouseClick(find(QStringLiteral("cmdCopy")), Qt::LeftButton);
    QCOMPARE(m_platform->clipboard,
             QStringLiteral("Message = InputBox(\"\",\"Title comes here...\")"));
    QVERIFY(!m_window->ReadDescription().icon.index.has_value());

    // Pressing Copy can take the focus away from the strip, and the keys used in select() need it
    // there.
    strip()->setFocus();
    select(0);
    QCOMPARE(strip()->currentIndex(), 0);
    QCOMPARE(tabPicture(0), 1);
    QCOMPARE(tabPicture(1), 2);
    QVERIFY(frame1->isEnabled());
    QVERIFY(frame3->isEnabled());
    // The rows that keep the choices made at start hold -1, which stands for option 0 here.
    QVERIFY(option(QStringLiteral("optButton(%1)").arg(qMax(buttons, 0)))->isChecked());
    QVERIFY(option(QStringLiteral("optImg(%1)").arg(icon))->isChecked());
    QCOMPARE(frame3->toolTip(), QStringLiteral("Please select an icon."));
    QTest::mouseClick(find(QStringLiteral("cmdCopy")), Qt::LeftButton);
    QCOMPARE(m_platform->clipboard,
             QStringLiteral("Message = MsgBox(\" \", %1,\"Title comes here...\")").arg(style));
}

// Five key forms on seven controls make 35 rows. Ctrl+Shift+Tab is there twice because it can
// arrive as Backtab or as Tab with Shift held, and both have to work.
void TestMainFrm::tabKeysWorkFromAnywhere_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("focus");

    struct Key
    {
        const char *name;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
    };
    const Key keys[] = {
        {"Ctrl+Tab", Qt::Key_Tab, Qt::ControlModifier},
        {"Ctrl+Shift+Tab", Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier},
        {"Ctrl+Shift+Tab as Tab", Qt::Key_Tab, Qt::ControlModifier | Qt::ShiftModifier},
        {"Ctrl+PgDn", Qt::Key_PageDown, Qt::ControlModifier},
        {"Ctrl+PgUp", Qt::Key_PageUp, Qt::ControlModifier},
    };
    for (const Key &key : keys) {
        for (const char *focus : {"tbsEerste", "txtLine1", "txtVar", "cmdCopy", "optButton(2)",
                                  "optImg(1)", "txtCode"}) {
            QTest::addRow("%s on %s", key.name, focus)
                << int(key.key) << int(key.modifiers) << QString::fromLatin1(focus);
        }
    }
}

// Unlike the arrow keys, these keys work wherever the focus is, including text boxes and the code
// box, which could have a use for them.
void TestMainFrm::tabKeysWorkFromAnywhere()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QString, focus);
    // The code box can take the focus only while its pane is open, so the pane is opened for that
    // row.
    if (focus == QLatin1String("txtCode"))
        m_window->findChild<QAction *>(QStringLiteral("mnuCodePane"))->trigger();
    QWidget *frame1 = find(QStringLiteral("Frame1"));
    QWidget *frame3 = find(QStringLiteral("Frame3"));
    // Tells which rows lose their focused control on the Input Box tab. Text boxes are not among
    // them, as their frame stays enabled on both tabs.
    const bool inFrame = frame1->isAncestorOf(find(focus)) || frame3->isAncestorOf(find(focus));
    // A choice other than the one at start, so that its return at the end means something: the
    // exclamation icon, 48 in the copied code.
    option(QStringLiteral("optImg(2)"))->click();
    find(focus)->setFocus();
    QCOMPARE(focusName(), focus);

    // Two tabs: each of the keys goes to the other one, as a click on it does.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QCOMPARE(strip()->currentIndex(), 1);
    QCOMPARE(tabPicture(0), 2);
    QVERIFY(!frame1->isEnabled());
    QVERIFY(!frame3->isEnabled());
    QVERIFY(option(QStringLiteral("optButton(1)"))->isChecked());
    QVERIFY(!m_window->ReadDescription().icon.index.has_value());
    // The focus stays, unless its option went with the frames; then it goes
    // to the tab strip, where the keys go on working.
    QCOMPARE(focusName(), inFrame ? QStringLiteral("tbsEerste") : focus);

    // The focused widget is asked for again, because the first switch may have moved the focus to
    // the strip.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QCOMPARE(strip()->currentIndex(), 0);
    QCOMPARE(tabPicture(0), 1);
    QVERIFY(frame1->isEnabled());
    QVERIFY(frame3->isEnabled());
    QVERIFY(option(QStringLiteral("optImg(2)"))->isChecked());
    QVERIFY(m_platform->calls.isEmpty());
    QTest::mouseClick(find(QStringLiteral("cmdCopy")), Qt::LeftButton);
    QCOMPARE(m_platform->clipboard,
             QStringLiteral("Message = MsgBox(\" \", 48,\"Title comes here...\")"));
}

// Each row's style is its icon plus its button set: 32 + 4 = 36, 32 + 0 = 32, 48 + 5 = 53 and 16 +
// 2 = 18.
void TestMainFrm::pointerOverStripKeepsChoice_data()
{
    QTest::addColumn<int>("icon");
    QTest::addColumn<int>("buttons");
    QTest::addColumn<int>("style");

    QTest::newRow("question, Yes / No") << 1 << 2 << 36;
    QTest::newRow("question, Ok") << 1 << 0 << 32;
    QTest::newRow("exclamation, Retry / Cancel") << 2 << 3 << 53;
    QTest::newRow("stop, Abort / Retry / Ignore") << 3 << 5 << 18;
}

// Merely moving the pointer across the tab strip must change neither the icon nor the copied code.
void TestMainFrm::pointerOverStripKeepsChoice()
{
    QFETCH(int, icon);
    QFETCH(int, buttons);
    QFETCH(int, style);

    QTest::mouseClick(option(QStringLiteral("optImg(%1)").arg(icon)), Qt::LeftButton);
    QTest::mouseClick(option(QStringLiteral("optButton(%1)").arg(buttons)), Qt::LeftButton);

    // On the way to the command buttons the pointer crosses the strip's
    // margin below the frames, and its tabs.
    QTabWidget *tabs = strip();
    // Points measured from the strip, which stands at (16, 8) in the client area. (10, 275) is
    // therefore (26, 283) there, below Frame1, whose last row is 280. The last point is the middle
    // of the first tab, converted from the bar's coordinates.
    const QList<QPoint> path = {QPoint(10, 275), QPoint(100, 280), QPoint(300, 286),
                                tabs->tabBar()->tabRect(0).center() + tabs->tabBar()->pos()};
    QWidget *client = m_window->centralWidget();
    for (const QPoint &at : path) {
        QWidget *under = client->childAt(tabs->mapTo(client, at));
        // Makes sure that the point really shows the strip or a part of it. If the layout changed
        // and a frame covered it, the test would otherwise pass without touching the strip.
        QVERIFY(under == tabs || tabs->isAncestorOf(under));
        QTest::mouseMove(tabs, at);
        // With no button pressed, a widget gets move events only if it tracks the mouse, so one is
        // also handed straight to the strip.
        QMouseEvent move(QEvent::MouseMove, at, tabs->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        QApplication::sendEvent(tabs, &move);
    }
    QTest::mouseClick(find(QStringLiteral("cmdCopy")), Qt::LeftButton);

    QVERIFY(option(QStringLiteral("optImg(%1)").arg(icon))->isChecked());
    QCOMPARE(m_platform->clipboard,
             QStringLiteral("Message = MsgBox(\" \", %1,\"Title comes here...\")").arg(style));
}

// Twelve stops and then the first again, since Tab goes round. A group of options counts as one
// stop, entered at the option that is checked.
void TestMainFrm::focusOrder()
{
    const QStringList forward = {"tbsEerste", "cmdPreview",   "cmdCopy",  "cmdClearall",
                                 "cmdExit",   "optButton(0)", "txtTitle", "txtLine1",
                                 "txtLine2",  "txtLine3",     "txtVar",   "optImg(0)",
                                 "tbsEerste"};
    QCOMPARE(focusName(), forward[0]);
    for (int i = 1; i < forward.size(); ++i) {
        pressKey(Qt::Key_Tab);
        QCOMPARE(focusName(), forward[i]);
    }
    // The focus is on the last entry, the strip again, so going back begins with the entry before
    // it and ends at index 0.
    for (int i = forward.size() - 2; i >= 0; --i) {
        pressKey(Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(focusName(), forward[i]);
    }
}

// "From" is the stop just before the group in the Tab order: cmdExit for the buttons and txtVar
// for the icons.
void TestMainFrm::groupIsEnteredAtSelection_data()
{
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("selected");
    QTest::addColumn<bool>("byClick");

    QTest::newRow("buttons, by program") << "cmdExit"
                                         << "optButton(3)" << false;
    QTest::newRow("buttons, by click") << "cmdExit"
                                       << "optButton(5)" << true;
    QTest::newRow("icons, by program") << "txtVar"
                                       << "optImg(2)" << false;
    QTest::newRow("icons, by click") << "txtVar"
                                     << "optImg(1)" << true;
}

void TestMainFrm::groupIsEnteredAtSelection()
{
    QFETCH(QString, from);
    QFETCH(QString, selected);
    QFETCH(bool, byClick);

    // Checking an option by program does not give it the focus, while a click may; the group has
    // to be entered at the checked option after either.
    if (byClick)
        QTest::mouseClick(option(selected), Qt::LeftButton);
    else
        option(selected)->setChecked(true);
    find(from)->setFocus();
    pressKey(Qt::Key_Tab);
    QCOMPARE(focusName(), selected);
    // A second Tab leaves the group.
    pressKey(Qt::Key_Tab);
    // Compares the names up to the bracket, so "optButton(3)" gives "optButton" and any other
    // option of the same group would fail.
    QVERIFY(!focusName().startsWith(selected.left(selected.indexOf(QLatin1Char('(')))));
}

// In a dialect whose editor takes a line of any length.
void TestMainFrm::longPastedLineIsCopiedWhole()
{
    m_window->findChild<QAction *>(QStringLiteral("mnuDialectVBScript"))->trigger();
    // 1,048,576 characters, far more than the 32,767 that a QLineEdit takes unless its limit is
    // raised.
    const QString text(1 << 20, QLatin1Char('x'));
    QApplication::clipboard()->setText(text);
    QLineEdit *line = box("txtLine1");
    line->setFocus();
    QTest::keyClick(line, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(line->text().size(), text.size());

    QTest::mouseClick(find(QStringLiteral("cmdCopy")), Qt::LeftButton);
    QCOMPARE(m_platform->clipboard, QStringLiteral("Message = MsgBox(\"") + text +
                                        QStringLiteral("\", 64,\"Title comes here...\")"));

    // As the language's MsgBox, the preview shows the prompt's beginning.
    QTest::mouseClick(find(QStringLiteral("cmdPreview")), Qt::LeftButton);
    QCOMPARE(m_platform->calls.last().kind, Call::MessageBox);
    // The copied code holds the whole text, but the preview passes on the first 1024 characters.
    QCOMPARE(m_platform->calls.last().prompt, text.left(1024));
}

void TestMainFrm::variableTakesNoLineBreak_data()
{
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("shown");

    QTest::newRow("LF") << "ans\nwer"
                        << "answer";
    QTest::newRow("CR LF at the end") << "answer\r\n"
                                      << "answer";
    // Three line separators from outside ASCII: next line, line separator and paragraph separator.
    // They have to go just as LF and CR do.
    QTest::newRow("NEL, LS and PS") << QString::fromUtf16(u"a\u0085n\u2028s\u2029wer") << "answer";
    QTest::newRow("spaces stay") << " my  answer "
                                 << " my  answer ";
}

// Pasted as a user pastes; whatever else the paste holds stays as it was.
void TestMainFrm::variableTakesNoLineBreak()
{
    QFETCH(QString, pasted);
    QFETCH(QString, shown);

    QLineEdit *variable = box("txtVar");
    variable->setText(QStringLiteral("xy"));
    variable->setFocus();
    // Has to come after setFocus(), which selects the whole text; the paste would then replace
    // "xy" instead of going between its letters.
    variable->setCursorPosition(1);
    QApplication::clipboard()->setText(pasted);
    QTest::keyClick(variable, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(variable->text(), QLatin1Char('x') + shown + QLatin1Char('y'));
    // The cursor has to stand after what was kept, not after what was pasted: "ans" and "wer" with
    // a line feed between are seven characters, but six remain, so the cursor is at 7 and not at
    // 8.
    QCOMPARE(variable->cursorPosition(), 1 + shown.size());

    QTest::mouseClick(find(QStringLiteral("cmdCopy")), Qt::LeftButton);
    QCOMPARE(m_platform->clipboard,
             QLatin1Char('x') + shown +
                 QStringLiteral("y = MsgBox(\" \", 64,\"Title comes here...\")"));
}

// The same text can be right in one dialect and wrong in another, as the two rows with rs!Answer
// show. An empty dialect leaves the one chosen at start.
void TestMainFrm::variableNote_data()
{
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("dialect"); // its menu item, "" for the one at start
    QTest::addColumn<bool>("noted");

    QTest::newRow("a name") << "strAnswer"
                            << "" << false;
    QTest::newRow("an element's member") << "answers(i).Text"
                                         << "" << false;
    QTest::newRow("a field") << "rs!Answer"
                             << "" << false;
    QTest::newRow("a field in VBScript") << "rs!Answer"
                                         << "mnuDialectVBScript" << true;
    QTest::newRow("two words") << "my var"
                               << "" << true;
    QTest::newRow("a number") << "123"
                              << "" << true;
    QTest::newRow("an assignment") << "x = y"
                                   << "" << true;
    QTest::newRow("a NUL") << QStringLiteral("x%1").arg(QChar(0)) << "mnuDialectVbNet" << true;
    QTest::newRow("a space") << " "
                             << "" << true;
}

// The note tells of code that will not compile; Copy still writes what was
// typed, and the note goes with the text that made it.
void TestMainFrm::variableNote()
{
    QFETCH(QString, pasted);
    QFETCH(QString, dialect);
    QFETCH(bool, noted);

    // Chosen before the paste, so that the text is judged by the rules of this row's dialect.
    if (!dialect.isEmpty())
        m_window->findChild<QAction *>(dialect)->trigger();
    QLineEdit *variable = box("txtVar");
    const QLabel *note = find<QLabel>(QStringLiteral("lblVarNote"));
    QVERIFY(!note->isVisible());
    variable->setFocus();
    QApplication::clipboard()->setText(pasted);
    QTest::keyClick(variable, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(variable->text(), pasted);

    QCOMPARE(note->isVisible(), noted);
    // The same news has to reach a screen reader through the box's description, which is empty
    // again when nothing is wrong.
    QCOMPARE(!variable->accessibleDescription().isEmpty(), noted);
    if (noted) {
        QVERIFY(!note->text().isEmpty());
        // Whole, inside its frame, and clear of the box it is about.
        const QRect place = note->geometry();
        QVERIFY(place.width() >= note->sizeHint().width());
        QVERIFY(place.height() >= note->fontMetrics().height());
        // The note's place is measured from its parent, so the frame is taken as a rectangle that
        // begins at (0, 0).
        QVERIFY(QRect(QPoint(), note->parentWidget()->size()).contains(place));
        QVERIFY(!place.intersects(variable->geometry()));
    }
    QTest::mouseClick(find(QStringLiteral("cmdCopy")), Qt::LeftButton);
    QVERIFY(m_platform->clipboard.startsWith(pasted + QStringLiteral(" = ")));

    QTest::mouseClick(find(QStringLiteral("cmdClearall")), Qt::LeftButton);
    QVERIFY(!note->isVisible());
}

// The title and the line hold tags, an ampersand and quotes, which a text box, the written code or
// a message box could each change in its own way.
void TestMainFrm::markupAndQuotesStayAsTyped()
{
    const QString title = QStringLiteral("<i>Say \"hi\"</i>");
    const QString line = QStringLiteral("<b>bold</b> & \"q\"");
    box("txtTitle")->setFocus();
    QTest::keyClicks(box("txtTitle"), title);
    box("txtLine1")->setFocus();
    QTest::keyClicks(box("txtLine1"), line);
    QCOMPARE(box("txtTitle")->text(), title);

    QTest::mouseClick(find(QStringLiteral("cmdCopy")), Qt::LeftButton);
    // A quote inside a literal is written twice so that the line still
    // compiles; nothing else changes.
    QCOMPARE(m_platform->clipboard,
             QStringLiteral("Message = MsgBox(\"<b>bold</b> & \"\"q\"\"\", 64,\"<i>Say "
                            "\"\"hi\"\"</i>\")"));

    // The preview has to get the text as typed. In the code "q" stands with doubled quotes, but
    // that is the spelling of the literal and must not reach the dialog.
    QTest::mouseClick(find(QStringLiteral("cmdPreview")), Qt::LeftButton);
    // The copy before it has recorded calls too, so the preview is the last one.
    const Call &shown = m_platform->calls.last();
    QCOMPARE(shown.kind, Call::MessageBox);
    QCOMPARE(shown.prompt, line);
    QCOMPARE(shown.title, title);
}

void TestMainFrm::closingEndsProgram_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("Exit button") << "cmdExit";
    QTest::newRow("File > Exit") << "mnuExit";
    QTest::newRow("close box") << "close";
}

// Runs the real event loop and checks that closing the window ends it with exit code 0.
void TestMainFrm::closingEndsProgram()
{
    QFETCH(QString, how);

    // exec() does not return until the program ends, so the closing is queued first and happens
    // once the loop runs.
    QTimer::singleShot(0, m_window.get(), [&] {
        if (how == QLatin1String("cmdExit"))
            QTest::mouseClick(find(how), Qt::LeftButton);
        else if (how == QLatin1String("mnuExit"))
            m_window->findChild<QAction *>(how)->trigger();
        else
            m_window->close();
    });
    // Ends the loop with code 1 after ten seconds if the window's closing did not. The comparison
    // below then fails, where the run would otherwise hang.
    QTimer stillRunning;
    stillRunning.setSingleShot(true);
    connect(&stillRunning, &QTimer::timeout, qApp, [] { QCoreApplication::exit(1); });
    stillRunning.start(10000);

    QCOMPARE(QApplication::exec(), 0);
    QVERIFY(!m_window->isVisible());
}

void TestMainFrm::aboutDisablesMainWindow()
{
    // Fetched while the window is still enabled, so the same actions can be compared while About
    // is open and after it has closed.
    const QList<QAction *> menus = m_window->menuBar()->actions();
    QVERIFY(!menus.isEmpty());
    // Returns while About is still open, unlike the options dialog, so the test can go on in plain
    // order without a timer.
    m_window->findChild<QAction *>(QStringLiteral("mnuAbout"))->trigger();
    QVERIFY(!m_window->isEnabled());
    // The bar draws each menu greyed, and opens none.
    for (QAction *menu : menus)
        QVERIFY2(!menu->isEnabled(), qPrintable(menu->text()));
    QWidget *about = aboutWindow();
    QVERIFY(about);
    // Closing About has to enable the main window again; without that the user could no longer
    // reach it.
    QVERIFY(about->close());
    QVERIFY(m_window->isEnabled());
    for (QAction *menu : menus)
        QVERIFY2(menu->isEnabled(), qPrintable(menu->text()));
    // Laid out as before: a click on a menu's caption opens it.
    const QRect file = m_window->menuBar()->actionGeometry(menus.first());
    QTest::mouseClick(m_window->menuBar(), Qt::LeftButton, {}, file.center());
    // The menu opens through the event loop, so it is waited for. It is closed again afterwards so
    // that no open popup is left behind when the window is closed.
    QTRY_VERIFY(menus.first()->menu()->isVisible());
    menus.first()->menu()->close();
}

// Follows the keyboard: the focus goes from a text box to About's button, and Space on that button
// closes About and gives the main window back.
void TestMainFrm::aboutTakesTheFocus()
{
    box("txtLine1")->setFocus();
    m_window->findChild<QAction *>(QStringLiteral("mnuAbout"))->trigger();
    QWidget *about = aboutWindow();
    QVERIFY(about);
    // Activation comes from the window system and can take a moment; until then the focused widget
    // would not be About's button.
    QTRY_VERIFY(about->isActiveWindow());
    QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("Command1"));

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    QVERIFY(!about->isVisible());
    QVERIFY(m_window->isEnabled());
}

// The ways in which the main window can be brought up while About is open. Apart from "activate"
// and "menu bar", the value is the object name of the control to click.
void TestMainFrm::aboutComesForward_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("main window activated") << "activate";
    QTest::newRow("click on a text box") << "txtTitle";
    QTest::newRow("click on the tab strip") << "tbsEerste";
    QTest::newRow("click on a frame") << "Frame2";
    QTest::newRow("click on the menu bar") << "menu bar";
}

// While About is open the main window is disabled, so whatever brings that window up must end with
// About active again.
void TestMainFrm::aboutComesForward()
{
    QFETCH(QString, how);
    m_window->findChild<QAction *>(QStringLiteral("mnuAbout"))->trigger();
    QWidget *about = aboutWindow();
    QVERIFY(about);
    QTRY_VERIFY(about->isActiveWindow());

    if (how == QLatin1String("activate")) {
        // About can take the activation back so quickly that a check of the active window would
        // miss the change. The recorded focus changes prove that the main window had the focus in
        // between, so the wait for About below is not met merely because nothing happened.
        QSignalSpy focused(qApp, &QGuiApplication::focusWindowChanged);
        m_window->activateWindow();
        const auto mainFocused = [&] {
            for (const QList<QVariant> &change : focused) {
                if (change.value(0).value<QWindow *>() == m_window->windowHandle())
                    return true;
            }
            return false;
        };
        QTRY_VERIFY(mainFocused());
    } else {
        // Another program's window has the focus when the user clicks.
        QWidget elsewhere;
        elsewhere.show();
        elsewhere.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&elsewhere));
        // The menu bar is not looked up by name but taken from the window.
        QWidget *clicked = how == QLatin1String("menu bar") ? m_window->menuBar() : find(how);
        QTest::mouseClick(clicked, Qt::LeftButton, {}, QPoint(5, 5));
    }
    QTRY_VERIFY(about->isActiveWindow());
    QVERIFY(!m_window->isEnabled());
    QVERIFY(about->close());
}

void TestMainFrm::moreOptionsOpen_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("Ctrl+M") << "shortcut";
    QTest::newRow("menu item") << "menu";
}

// Queues its steps itself instead of using withMoreOptions(), which opens the dialog from the
// menu, since one row opens it by the shortcut. All changes are cancelled, and the description has
// to be the same as before.
void TestMainFrm::moreOptionsOpen()
{
    QFETCH(QString, how);

    const DialogDescription before = m_window->ReadDescription();
    bool found = false;
    bool modal = false;
    QString title;
    QWidget *parent = nullptr;
    QObject context;
    QTimer::singleShot(0, &context, [&] {
        auto *dialog = qobject_cast<MoreOptionsDialog *>(QApplication::activeModalWidget());
        found = dialog != nullptr;
        if (!dialog)
            return;
        // What is seen in the dialog is stored and judged after it has closed. A failed check in
        // here would return from the lambda alone and leave the dialog open, with the test waiting
        // for it.
        modal = dialog->isModal();
        title = dialog->windowTitle();
        parent = dialog->parentWidget();
        // Cancel after changing everything there is to change.
        for (QCheckBox *check : dialog->findChildren<QCheckBox *>())
            check->toggle();
        dialog->findChild<QComboBox *>(QStringLiteral("cboDefaultButton"))->setCurrentIndex(1);
        dialog->findChild<QLineEdit *>(QStringLiteral("txtHelpFile"))->setText("a.hlp");
        dialog->findChild<QLineEdit *>(QStringLiteral("txtContext"))->setText("3");
        dialog->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Cancel)->click();
    });
    if (how == "shortcut")
        QTest::keyClick(m_window.get(), Qt::Key_M, Qt::ControlModifier);
    else
        m_window->findChild<QAction *>(QStringLiteral("mnuMoreOptions"))->trigger();

    QVERIFY(found);
    QVERIFY(modal);
    QCOMPARE(title, QStringLiteral("More Dialog Options"));
    QCOMPARE(parent, m_window.get());
    QCOMPARE(m_window->ReadDescription(), before);
    QVERIFY(m_platform->calls.isEmpty());
}

// The message box's style is 64 for the icon, 1 for OK / Cancel, 256 for the second button and
// 1048576 for right to left, together 1048897. In the input box's call the missing y position
// leaves an empty place, so that the help file still stands in its own position.
void TestMainFrm::moreOptionsGoIntoTheCall_data()
{
    QTest::addColumn<int>("tab");
    QTest::addColumn<QString>("clipboard");
    QTest::addColumn<int>("style");
    QTest::addColumn<QString>("defaultText");

    QTest::newRow("message box")
        << 0 << R"(Message = MsgBox(" ", 1048897,"Title comes here...","app.hlp", 7))" << 1048897
        << "";
    QTest::newRow("input box")
        << 1 << R"(Message = InputBox("","Title comes here...","Jan", 1440, ,"app.hlp", 7))" << 0
        << "Jan";
}

// Makes the choices in the dialog and follows them into both the copied code and the previewed
// call.
void TestMainFrm::moreOptionsGoIntoTheCall()
{
    QFETCH(int, tab);
    QFETCH(QString, clipboard);
    QFETCH(int, style);
    QFETCH(QString, defaultText);

    if (tab == 1)
        clickTab(1);
    else
        option(QStringLiteral("optButton(1)"))->click(); // OK / Cancel
    // One lambda serves both tabs. It tells them apart by the boxes that are enabled, which at the
    // same time checks that the dialog knows the kind of box.
    QVERIFY(withMoreOptions([](MoreOptionsDialog *dialog) {
        const auto field = [dialog](const char *name) {
            return dialog->findChild<QLineEdit *>(QString::fromLatin1(name));
        };
        // Only what applies to the tab's kind can be changed.
        if (field("txtDefaultText")->isEnabled()) {
            QTest::keyClicks(field("txtDefaultText"), "Jan");
            QTest::keyClicks(field("txtXPos"), "1440");
        } else {
            dialog->findChild<QComboBox *>(QStringLiteral("cboDefaultButton"))->setCurrentIndex(1);
            dialog->findChild<QCheckBox *>(QStringLiteral("chkRightToLeft"))->setChecked(true);
        }
        QTest::keyClicks(field("txtHelpFile"), "app.hlp");
        QTest::keyClicks(field("txtContext"), "7");
        // Return in the last box has to accept the dialog. If it did not, the helper would cancel
        // it and the choices would be missing from the code.
        QTest::keyClick(field("txtContext"), Qt::Key_Return);
    }));

    QTest::mouseClick(find(QStringLiteral("cmdCopy")), Qt::LeftButton);
    QCOMPARE(m_platform->clipboard, clipboard);
    QTest::mouseClick(find(QStringLiteral("cmdPreview")), Qt::LeftButton);
    const Call &shown = m_platform->calls.back();
    if (tab == 0) {
        QCOMPARE(shown.kind, Call::MessageBox);
        QCOMPARE(shown.style, std::int32_t(style));
    } else {
        QCOMPARE(shown.kind, Call::InputBox);
        QCOMPARE(shown.input.defaultText, defaultText);
        QCOMPARE(shown.input.xTwips, std::optional<int>(1440));
        // A position left empty stays unset and does not become 0, which would be a place on the
        // screen.
        QCOMPARE(shown.input.yTwips, std::nullopt);
        // Nothing here pressed the help button's check box; the help file and context number are
        // enough for an input box to show the button.
        QVERIFY(shown.input.helpButton);
    }
}

void TestMainFrm::clearAllResetsMoreOptions()
{
    DialogDescription description = m_window->ReadDescription();
    description.more.rightAligned = true;
    description.more.helpFile = u"app.hlp";
    description.more.context = 1;
    description.more.defaultText = u"Jan";
    description.more.function = tasvorin::BoxFunction::Popup;
    description.more.seconds = 10;
    m_window->WriteDescription(description);
    // Makes sure that the options were really taken over; otherwise finding defaults after Clear
    // All would prove nothing.
    QVERIFY(m_window->ReadDescription().more != MoreOptions{});

    QTest::mouseClick(find(QStringLiteral("cmdClearall")), Qt::LeftButton);
    QCOMPARE(m_window->ReadDescription().more, MoreOptions{});
    // Starts out filled, so the comparison with the defaults can succeed only if the dialog really
    // delivered its options.
    MoreOptions shown = Everything();
    QVERIFY(withMoreOptions([&](MoreOptionsDialog *dialog) { shown = dialog->options(); }));
    QCOMPARE(shown, MoreOptions{});
}

// Default buttons are counted from 0, and Help counts as a further button. A default that the new
// set still has is kept, even if another button now stands there: index 1 is Help beside Ok, and
// Cancel in OK / Cancel. One that is gone becomes 0: index 3 needs four buttons, but Retry /
// Cancel with Help has three.
void TestMainFrm::fewerButtonsMoveTheDefault_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<bool>("help");
    QTest::addColumn<int>("defaultButton");
    QTest::addColumn<int>("to"); // -1: a visit to the Input Box tab, which shows OK / Cancel
    QTest::addColumn<int>("after");

    QTest::newRow("third of Yes / No / Cancel, then Yes / No") << 4 << false << 2 << 2 << 0;
    QTest::newRow("second of Yes / No / Cancel, then Yes / No") << 4 << false << 1 << 2 << 1;
    QTest::newRow("second of Yes / No, then Ok") << 2 << false << 1 << 0 << 0;
    QTest::newRow("Help, second, then OK / Cancel and Help") << 0 << true << 1 << 1 << 1;
    QTest::newRow("fourth with Help, then Retry / Cancel and Help") << 5 << true << 3 << 3 << 0;
    QTest::newRow("third of Abort / Retry / Ignore, kept over the Input Box tab")
        << 5 << false << 2 << -1 << 2;
}

// Chooses a button set and a default, changes the set and reads the default both from the form and
// from the dialog.
void TestMainFrm::fewerButtonsMoveTheDefault()
{
    QFETCH(int, from);
    QFETCH(bool, help);
    QFETCH(int, defaultButton);
    QFETCH(int, to);
    QFETCH(int, after);

    option(QStringLiteral("optButton(%1)").arg(from))->click();
    QVERIFY(withMoreOptions([&](MoreOptionsDialog *dialog) {
        // Help is switched on before the default is chosen, since in one row the fourth button is
        // Help itself.
        dialog->findChild<QCheckBox *>(QStringLiteral("chkHelpButton"))->setChecked(help);
        dialog->findChild<QComboBox *>(QStringLiteral("cboDefaultButton"))
            ->setCurrentIndex(defaultButton);
        dialog->accept();
    }));
    // Confirms the starting point; without it a default that was refused at once could pass for
    // one that was moved.
    QCOMPARE(m_window->ReadDescription().more.defaultButton, defaultButton);

    if (to < 0) {
        // The Input Box tab shows OK / Cancel, which has no third button, yet a mere visit must
        // not move the message box's default.
        clickTab(1);
        clickTab(0);
    } else {
        option(QStringLiteral("optButton(%1)").arg(to))->click();
    }
    QCOMPARE(m_window->ReadDescription().more.defaultButton, after);
    int shown = -1;
    // Only reads the dialog and leaves it open, so the helper cancels it.
    QVERIFY(withMoreOptions([&](MoreOptionsDialog *dialog) {
        shown = dialog->findChild<QComboBox *>(QStringLiteral("cboDefaultButton"))->currentIndex();
    }));
    QCOMPARE(shown, after);
}

// The input box row keeps all the texts and options of the message box row, so it also checks that
// options which do not apply to an input box survive being written and read.
void TestMainFrm::writeDescriptionFillsTheForm_data()
{
    QTest::addColumn<DialogDescription>("description");

    DialogDescription message;
    message.strTitle = u"Greeting";
    message.strLine1 = u"Hello";
    message.strLine2 = u"\"there\"";
    message.strLine3 = u"<b>!</b>";
    message.strVariable = u"Answer";
    message.buttons = tasvorin::ButtonSet{4};
    message.icon = tasvorin::IconChoice{3};
    message.more = Everything();
    QTest::newRow("message box, every option") << message;

    DialogDescription input = message;
    input.kind = BoxKind::InputBox;
    input.buttons = tasvorin::ButtonSet{1};
    input.icon = tasvorin::IconChoice{};
    QTest::newRow("input box, every option") << input;

    DialogDescription none;
    // An index of -1 means that no button option is selected.
    none.buttons = tasvorin::ButtonSet{-1};
    QTest::newRow("nothing selected, nothing typed") << none;

    DialogDescription unshown;
    unshown.buttons = tasvorin::ButtonSet{0};
    unshown.icon = tasvorin::IconChoice{1};
    // Ok shows a single button, so a fourth cannot be the default. A description that is written
    // keeps it all the same, whereas clicking an option resets it, as fewerButtonsMoveTheDefault()
    // shows.
    unshown.more.defaultButton = 3;
    QTest::newRow("a default button the set does not show") << unshown;
}

// Reads back what was written and then compares the controls themselves, since a form that merely
// stored the description would pass the first check.
void TestMainFrm::writeDescriptionFillsTheForm()
{
    QFETCH(DialogDescription, description);

    m_window->WriteDescription(description);
    QCOMPARE(m_window->ReadDescription(), description);

    const bool msgBox = description.kind == BoxKind::MsgBox;
    QCOMPARE(strip()->currentIndex(), msgBox ? 0 : 1);
    QCOMPARE(find(QStringLiteral("Frame1"))->isEnabled(), msgBox);
    QCOMPARE(box("txtTitle")->text(), QString::fromStdU16String(description.strTitle));
    QCOMPARE(box("txtVar")->text(), QString::fromStdU16String(description.strVariable));
    for (int i = 0; i < 6; ++i) {
        QCOMPARE(option(QStringLiteral("optButton(%1)").arg(i))->isChecked(),
                 description.buttons.index == i);
    }
    // An icon index without a value equals none of the four numbers, so all four options have to
    // be unchecked then.
    for (int i = 0; i < 4; ++i) {
        QCOMPARE(option(QStringLiteral("optImg(%1)").arg(i))->isChecked(),
                 description.icon.index == i);
    }
    QVERIFY(m_platform->calls.isEmpty());
}

// Chosen options last as long as the window: a second one on the same platform has to start with
// the defaults.
void TestMainFrm::moreOptionsAreNotKept()
{
    QVERIFY(withMoreOptions([](MoreOptionsDialog *dialog) {
        dialog->findChild<QCheckBox *>(QStringLiteral("chkSetForeground"))->setChecked(true);
        dialog->accept();
    }));
    QVERIFY(m_window->ReadDescription().more.setForeground);
    // The old window is destroyed before the new one is made. Assigning straight away would build
    // the second while the first still existed.
    m_window.reset();

    m_window = std::make_unique<MainFrm>(*m_platform);
    QCOMPARE(m_window->ReadDescription().more, MoreOptions{});
}

// Chosen through the Options menu: the help boxes are disabled while VB.NET
// is chosen and keep what they hold for the other dialects.
void TestMainFrm::vbNetTakesNoHelpFile()
{
    DialogDescription d = m_window->ReadDescription();
    d.strTitle = u"T";
    d.strLine1 = u"Hi";
    d.more.helpFile = u"app.hlp";
    d.more.context = 7;
    m_window->WriteDescription(d);

    // The order matters: VB.NET comes first, so the VB6 row shows that the help file and its
    // number came through the time when they could not be used.
    const struct
    {
        const char *dialect;
        bool taken;
        const char *copied;
    } kDialects[] = {
        {"mnuDialectVbNet", false, R"(Message = MsgBox("Hi", CType(64, MsgBoxStyle),"T"))"},
        {"mnuDialectVb6", true, R"(Message = MsgBox("Hi", 64,"T","app.hlp", 7))"},
    };
    for (const auto &row : kDialects) {
        find<QAction>(QString::fromLatin1(row.dialect))->trigger();
        // Both start with the opposite of what is expected, so a lambda that sets nothing cannot
        // pass.
        bool enabled = !row.taken;
        bool noted = row.taken;
        QVERIFY(withMoreOptions([&](MoreOptionsDialog *dialog) {
            enabled = dialog->findChild<QLineEdit *>(QStringLiteral("txtHelpFile"))->isEnabled();
            noted = dialog->findChild<QLabel *>(QStringLiteral("lblNoHelp"))->isVisible();
            // Accepts the dialog with its help boxes disabled, which must not drop what they hold.
            dialog->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->click();
        }));
        QCOMPARE(enabled, row.taken);
        QCOMPARE(noted, !row.taken);
        QTest::mouseClick(find(QStringLiteral("cmdCopy")), Qt::LeftButton);
        QCOMPARE(m_platform->clipboard, QString::fromLatin1(row.copied));
    }
}

// Each clipboard text has at least one argument that is a name, such as nX, where the form needs a
// value. The expected note has one line for each such argument and says whether it was kept or
// replaced.
void TestMainFrm::moreOptionsReplaceKeptArgument_data()
{
    QTest::addColumn<QString>("clipboard");
    QTest::addColumn<QString>("field"); // a box typed into, or a check box pressed
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("note");
    QTest::addColumn<QString>("copied");

    // Shared by the first two rows, which differ in the field that is changed: typing an x
    // position replaces nX and keeps nY, while a default text leaves both as written.
    const QString positions = R"(x = InputBox("Name?", "T", , nX, nY))";
    QTest::newRow("the x position")
        << positions << "txtXPos"
        << "100"
        << QStringList{"Replaced by your choice: the x position, formerly nX.",
                       "Kept as written: the y position, nY."}
        << R"(x = InputBox("Name?", "T", , 100, nY))";
    QTest::newRow("another field") << positions << "txtDefaultText"
                                   << "Jan"
                                   << QStringList{"Kept as written: the x position, nX.",
                                                  "Kept as written: the y position, nY."}
                                   << R"(x = InputBox("Name?", "T", "Jan", nX, nY))";
    QTest::newRow("the context number")
        << R"(x = MsgBox("Hi", 1, "T", "h.chm", nCtx))"
        << "txtContext"
        << "7" << QStringList{"Replaced by your choice: the context number, formerly nCtx."}
        << R"(x = MsgBox("Hi", 1, "T", "h.chm", 7))";
    QTest::newRow("Popup's seconds")
        << R"(WshShell.Popup "Done", nSecs, "T")"
        << "txtSeconds"
        << "5" << QStringList{"Replaced by your choice: the seconds to wait, formerly nSecs."}
        << R"(WshShell.Popup "Done", 5, "T")";
    // The style is one number, so ticking a single flag replaces nStyle as a whole: what remains
    // is 16384 for the Help button, with Ok and no icon adding 0.
    QTest::newRow("a flag of the style")
        << R"(x = MsgBox("Hi", nStyle, "T"))"
        << "chkHelpButton" << QString()
        << QStringList{"Replaced by your choice: the style, formerly nStyle."}
        << R"(x = MsgBox("Hi", 16384, "T"))";
}

// Only a field the user changes gives way, in the code too; OK keeps the
// rest as written.
void TestMainFrm::moreOptionsReplaceKeptArgument()
{
    QFETCH(QString, clipboard);
    QFETCH(QString, field);
    QFETCH(QString, typed);
    QFETCH(QStringList, note);
    QFETCH(QString, copied);

    // Reading code takes its text from the fake platform's clipboard, so no real one has to be
    // filled here.
    m_platform->clipboard = clipboard;
    find<QAction>(QStringLiteral("mnuReadCode"))->trigger();
    QVERIFY(withMoreOptions([&](MoreOptionsDialog *dialog) {
        // The kind of control found under the name decides what is done: a text box is typed into,
        // anything else is taken for a check box and toggled with Space.
        if (auto *box = dialog->findChild<QLineEdit *>(field))
            QTest::keyClicks(box, typed);
        else
            QTest::keyClick(dialog->findChild<QCheckBox *>(field), Qt::Key_Space);
        QTest::mouseClick(dialog->findChild<QPushButton *>(QStringLiteral("cmdOK")),
                          Qt::LeftButton);
    }));

    auto *shown = find<QLabel>(QStringLiteral("lblReadNote"));
    QVERIFY(shown->isVisible());
    // The note is one text with a line for each argument, so both the wording and the order of the
    // lines are compared.
    QCOMPARE(shown->text().split(u'\n'), note);
    QTest::mouseClick(find(QStringLiteral("cmdCopy")), Qt::LeftButton);
    QCOMPARE(m_platform->clipboard, copied);
}

// Supplies main() with a QApplication, which widgets need. The .moc file is included below because
// the class with Q_OBJECT is declared in this source file and not in a header.
QTEST_MAIN(TestMainFrm)
#include "test_main_frm.moc"
