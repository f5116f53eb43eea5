// Colours Visual Basic in the code pane: keywords, strings, numbers and
// comments, each in a hue of its own made as light or as dark as the pane's
// background needs, so that the code stays readable under any theme.
#pragma once

#include <QColor>
#include <QList>
#include <QStringView>
#include <QSyntaxHighlighter>
#include <QTextCharFormat>

#include <array>

namespace tasvorin {

enum class CodeToken
{
    Keyword,
    String,
    Number,
    Comment
};

struct CodeSpan
{
    CodeToken token;
    qsizetype start;
    qsizetype length;
    friend bool operator==(const CodeSpan &, const CodeSpan &) = default;
};

// The coloured spans of one source line, in order; what lies between them is
// plain. A line is read on its own: no token of the language spans lines.
QList<CodeSpan> CodeSpans(QStringView line);

// What token is drawn in on background: its hue, lightened or darkened as
// little as it takes to stand out from the background by WCAG's 4.5:1.
QColor CodeColour(CodeToken token, const QColor &background);

class CodeHighlighter : public QSyntaxHighlighter
{
public:
    // background is what the text is drawn on.
    CodeHighlighter(QTextDocument *document, const QColor &background);

    // Takes the colours anew, as after a change of theme, and recolours.
    void setBackground(const QColor &background);

protected:
    void highlightBlock(const QString &text) override;

private:
    std::array<QTextCharFormat, 4> m_formats; // by CodeToken
};

} // namespace tasvorin
