#include "code_highlighter.h"

#include "lexer.h"

#include <QFont>

#include <algorithm>
#include <cmath>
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

// Each token's look under Qt's light palette, from whose link and
// highlight colours it once came; on other backgrounds only the lightness
// of the colour changes.
constexpr struct
{
    QColor colour;
    QFont::Weight weight;
    bool italic;
} kLooks[] = {
    {QColor(0x00, 0x00, 0xff), QFont::Bold, false},   // keyword
    {QColor(0xff, 0x00, 0xff), QFont::Normal, false}, // string
    {QColor(0x18, 0x46, 0x63), QFont::Normal, false}, // number
    {QColor(0x7f, 0x7f, 0x7f), QFont::Normal, true},  // comment
};

// Looked up by CodeToken.
static_assert(std::size(kLooks) == std::size_t(CodeToken::Comment) + 1);

// WCAG's least contrast for body text.
constexpr double kLeastContrast = 4.5;

// As WCAG defines it, of the colour as drawn, to a byte a channel.
double Luminance(const QColor &colour)
{
    const auto linear = [](int channel) {
        const double c = channel / 255.0;
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(colour.red()) + 0.7152 * linear(colour.green()) +
           0.0722 * linear(colour.blue());
}

double Contrast(const QColor &a, const QColor &b)
{
    const double la = Luminance(a);
    const double lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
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

QColor CodeColour(CodeToken token, const QColor &background)
{
    // Towards white or towards black, whichever the background leaves more
    // room to; one of them always reaches the least contrast.
    const bool lighter =
        Contrast(QColor(Qt::white), background) > Contrast(QColor(Qt::black), background);
    const float end = lighter ? 1.0f : 0.0f;
    QColor colour = kLooks[std::size_t(token)].colour;
    float hue, saturation, lightness;
    colour.getHslF(&hue, &saturation, &lightness);
    while (Contrast(colour, background) < kLeastContrast && lightness != end) {
        lightness = std::clamp(lightness + (lighter ? 0.01f : -0.01f), 0.0f, 1.0f);
        colour = QColor::fromHslF(hue, saturation, lightness);
    }
    return colour.toRgb();
}

CodeHighlighter::CodeHighlighter(QTextDocument *document, const QColor &background)
    : QSyntaxHighlighter(document)
{
    setBackground(background);
}

void CodeHighlighter::setBackground(const QColor &background)
{
    for (std::size_t token = 0; token < m_formats.size(); ++token) {
        QTextCharFormat &format = m_formats[token];
        format.setForeground(CodeColour(CodeToken(token), background));
        format.setFontWeight(kLooks[token].weight);
        format.setFontItalic(kLooks[token].italic);
    }
    rehighlight();
}

void CodeHighlighter::highlightBlock(const QString &text)
{
    for (const CodeSpan &span : CodeSpans(text))
        setFormat(int(span.start), int(span.length), m_formats[std::size_t(span.token)]);
}

} // namespace tasvorin
