// The language's InputBox: the prompt at the top left, wrapping; OK and
// Cancel stacked at the top right, Help below them; the text box across the
// bottom.
#pragma once

#include <QDialog>
#include <QString>

#include <cstdint>
#include <functional>
#include <optional>

class QDialogButtonBox;
class QLabel;
class QLineEdit;

namespace tasvorin {

class InputBox : public QDialog
{
    Q_OBJECT

public:
    // The default text is shown selected, so typing replaces it; Help
    // answers nothing.
    InputBox(const QString &prompt, const QString &defaultText, bool helpButton,
             std::optional<std::int32_t> answerType, QWidget *parent = nullptr);

    QString text() const;
    // Shows why an answer the answer type does not take is refused; the
    // box then stays open.
    void onRefusal(std::function<void(const QString &)> show);

public slots:
    void accept() override;

private:
    std::optional<std::int32_t> m_answerType;
    std::function<void(const QString &)> m_showRefusal;
    QLabel *m_prompt;
    QDialogButtonBox *m_buttons;
    QLineEdit *m_text;
};

} // namespace tasvorin
