#include "frame.h"

#include <qdrawutil.h>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionGroupBox>

namespace tasvorin {
namespace {

// From the frame's left edge to the caption, and the gap left open in the
// border on either side of it.
constexpr int kCaptionIndent = 6;
constexpr int kCaptionGap = 2;

} // namespace

Frame::Frame(const QString &caption, QWidget *parent) : QGroupBox(caption, parent) {}

void Frame::paintEvent(QPaintEvent *)
{
    QStyleOptionGroupBox option;
    initStyleOption(&option);
    const int line = option.fontMetrics.height();
    const int captionWidth = option.fontMetrics.size(Qt::TextShowMnemonic, title()).width();
    const QRect caption = QStyle::visualRect(
        layoutDirection(), rect(), QRect(kCaptionIndent, 0, captionWidth + 2 * kCaptionGap, line));

    QPainter painter(this);
    painter.save();
    painter.setClipRegion(QRegion(rect()) - caption);
    // Etched, as the language's frames are.
    qDrawShadeRect(&painter, rect().adjusted(0, line / 2, 0, 0), option.palette, true, 1, 0);
    painter.restore();
    style()->drawItemText(&painter, caption, Qt::AlignCenter | Qt::TextShowMnemonic, option.palette,
                          isEnabled(), title(), QPalette::WindowText);
}

} // namespace tasvorin
