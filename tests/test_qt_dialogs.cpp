#include "dialog_driver.h"
#include "qt_platform.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <cstdlib>
#include <functional>

using namespace tasvorin;

namespace {

struct ButtonSetCase
{
    int code;
    QStringList captions;
    QList<MsgBoxResult> results;
};

const QList<ButtonSetCase> &ButtonSetCases()
{
    using R = MsgBoxResult;
    static const QList<ButtonSetCase> cases = {
        {0, {"OK"}, {R::Ok}},
        {1, {"OK", "Cancel"}, {R::Ok, R::Cancel}},
        {2, {"&Abort", "&Retry", "&Ignore"}, {R::Abort, R::Retry, R::Ignore}},
        {3, {"&Yes", "&No", "Cancel"}, {R::Yes, R::No, R::Cancel}},
        {4, {"&Yes", "&No"}, {R::Yes, R::No}},
        {5, {"&Retry", "Cancel"}, {R::Retry, R::Cancel}},
    };
    return cases;
}

struct IconCase
{
    int code;
    QMessageBox::Icon icon;
};

constexpr IconCase kIconCases[] = {
    {0, QMessageBox::NoIcon},   {16, QMessageBox::Critical},    {32, QMessageBox::Question},
    {48, QMessageBox::Warning}, {64, QMessageBox::Information},
};

} // namespace

class TestQtDialogs : public QObject
{
    Q_OBJECT

private slots:
    void messageBox_data();
    void messageBox();
    void messageBoxDismissed_data();
    void messageBoxDismissed();
    void messageBoxPlainText();
    void copiedTextIsPlain_data();
    void copiedTextIsPlain();
    void messageBoxKeyboard_data();
    void messageBoxKeyboard();
    void focusedButtonTakesKeys_data();
    void focusedButtonTakesKeys();
    void unknownCodes_data();
    void unknownCodes();
    void parentIsActiveWindow();
    void inputBox_data();
    void inputBox();
    void inputBoxLayout();
    void inputBoxLongText();
    void inputBoxShape_data();
    void inputBoxShape();
    void longPromptFitsTheScreen_data();
    void longPromptFitsTheScreen();

    void defaultButton_data();
    void defaultButton();
    void helpButtonAnswersNothing_data();
    void helpButtonAnswersNothing();
    void textLooks_data();
    void textLooks();
    void systemModalStaysOnTop_data();
    void systemModalStaysOnTop();
    void setForegroundActivates();
    void inputBoxDefaultText_data();
    void inputBoxDefaultText();
    void inputBoxPosition_data();
    void inputBoxPosition();
    void inputBoxHelp();
    void timedMessageBoxClosesItself();
    void timedMessageBoxAnswered();
    void inputBoxChecksAnswers_data();
    void inputBoxChecksAnswers();

    void readerGetsTheText_data();
    void readerGetsTheText();
};

void TestQtDialogs::messageBox_data()
{
    QTest::addColumn<int>("style");
    QTest::addColumn<QStringList>("captions");
    QTest::addColumn<int>("icon");
    QTest::addColumn<int>("press");
    QTest::addColumn<int>("result");

    // Every button of every set pressed once, the icons taken in turn.
    int row = 0;
    for (const ButtonSetCase &set : ButtonSetCases()) {
        for (int press = 0; press < set.captions.size(); ++press, ++row) {
            const IconCase &icon = kIconCases[row % std::size(kIconCases)];
            const int style = set.code + icon.code;
            QTest::addRow("style %d, %s", style, qPrintable(set.captions[press]))
                << style << set.captions << int(icon.icon) << press << int(set.results[press]);
        }
    }
}

void TestQtDialogs::messageBox()
{
    QFETCH(int, style);
    QFETCH(QStringList, captions);
    QFETCH(int, icon);
    QFETCH(int, press);
    QFETCH(int, result);

    QStringList shownCaptions;
    bool firstIsDefault = false;
    int shownIcon = -1;
    QString caption;
    QString text;
    Qt::TextFormat format = Qt::AutoText;

    ModalDriver driver;
    driver.onOpen([&](QDialog *dialog) {
        auto *box = qobject_cast<QMessageBox *>(dialog);
        QVERIFY(box);
        const QList<QAbstractButton *> buttons = ButtonsOnScreen(box);
        shownCaptions = Captions(buttons);
        firstIsDefault = !buttons.isEmpty() && box->defaultButton() == buttons.front();
        shownIcon = int(box->icon());
        caption = box->windowHandle()->title();
        text = box->text();
        format = box->textFormat();
        if (press < buttons.size())
            QTest::mouseClick(buttons[press], Qt::LeftButton);
    });

    QtPlatform platform;
    const MsgBoxResult pressed =
        platform.messageBox("Line 1\nLine 2", std::int32_t(style), "Caption");

    QVERIFY(driver.found);
    QCOMPARE(shownCaptions, captions);
    QVERIFY(firstIsDefault);
    QCOMPARE(shownIcon, icon);
    QCOMPARE(caption, QString("Caption"));
    QCOMPARE(text, QString("Line 1\nLine 2"));
    QCOMPARE(format, Qt::PlainText);
    QCOMPARE(int(pressed), result);
}

