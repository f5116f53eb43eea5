#include "code_pieces.h"

#include "text_scan.h"

namespace tasvorin {
namespace {

// Where the piece that opens at text[open] closes, or npos. Quotes inside
// the code open string literals, whose braces do not count.
std::size_t PieceEnd(std::u16string_view text, std::size_t open)
{
    int depth = 0;
    QuotePairing strings;
    for (std::size_t i = open + 1; i < text.size(); ++i) {
        const char16_t c = text[i];
        if (strings.InString(c))
            continue;
        if (c == u'{')
            ++depth;
        else if (c == u'}' && depth-- == 0)
            return i;
    }
    return std::u16string_view::npos;
}

} // namespace

std::vector<TextRun> SplitCodePieces(std::u16string_view text)
{
    std::vector<TextRun> runs;
    std::size_t start = 0;
    const auto literal = [&](std::size_t end) {
        if (end > start)
            runs.push_back(TextRun{text.substr(start, end - start), false});
    };
    // After a { that no } closes, the rest is literal: one scan to the end
    // at most, however many braces follow.
    bool pieces = true;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char16_t c = text[i];
        if (c != u'{' && c != u'}')
            continue;
        if (i + 1 < text.size() && text[i + 1] == c) {
            literal(i + 1);
            start = ++i + 1;
            continue;
        }
        if (c == u'}' || !pieces)
            continue;
        const std::size_t end = PieceEnd(text, i);
        pieces = end != std::u16string_view::npos;
        if (!pieces || end == i + 1)
            continue;
        literal(i);
        runs.push_back(TextRun{text.substr(i + 1, end - i - 1), true});
        start = end + 1;
        i = end;
    }
    literal(text.size());
    return runs;
}

bool HasCodePieces(std::u16string_view text)
{
    for (const TextRun &run : SplitCodePieces(text)) {
        if (run.code)
            return true;
    }
    return false;
}

void AppendEscapedBraces(std::u16string &out, std::u16string_view literal)
{
    for (const char16_t c : literal) {
        out += c;
        if (c == u'{' || c == u'}')
            out += c;
    }
}

void AppendCodePiece(std::u16string &out, std::u16string_view code)
{
    out += u'{';
    out += code;
    out += u'}';
}

std::u16string ShownText(std::u16string_view text)
{
    std::u16string shown;
    shown.reserve(text.size());
    for (const TextRun &run : SplitCodePieces(text)) {
        if (run.code)
            AppendCodePiece(shown, run.text);
        else
            shown += run.text;
    }
    return shown;
}

} // namespace tasvorin
