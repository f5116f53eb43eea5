// The Options menu items that say how the code is written: named constants,
// the result form, the dialect, ASCII-safe text and code in texts. Kept
// across runs.
#pragma once

#include "code_style.h"
#include "functions.h"
#include "reader.h"

#include <QObject>
#include <QString>

class QAction;
class QActionGroup;
class QMenu;
class QVariant;

namespace tasvorin {

// The dialect's name as the Options menu gives it, without its access key.
QString DialectName(Dialect dialect);
// The names of the dialects the function fits, joined by "or".
QString DialectNames(const FunctionFacts &facts);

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
    // The same for what a line read tells of the dialect and its texts.
    void showDialect(Dialect dialect);
    void showCodeInTexts();
    // What no item chooses, as the line read writes it: style() keeps it
    // until the next line is read.
    void keepSpelling(const WrittenForm &form);

signals:
    // The user chose another style; it is saved already.
    void changed();
    // Of those, a result form or a dialect, after changed.
    void formChosen();

private:
    // Only the item chosen: one an editor's line checked stays unsaved.
    void save(const QString &key, const QVariant &value);

    QAction *mnuNamedConstants = nullptr;
    QActionGroup *m_results = nullptr;
    QActionGroup *m_dialects = nullptr;
    QAction *mnuAsciiSafe = nullptr;
    QAction *mnuCodeInTexts = nullptr;
    WrittenForm m_spelling;
};

} // namespace tasvorin
