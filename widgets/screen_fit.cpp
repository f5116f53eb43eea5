/*
 * Measures the room a dialog has and adapts text to it: long runs gain break points, and overlong
 * text is shortened by bisection through the caller's callbacks.
 */
#include "screen_fit.h"

#include <QGuiApplication>
#include <QScreen>
#include <QStyle>
#include <QWidget>

namespace tasvorin {

QSize RoomOnScreen(const QWidget &dialog)
{
    const QScreen *screen = dialog.screen() ? dialog.screen() : QGuiApplication::primaryScreen();
    const int titleBar = dialog.style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &dialog);
    return screen->availableGeometry().size() - QSize(titleBar, 2 * titleBar);
}

void CutToFit(const QString &text, const std::function<void(const QString &)> &show,
              const std::function<bool()> &fits)
{
    // The whole text must already be shown, since this measures what the dialog holds now.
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
    // The last probe may have been too long, so the best length is shown again; at 0 only the
    // ellipsis remains.
    show(beginning(shortest));
}

QString Breakable(const QString &text)
{
    constexpr qsizetype kLongestRun = 32;
    constexpr QChar kZeroWidthSpace(0x200B);
    QString breakable;
    qsizetype run = 0;
    for (const QChar c : text) {
        run = c.isSpace() ? 0 : run + 1;
        // 70 letters get breaks before the 33rd and 65th; a low surrogate defers the break,
        // keeping its pair whole.
        if (run > kLongestRun && !c.isLowSurrogate()) {
            breakable += kZeroWidthSpace;
            run = 1;
        }
        breakable += c;
    }
    return breakable;
}

} // namespace tasvorin
