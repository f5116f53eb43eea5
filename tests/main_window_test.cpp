/*
 * Opens, reopens and closes the one window a test holds, and tells whether it became active.
 */
#include "main_window_test.h"

#include <QTest>

using tasvorin::FakePlatform;
using tasvorin::MainFrm;

bool MainWindowTest::openWindow(const std::function<void()> &beforeShown)
{
    // The old window ends before the settings are cleared and before the platform it was built on
    // is replaced.
    closeWindow();
    TemporarySettings::clear();
    m_platform = std::make_unique<FakePlatform>();
    m_window = std::make_unique<MainFrm>(*m_platform);
    if (beforeShown)
        beforeShown();
    return showWindow();
}

bool MainWindowTest::reopenWindow()
{
    closeWindow();
    m_window = std::make_unique<MainFrm>(*m_platform);
    return showWindow();
}

void MainWindowTest::closeWindow()
{
    m_window.reset();
}

// Active, not only exposed: keys go to the window with the focus.
bool MainWindowTest::showWindow()
{
    m_window->show();
    return QTest::qWaitForWindowActive(m_window.get());
}