void TestQtDialogs::messageBoxDismissed_data()
{
    QTest::addColumn<int>("style");
    QTest::addColumn<bool>("escape"); // else the close box
    QTest::addColumn<bool>("closes");
    QTest::addColumn<int>("result");

    using R = MsgBoxResult;
    struct Row
    {
        int code;
        bool closes;
        R result; // when it stays open: the first button, pressed after
    };
    const Row rows[] = {
        {0, true, R::Ok},     {1, true, R::Cancel}, {2, false, R::Abort},
        {3, true, R::Cancel}, {4, false, R::Yes},   {5, true, R::Cancel},
    };
    for (const Row &row : rows) {
        QTest::addRow("Esc, code %d", row.code)
            << row.code << true << row.closes << int(row.result);
        QTest::addRow("close box, code %d", row.code)
            << row.code + 48 << false << row.closes << int(row.result);
    }
}

void TestQtDialogs::messageBoxDismissed()
{
    QFETCH(int, style);
    QFETCH(bool, escape);
    QFETCH(bool, closes);
    QFETCH(int, result);

    bool closed = false;
    ModalDriver driver;
    driver.onOpen([&](QDialog *dialog) {
        if (escape)
            QTest::keyClick(dialog, Qt::Key_Escape);
        else
            dialog->close();
        closed = !dialog->isVisible();
        if (!closed)
            QTest::mouseClick(ButtonsOnScreen(dialog).front(), Qt::LeftButton);
    });

    QtPlatform platform;
    const MsgBoxResult answer = platform.messageBox("Sure?", std::int32_t(style), "T");

    QVERIFY(driver.found);
    QCOMPARE(closed, closes);
    QCOMPARE(int(answer), result);
}

void TestQtDialogs::messageBoxPlainText()
{
    const QString prompt = "<b>x</b>\n&amp; Tom & Jerry";
    const QString title = "<i>t</i> [*] & co";

    QString text;
    Qt::TextFormat format = Qt::AutoText;
    Qt::TextFormat labelFormat = Qt::AutoText;
    QString caption;
    ModalDriver driver;
    driver.onOpen([&](QDialog *dialog) {
        auto *box = qobject_cast<QMessageBox *>(dialog);
        QVERIFY(box);
        text = box->text();
        format = box->textFormat();
        for (QLabel *label : box->findChildren<QLabel *>()) {
            if (label->text() == prompt)
                labelFormat = label->textFormat();
        }
        caption = box->windowHandle()->title();
        QTest::mouseClick(ButtonsOnScreen(box).front(), Qt::LeftButton);
    });

    QtPlatform platform;
    platform.messageBox(prompt, 64, title);

    QVERIFY(driver.found);
    QCOMPARE(text, prompt);
    QCOMPARE(format, Qt::PlainText);
    QCOMPARE(labelFormat, Qt::PlainText);
    QCOMPARE(caption, title);
}

void TestQtDialogs::copiedTextIsPlain_data()
{
    QTest::addColumn<QString>("prompt");
    QTest::addColumn<int>("style");
    QTest::addColumn<int>("from"); // in the label's text
    QTest::addColumn<int>("length");
    QTest::addColumn<QString>("copied");

    const QString refusal = "Tasvorin cannot read this call: \"" + QString(60, u'x') +
                            "\" is out of place (line 1, column 5).";
    QTest::newRow("a refusal naming a long word") << refusal << 48 << 0 << -1 << refusal;
    QTest::newRow("part of a long word, across a break")
        << "x " + QString(80, u'a') << 0 << 30 << 10 << QString(9, u'a');
    QTest::newRow("right-to-left reading") << "one\ntwo" << 0x100000 << 0 << -1 << "one\ntwo";
}

// The label marks where a long word may wrap and where a line reads right
// to left; a copy of what it shows is the prompt's own text.
void TestQtDialogs::copiedTextIsPlain()
{
    QFETCH(QString, prompt);
    QFETCH(int, style);
    QFETCH(int, from);
    QFETCH(int, length);
    QFETCH(QString, copied);

    QGuiApplication::clipboard()->clear();
    QString shown;
    ModalDriver driver;
    driver.onOpen([&](QDialog *dialog) {
        auto *label = dialog->findChild<QLabel *>(QStringLiteral("qt_msgbox_label"));
        QVERIFY(label);
        shown = label->text();
        label->setSelection(from, length < 0 ? int(shown.size()) : length);
        QTest::keyClick(label, Qt::Key_C, Qt::ControlModifier);
        QTest::mouseClick(ButtonsOnScreen(dialog).front(), Qt::LeftButton);
    });

    QtPlatform platform;
    platform.messageBox(prompt, style, QStringLiteral("T"));

    QVERIFY(driver.found);
    QVERIFY(shown.contains(QChar(0x200B)) || shown.contains(QChar(0x200F)));
    QCOMPARE(QGuiApplication::clipboard()->text(), copied);
}

void TestQtDialogs::messageBoxKeyboard_data()
{
    QTest::addColumn<int>("style");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("result");

    QTest::newRow("Enter, OK / Cancel") << 1 << int(Qt::Key_Return) << int(MsgBoxResult::Ok);
    QTest::newRow("Enter, Yes / No / Cancel")
        << 35 << int(Qt::Key_Return) << int(MsgBoxResult::Yes);
    QTest::newRow("Enter, Retry / Cancel") << 5 << int(Qt::Key_Enter) << int(MsgBoxResult::Retry);
    QTest::newRow("N, Yes / No") << 4 << int(Qt::Key_N) << int(MsgBoxResult::No);
    QTest::newRow("I, Abort / Retry / Ignore") << 2 << int(Qt::Key_I) << int(MsgBoxResult::Ignore);
}

