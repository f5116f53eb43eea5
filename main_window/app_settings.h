// The user's preferences: one settings file named for the program, whatever
// application object happens to run the windows (a test, a benchmark).
#pragma once

#include <QSettings>

namespace tasvorin {

class AppSettings : public QSettings
{
public:
    AppSettings() : QSettings(QStringLiteral("Tasvorin"), QStringLiteral("Tasvorin")) {}
};

} // namespace tasvorin
