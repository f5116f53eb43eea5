// The program's windows, each built as a user first sees it, for the tests
// that hold every window to the same rule.
#pragma once

#include "about_frm.h"
#include "dialog_description.h"
#include "licences_frm.h"
#include "main_frm.h"
#include "more_options_dialog.h"
#include "platform.h"

#include <QLineEdit>
#include <QList>
#include <QSize>

#include <functional>
#include <memory>

struct WindowRow
{
    const char *name;
    std::function<std::unique_ptr<QWidget>(tasvorin::Platform &)> make;
    // The client area the layout describes, at the described font; empty
    // where a window lays itself out.
    QSize described;
};

inline const QList<WindowRow> &WindowRows()
{
    using namespace tasvorin;
    static const QList<WindowRow> windows = {
        {"main window", [](Platform &platform) { return std::make_unique<MainFrm>(platform); },
         QSize(476, 345)},
        {"About",
         [](Platform &) {
             auto about = std::make_unique<AboutFrm>(nullptr);
             about->setAttribute(Qt::WA_DeleteOnClose, false);
             return about;
         },
         QSize(312, 213)},
        // Four choices of default button, the most the dialog offers.
        {"More Dialog Options, message box",
         [](Platform &) {
             MoreOptions more;
             more.helpButton = true;
             return std::make_unique<MoreOptionsDialog>(more, BoxKind::MsgBox, ButtonSet{3});
         },
         QSize()},
        {"More Dialog Options, input box",
         [](Platform &) {
             return std::make_unique<MoreOptionsDialog>(MoreOptions{}, BoxKind::InputBox,
                                                        ButtonSet{1});
         },
         QSize()},
        {"Licences", [](Platform &) { return std::make_unique<LicencesFrm>(nullptr); }, QSize()},
        // The note beside the variable box shows only for such a text.
        {"main window, a variable that cannot be assigned to",
         [](Platform &platform) {
             auto window = std::make_unique<MainFrm>(platform);
             window->findChild<QLineEdit *>(QStringLiteral("txtVar"))
                 ->setText(QStringLiteral("my var"));
             return window;
         },
         QSize(476, 345)},
    };
    return windows;
}

// The client area: below the menu bar where the window has one.
inline QWidget *ClientArea(QWidget &window)
{
    if (auto *main = qobject_cast<QMainWindow *>(&window))
        return main->centralWidget();
    return &window;
}