void TestQtDialogs::messageBoxKeyboard()
{
    QFETCH(int, style);
    QFETCH(int, key);
    QFETCH(int, result);

    ModalDriver driver;
    driver.onOpen([&](QDialog *dialog) {
        QWidget *target = dialog->focusWidget() ? dialog->focusWidget() : dialog;
        QTest::keyClick(target, Qt::Key(key));
    });

    QtPlatform platform;
    const MsgBoxResult answer = platform.messageBox("?", std::int32_t(style), "T");

    QVERIFY(driver.found);
    QCOMPARE(int(answer), result);
}

void TestQtDialogs::focusedButtonTakesKeys_data()
{
    QTest::addColumn<int>("tabs");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<int>("result");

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
    const ButtonSetCase &set = ButtonSetCases()[3]; // Yes, No, Cancel
    for (int tabs = 0; tabs < set.captions.size(); ++tabs) {
        for (const Key &key : keys) {
            QTest::addRow("%s on %s", key.name, qPrintable(set.captions[tabs]))
                << tabs << int(key.key) << int(key.modifiers) << int(set.results[tabs]);
        }
    }
}

void TestQtDialogs::focusedButtonTakesKeys()
{
    QFETCH(int, tabs);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(int, result);

    bool focusedIsDefault = false;
    ModalDriver driver;
    driver.onOpen([&](QDialog *dialog) {
        // Focus moves, and with it the default, only in the active window.
        QVERIFY(QTest::qWaitForWindowActive(dialog));
        for (int i = 0; i < tabs; ++i)
            QTest::keyClick(dialog->focusWidget(), Qt::Key_Tab);
        auto *box = qobject_cast<QMessageBox *>(dialog);
        QVERIFY(box);
        const QList<QAbstractButton *> buttons = ButtonsOnScreen(box);
        QCOMPARE(dialog->focusWidget(), buttons[tabs]);
        // The button Enter will press is drawn as the default, the others not.
        focusedIsDefault = true;
        for (QAbstractButton *button : buttons) {
            if (qobject_cast<QPushButton *>(button)->isDefault() != (button == buttons[tabs]))
                focusedIsDefault = false;
        }
        QTest::keyClick(dialog->focusWidget(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    });

    QtPlatform platform;
    const MsgBoxResult answer = platform.messageBox("?", 35, "T");

    QVERIFY(driver.found);
    QVERIFY(focusedIsDefault);
    QCOMPARE(int(answer), result);
}

void TestQtDialogs::unknownCodes_data()
{
    QTest::addColumn<int>("style");
    QTest::addColumn<QStringList>("captions");
    QTest::addColumn<int>("icon");

    QTest::newRow("button code 6") << 6 << QStringList{"OK"} << int(QMessageBox::NoIcon);
    QTest::newRow("icon code 80") << 81 << QStringList{"OK", "Cancel"} << int(QMessageBox::NoIcon);
}

void TestQtDialogs::unknownCodes()
{
    QFETCH(int, style);
    QFETCH(QStringList, captions);
    QFETCH(int, icon);

    QStringList shownCaptions;
    int shownIcon = -1;
    ModalDriver driver;
    driver.onOpen([&](QDialog *dialog) {
        auto *box = qobject_cast<QMessageBox *>(dialog);
        QVERIFY(box);
        shownCaptions = Captions(ButtonsOnScreen(box));
        shownIcon = int(box->icon());
        QTest::mouseClick(ButtonsOnScreen(box).front(), Qt::LeftButton);
    });

    QtPlatform platform;
    QCOMPARE(platform.messageBox("?", std::int32_t(style), "T"), MsgBoxResult::Ok);
    QVERIFY(driver.found);
    QCOMPARE(shownCaptions, captions);
    QCOMPARE(shownIcon, icon);
}

void TestQtDialogs::parentIsActiveWindow()
{
    QWidget window;
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));

    QWidget *messageParent = nullptr;
    QWidget *inputParent = nullptr;
    ModalDriver driver;
    driver.onOpen([&](QDialog *dialog) {
        messageParent = dialog->parentWidget();
        dialog->close();
    });
    QtPlatform platform;
    platform.messageBox("?", 0, "T");
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    driver.onOpen([&](QDialog *dialog) {
        inputParent = dialog->parentWidget();
        dialog->close();
    });
    platform.inputBox("?", "T");

    QCOMPARE(messageParent, &window);
    QCOMPARE(inputParent, &window);
}

void TestQtDialogs::inputBox_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("result");

    QTest::newRow("OK") << "Jan de Vries"
                        << "OK"
                        << "Jan de Vries";
    QTest::newRow("OK, nothing typed") << ""
                                       << "OK"
                                       << "";
    QTest::newRow("Enter") << "<b>x</b> & \"y\""
                           << "Enter"
                           << "<b>x</b> & \"y\"";
    QTest::newRow("Cancel") << "typed"
                            << "Cancel"
                            << "";
    QTest::newRow("Esc") << "typed"
                         << "Esc"
                         << "";
    QTest::newRow("close box") << "typed"
                               << "close"
                               << "";
}

