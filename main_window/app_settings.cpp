#include "app_settings.h"

namespace tasvorin {
namespace {

QString &SettingsFile()
{
    static QString file;
    return file;
}

} // namespace

std::unique_ptr<QSettings> AppSettings()
{
    if (!SettingsFile().isEmpty())
        return std::make_unique<QSettings>(SettingsFile(), QSettings::IniFormat);
    return std::make_unique<QSettings>(QStringLiteral("Tasvorin"), QStringLiteral("Tasvorin"));
}

void UseSettingsFile(const QString &path)
{
    SettingsFile() = path;
}

} // namespace tasvorin
