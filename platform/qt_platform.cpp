#include "qt_platform.h"

#include "button_captions.h"
#include "twips.h"

#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QVBoxLayout>

#include <array>
#include <functional>
#include <limits>
#include <optional>
#include <vector>

namespace tasvorin {
namespace {

// Masks and flags of the Win32 MessageBox type.
constexpr std::int32_t kButtonMask = 0x0F;
constexpr std::int32_t kIconMask = 0xF0;
constexpr std::int32_t kDefaultButtonMask = 0xF00;
constexpr int kDefaultButtonShift = 8;
constexpr std::int32_t kSystemModal = 0x1000;
constexpr std::int32_t kHelpButton = 0x4000;
constexpr std::int32_t kSetForeground = 0x10000;
constexpr std::int32_t kRight = 0x80000;
constexpr std::int32_t kRtlReading = 0x100000;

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

struct ButtonRow
{
    int code;
    std::array<std::optional<MsgBoxResult>, 3> buttons; // in screen order, the first the default
    std::optional<MsgBoxResult> escape;                 // none: Esc and the close box do nothing
};

constexpr ButtonRow kButtonRows[] = {
    {0, {MsgBoxResult::Ok}, MsgBoxResult::Ok},
    {1, {MsgBoxResult::Ok, MsgBoxResult::Cancel}, MsgBoxResult::Cancel},
    {2, {MsgBoxResult::Abort, MsgBoxResult::Retry, MsgBoxResult::Ignore}, std::nullopt},
    {3, {MsgBoxResult::Yes, MsgBoxResult::No, MsgBoxResult::Cancel}, MsgBoxResult::Cancel},
    {4, {MsgBoxResult::Yes, MsgBoxResult::No}, std::nullopt},
    {5, {MsgBoxResult::Retry, MsgBoxResult::Cancel}, MsgBoxResult::Cancel},
};

struct IconRow
{
    int code;
    QMessageBox::Icon icon;
};

constexpr IconRow kIconRows[] = {
    {16, QMessageBox::Critical},
    {32, QMessageBox::Question},
    {48, QMessageBox::Warning},
    {64, QMessageBox::Information},
};

// A code the language's dialog does not know shows a single OK button.
const ButtonRow &ButtonRowFor(std::int32_t style)
{
    for (const ButtonRow &row : kButtonRows) {
        if (row.code == (style & kButtonMask))
            return row;
    }
    return kButtonRows[0];
}

QMessageBox::Icon IconFor(std::int32_t style)
{
    for (const IconRow &row : kIconRows) {
        if (row.code == (style & kIconMask))
            return row.icon;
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

// QMessageBox offers no alignment of its text; its label has carried this
// name since Qt 4.
void AlignTextRight(QMessageBox &box)
{
    if (auto *label = box.findChild<QLabel *>(QStringLiteral("qt_msgbox_label")))
        label->setAlignment(Qt::AlignRight | Qt::AlignAbsolute | Qt::AlignVCenter);
}

// A default button the box does not show falls back to the first.
QPushButton *DefaultOf(std::int32_t style, const std::vector<QPushButton *> &onScreen)
{
    const auto index = std::size_t((style & kDefaultButtonMask) >> kDefaultButtonShift);
    return index < onScreen.size() ? onScreen[index] : onScreen.front();
}

// The room a dialog's window may take on the screen: the available area less
// the window frame, which is not known before the window is shown.
QSize RoomOnScreen(const QWidget &dialog)
{
    const QScreen *screen = dialog.screen() ? dialog.screen() : QGuiApplication::primaryScreen();
    const int titleBar = dialog.style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &dialog);
    return screen->availableGeometry().size() - QSize(titleBar, 2 * titleBar);
}

// The language's dialogs never outgrow the screen: a text that would make
// one taller is cut after as many characters as still fit, and ends in an
// ellipsis. show puts a text into the dialog and fits says whether it fits.
void CutToFit(const QString &text, const std::function<void(const QString &)> &show,
              const std::function<bool()> &fits)
{
    if (fits())
        return;
    const auto beginning = [&text](qsizetype length) {
        if (length > 0 && text[length - 1].isHighSurrogate())
            --length;
        return text.left(length) + QChar(0x2026);
    };
    qsizetype shortest = 0; // fits, or nothing does
    qsizetype longest = text.size();
    while (longest - shortest > 1) {
        const qsizetype middle = (shortest + longest) / 2;
        show(beginning(middle));
        (fits() ? shortest : longest) = middle;
    }
    show(beginning(shortest));
}

// Qt measures a word wider than its dialog as one line and lets it run out
// of the window: an invisible break opportunity every so many characters of
// a long run lets it wrap like the rest.
QString Breakable(const QString &text)
{
    constexpr qsizetype kLongestRun = 32;
    constexpr QChar kZeroWidthSpace(0x200B);
    QString breakable;
    qsizetype run = 0;
    for (const QChar c : text) {
        run = c.isSpace() ? 0 : run + 1;
        if (run > kLongestRun && !c.isLowSurrogate()) {
            breakable += kZeroWidthSpace;
            run = 1;
        }
        breakable += c;
    }
    return breakable;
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
    const ButtonRow &row = ButtonRowFor(style);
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

QString QtPlatform::inputBox(const QString &prompt, const QString &title,
                             const InputBoxOptions &options)
{
    // Its buttons are Qt's standard ones, in the user's language too.
    LoadQtTranslations();
    QDialog dialog(QApplication::activeWindow());
    dialog.setWindowTitle(PlainWindowTitle(title));
    dialog.setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    dialog.setAccessibleDescription(prompt);

    auto *label = new QLabel(Breakable(prompt));
    label->setTextFormat(Qt::PlainText);
    auto *field = new QLineEdit;
    field->setMaxLength(std::numeric_limits<int>::max());
    field->setText(options.defaultText);
    field->selectAll();
    // Help neither accepts nor rejects: without a help file it answers nothing.
    auto *buttons = new QDialogButtonBox(
        QDialogButtonBox::Ok | QDialogButtonBox::Cancel |
        (options.helpButton ? QDialogButtonBox::Help : QDialogButtonBox::NoButton));
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);

    auto *layout = new QVBoxLayout(&dialog);
    layout->addWidget(label);
    layout->addWidget(field);
    layout->addWidget(buttons);

    // Wrapped within the screen's width as a message box is, and cut to its
    // height.
    const QSize room = RoomOnScreen(dialog);
    label->setWordWrap(true);
    label->setMaximumWidth(std::min(room.width() * 3 / 4, 1000));
    CutToFit(
        Breakable(prompt), [label](const QString &shown) { label->setText(shown); },
        [&dialog, room] {
            dialog.adjustSize();
            return dialog.height() <= room.height();
        });

    if (options.xTwips || options.yTwips)
        dialog.move(InputBoxPlace(dialog, options));
    if (dialog.exec() != QDialog::Accepted)
        return {};
    return field->text();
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

} // namespace tasvorin
