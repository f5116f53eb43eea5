/*
 * Looks up a translation catalog in the built-in resources and hands it to the application object,
 * which must exist first.
 */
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

bool InstallCatalog()
{
    // Parented to the application, since an installed translator must outlive this call.
    auto *translator = new QTranslator(QCoreApplication::instance());
    if (!LoadCatalog(*translator, QLocale::system())) {
        delete translator;
        return false;
    }
    QCoreApplication::installTranslator(translator);
    return true;
}

} // namespace tasvorin
