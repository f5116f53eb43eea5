#include "main_frm.h"
#include "qt_platform.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>

namespace {

// Qt's own message for this case is a platform-plugin error that tells a
// user nothing.
bool NoDisplay()
{
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
    auto unset = [](const char *name) {
        const char *value = std::getenv(name);
        return value == nullptr || *value == '\0';
    };
    return unset("QT_QPA_PLATFORM") && unset("DISPLAY") && unset("WAYLAND_DISPLAY");
#else
    return false;
#endif
}

} // namespace

int main(int argc, char *argv[])
{
    if (NoDisplay()) {
        std::fputs("Tasvorin needs a graphical display and none was found: run it from a desktop "
                   "session, or start a virtual one with 'Xvfb :99 &' and run it with "
                   "DISPLAY=:99.\n",
                   stderr);
        return 1;
    }
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tasvorin"));
    QApplication::setApplicationVersion(QStringLiteral(PROJECT_VERSION));
    QApplication::setDesktopFileName(QStringLiteral("tasvorin"));

    tasvorin::QtPlatform platform;
    tasvorin::MainFrm window(platform);
    window.show();
    return app.exec();
}
