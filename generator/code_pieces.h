// A text of the form with Code in Texts on: literal runs and {code} pieces,
// as VB.NET's interpolated strings write them. {{ and }} are literal braces.
// A { that no } closes is literal, and so is every brace after it. Inside a piece, string literals
// and nested braces are skipped, so {Format$(d, "{0}")} is one piece.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tasvorin {

struct TextRun
{
    std::u16string_view text; // a piece's code, or literal text with its braces made single
    bool code = false;
};

// The runs in order; literal runs that follow each other stay apart.
std::vector<TextRun> SplitCodePieces(std::u16string_view text);

bool HasCodePieces(std::u16string_view text);

// Literal text in the form's brace form: { and } doubled.
void AppendEscapedBraces(std::u16string &out, std::u16string_view literal);

// A piece's code in the brace form.
void AppendCodePiece(std::u16string &out, std::u16string_view code);

// The text as the preview shows it: pieces as {code}, braces single.
std::u16string ShownText(std::u16string_view text);

} // namespace tasvorin
