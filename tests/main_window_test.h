// What every test of the main window starts from: settings of its own, the
// recording fake in place of the desktop's dialogs and clipboard, and a
// fresh window, shown and active, so that no test inherits another's state.
#pragma once

#include "fake_platform.h"
#include "main_frm.h"
#include "temporary_settings.h"

#include <QObject>

#include <functional>
#include <memory>

class MainWindowTest : public QObject
{
    Q_OBJECT

protected:
    // Forgets what earlier tests saved and shows a new window on a new fake.
    // beforeShown attaches to the window what must see it from the start.
    [[nodiscard]] bool openWindow(const std::function<void()> &beforeShown = {});
    // A new window on the same settings and fake, as the user's next start
    // of the program finds them.
    [[nodiscard]] bool reopenWindow();
    void closeWindow();

    TemporarySettings m_settings;
    std::unique_ptr<tasvorin::FakePlatform> m_platform = std::make_unique<tasvorin::FakePlatform>();
    std::unique_ptr<tasvorin::MainFrm> m_window;

private:
    [[nodiscard]] bool showWindow();
};
