// tasvorin --resident: an icon in the notification area with its menu, and
// the main window opened afresh for each edit. Leaving the window any way
// but Copy only hides it; the program runs on until Quit.
#pragma once

#include "main_frm.h"
#include "resident.h"

#include <QObject>
#include <QPointer>

#include <memory>

class QAction;
class QMenu;
class QSystemTrayIcon;

namespace tasvorin {

class HeldClipboard;
class Platform;

class ResidentTray : public QObject, public EditWindow
{
    Q_OBJECT

public:
    ResidentTray(Platform &platform, Desktop &desktop);
    ~ResidentTray() override;

    // Shows the icon and takes the hotkey.
    void start();
    // The window of the edit under way or the last; null before the first.
    MainFrm *window() const { return m_window; }
    Resident &resident() { return m_resident; }
    // The icon's menu.
    QMenu *menu() const { return m_menu; }

    bool openOn(const QString &code) override;
    void openNew() override;
    void bringToFront() override;
    void hide() override;
    void tell(const QString &note) override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    MainFrm &freshWindow();
    void showWindow();

    Platform &m_platform;
    // The window's Copy hands its code to the resident, which puts it on
    // the clipboard once the target is ready to paste it.
    std::unique_ptr<HeldClipboard> m_held;
    Resident m_resident;
    QPointer<MainFrm> m_window;
    QMenu *m_menu = nullptr;
    QSystemTrayIcon *m_icon = nullptr;
    QAction *m_startWithWindows = nullptr;
};

} // namespace tasvorin
