// A label that only shows a picture. Screen readers meet it as an image
// named by its accessibleName alone; left unnamed it is decorative. A plain
// QLabel would borrow the caption of the frame around it instead.
#pragma once

#include <QLabel>

namespace tasvorin {

class Picture : public QLabel
{
    Q_OBJECT

public:
    explicit Picture(QWidget *parent = nullptr);
};

} // namespace tasvorin
