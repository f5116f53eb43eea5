#include "code_pane.h"

#include "app_settings.h"
#include "code_highlighter.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFontDatabase>
#include <QResizeEvent>
#include <QScrollBar>
#include <QTextLayout>
#include <QTextOption>
#include <QtMath>

#include <string>

namespace tasvorin {
namespace {

const QString kShownKey = QStringLiteral("view/codePane");

// Pixels between the pane's frame and its text.
constexpr int kTextMargin = 4;

QString ShortenedNote()
{
    return CodePane::tr("' A text longer than %1 characters is shown shortened, with its "
                        "length; Copy copies it whole.")
        .arg(kLongText);
}

// One line as the pane lays it out, which rounds where the font's own
// metrics do not.
qreal LineHeight(const QFont &font)
{
    QTextLayout layout(QStringLiteral("X"), font);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    line.setLeadingIncluded(true);
    layout.endLayout();
    return line.height();
}

// What the highlighter's colours must read on.
QColor TextBackground(const QPlainTextEdit *pane)
{
    return pane->palette().color(pane->viewport()->backgroundRole());
}

bool IsHighSurrogate(char16_t c)
{
    return c >= 0xD800 && c <= 0xDBFF;
}

} // namespace

std::u16string ShownText(std::u16string_view text, bool &shortened)
{
    if (text.size() <= kLongText)
        return std::u16string(text);
    shortened = true;
    // A character outside the basic plane is not split in two.
    const std::size_t cut = IsHighSurrogate(text[kShownText - 1]) ? kShownText - 1 : kShownText;
    std::u16string shown(text.substr(0, cut));
    shown += QCoreApplication::translate("tasvorin::CodePane", "... (%1 characters)")
                 .arg(text.size())
                 .toStdU16String();
    return shown;
}

std::u16string ShownLines(std::u16string_view code, bool &shortened)
{
    std::u16string shown;
    for (std::size_t start = 0;;) {
        const std::size_t end = code.find_first_of(u"\r\n", start);
        shown += ShownText(code.substr(start, end - start), shortened);
        if (end == std::u16string_view::npos)
            return shown;
        shown += code[end];
        start = end + 1;
    }
}

CodePane::CodePane(Source source, QWidget *parent)
    : QPlainTextEdit(parent), m_source(std::move(source))
{
    setObjectName(QStringLiteral("txtCode"));
    setAccessibleName(tr("Code"));
    setReadOnly(true);
    // Read-only, yet a keyboard user can still select and copy a part.
    setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    setFocusPolicy(Qt::StrongFocus);
    setTabChangesFocus(true);
    setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    // Lines wrap, so nothing is ever out of sight sideways.
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The margin lies outside the text area, drawn as text background, so
    // that the text area can be made whole lines high.
    document()->setDocumentMargin(0);
    setBackgroundRole(QPalette::Base);
    setAutoFillBackground(true);
    m_highlighter = new CodeHighlighter(document(), TextBackground(this));
}

void CodePane::scheduleUpdate()
{
    if (m_updatePending)
        return;
    m_updatePending = true;
    // Queued at normal priority, it runs before the pending repaint, so the
    // pane and the control that changed are painted together.
    QMetaObject::invokeMethod(this, &CodePane::updateNow, Qt::QueuedConnection);
}

void CodePane::updateNow()
{
    m_updatePending = false;
    if (!isVisible())
        return;
    PaneCode code = m_source();
    QString shown = QString::fromStdU16String(code.code);
    if (code.shortened)
        shown += QLatin1Char('\n') + ShortenedNote();
    if (shown == m_shown)
        return;
    m_shown = shown;
    // Typing on must not throw a reader of the pane's last lines back to the top.
    const int scrolled = verticalScrollBar()->value();
    setPlainText(m_shown);
    verticalScrollBar()->setValue(scrolled);
}

bool CodePane::SavedShown()
{
    return AppSettings()->value(kShownKey, false).toBool();
}

void CodePane::SaveShown(bool shown)
{
    AppSettings()->setValue(kShownKey, shown);
}

void CodePane::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::PaletteChange && m_highlighter != nullptr)
        m_highlighter->setBackground(TextBackground(this));
    if (event->type() == QEvent::FontChange)
        showWholeLines();
    QPlainTextEdit::changeEvent(event);
}

void CodePane::resizeEvent(QResizeEvent *event)
{
    showWholeLines();
    QPlainTextEdit::resizeEvent(event);
}

// Whatever the font, no line is cut at the bottom: the text area is a whole
// number of lines high, and what is left over is added to the margin below.
void CodePane::showWholeLines()
{
    const qreal line = LineHeight(font());
    const int room = contentsRect().height() - 2 * kTextMargin;
    // One pixel more: the scroll range keeps it free below the last line.
    const int lines = qMax(1, int((room - 1) / line));
    const int leftOver = qMax(0, room - qCeil(lines * line) - 1);
    setViewportMargins(kTextMargin, kTextMargin, kTextMargin, kTextMargin + leftOver);
}

void CodePane::showEvent(QShowEvent *event)
{
    // Hidden, the pane let changes pass; it catches up now.
    updateNow();
    QPlainTextEdit::showEvent(event);
}

} // namespace tasvorin
