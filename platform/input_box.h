// The language's InputBox: the prompt at the top left, wrapping; OK and
// Cancel stacked at the top right, Help below them; the text box across the
// bottom.
#pragma once

#include "platform.h"

#include <QDialog>

class QDialogButtonBox;
class QLabel;
class QLineEdit;

namespace tasvorin {

class InputBox : public QDialog
{
    Q_OBJECT

public:
    // The default text is shown selected, so typing replaces it; Help is
    // shown when options ask for it and answers nothing.
    InputBox(const QString &prompt, const InputBoxOptions &options, QWidget *parent = nullptr);

    QString text() const;

private:
    QLabel *m_prompt;
    QDialogButtonBox *m_buttons;
    QLineEdit *m_text;
};

} // namespace tasvorin
