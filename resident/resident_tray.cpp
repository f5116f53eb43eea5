/*
 * Joins a Resident to what the user sees of it: an icon, a menu, an edit window and notes. Menu
 * items and a click on the icon call the Resident, which answers through the EditWindow overrides
 * here to open, raise or hide the window. The window reports back in two ways: codeCopied goes to
 * Resident::copied, and a close is caught by eventFilter and becomes Resident::left. HeldClipboard
 * stands between the window and the platform, so that copying in the window leaves the real
 * clipboard alone.
 */
#include "resident_tray.h"

#include "main_frm.h"
#include "pictures.h"
#include "platform.h"
#include "start_with_windows.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QMenu>
#include <QShortcut>
#include <QSystemTrayIcon>

namespace tasvorin {
namespace {

constexpr char kTitle[] = "Tasvorin";
constexpr std::int32_t kNoteStyle = kIconInformation | kOkOnly;
// Ten seconds, as a hint: the system may show the note for another length of time.
constexpr int kNoteMilliseconds = 10000;

} // namespace

// Dialogs as the platform shows them; the clipboard only for reading.
class HeldClipboard : public Platform
{
public:
    explicit HeldClipboard(Platform &platform) : m_platform(platform) {}

    MsgBoxResult messageBox(const QString &prompt, std::int32_t style,
                            const QString &title) override
    {
        return m_platform.messageBox(prompt, style, title);
    }
    std::optional<MsgBoxResult> timedMessageBox(const QString &prompt, std::int32_t style,
                                                const QString &title, int seconds) override
    {
        return m_platform.timedMessageBox(prompt, style, title, seconds);
    }
    QString inputBox(const QString &prompt, const QString &title,
                     const InputBoxOptions &options = {}) override
    {
        return m_platform.inputBox(prompt, title, options);
    }
    void clearClipboard() override {}
    // Reports success though nothing is written, so the window carries on as after a real copy;
    // the code itself travels by codeCopied.
    bool setClipboardText(const QString &) override { return true; }
    QString clipboardText() override { return m_platform.clipboardText(); }
    QString selectionText() override { return m_platform.selectionText(); }
    void watchClipboard(QObject *context, std::function<void()> taken) override
    {
        m_platform.watchClipboard(context, std::move(taken));
    }

private:
    Platform &m_platform;
};

ResidentTray::ResidentTray(Platform &platform, Desktop &desktop)
    : m_platform(platform), m_held(std::make_unique<HeldClipboard>(platform)),
      m_resident(desktop, *this)
{
    // Without a parent, since a QMenu takes only a widget as one and this object is none; the
    // destructor deletes it.
    m_menu = new QMenu;
    m_menu->setObjectName(QStringLiteral("mnuResident"));
    struct ItemRow
    {
        const char *name;
        const char *caption;
        void (Resident::*handler)();
    };
    static constexpr ItemRow kItems[] = {
        {"mnuNewDialog", QT_TR_NOOP("New Dialog"), &Resident::newDialog},
        {"mnuEditSelection", QT_TR_NOOP("Edit Selection"), &Resident::editSelection},
    };
    for (const ItemRow &row : kItems) {
        // QT_TR_NOOP only marks the captions for translation; the lookup happens here, at run
        // time.
        QAction *item = m_menu->addAction(tr(row.caption));
        item->setObjectName(QString::fromLatin1(row.name));
        connect(item, &QAction::triggered, &m_resident, row.handler);
    }
    if (CanStartWithWindows()) {
        m_startWithWindows = m_menu->addAction(tr("Start with Windows"));
        m_startWithWindows->setObjectName(QStringLiteral("mnuStartWithWindows"));
        m_startWithWindows->setCheckable(true);
        // Set before the connection below, so that showing the present state does not write it
        // back to the registry.
        m_startWithWindows->setChecked(StartsWithWindows());
        connect(m_startWithWindows, &QAction::toggled, this, &SetStartWithWindows);
    }
    m_menu->addSeparator();
    QAction *quit = m_menu->addAction(tr("Quit"));
    quit->setObjectName(QStringLiteral("mnuQuit"));
    connect(quit, &QAction::triggered, qApp, &QCoreApplication::quit);

    m_icon = new QSystemTrayIcon(ApplicationIcon(), this);
    m_icon->setToolTip(tr("Tasvorin: select a call in any program and press Ctrl+Shift+M"));
    m_icon->setContextMenu(m_menu);
    connect(m_icon, &QSystemTrayIcon::activated, this,
            [this](QSystemTrayIcon::ActivationReason why) {
                // Trigger is a plain click. The other reasons are passed over; the context menu
                // opens without help from here.
                if (why == QSystemTrayIcon::Trigger)
                    m_resident.newDialog();
            });
    connect(&desktop, &Desktop::anotherResident, this, [this] {
        tell(tr("Tasvorin runs already: press Ctrl+Shift+M in any program, or use its icon in "
                "the notification area."));
    });
}

ResidentTray::~ResidentTray()
{
    // Neither has a parent to delete it. The window goes here, before the members, because it
    // refers to m_held; if none was opened, the pointer is null and delete does nothing.
    delete m_window;
    delete m_menu;
}

void ResidentTray::start()
{
    // The icon comes first because tell() uses it only while it is visible; a note told during the
    // resident's start would otherwise have to be a message box.
    m_icon->show();
    m_resident.start();
}

// Replaces the window, so no edit inherits anything from the one before. The old window loses its
// filter first and can no longer report a close to the resident. deleteLater leaves it alive until
// control returns to the event loop, so a call that began in one of its own signals can still
// finish.
MainFrm &ResidentTray::freshWindow()
{
    if (m_window) {
        m_window->removeEventFilter(this);
        m_window->deleteLater();
    }
    auto *window = new MainFrm(*m_held);
    m_window = window;
    window->installEventFilter(this);
    // Esc leaves as the close box does.
    auto *escape = new QShortcut(QKeySequence(Qt::Key_Escape), window);
    // close() sends a close event like any other, so eventFilter turns this into Resident::left
    // too.
    connect(escape, &QShortcut::activated, window, &QWidget::close);
    connect(window, &MainFrm::codeCopied, &m_resident, &Resident::copied);
    return *window;
}

void ResidentTray::showWindow()
{
    m_window->show();
    bringToFront();
}

bool ResidentTray::openOn(const QString &code)
{
    MainFrm &window = freshWindow();
    // Shown first, so that a refusal's message stands over it.
    showWindow();
    // The resident gets EditCode's answer; the window stays open even when that is false.
    return window.EditCode(code);
}

void ResidentTray::openNew()
{
    freshWindow();
    showWindow();
}

void ResidentTray::bringToFront()
{
    if (!m_window)
        return;
    // showNormal also brings back a window that is hidden or minimized, which raise and
    // activateWindow alone would not do.
    m_window->showNormal();
    m_window->raise();
    m_window->activateWindow();
}

void ResidentTray::hide()
{
    if (m_window)
        m_window->hide();
}

// Prefers a balloon at the icon, which does not hold up the caller. Where there is no notification
// area, no support for messages or no visible icon, the note goes to a message box instead, so it
// is not lost.
void ResidentTray::tell(const QString &note)
{
    if (QSystemTrayIcon::isSystemTrayAvailable() && QSystemTrayIcon::supportsMessages() &&
        m_icon->isVisible()) {
        m_icon->showMessage(QString::fromLatin1(kTitle), note, QSystemTrayIcon::Information,
                            kNoteMilliseconds);
    } else {
        m_platform.messageBox(note, kNoteStyle, QString::fromLatin1(kTitle));
    }
}

bool ResidentTray::eventFilter(QObject *watched, QEvent *event)
{
    // The type first: a window being destroyed is a MainFrm no more.
    if (event->type() == QEvent::Close && watched == m_window) {
        // Ignoring the event and returning true keeps the close from the window, which stays as it
        // is until the resident decides what becomes of it.
        event->ignore();
        m_resident.left();
        return true;
    }
    return QObject::eventFilter(watched, event);
}

} // namespace tasvorin
