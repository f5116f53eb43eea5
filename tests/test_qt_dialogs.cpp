#include "qt_platform.h"

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <functional>

using namespace tasvorin;

namespace {

// Runs act on the modal dialog that the next call opens. If act leaves the
// dialog open, the guard closes it so that a failing test cannot hang.
class ModalDriver
{
public:
    void onOpen(std::function<void(QDialog *)> act)
    {
        QTimer::singleShot(0, &m_context, [this, act] {
            auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
            found = dialog != nullptr;
            if (dialog)
                act(dialog);
        });
        QTimer::singleShot(5000, &m_context, [] {
            if (auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget()))
                dialog->done(0);
        });
    }

    bool found = false;

private:
    QObject m_context;
};

// Left to right, as the user sees them.
QList<QAbstractButton *> ButtonsOnScreen(QWidget *dialog)
{
    QList<QAbstractButton *> buttons;
    for (QAbstractButton *button : dialog->findChildren<QAbstractButton *>()) {
        if (button->isVisible())
            buttons.append(button);
    }
    std::sort(buttons.begin(), buttons.end(), [dialog](QAbstractButton *a, QAbstractButton *b) {
        return a->mapTo(dialog, QPoint()).x() < b->mapTo(dialog, QPoint()).x();
    });
    return buttons;
}

QStringList Captions(const QList<QAbstractButton *> &buttons)
{
    QStringList captions;
    for (QAbstractButton *button : buttons)
        captions.append(button->text());
    return captions;
}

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
    void messageBoxKeyboard_data();
    void messageBoxKeyboard();
    void unknownCodes_data();
    void unknownCodes();
    void parentIsActiveWindow();
    void inputBox_data();
    void inputBox();
    void inputBoxLayout();
    void inputBoxLongText();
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
        platform.messageBox("Line 1\nLine 2", std::int16_t(style), "Caption");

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
    const MsgBoxResult answer = platform.messageBox("Sure?", std::int16_t(style), "T");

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
    const MsgBoxResult answer = platform.messageBox("?", std::int16_t(style), "T");

    QVERIFY(driver.found);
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
    QCOMPARE(platform.messageBox("?", std::int16_t(style), "T"), MsgBoxResult::Ok);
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

QTEST_MAIN(TestQtDialogs)
#include "test_qt_dialogs.moc"
