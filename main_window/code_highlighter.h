// Colours Visual Basic in the code pane: keywords, strings, numbers and
// comments, in colours of the widget's palette so that any theme stays
// readable.
#pragma once

#include <QList>
#include <QStringView>
#include <QSyntaxHighlighter>
#include <QTextCharFormat>

#include <array>

class QPalette;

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

class CodeHighlighter : public QSyntaxHighlighter
{
public:
    CodeHighlighter(QTextDocument *document, const QPalette &palette);

    // Takes the colours anew, as after a change of theme, and recolours.
    void setPalette(const QPalette &palette);

protected:
    void highlightBlock(const QString &text) override;

private:
    std::array<QTextCharFormat, 4> m_formats; // by CodeToken
};

} // namespace tasvorin
