// The one fast scan of a long text for a few characters, shared by the
// writer (what must be escaped) and the reader (where a literal ends).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace tasvorin {

// What the language and Unicode count as a line break: none may stand in
// a string literal of one source line, nor in a variable's name.
inline constexpr char16_t kLineBreaks[] = {u'\r', u'\n', u'\u0085', u'\u2028', u'\u2029'};

constexpr bool IsLineBreak(char16_t c)
{
    for (const char16_t lineBreak : kLineBreaks) {
        if (c == lineBreak)
            return true;
    }
    return false;
}

// String literals inside code, paired as the reader's lexer pairs them: one
// opened by " closes at " alone, one opened by VB.NET's other quotes at any.
struct QuotePairing
{
    bool quoted = false;
    bool anyCloses = false;

    // Whether c is a quote or stands inside a string.
    constexpr bool InString(char16_t c)
    {
        const bool quote = c == u'"' || c == u'\u201C' || c == u'\u201D' || c == u'\uFF02';
        if (!quoted) {
            quoted = quote;
            anyCloses = c != u'"';
            return quote;
        }
        if (anyCloses ? quote : c == u'"')
            quoted = false;
        return true;
    }
};

// All ones when value is wanted, else zero; branch-free, so that compilers
// turn a block of such tests into vector compares.
constexpr std::uint16_t OnesIf(unsigned value, unsigned wanted)
{
    return std::uint16_t(-int(value == wanted));
}

// Offset of the first character at or after from that matches, or the
// text's size. Text is mostly free of matches, so whole blocks are tested
// with the branch-free mayMatch (non-zero for every match, and perhaps for a
// few more) and only a block that may hold one is searched with matches.
template <typename MayMatch, typename Matches>
std::size_t FindFirst(std::u16string_view text, std::size_t from, MayMatch mayMatch,
                      Matches matches)
{
    constexpr std::size_t kBlock = 64;
    std::size_t i = from;
    for (; i + kBlock <= text.size(); i += kBlock) {
        std::uint16_t candidates = 0;
        for (std::size_t k = 0; k < kBlock; ++k)
            candidates |= mayMatch(text[i + k]);
        if (candidates == 0)
            continue;
        for (std::size_t k = 0; k < kBlock; ++k) {
            if (matches(text[i + k]))
                return i + k;
        }
    }
    while (i < text.size() && !matches(text[i]))
        ++i;
    return i;
}

} // namespace tasvorin
