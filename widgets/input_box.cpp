#include "input_box.h"

#include "answer_check.h"
#include "screen_fit.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

#include <algorithm>
#include <limits>

namespace tasvorin {
namespace {

// The language lays its dialogs out in units of the dialog's font, so the
// prompt's column is as many letters wide whatever the font.
constexpr int kPromptColumnLetters = 45;

} // namespace

InputBox::InputBox(const QString &prompt, const QString &defaultText, bool helpButton,
                   std::optional<std::int32_t> answerType, QWidget *parent)
    : QDialog(parent), m_answerType(answerType)
{
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setAccessibleDescription(prompt);

    m_prompt = new QLabel(Breakable(prompt), this);
    m_prompt->setTextFormat(Qt::PlainText);
    m_prompt->setWordWrap(true);
    m_prompt->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Never wider than a message box may grow on this screen.
    const QSize room = RoomOnScreen(*this);
    m_prompt->setFixedWidth(
        std::min(fontMetrics().averageCharWidth() * kPromptColumnLetters, room.width() * 3 / 4));

    // Created first, it takes the focus and comes first in the tab order.
    m_text = new QLineEdit(this);
    m_text->setMaxLength(std::numeric_limits<int>::max());
    m_text->setText(defaultText);
    m_text->selectAll();

    // Help neither accepts nor rejects: without a help file it answers nothing.
    m_buttons =
        new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel |
                                 (helpButton ? QDialogButtonBox::Help : QDialogButtonBox::NoButton),
                             Qt::Vertical, this);
    connect(m_buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(m_buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    // Top-aligned, the button box keeps its own height: every desktop's
    // vertical order puts OK above Cancel above Help, and its stretches
    // then take no room.
    auto *layout = new QGridLayout(this);
    layout->addWidget(m_prompt, 0, 0, Qt::AlignLeft | Qt::AlignTop);
    layout->addWidget(m_buttons, 0, 1, Qt::AlignTop);
    // Excel's answers that need a workbook: said once, below the prompt.
    if (const QString note = m_answerType ? AnswerNote(*m_answerType) : QString();
        !note.isEmpty()) {
        auto *noteLabel = new QLabel(note, this);
        noteLabel->setObjectName(QStringLiteral("lblAnswerNote"));
        noteLabel->setWordWrap(true);
        layout->addWidget(noteLabel, 1, 0, 1, 2);
    }
    layout->addWidget(m_text, 2, 0, 1, 2);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    CutToFit(
        Breakable(prompt), [this](const QString &shown) { m_prompt->setText(shown); },
        [this, room] {
            adjustSize();
            return height() <= room.height();
        });
}

void InputBox::onRefusal(std::function<void(const QString &)> show)
{
    m_showRefusal = std::move(show);
}

void InputBox::accept()
{
    const QString refusal = m_answerType ? AnswerRefusal(*m_answerType, text()) : QString();
    if (refusal.isEmpty()) {
        QDialog::accept();
        return;
    }
    if (m_showRefusal)
        m_showRefusal(refusal);
    m_text->setFocus();
    m_text->selectAll();
}

QString InputBox::text() const
{
    return m_text->text();
}

} // namespace tasvorin
