#include "qt_platform.h"

#include "answer_check.h"
#include "button_captions.h"
#include "input_box.h"
#include "screen_fit.h"
#include "twips.h"

#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QGuiApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QTimer>

#include <array>
#include <chrono>
#include <optional>
#include <vector>

namespace tasvorin {
namespace {

struct ButtonFace
{
    MsgBoxResult result;
    QMessageBox::StandardButton face;
};

constexpr ButtonFace kButtonFaces[] = {
    {MsgBoxResult::Ok, QMessageBox::Ok},         {MsgBoxResult::Cancel, QMessageBox::Cancel},
    {MsgBoxResult::Abort, QMessageBox::Abort},   {MsgBoxResult::Retry, QMessageBox::Retry},
    {MsgBoxResult::Ignore, QMessageBox::Ignore}, {MsgBoxResult::Yes, QMessageBox::Yes},
    {MsgBoxResult::No, QMessageBox::No},
};

// Qt's look of each of the language's icons.
struct IconFace
{
    MsgBoxIcon icon;
    QMessageBox::Icon face;
};

constexpr IconFace kIconFaces[] = {
    {MsgBoxIcon::None, QMessageBox::NoIcon},
    {MsgBoxIcon::Stop, QMessageBox::Critical},
    {MsgBoxIcon::Question, QMessageBox::Question},
    {MsgBoxIcon::Exclamation, QMessageBox::Warning},
    {MsgBoxIcon::Information, QMessageBox::Information},
};

QMessageBox::Icon IconFor(std::int32_t style)
{
    const MsgBoxIcon icon = IconOf(style);
    for (const IconFace &face : kIconFaces) {
        if (face.icon == icon)
            return face.face;
    }
    return QMessageBox::NoIcon;
}

QString CaptionOf(MsgBoxResult result)
{
    for (const ButtonFace &face : kButtonFaces) {
        if (face.result == result)
            return ButtonCaption(face.face);
    }
    return {};
}

// Qt treats "[*]" in a window title as the modified marker and hides it;
// doubled, it shows as typed.
QString PlainWindowTitle(const QString &title)
{
    QString escaped = title;
    escaped.replace(QLatin1String("[*]"), QLatin1String("[*][*]"));
    return escaped;
}

// Qt reads a line's direction from its first strong letter, whatever the
// widget's direction: a right-to-left mark before each line makes it read
// right to left, and start at the right, without a visible change.
QString RightToLeftReading(const QString &text)
{
    constexpr QChar kMark(0x200F);
    QString marked = text;
    marked.replace(QLatin1Char('\n'), QStringLiteral("\n") + kMark);
    return kMark + marked;
}

// The box's text, in the label that has carried this name since Qt 4.
QLabel *TextLabel(QMessageBox &box)
{
    return box.findChild<QLabel *>(QStringLiteral("qt_msgbox_label"));
}

// QMessageBox offers no alignment of its text.
void AlignTextRight(QMessageBox &box)
{
    if (QLabel *label = TextLabel(box))
        label->setAlignment(Qt::AlignRight | Qt::AlignAbsolute | Qt::AlignVCenter);
}

// copied is shown's stretch from position from on; shown is the prompt with
// marks put in where a long word may wrap and a line reads right to left.
// The copy keeps the prompt's own characters and what stands for a cut.
QString AsInPrompt(const QString &copied, const QString &shown, qsizetype from,
                   const QString &prompt)
{
    QString plain;
    qsizetype inPrompt = 0;
    for (qsizetype i = 0; i < shown.size() && i < from + copied.size(); ++i) {
        const bool own = inPrompt < prompt.size() && shown[i] == prompt[inPrompt];
        inPrompt += own;
        const bool mark = !own && (shown[i] == QChar(0x200B) || shown[i] == QChar(0x200F));
        if (i >= from && !mark)
            plain += copied[i - from];
    }
    return plain;
}

// The label copies what it shows, marks and all: the user gets plain text.
void CopyAsInPrompt(QMessageBox &box, const QString &prompt)
{
    const QLabel *label = TextLabel(box);
    if (!label)
        return;
    QClipboard *clipboard = QGuiApplication::clipboard();
    QObject::connect(clipboard, &QClipboard::changed, &box, [=](QClipboard::Mode mode) {
        const QString copied = clipboard->text(mode);
        if (!label->hasSelectedText() || copied.size() != label->selectedText().size())
            return;
        const QString plain = AsInPrompt(copied, label->text(), label->selectionStart(), prompt);
        if (plain != copied)
            clipboard->setText(plain, mode);
    });
}

// A default button the box does not show falls back to the first.
QPushButton *DefaultOf(std::int32_t style, const std::vector<QPushButton *> &onScreen)
{
    const auto index = std::size_t((style & kDefaultButtonMask) >> kDefaultButtonShift);
    return index < onScreen.size() ? onScreen[index] : onScreen.front();
}

// Qt sizes its message box to the whole text when it is shown, however tall.
class ScreenSizedMessageBox : public QMessageBox
{
public:
    using QMessageBox::QMessageBox;

protected:
    void showEvent(QShowEvent *event) override
    {
        QMessageBox::showEvent(event);
        const QSize room = RoomOnScreen(*this);
        CutToFit(
            text(), [this](const QString &shown) { setText(shown); },
            [this, room] { return height() <= room.height(); });
    }
};

// Where the language puts an input box given one or both of its coordinates.
QPoint InputBoxPlace(QDialog &dialog, const InputBoxOptions &options)
{
    // Before it is shown the frame is unknown; the window's own size is near.
    dialog.adjustSize();
    const QWidget *parent = dialog.parentWidget();
    const QScreen *screen = parent ? parent->screen() : QGuiApplication::primaryScreen();
    const QRect area = screen->geometry();
    const QSize size = dialog.frameGeometry().size();
    const int left = options.xTwips ? area.left() + Pixels(*options.xTwips)
                                    : area.left() + (area.width() - size.width()) / 2;
    const int top = options.yTwips ? area.top() + Pixels(*options.yTwips)
                                   : area.top() + (area.height() - size.height()) / 3;
    return {left, top};
}

} // namespace

MsgBoxResult QtPlatform::messageBox(const QString &prompt, std::int32_t style, const QString &title)
{
    LoadQtTranslations();
    ScreenSizedMessageBox box(QApplication::activeWindow());
    const bool rightToLeft = (style & kRtlReading) != 0;
    box.setWindowTitle(PlainWindowTitle(rightToLeft ? RightToLeftReading(title) : title));
    box.setTextFormat(Qt::PlainText);
    const QString text = rightToLeft ? RightToLeftReading(prompt) : prompt;
    box.setText(Breakable(text));
    CopyAsInPrompt(box, prompt);
    // Qt offers the text only as the box's value, which readers seldom speak.
    box.setAccessibleDescription(text);
    box.setIcon(IconFor(style));
    if (style & kRight)
        AlignTextRight(box);
    // Qt has no system-wide modality; staying above every window is what
    // the user sees of it.
    box.setWindowFlag(Qt::WindowStaysOnTopHint, (style & kSystemModal) != 0);

    // One role for all keeps them in insertion order under every desktop's
    // layout, and leaves Qt nothing to guess an escape button from.
    const ButtonSetFacts &row = ButtonSetOf(style);
    std::vector<std::pair<QPushButton *, MsgBoxResult>> buttons;
    std::vector<QPushButton *> onScreen;
    for (const std::optional<MsgBoxResult> &result : row.buttons) {
        if (!result)
            continue;
        QPushButton *button = box.addButton(CaptionOf(*result), QMessageBox::ActionRole);
        buttons.emplace_back(button, *result);
        onScreen.push_back(button);
        if (row.escape == *result)
            box.setEscapeButton(button);
    }
    if (style & kHelpButton) {
        // Last, as in the language. With no help file to open it answers
        // nothing, so it must not close the box as every other button does.
        QPushButton *help =
            box.addButton(ButtonCaption(QMessageBox::Help), QMessageBox::ActionRole);
        QObject::disconnect(help, &QAbstractButton::clicked, nullptr, nullptr);
        onScreen.push_back(help);
    }
    // The default button also takes the focus when the box opens.
    box.setDefaultButton(DefaultOf(style, onScreen));

    if (style & kSetForeground) {
        box.show();
        box.raise();
        box.activateWindow();
    }
    box.exec();
    for (const auto &[button, result] : buttons) {
        if (box.clickedButton() == button)
            return result;
    }
    // Closed without a button, which only the program itself can do.
    return row.escape.value_or(buttons.front().second);
}

std::optional<MsgBoxResult> QtPlatform::timedMessageBox(const QString &prompt, std::int32_t style,
                                                        const QString &title, int seconds)
{
    if (!ClosesItself(seconds))
        return messageBox(prompt, style, title);
    bool timedOut = false;
    QTimer timer;
    timer.setSingleShot(true);
    QObject::connect(&timer, &QTimer::timeout, [&timedOut] {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            timedOut = true;
            box->done(0);
        }
    });
    timer.start(std::chrono::seconds(seconds));
    const MsgBoxResult result = messageBox(prompt, style, title);
    if (timedOut)
        return std::nullopt;
    return result;
}

