// The windows whose controls are placed by hand, from layouts given in
// twips: the layout grows with the font as dialog units do, no control is
// smaller than what it shows, and right to left mirrors the whole of it.
#pragma once

#include "twips.h"

#include <QFont>
#include <QRect>
#include <QSize>

class QLabel;
class QWidget;

namespace tasvorin {

// The size the twips were laid out for: Windows' and Qt's own size for the
// desktop's text. Up to it a layout keeps its described size.
inline constexpr qreal kDescribedPointSize = 9;

// How much larger than described a layout is drawn for text in font: 1 up
// to the described size, in proportion above it.
qreal FontScale(const QFont &font);

// The font's scale for window, as far as it still fits its screen with
// described, its client area at scale 1, and extra, what does not grow with
// the layout; never smaller than 1.
qreal FittingScale(const QWidget &window, QSize described, QSize extra = {});

int Pixels(int twips, qreal scale);
QRect Pixels(Twips place, qreal scale);

// A control at least as tall as what it shows needs, grown about its middle
// as far as it may; never above top, where its frame's caption runs.
void KeepWholeHeight(QWidget *control, int top = 0);

// A label of plain text, unframed, at least as large as its text: widened
// keeping its place, grown in height about its middle.
void KeepWholeText(QLabel *label);

// Right to left: the direct children of container, which is width wide,
// mirrored about its middle.
void MirrorChildren(QWidget &container, int width);

} // namespace tasvorin
