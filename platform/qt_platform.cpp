#include "qt_platform.h"

#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

#include <array>
#include <limits>
#include <optional>
#include <vector>

namespace tasvorin {
namespace {

// Masks of the Win32 MessageBox type flags.
constexpr int kButtonMask = 0x0F;
constexpr int kIconMask = 0xF0;

struct ButtonFace
{
    MsgBoxResult result;
    const char *caption;
};

constexpr ButtonFace kButtonFaces[] = {
    {MsgBoxResult::Ok, "OK"},          {MsgBoxResult::Cancel, "Cancel"},
    {MsgBoxResult::Abort, "&Abort"},   {MsgBoxResult::Retry, "&Retry"},
    {MsgBoxResult::Ignore, "&Ignore"}, {MsgBoxResult::Yes, "&Yes"},
    {MsgBoxResult::No, "&No"},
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
const ButtonRow &ButtonRowFor(std::int16_t style)
{
    for (const ButtonRow &row : kButtonRows) {
        if (row.code == (style & kButtonMask))
            return row;
    }
    return kButtonRows[0];
}

QMessageBox::Icon IconFor(std::int16_t style)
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
            return QString::fromLatin1(face.caption);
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

} // namespace

MsgBoxResult QtPlatform::messageBox(const QString &prompt, std::int16_t style, const QString &title)
{
    QMessageBox box(QApplication::activeWindow());
    box.setWindowTitle(PlainWindowTitle(title));
    box.setTextFormat(Qt::PlainText);
    box.setText(prompt);
    box.setIcon(IconFor(style));

    // One role for all keeps them in insertion order under every desktop's
    // layout, and leaves Qt nothing to guess an escape button from.
    const ButtonRow &row = ButtonRowFor(style);
    std::vector<std::pair<QPushButton *, MsgBoxResult>> buttons;
    for (const std::optional<MsgBoxResult> &result : row.buttons) {
        if (!result)
            continue;
        QPushButton *button = box.addButton(CaptionOf(*result), QMessageBox::ActionRole);
        buttons.emplace_back(button, *result);
        if (row.escape == *result)
            box.setEscapeButton(button);
    }
    box.setDefaultButton(buttons.front().first);

    box.exec();
    for (const auto &[button, result] : buttons) {
        if (box.clickedButton() == button)
            return result;
    }
    // Closed without a button, which only the program itself can do.
    return row.escape.value_or(buttons.front().second);
}

QString QtPlatform::inputBox(const QString &prompt, const QString &title)
{
    QDialog dialog(QApplication::activeWindow());
    dialog.setWindowTitle(PlainWindowTitle(title));
    dialog.setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    auto *label = new QLabel(prompt);
    label->setTextFormat(Qt::PlainText);
    auto *field = new QLineEdit;
    field->setMaxLength(std::numeric_limits<int>::max());
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);

    auto *layout = new QVBoxLayout(&dialog);
    layout->addWidget(label);
    layout->addWidget(field);
    layout->addWidget(buttons);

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

} // namespace tasvorin
