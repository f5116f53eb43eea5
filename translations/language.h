// Tasvorin's own texts in the user's language, from catalogs built into the
// program, so that the Windows folder needs no files for them.
#pragma once

class QLocale;
class QTranslator;

namespace tasvorin {

// Loads the catalog of the first of locale's languages that has one.
bool LoadCatalog(QTranslator &translator, const QLocale &locale);

// Installs the catalog of the system's language (LANGUAGE and LANG, or
// Windows' display language) where there is one; English stays otherwise.
// Whether there was one.
bool InstallCatalog();

} // namespace tasvorin