void TestQtDialogs::inputBox()
{
    QFETCH(QString, typed);
    QFETCH(QString, how);
    QFETCH(QString, result);

    bool startedEmpty = false;
    ModalDriver driver;
    driver.onOpen([&](QDialog *dialog) {
        auto *field = dialog->findChild<QLineEdit *>();
        QVERIFY(field);
        startedEmpty = field->text().isEmpty();
        QTest::keyClicks(field, typed);
        if (how == "Enter") {
            QTest::keyClick(field, Qt::Key_Return);
        } else if (how == "Esc") {
            QTest::keyClick(field, Qt::Key_Escape);
        } else if (how == "close") {
            dialog->close();
        } else {
            for (QAbstractButton *button : ButtonsOnScreen(dialog)) {
                if (button->text() == how)
                    QTest::mouseClick(button, Qt::LeftButton);
            }
        }
    });

    QtPlatform platform;
    const QString answer = platform.inputBox("Your name?", "Ask");

    QVERIFY(driver.found);
    QVERIFY(startedEmpty);
    QCOMPARE(answer, result);
}

void TestQtDialogs::inputBoxLayout()
{
    const QString prompt = "<b>x</b>\nLine 2 & more";
    const QString title = "<i>Ask</i> [*]";

    QString caption;
    QStringList captions;
    bool plainPrompt = false;
    int fields = 0;
    bool fieldHasFocus = false;
    bool helpButton = true;
    ModalDriver driver;
    driver.onOpen([&](QDialog *dialog) {
        caption = dialog->windowHandle()->title();
        captions = Captions(ButtonsOnScreen(dialog));
        captions.sort();
        for (QLabel *label : dialog->findChildren<QLabel *>()) {
            if (label->text() == prompt)
                plainPrompt = label->textFormat() == Qt::PlainText && !label->buddy();
        }
        const QList<QLineEdit *> edits = dialog->findChildren<QLineEdit *>();
        fields = edits.size();
        fieldHasFocus = QTest::qWaitForWindowActive(dialog) && fields == 1 &&
                        QApplication::focusWidget() == edits.front();
        helpButton = dialog->windowFlags().testFlag(Qt::WindowContextHelpButtonHint);
        dialog->close();
    });

    QtPlatform platform;
    platform.inputBox(prompt, title);

    QVERIFY(driver.found);
    QCOMPARE(caption, title);
    QCOMPARE(captions, (QStringList{"Cancel", "OK"}));
    QVERIFY(plainPrompt);
    QCOMPARE(fields, 1);
    QVERIFY(fieldHasFocus);
    QVERIFY(!helpButton);
}

void TestQtDialogs::inputBoxLongText()
{
    const QString text(40000, QLatin1Char('x'));
    ModalDriver driver;
    driver.onOpen([&](QDialog *dialog) {
        dialog->findChild<QLineEdit *>()->insert(text);
        dialog->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->click();
    });

    QtPlatform platform;
    QCOMPARE(platform.inputBox("Long?", "T").size(), text.size());
}

void TestQtDialogs::inputBoxShape_data()
{
    QTest::addColumn<QString>("prompt");
    QTest::addColumn<bool>("help");
    QTest::addColumn<int>("lines"); // at least this many lines of text

    QStringList words;
    for (int i = 0; i < 60; ++i)
        words.append(QStringLiteral("word%1").arg(i));
    QTest::newRow("OK and Cancel") << "Your name?" << false << 1;
    QTest::newRow("with Help") << "Your name?" << true << 1;
    QTest::newRow("two lines, Help") << "First line\nSecond line" << true << 2;
    QTest::newRow("long prompt wraps") << words.join(' ') << false << 3;
}

// The language's layout: the prompt at the top left, the buttons stacked at
// its right from the top, the text box across the bottom.
void TestQtDialogs::inputBoxShape()
{
    QFETCH(QString, prompt);
    QFETCH(bool, help);
    QFETCH(int, lines);

    QRect text, field;
    QList<QRect> buttons; // OK, Cancel, then Help
    int lineSpacing = 0;
    int wholeHeight = 0;
    int oneLineWidth = 0;
    ModalDriver driver;
    driver.onOpen([&](QDialog *dialog) {
        QVERIFY(QTest::qWaitForWindowExposed(dialog));
        auto place = [dialog](QWidget *widget) {
            return QRect(widget->mapTo(dialog, QPoint()), widget->size());
        };
        for (QLabel *label : dialog->findChildren<QLabel *>()) {
            if (label->text() == prompt) {
                text = place(label);
                lineSpacing = label->fontMetrics().lineSpacing();
                wholeHeight = label->heightForWidth(label->width());
                oneLineWidth = label->fontMetrics().horizontalAdvance(prompt);
            }
        }
        field = place(dialog->findChild<QLineEdit *>());
        auto *box = dialog->findChild<QDialogButtonBox *>();
        for (auto which :
             {QDialogButtonBox::Ok, QDialogButtonBox::Cancel, QDialogButtonBox::Help}) {
            if (QPushButton *button = box->button(which); button && button->isVisible())
                buttons.append(place(button));
        }
        dialog->close();
    });

    QtPlatform platform;
    InputBoxOptions options;
    options.helpButton = help;
    platform.inputBox(prompt, "T", options);

    QVERIFY(driver.found);
    QVERIFY(text.isValid());
    QCOMPARE(buttons.size(), help ? 3 : 2);
    for (qsizetype i = 0; i < buttons.size(); ++i) {
        QVERIFY(buttons[i].left() > text.right());
        QCOMPARE(buttons[i].left(), buttons[0].left());
        if (i > 0)
            QVERIFY(buttons[i].top() > buttons[i - 1].bottom());
    }
    QVERIFY(std::abs(buttons[0].top() - text.top()) < lineSpacing);
    QVERIFY(field.top() > text.bottom());
    QVERIFY(field.top() > buttons.back().bottom());
    QVERIFY(field.left() <= text.left());
    QVERIFY(field.right() >= buttons[0].right());
    // Every line shows, wrapped within the prompt's column.
    QVERIFY(text.height() >= wholeHeight);
    QVERIFY2(
        qRound(double(text.height()) / lineSpacing) >= lines,
        qPrintable(QStringLiteral("%1 high, lines %2 apart").arg(text.height()).arg(lineSpacing)));
    if (lines > 2)
        QVERIFY(text.width() < oneLineWidth);
}

