/*
 * Keeps the setting in the registry alone: each query and change opens the key anew, so no copy
 * here can go stale.
 */
#include "start_with_windows.h"

#include <QCoreApplication>
#include <QDir>
#include <QSettings>
#include <QString>

namespace tasvorin {
namespace {

QSettings RunKey()
{
    return QSettings(
        QStringLiteral("HKEY_CURRENT_USER\\Software\\Microsoft\\Windows\\CurrentVersion\\Run"),
        QSettings::NativeFormat);
}

const QString kEntry = QStringLiteral("Tasvorin");

} // namespace

bool CanStartWithWindows()
{
#ifdef Q_OS_WIN
    return true;
#else
    return false;
#endif
}

bool StartsWithWindows()
{
    // Only the entry's presence counts, not the path in it.
    return CanStartWithWindows() && RunKey().contains(kEntry);
}

void SetStartWithWindows(bool on)
{
    if (!CanStartWithWindows())
        return;
    QSettings key = RunKey();
    if (on) {
        const QString program = QDir::toNativeSeparators(QCoreApplication::applicationFilePath());
        // The quotes keep a path with blanks, as under "Program Files", apart from the --resident
        // argument.
        key.setValue(kEntry, QStringLiteral("\"%1\" --resident").arg(program));
    } else {
        key.remove(kEntry);
    }
}

} // namespace tasvorin
