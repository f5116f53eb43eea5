#pragma once

#include <QWidget>

namespace tasvorin {

// Shown without an owner and deleted on close; mainWindow is enabled again
// when it closes.
class AboutFrm : public QWidget
{
public:
    explicit AboutFrm(QWidget *mainWindow);

private:
    QWidget *m_mainWindow;
};

} // namespace tasvorin
