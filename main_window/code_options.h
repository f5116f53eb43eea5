// The Options menu items that say how the code is written: named constants,
// the result form, the dialect and ASCII-safe text. Kept across runs.
#pragma once

#include "code_style.h"
#include "reader.h"

#include <QObject>

class QAction;
class QActionGroup;
class QMenu;
class QVariant;

namespace tasvorin {

class CodeOptions : public QObject
{
    Q_OBJECT

public:
    // Puts the items into menu before `before` (at its end when null), each
    // set as it was saved last.
    CodeOptions(QMenu *menu, QAction *before);

    CodeStyle style() const;
    // Checks the items for what form tells without saving them, so the saved
    // style stays as it was and fills in the rest.
    void showWrittenForm(const WrittenForm &form);

signals:
    // The user chose another style; it is saved already.
    void changed();

private:
    // Only the item chosen: one an editor's line checked stays unsaved.
    void save(const QString &key, const QVariant &value);

    QAction *mnuNamedConstants = nullptr;
    QActionGroup *m_results = nullptr;
    QActionGroup *m_dialects = nullptr;
    QAction *mnuAsciiSafe = nullptr;
};

} // namespace tasvorin
