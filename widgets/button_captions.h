// The preview's button captions in the user's language, as the language's
// own dialogs show them, taken from Qt's translations of its standard texts.
#pragma once

#include <QMessageBox>
#include <QString>

namespace tasvorin {

// Installs Qt's translations for the system's language the first time it is
// called: late, where an English start-up need not pay for them. Qt's
// standard dialog buttons follow.
void LoadQtTranslations();

// OK, Cancel, Abort, Retry, Ignore, Yes, No or Help, with the access key the
// button has on Windows; English where Qt has no translation. Loads the
// translations first.
QString ButtonCaption(QMessageBox::StandardButton button);

} // namespace tasvorin
