#include "about_frm.h"

namespace tasvorin {

AboutFrm::AboutFrm(QWidget *mainWindow) : m_mainWindow(mainWindow)
{
    setAttribute(Qt::WA_DeleteOnClose);
}

} // namespace tasvorin
