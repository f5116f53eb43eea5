// What screen readers are told beyond what Qt tells them by itself.
#pragma once

#include <QLabel>

namespace tasvorin {

// A label that only shows a picture. Readers meet it as an image named by
// its accessibleName alone; left unnamed it is decorative. A plain QLabel
// would borrow the caption of the frame around it instead.
class Picture : public QLabel
{
    Q_OBJECT

public:
    explicit Picture(QWidget *parent = nullptr);
};

// The caption as a name to be spoken: without its access-key marker, or
// the bracketed key some languages add, and without a trailing colon, which
// a reader would say aloud.
QString SpokenName(const QString &caption);

// Makes label the buddy of control and names control after it.
void NameAfterLabel(QWidget *control, QLabel *label);

} // namespace tasvorin