void TestQtDialogs::defaultButton_data()
{
    QTest::addColumn<int>("style");
    QTest::addColumn<QString>("focused");
    QTest::addColumn<int>("enter"); // 0: Enter leaves the box open

    using R = MsgBoxResult;
    const int help = 16384;
    QTest::newRow("OK / Cancel, second") << 1 + 256 << "Cancel" << int(R::Cancel);
    QTest::newRow("Abort / Retry / Ignore, second") << 2 + 256 + 48 << "&Retry" << int(R::Retry);
    QTest::newRow("Abort / Retry / Ignore, third") << 2 + 512 << "&Ignore" << int(R::Ignore);
    QTest::newRow("Yes / No / Cancel, third") << 3 + 512 + 32 << "Cancel" << int(R::Cancel);
    QTest::newRow("Yes / No, second") << 4 + 256 << "&No" << int(R::No);
    QTest::newRow("Yes / No, third is not shown") << 4 + 512 << "&Yes" << int(R::Yes);
    QTest::newRow("OK, fourth is not shown") << 768 << "OK" << int(R::Ok);
    QTest::newRow("OK and Help, second is Help") << help + 256 << "Help" << 0;
    QTest::newRow("Yes / No / Cancel and Help, fourth") << 3 + help + 768 << "Help" << 0;
    QTest::newRow("Retry / Cancel and Help, second")
        << 5 + help + 256 << "Cancel" << int(R::Cancel);
}

void TestQtDialogs::defaultButton()
{
    QFETCH(int, style);
    QFETCH(QString, focused);
    QFETCH(int, enter);

    QString focusCaption;
    bool focusIsDefault = false;
    bool openAfterEnter = false;
    ModalDriver driver;
    driver.onOpen([&](QDialog *dialog) {
        auto *box = qobject_cast<QMessageBox *>(dialog);
        QVERIFY(box);
        QVERIFY(QTest::qWaitForWindowActive(box));
        auto *focus = qobject_cast<QPushButton *>(QApplication::focusWidget());
        QVERIFY(focus);
        focusCaption = focus->text();
        focusIsDefault = box->defaultButton() == focus;
        QTest::keyClick(focus, Qt::Key_Return);
        openAfterEnter = box->isVisible();
        if (openAfterEnter)
            QTest::mouseClick(ButtonsOnScreen(box).front(), Qt::LeftButton);
    });

    QtPlatform platform;
    const MsgBoxResult answer = platform.messageBox("?", std::int32_t(style), "T");

    QVERIFY(driver.found);
    QCOMPARE(focusCaption, focused);
    QVERIFY(focusIsDefault);
    QCOMPARE(openAfterEnter, enter == 0);
    if (enter != 0)
        QCOMPARE(int(answer), enter);
}

void TestQtDialogs::helpButtonAnswersNothing_data()
{
    QTest::addColumn<int>("style");
    QTest::addColumn<QStringList>("captions");
    QTest::addColumn<int>("result"); // of the first button, pressed after Help

    for (const ButtonSetCase &set : ButtonSetCases()) {
        QTest::addRow("code %d", set.code)
            << set.code + 16384 << set.captions + QStringList{"Help"} << int(set.results.front());
    }
}

void TestQtDialogs::helpButtonAnswersNothing()
{
    QFETCH(int, style);
    QFETCH(QStringList, captions);
    QFETCH(int, result);

    QStringList shownCaptions;
    bool openAfterHelp = false;
    ModalDriver driver;
    driver.onOpen([&](QDialog *dialog) {
        const QList<QAbstractButton *> buttons = ButtonsOnScreen(dialog);
        shownCaptions = Captions(buttons);
        QTest::mouseClick(buttons.back(), Qt::LeftButton);
        openAfterHelp = dialog->isVisible();
        QTest::mouseClick(buttons.front(), Qt::LeftButton);
    });

    QtPlatform platform;
    const MsgBoxResult answer = platform.messageBox("?", std::int32_t(style), "T");

    QVERIFY(driver.found);
    QCOMPARE(shownCaptions, captions);
    QVERIFY(openAfterHelp);
    QCOMPARE(int(answer), result);
}

void TestQtDialogs::textLooks_data()
{
    QTest::addColumn<int>("style");
    QTest::addColumn<bool>("right");
    QTest::addColumn<bool>("rightToLeft");

    QTest::newRow("plain") << 64 << false << false;
    QTest::newRow("aligned right") << 64 + 524288 << true << false;
    QTest::newRow("right-to-left reading") << 1048576 + 1 << false << true;
    QTest::newRow("both") << 524288 + 1048576 + 3 + 48 << true << true;
}

