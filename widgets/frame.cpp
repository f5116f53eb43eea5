/*
 * Draws a group box whose etched border meets the middle of its caption, and repairs rows of
 * controls placed by hand. Painting works out the caption's rectangle first, because both the gap
 * in the border and the text depend on it. FitRows reads the controls' current geometry, so they
 * need their final sizes before it runs.
 */
#include "frame.h"

#include <qdrawutil.h>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionGroupBox>

#include <algorithm>
#include <utility>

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
    // The hole in the clip leaves the border open; restore() must lift it before the caption is
    // drawn there.
    painter.setClipRegion(QRegion(rect()) - caption);
    // Etched, as the language's frames are.
    qDrawShadeRect(&painter, rect().adjusted(0, line / 2, 0, 0), option.palette, true, 1, 0);
    painter.restore();
    style()->drawItemText(&painter, caption, Qt::AlignCenter | Qt::TextShowMnemonic, option.palette,
                          isEnabled(), title(), QPalette::WindowText);
}

int CaptionLine(const QWidget &frame)
{
    return frame.fontMetrics().height();
}

void FitRows(QWidget &frame)
{
    QList<QWidget *> controls = frame.findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
    if (controls.isEmpty())
        return;
    // Brings a row's controls together, left to right; a row means exactly equal y.
    std::sort(controls.begin(), controls.end(), [](const QWidget *a, const QWidget *b) {
        return std::pair(a->y(), a->x()) < std::pair(b->y(), b->x());
    });
    const int gap = frame.style()->pixelMetric(QStyle::PM_LayoutHorizontalSpacing);
    int margin = controls.front()->x();
    int overflow = 0;
    for (qsizetype i = 0; i < controls.size(); ++i) {
        QWidget *control = controls[i];
        const QWidget *before = i > 0 ? controls[i - 1] : nullptr;
        // Tests the neighbour's place after its own move, so one push carries along the row.
        if (before && before->y() == control->y() && control->x() <= before->geometry().right())
            control->move(before->geometry().right() + 1 + gap, control->y());
        margin = std::min(margin, control->x());
        overflow = std::max(overflow, control->geometry().right() - frame.contentsRect().right());
    }
    if (overflow <= 0)
        return;
    // As wide a margin on the right as on the left.
    const int growth = overflow + margin;
    // Overflow 11 and margin 8 give 19: 9 to the left, 10 to the right, leaving 8 free.
    frame.setGeometry(frame.geometry().adjusted(-growth / 2, 0, growth - growth / 2, 0));
}

} // namespace tasvorin
