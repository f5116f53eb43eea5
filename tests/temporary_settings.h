// Keeps a test program's settings in a fresh folder of its own, never in the
// user's. Make one before the first window, and keep it to the end.
#pragma once

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>

class TemporarySettings
{
public:
    TemporarySettings() : m_userFile(UserFile()), m_userFileBefore(Stamp(m_userFile))
    {
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_dir.path()));
        for (QSettings::Format format : {QSettings::NativeFormat, QSettings::IniFormat})
            QSettings::setPath(format, QSettings::UserScope, m_dir.path());
    }

    // The file the program's settings went to.
    QString file() const { return m_dir.filePath(QStringLiteral("Tasvorin/Tasvorin.conf")); }

    // Whether the user's own settings file is as it was before the tests.
    bool userFileUntouched() const { return Stamp(m_userFile) == m_userFileBefore; }

    // Forgets everything saved so far.
    static void clear()
    {
        QSettings(QStringLiteral("Tasvorin"), QStringLiteral("Tasvorin")).clear();
    }

private:
    static QString UserFile()
    {
        const QByteArray config = qgetenv("XDG_CONFIG_HOME");
        const QString folder = config.startsWith('/')
                                   ? QFile::decodeName(config)
                                   : QDir::homePath() + QStringLiteral("/.config");
        return folder + QStringLiteral("/Tasvorin/Tasvorin.conf");
    }
    static QString Stamp(const QString &file)
    {
        const QFileInfo info(file);
        return info.exists()
                   ? info.lastModified().toString(Qt::ISODateWithMs) + QString::number(info.size())
                   : QStringLiteral("absent");
    }

    QString m_userFile;
    QString m_userFileBefore;
    QTemporaryDir m_dir;
};