QString QtPlatform::inputBox(const QString &prompt, const QString &title,
                             const InputBoxOptions &options)
{
    // Its buttons are Qt's standard ones, in the user's language too.
    LoadQtTranslations();
    InputBox dialog(prompt, options.defaultText, options.helpButton, options.answerType,
                    QApplication::activeWindow());
    dialog.setWindowTitle(PlainWindowTitle(title));
    dialog.onRefusal([this, &title](const QString &refusal) {
        messageBox(refusal, kIconExclamation | kOkOnly, title);
    });
    if (options.xTwips || options.yTwips)
        dialog.move(InputBoxPlace(dialog, options));
    if (dialog.exec() != QDialog::Accepted)
        return {};
    return dialog.text();
}

void QtPlatform::clearClipboard()
{
    QGuiApplication::clipboard()->clear();
}

bool QtPlatform::setClipboardText(const QString &text)
{
    QClipboard *clipboard = QGuiApplication::clipboard();
    clipboard->setText(text);
    return clipboard->text() == text;
}

QString QtPlatform::clipboardText()
{
    return QGuiApplication::clipboard()->text();
}

QString QtPlatform::selectionText()
{
    QClipboard *clipboard = QGuiApplication::clipboard();
    return clipboard->supportsSelection() ? clipboard->text(QClipboard::Selection) : QString();
}

void QtPlatform::watchClipboard(QObject *context, std::function<void()> taken)
{
    QClipboard *clipboard = QGuiApplication::clipboard();
    QObject::connect(clipboard, &QClipboard::changed, context,
                     [clipboard, taken = std::move(taken)](QClipboard::Mode mode) {
                         if (mode == QClipboard::Clipboard && !clipboard->ownsClipboard())
                             taken();
                     });
}

} // namespace tasvorin