void TestQtDialogs::textLooks()
{
    QFETCH(int, style);
    QFETCH(bool, right);
    QFETCH(bool, rightToLeft);

    const QString prompt = "Short.\nA much longer second line.";
    const QString title = "Caption";
    // Where the short first line is drawn: at the right, or at the left.
    int inkLeft = -1;
    int labelWidth = 0;
    QStringList lines;
    QString caption;
    QStringList captions;
    ModalDriver driver;
    driver.onOpen([&](QDialog *dialog) {
        auto *label = dialog->findChild<QLabel *>("qt_msgbox_label");
        QVERIFY(label);
        lines = label->text().split('\n');
        caption = dialog->windowHandle()->title();
        label->resize(label->width() + 200, label->height());
        labelWidth = label->width();
        const QImage image = label->grab().toImage();
        const int lineHeight = label->fontMetrics().height();
        const int firstLineBottom = (label->height() - 2 * lineHeight) / 2 + lineHeight;
        for (int y = 0; y < firstLineBottom && y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                if (qGray(image.pixel(x, y)) < 128 && (inkLeft < 0 || x < inkLeft))
                    inkLeft = x;
            }
        }
        captions = Captions(ButtonsOnScreen(dialog));
        QTest::mouseClick(ButtonsOnScreen(dialog).front(), Qt::LeftButton);
    });

    QtPlatform platform;
    platform.messageBox(prompt, std::int32_t(style), title);

    QVERIFY(driver.found);
    QVERIFY(inkLeft >= 0);
    QCOMPARE(inkLeft > labelWidth / 2, right || rightToLeft);
    // The letters are the prompt's; only their reading order may change.
    QCOMPARE(lines.join('\n').remove(QChar(0x200F)), prompt);
    for (const QString &line : lines)
        QCOMPARE(line.isRightToLeft(), rightToLeft);
    QCOMPARE(caption.isRightToLeft(), rightToLeft);
    QCOMPARE(caption.remove(QChar(0x200F)), title);
    // The buttons keep the language's order.
    QCOMPARE(captions, ButtonSetCases()[style & 0x0F].captions);
}

void TestQtDialogs::systemModalStaysOnTop_data()
{
    QTest::addColumn<int>("style");
    QTest::addColumn<bool>("onTop");

    QTest::newRow("application modal") << 1 << false;
    QTest::newRow("system modal") << 1 + 4096 << true;
    QTest::newRow("system modal, Help, default button 3") << 1 + 4096 + 16384 + 512 << true;
}

void TestQtDialogs::systemModalStaysOnTop()
{
    QFETCH(int, style);
    QFETCH(bool, onTop);

    bool shownOnTop = !onTop;
    Qt::WindowModality modality = Qt::NonModal;
    ModalDriver driver;
    driver.onOpen([&](QDialog *dialog) {
        shownOnTop = dialog->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
        modality = dialog->windowModality();
        QTest::keyClick(dialog, Qt::Key_Escape);
    });

    QtPlatform platform;
    QCOMPARE(platform.messageBox("?", std::int32_t(style), "T"), MsgBoxResult::Cancel);
    QVERIFY(driver.found);
    QCOMPARE(shownOnTop, onTop);
    QCOMPARE(modality, Qt::ApplicationModal);
}

void TestQtDialogs::setForegroundActivates()
{
    QWidget other;
    other.show();
    other.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&other));

    bool active = false;
    ModalDriver driver;
    driver.onOpen([&](QDialog *dialog) {
        active = QTest::qWaitForWindowActive(dialog);
        QTest::mouseClick(ButtonsOnScreen(dialog).front(), Qt::LeftButton);
    });

    QtPlatform platform;
    QCOMPARE(platform.messageBox("?", 65536 + 4, "T"), MsgBoxResult::Yes);
    QVERIFY(driver.found);
    QVERIFY(active);
}

void TestQtDialogs::inputBoxDefaultText_data()
{
    QTest::addColumn<QString>("defaultText");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("result");

    QTest::newRow("kept") << "Jan de Vries"
                          << ""
                          << "Jan de Vries";
    QTest::newRow("typing replaces it") << "Jan"
                                        << "Piet"
                                        << "Piet";
    QTest::newRow("markup stays text") << "<b>x</b> & \"y\""
                                       << ""
                                       << "<b>x</b> & \"y\"";
    QTest::newRow("none") << ""
                          << "typed"
                          << "typed";
}

void TestQtDialogs::inputBoxDefaultText()
{
    QFETCH(QString, defaultText);
    QFETCH(QString, typed);
    QFETCH(QString, result);

    QString shown;
    QString selected;
    ModalDriver driver;
    driver.onOpen([&](QDialog *dialog) {
        QVERIFY(QTest::qWaitForWindowActive(dialog));
        auto *field = qobject_cast<QLineEdit *>(QApplication::focusWidget());
        QVERIFY(field);
        shown = field->text();
        selected = field->selectedText();
        QTest::keyClicks(field, typed);
        QTest::keyClick(field, Qt::Key_Return);
    });

    QtPlatform platform;
    InputBoxOptions options;
    options.defaultText = defaultText;
    const QString answer = platform.inputBox("Name?", "Ask", options);

    QVERIFY(driver.found);
    QCOMPARE(shown, defaultText);
    QCOMPARE(selected, defaultText);
    QCOMPARE(answer, result);
}

