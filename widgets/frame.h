// A frame as the language draws one: its border runs through the middle of
// its caption, so controls placed by a layout made for such frames sit inside
// it. Fusion and others draw the caption above the border instead, and the
// layout's top row would lie on the line.
#pragma once

#include <QGroupBox>

namespace tasvorin {

class Frame : public QGroupBox
{
    Q_OBJECT

public:
    explicit Frame(const QString &caption, QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
};

// Controls below this lie clear of the frame's caption.
int CaptionLine(const QWidget &frame);

// The controls placed by hand in frame's rows, left to right: one that
// ShowWholeCaption widened over the next pushes the rest of its row along,
// and the frame grows about its middle to hold them. A language's words may
// be longer than the original's room.
void FitRows(QWidget &frame);

} // namespace tasvorin
