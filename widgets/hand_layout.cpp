#include "hand_layout.h"

#include "screen_fit.h"

#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace tasvorin {

qreal FontScale(const QFont &font)
{
    // The size asked for: the one matched is rounded to whole pixels.
    const qreal points = font.pointSizeF() > 0 ? font.pointSizeF() : QFontInfo(font).pointSizeF();
    return std::max(1.0, points / kDescribedPointSize);
}

qreal FittingScale(const QWidget &window, QSize described, QSize extra)
{
    const QSize room = RoomOnScreen(window) - extra;
    const qreal fits = std::min(qreal(room.width()) / described.width(),
                                qreal(room.height()) / described.height());
    return std::max(1.0, std::min(FontScale(window.font()), fits));
}

int Pixels(int twips, qreal scale)
{
    return int(std::lround(twips * scale / kTwipsPerPixel));
}

QRect Pixels(Twips place, qreal scale)
{
    return QRect(Pixels(place.left, scale), Pixels(place.top, scale), Pixels(place.width, scale),
                 Pixels(place.height, scale));
}

namespace {

void GrowToHeight(QWidget *control, int needed, int top)
{
    const QRect place = control->geometry();
    if (needed <= place.height())
        return;
    QRect grown(place.left(), place.top() - (needed - place.height()) / 2, place.width(), needed);
    if (grown.top() < top)
        grown.moveTop(top);
    control->setGeometry(grown);
}

} // namespace

void KeepWholeHeight(QWidget *control, int top)
{
    // A line edit's size hint asks for more than its line of text; its
    // minimum is the least that does not cut the text.
    const int needed = qobject_cast<const QLineEdit *>(control) != nullptr
                           ? control->minimumSizeHint().height()
                           : control->sizeHint().height();
    GrowToHeight(control, needed, top);
}

void KeepWholeText(QLabel *label)
{
    // Measured once: a label's own size hint lays its text out three times,
    // and the About window opens while the user waits.
    label->ensurePolished();
    const int extra = 2 * label->margin();
    const QMargins margins = label->contentsMargins();
    const QSize needed =
        label->fontMetrics().size(0, label->text()) +
        QSize(margins.left() + margins.right() + extra, margins.top() + margins.bottom() + extra);
    if (needed.width() > label->width())
        label->resize(needed.width(), label->height());
    GrowToHeight(label, needed.height(), 0);
}

void MirrorChildren(QWidget &container, int width)
{
    for (QWidget *child : container.findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        const QRect place = child->geometry();
        child->move(width - place.left() - place.width(), place.top());
    }
}

} // namespace tasvorin
