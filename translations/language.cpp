#include "language.h"

#include <QCoreApplication>
#include <QLocale>
#include <QTranslator>

namespace tasvorin {

bool LoadCatalog(QTranslator &translator, const QLocale &locale)
{
    return translator.load(locale, QStringLiteral("tasvorin"), QStringLiteral("_"),
                           QStringLiteral(":/i18n"));
}

void InstallCatalog()
{
    auto *translator = new QTranslator(QCoreApplication::instance());
    if (LoadCatalog(*translator, QLocale::system()))
        QCoreApplication::installTranslator(translator);
    else
        delete translator;
}

} // namespace tasvorin