void TestQtDialogs::inputBoxPosition_data()
{
    QTest::addColumn<QVariant>("x");
    QTest::addColumn<QVariant>("y");
    QTest::addColumn<int>("left"); // pixels from the screen's edge; -1: centred across
    QTest::addColumn<int>("top");  // -1: a third of the way down

    QTest::newRow("both") << QVariant(1500) << QVariant(3000) << 100 << 200;
    QTest::newRow("rounded to the nearest pixel") << QVariant(1508) << QVariant(22) << 101 << 1;
    QTest::newRow("at the corner") << QVariant(0) << QVariant(0) << 0 << 0;
    QTest::newRow("x only") << QVariant(750) << QVariant() << 50 << -1;
    QTest::newRow("y only") << QVariant() << QVariant(1440) << -1 << 96;
}

void TestQtDialogs::inputBoxPosition()
{
    QFETCH(QVariant, x);
    QFETCH(QVariant, y);
    QFETCH(int, left);
    QFETCH(int, top);

    QRect place;
    QSize frame; // what the window frame adds, unknown before it is shown
    ModalDriver driver;
    driver.onOpen([&](QDialog *dialog) {
        place = dialog->frameGeometry();
        frame = place.size() - dialog->size();
        dialog->close();
    });

    QtPlatform platform;
    InputBoxOptions options;
    if (x.isValid())
        options.xTwips = x.toInt();
    if (y.isValid())
        options.yTwips = y.toInt();
    platform.inputBox("Where?", "T", options);

    QVERIFY(driver.found);
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    const QPoint offset = place.topLeft() - screen.topLeft();
    if (left >= 0)
        QCOMPARE(offset.x(), left);
    else
        QVERIFY(std::abs(place.center().x() - screen.center().x()) <= frame.width() / 2 + 1);
    if (top >= 0)
        QCOMPARE(offset.y(), top);
    else
        QVERIFY(std::abs(offset.y() - (screen.height() - place.height()) / 3) <=
                frame.height() / 2 + 1);
}

void TestQtDialogs::inputBoxHelp()
{
    QStringList captions;
    bool openAfterHelp = false;
    ModalDriver driver;
    driver.onOpen([&](QDialog *dialog) {
        auto *buttons = dialog->findChild<QDialogButtonBox *>();
        QVERIFY(buttons);
        QPushButton *help = buttons->button(QDialogButtonBox::Help);
        QVERIFY(help);
        captions = Captions(ButtonsOnScreen(dialog));
        captions.replaceInStrings("&", "");
        captions.sort();
        QTest::mouseClick(help, Qt::LeftButton);
        openAfterHelp = dialog->isVisible();
        QTest::keyClicks(dialog->findChild<QLineEdit *>(), "answer");
        buttons->button(QDialogButtonBox::Ok)->click();
    });

    QtPlatform platform;
    InputBoxOptions options;
    options.helpButton = true;
    QCOMPARE(platform.inputBox("?", "T", options), QString("answer"));
    QVERIFY(driver.found);
    QCOMPARE(captions, (QStringList{"Cancel", "Help", "OK"}));
    QVERIFY(openAfterHelp);
}

void TestQtDialogs::readerGetsTheText_data()
{
    QTest::addColumn<bool>("input");
    QTest::addColumn<QAccessible::Role>("role");

    QTest::newRow("message box") << false << QAccessible::AlertMessage;
    QTest::newRow("input box") << true << QAccessible::Dialog;
}

// A screen reader announces the dialog by its title and reads its text as
// the description.
void TestQtDialogs::readerGetsTheText()
{
    QFETCH(bool, input);
    QFETCH(QAccessible::Role, role);
    const QString prompt = "First line\nSecond & last";
    const QString title = "Asked";

    QAccessible::Role seenRole = QAccessible::NoRole;
    QString name;
    QString description;
    ModalDriver driver;
    driver.onOpen([&](QDialog *dialog) {
        QAccessibleInterface *node = QAccessible::queryAccessibleInterface(dialog);
        seenRole = node->role();
        name = node->text(QAccessible::Name);
        description = node->text(QAccessible::Description);
        dialog->done(0);
    });

    QtPlatform platform;
    if (input)
        platform.inputBox(prompt, title);
    else
        platform.messageBox(prompt, 64, title);

    QVERIFY(driver.found);
    QCOMPARE(seenRole, role);
    QCOMPARE(name, title);
    QCOMPARE(description, prompt);
}

void TestQtDialogs::longPromptFitsTheScreen_data()
{
    QTest::addColumn<bool>("message");
    QTest::addColumn<QString>("prompt");

    QString lines;
    for (int i = 0; i < 512; ++i)
        lines += QStringLiteral("%1\n").arg(i % 10);
    const QString word(1024, u'w');
    const QString words = QStringLiteral("Lorem ipsum dolor sit amet, ").repeated(37).left(1024);
    for (const bool message : {true, false}) {
        const char *kind = message ? "message box" : "input box";
        QTest::addRow("%s, 512 lines", kind) << message << lines;
        QTest::addRow("%s, one long word", kind) << message << word;
        QTest::addRow("%s, 1024 characters of words", kind) << message << words;
    }
}

