// The user's preferences: one settings file named for the program, whatever
// application object happens to run the windows (a test, a benchmark), or
// the INI file UseSettingsFile named.
#pragma once

#include <QSettings>
#include <QString>

#include <memory>

namespace tasvorin {

std::unique_ptr<QSettings> AppSettings();

// From now on the preferences are read from and written to path, in INI
// format; an empty path goes back to the system's place.
void UseSettingsFile(const QString &path);

} // namespace tasvorin
