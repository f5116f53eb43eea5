#include "code_highlighter.h"

#include "lexer.h"

#include <QFont>
#include <QPalette>

#include <algorithm>
#include <iterator>
#include <string_view>

namespace tasvorin {
namespace {

// The reserved words of the three dialects that generated code, or code
// pasted around it, is likely to hold. Sorted, compared without case.
constexpr QLatin1StringView kKeywords[] = {
    QLatin1StringView("And"),      QLatin1StringView("AndAlso"), QLatin1StringView("As"),
    QLatin1StringView("Boolean"),  QLatin1StringView("ByRef"),   QLatin1StringView("ByVal"),
    QLatin1StringView("Call"),     QLatin1StringView("Case"),    QLatin1StringView("Const"),
    QLatin1StringView("CType"),    QLatin1StringView("Dim"),     QLatin1StringView("DirectCast"),
    QLatin1StringView("Do"),       QLatin1StringView("Double"),  QLatin1StringView("Each"),
    QLatin1StringView("Else"),     QLatin1StringView("ElseIf"),  QLatin1StringView("Empty"),
    QLatin1StringView("End"),      QLatin1StringView("Error"),   QLatin1StringView("Exit"),
    QLatin1StringView("Explicit"), QLatin1StringView("False"),   QLatin1StringView("For"),
    QLatin1StringView("Function"), QLatin1StringView("GoTo"),    QLatin1StringView("If"),
    QLatin1StringView("Imports"),  QLatin1StringView("In"),      QLatin1StringView("Integer"),
    QLatin1StringView("Is"),       QLatin1StringView("Let"),     QLatin1StringView("Long"),
    QLatin1StringView("Loop"),     QLatin1StringView("Me"),      QLatin1StringView("Mod"),
    QLatin1StringView("New"),      QLatin1StringView("Next"),    QLatin1StringView("Not"),
    QLatin1StringView("Nothing"),  QLatin1StringView("Null"),    QLatin1StringView("Object"),
    QLatin1StringView("On"),       QLatin1StringView("Option"),  QLatin1StringView("Or"),
    QLatin1StringView("OrElse"),   QLatin1StringView("Private"), QLatin1StringView("Public"),
    QLatin1StringView("ReDim"),    QLatin1StringView("Resume"),  QLatin1StringView("Return"),
    QLatin1StringView("Select"),   QLatin1StringView("Set"),     QLatin1StringView("Strict"),
    QLatin1StringView("String"),   QLatin1StringView("Sub"),     QLatin1StringView("Then"),
    QLatin1StringView("To"),       QLatin1StringView("True"),    QLatin1StringView("TryCast"),
    QLatin1StringView("Variant"),  QLatin1StringView("Wend"),    QLatin1StringView("While"),
    QLatin1StringView("With"),     QLatin1StringView("Xor"),
};

constexpr char Lower(char c)
{
    return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c;
}

constexpr bool LessIgnoringCase(QLatin1StringView a, QLatin1StringView b)
{
    for (qsizetype i = 0; i < a.size() && i < b.size(); ++i) {
        if (Lower(a[i].toLatin1()) != Lower(b[i].toLatin1()))
            return Lower(a[i].toLatin1()) < Lower(b[i].toLatin1());
    }
    return a.size() < b.size();
}

// The search below relies on it.
static_assert(std::is_sorted(std::begin(kKeywords), std::end(kKeywords), LessIgnoringCase));

bool IsKeyword(QStringView word)
{
    const auto less = [](QLatin1StringView keyword, QStringView w) {
        return w.compare(keyword, Qt::CaseInsensitive) > 0;
    };
    const auto *found = std::lower_bound(std::begin(kKeywords), std::end(kKeywords), word, less);
    return found != std::end(kKeywords) && word.compare(*found, Qt::CaseInsensitive) == 0;
}

QColor Mixed(const QColor &a, const QColor &b)
{
    return QColor((a.red() + b.red()) / 2, (a.green() + b.green()) / 2, (a.blue() + b.blue()) / 2,
                  (a.alpha() + b.alpha()) / 2);
}

} // namespace

// The reader's own tokens, so that what is coloured a comment or a string is
// what the reader skips or reads as one.
QList<CodeSpan> CodeSpans(QStringView line)
{
    using reading::Tok;
    const std::u16string_view text(reinterpret_cast<const char16_t *>(line.utf16()),
                                   std::size_t(line.size()));
    reading::Lexer lexer(text, reading::Comments::Keep);
    QList<CodeSpan> spans;
    for (reading::Token token = lexer.Next(); token.kind != Tok::End; token = lexer.Next()) {
        const qsizetype start = qsizetype(token.begin);
        const qsizetype length = qsizetype(token.end - token.begin);
        switch (token.kind) {
        case Tok::String:
        case Tok::Interpolated:
        case Tok::Unterminated:
            spans.append({CodeToken::String, start, length});
            break;
        case Tok::Comment:
            spans.append({CodeToken::Comment, start, length});
            break;
        case Tok::Number:
        case Tok::Date:
            spans.append({CodeToken::Number, start, length});
            break;
        case Tok::Name: {
            // Chr$ and its kind: the type character belongs to the name.
            QStringView word = line.sliced(start, length);
            if (word.endsWith(u'$'))
                word.chop(1);
            if (IsKeyword(word))
                spans.append({CodeToken::Keyword, start, word.size()});
            break;
        }
        default:
            break;
        }
    }
    return spans;
}

CodeHighlighter::CodeHighlighter(QTextDocument *document, const QPalette &palette)
    : QSyntaxHighlighter(document)
{
    setPalette(palette);
}

void CodeHighlighter::setPalette(const QPalette &palette)
{
    // Roles meant to be read on the base colour, so a dark theme's palette
    // gives light colours. Numbers take the selection's hue, toned towards
    // the text colour for contrast.
    QTextCharFormat keyword;
    keyword.setForeground(palette.color(QPalette::Link));
    keyword.setFontWeight(QFont::Bold);
    QTextCharFormat string;
    string.setForeground(palette.color(QPalette::LinkVisited));
    QTextCharFormat number;
    number.setForeground(Mixed(palette.color(QPalette::Text), palette.color(QPalette::Highlight)));
    QTextCharFormat comment;
    comment.setForeground(palette.color(QPalette::PlaceholderText));
    comment.setFontItalic(true);

    m_formats[std::size_t(CodeToken::Keyword)] = keyword;
    m_formats[std::size_t(CodeToken::String)] = string;
    m_formats[std::size_t(CodeToken::Number)] = number;
    m_formats[std::size_t(CodeToken::Comment)] = comment;
    rehighlight();
}

void CodeHighlighter::highlightBlock(const QString &text)
{
    for (const CodeSpan &span : CodeSpans(text))
        setFormat(int(span.start), int(span.length), m_formats[std::size_t(span.token)]);
}

} // namespace tasvorin