// However long the prompt, the box fits the screen, its buttons within it,
// and what it shows is the prompt's beginning.
void TestQtDialogs::longPromptFitsTheScreen()
{
    QFETCH(bool, message);
    QFETCH(QString, prompt);

    QSize size;
    QSize room;
    bool okInside = false;
    QString shown;
    ModalDriver driver;
    driver.onOpen([&](QDialog *dialog) {
        size = dialog->frameGeometry().size();
        room = dialog->screen()->availableGeometry().size();
        QAbstractButton *ok = ButtonsOnScreen(dialog).front();
        okInside = dialog->rect().contains(QRect(ok->mapTo(dialog, QPoint()), ok->size()));
        for (const QLabel *label : dialog->findChildren<QLabel *>()) {
            if (!label->text().isEmpty())
                shown = label->text();
        }
        QTest::mouseClick(ok, Qt::LeftButton);
    });

    QtPlatform platform;
    if (message)
        platform.messageBox(prompt, 0, QStringLiteral("Long"));
    else
        platform.inputBox(prompt, QStringLiteral("Long"));

    QVERIFY(driver.found);
    QVERIFY2(size.width() <= room.width() && size.height() <= room.height(),
             qPrintable(QStringLiteral("%1 x %2 on %3 x %4")
                            .arg(size.width())
                            .arg(size.height())
                            .arg(room.width())
                            .arg(room.height())));
    QVERIFY(okInside);
    if (shown.endsWith(QChar(0x2026)))
        shown.chop(1);
    shown.remove(QChar(0x200B)); // where a long word may wrap; not seen
    QVERIFY(!shown.isEmpty());
    QVERIFY(prompt.startsWith(shown));
}

// Popup's box: no button pressed, it closes after its seconds with no answer.
void TestQtDialogs::timedMessageBoxClosesItself()
{
    ModalDriver driver;
    driver.onOpen([](QDialog *) {});
    QtPlatform platform;
    const std::optional<MsgBoxResult> answer =
        platform.timedMessageBox("Closing by itself", kYesNo, "T", 1);
    QVERIFY(driver.found);
    QVERIFY(!answer.has_value());
}

void TestQtDialogs::timedMessageBoxAnswered()
{
    ModalDriver driver;
    driver.onOpen([](QDialog *dialog) {
        const QList<QAbstractButton *> buttons = ButtonsOnScreen(dialog);
        QCOMPARE(Captions(buttons), QStringList({"&Yes", "&No"}));
        QTest::mouseClick(buttons.at(1), Qt::LeftButton);
    });
    QtPlatform platform;
    const std::optional<MsgBoxResult> answer =
        platform.timedMessageBox("Answered in time", kYesNo, "T", 3600);
    QVERIFY(driver.found);
    QCOMPARE(answer, std::optional<MsgBoxResult>(MsgBoxResult::No));
}

// Excel's Type: what the box refuses with a message and keeps open, and
// what it takes, saying so where a workbook would be needed.
void TestQtDialogs::inputBoxChecksAnswers_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("refused"); // typed first; empty: nothing is
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("taken");
    QTest::addColumn<bool>("note");

    QTest::newRow("number") << 1 << "twelve"
                            << "Enter a number."
                            << "12" << false;
    QTest::newRow("number with a fraction") << 1 << ""
                                            << ""
                                            << "3.5" << false;
    QTest::newRow("logical") << 4 << "maybe"
                             << "Enter TRUE or FALSE."
                             << "true" << false;
    QTest::newRow("number or logical") << 5 << "x"
                                       << "Enter a number, TRUE or FALSE."
                                       << "FALSE" << false;
    QTest::newRow("text") << 2 << ""
                          << ""
                          << "anything" << false;
    QTest::newRow("range") << 8 << ""
                           << ""
                           << "A1:B2" << true;
    QTest::newRow("formula") << 0 << ""
                             << ""
                             << "=1+2" << true;
    QTest::newRow("array") << 64 << ""
                           << ""
                           << "{1,2}" << true;
}

void TestQtDialogs::inputBoxChecksAnswers()
{
    QFETCH(int, type);
    QFETCH(QString, refused);
    QFETCH(QString, message);
    QFETCH(QString, taken);
    QFETCH(bool, note);

    QString shownMessage;
    bool stayedOpen = false;
    bool noteShown = false;
    ModalDriver driver;
    ModalDriver refusal;
    driver.onOpen([&](QDialog *dialog) {
        auto *field = dialog->findChild<QLineEdit *>();
        QVERIFY(field);
        noteShown = dialog->findChild<QLabel *>(QStringLiteral("lblAnswerNote")) != nullptr;
        if (!refused.isEmpty()) {
            refusal.onOpen([&](QDialog *box) {
                shownMessage = static_cast<QMessageBox *>(box)->text();
                box->done(0);
            });
            QTest::keyClicks(field, refused);
            QTest::keyClick(field, Qt::Key_Return);
            stayedOpen = dialog->isVisible();
            field->clear();
        }
        QTest::keyClicks(field, taken);
        QTest::keyClick(field, Qt::Key_Return);
    });
    QtPlatform platform;
    InputBoxOptions options;
    options.answerType = type;
    const QString answer = platform.inputBox("Answer?", "Excel", options);

    QVERIFY(driver.found);
    QCOMPARE(answer, taken);
    QCOMPARE(shownMessage, message);
    QCOMPARE(stayedOpen, !refused.isEmpty());
    QCOMPARE(noteShown, note);
}

QTEST_MAIN(TestQtDialogs)
#include "test_qt_dialogs.moc"
