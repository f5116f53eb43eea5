#include "source_text.h"

#include "lexer.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace tasvorin::checking {
namespace {

using reading::FoldCase;
using reading::IsBlank;
using reading::IsBreak;

// What Windows-1252 puts at 0x80 to 0x9F; its five unused bytes stay C1
// controls, as Windows itself decodes them.
constexpr std::array<char16_t, 32> kCp1252High{
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

std::u16string FromCp1252(std::string_view bytes)
{
    std::u16string text(bytes.size(), u'\0');
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const auto b = static_cast<unsigned char>(bytes[i]);
        text[i] = b >= 0x80 && b < 0xA0 ? kCp1252High[b - 0x80] : char16_t(b);
    }
    return text;
}

// False at the first byte that is not UTF-8.
bool FromUtf8(std::string_view bytes, std::u16string &text)
{
    text.clear();
    text.reserve(bytes.size());
    const auto at = [&](std::size_t i) { return static_cast<unsigned char>(bytes[i]); };
    for (std::size_t i = 0; i < bytes.size();) {
        const unsigned char b = at(i);
        if (b < 0x80) {
            text += char16_t(b);
            ++i;
            continue;
        }
        const int length = b >= 0xF0 ? 4 : b >= 0xE0 ? 3 : b >= 0xC0 ? 2 : 0;
        if (length == 0 || b > 0xF4 || i + std::size_t(length) > bytes.size())
            return false;
        std::uint32_t code = b & (0x3F >> (length - 1));
        for (int k = 1; k < length; ++k) {
            const unsigned char c = at(i + std::size_t(k));
            if ((c & 0xC0) != 0x80)
                return false;
            code = code << 6 | (c & 0x3F);
        }
        constexpr std::uint32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
        if (code < kSmallest[length] || code > 0x10FFFF || (code >= 0xD800 && code < 0xE000))
            return false;
        if (code >= 0x10000) {
            text += char16_t(0xD800 + ((code - 0x10000) >> 10));
            text += char16_t(0xDC00 + ((code - 0x10000) & 0x3FF));
        } else {
            text += char16_t(code);
        }
        i += std::size_t(length);
    }
    return true;
}

std::u16string FromUtf16(std::string_view bytes, bool bigEndian)
{
    std::u16string text(bytes.size() / 2, u'\0');
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto first = static_cast<unsigned char>(bytes[2 * i]);
        const auto second = static_cast<unsigned char>(bytes[2 * i + 1]);
        text[i] = bigEndian ? char16_t(first << 8 | second) : char16_t(second << 8 | first);
    }
    return text;
}

bool StartsWith(std::string_view bytes, std::string_view mark)
{
    return bytes.substr(0, mark.size()) == mark;
}

void Blank(std::u16string &text, std::size_t begin, std::size_t end)
{
    for (std::size_t i = begin; i < end && i < text.size(); ++i) {
        if (!IsBreak(text[i]))
            text[i] = u' ';
    }
}

std::size_t LineEndAt(std::u16string_view text, std::size_t from)
{
    while (from < text.size() && !IsBreak(text[from]))
        ++from;
    return from;
}

std::size_t NextLine(std::u16string_view text, std::size_t end)
{
    if (end < text.size() && text[end] == u'\r' && end + 1 < text.size() && text[end + 1] == u'\n')
        return end + 2;
    return std::min(end + 1, text.size());
}

// The line's first word, as the header's keywords are written.
std::u16string_view FirstWord(std::u16string_view line)
{
    std::size_t begin = 0;
    while (begin < line.size() && IsBlank(line[begin]))
        ++begin;
    std::size_t end = begin;
    while (end < line.size() && reading::IsNameUnit(line[end]))
        ++end;
    return line.substr(begin, end - begin);
}

// How a header line moves the depth of its Begin ... End blocks.
struct HeaderWord
{
    std::u16string_view word;
    int depth;  // added to the depth
    bool atTop; // may stand outside any block
};

constexpr HeaderWord kHeaderWords[] = {
    {u"VERSION", 0, true},       {u"Object", 0, true},         {u"Attribute", 0, true},
    {u"Begin", 1, true},         {u"BeginProperty", 1, false}, {u"End", -1, false},
    {u"EndProperty", -1, false},
};

void BlankFormHeader(std::u16string &text)
{
    int depth = 0;
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t end = LineEndAt(text, start);
        const std::u16string_view word =
            FirstWord(std::u16string_view(text).substr(start, end - start));
        const auto known =
            std::find_if(std::begin(kHeaderWords), std::end(kHeaderWords),
                         [&](const HeaderWord &h) { return reading::SameName(h.word, word); });
        const bool blankLine = std::all_of(text.begin() + std::ptrdiff_t(start),
                                           text.begin() + std::ptrdiff_t(end), IsBlank);
        if (depth == 0 && !blankLine && (known == std::end(kHeaderWords) || !known->atTop))
            return;
        if (known != std::end(kHeaderWords))
            depth = std::max(0, depth + known->depth);
        Blank(text, start, end);
        start = NextLine(text, end);
    }
}

std::size_t FindFolded(std::u16string_view text, std::u16string_view word, std::size_t from)
{
    for (std::size_t i = from; i + word.size() <= text.size(); ++i) {
        std::size_t k = 0;
        while (k < word.size() && FoldCase(text[i + k]) == word[k])
            ++k;
        if (k == word.size())
            return i;
    }
    return std::u16string_view::npos;
}

void BlankMark(std::u16string &text, std::size_t begin, std::size_t end, std::u16string_view mark)
{
    const std::size_t at = FindFolded(std::u16string_view(text).substr(0, end), mark, begin);
    if (at != std::u16string_view::npos)
        Blank(text, at, at + mark.size());
}

// Each block's tag and end tag are blanked with what lies between blocks.
void BlankOutsideScripts(std::u16string &text)
{
    std::size_t keptUntil = 0;
    std::size_t from = 0;
    for (;;) {
        const std::size_t open = FindFolded(text, u"<script", from);
        if (open == std::u16string_view::npos)
            break;
        const std::size_t tagEnd = text.find(u'>', open);
        if (tagEnd == std::u16string::npos)
            break;
        const std::size_t close = FindFolded(text, u"</script", tagEnd);
        const std::size_t end = close == std::u16string_view::npos ? text.size() : close;
        const std::u16string_view tag = std::u16string_view(text).substr(open, tagEnd - open);
        if (FindFolded(tag, u"vbscript", 0) != std::u16string_view::npos) {
            Blank(text, keptUntil, tagEnd + 1);
            BlankMark(text, tagEnd + 1, end, u"<![cdata[");
            BlankMark(text, tagEnd + 1, end, u"]]>");
            keptUntil = end;
        }
        from = end;
    }
    Blank(text, keptUntil, text.size());
}

} // namespace

std::u16string Decoded(std::string_view bytes)
{
    if (StartsWith(bytes, "\xEF\xBB\xBF"))
        bytes.remove_prefix(3);
    else if (StartsWith(bytes, "\xFF\xFE"))
        return FromUtf16(bytes.substr(2), false);
    else if (StartsWith(bytes, "\xFE\xFF"))
        return FromUtf16(bytes.substr(2), true);
    std::u16string text;
    if (!FromUtf8(bytes, text))
        return FromCp1252(bytes);
    return text;
}

void BlankNonCode(std::u16string &text, Wrapping wrapping)
{
    if (wrapping == Wrapping::FormHeader)
        BlankFormHeader(text);
    else if (wrapping == Wrapping::ScriptBlocks)
        BlankOutsideScripts(text);
}

Locator::Locator(std::u16string_view text) : m_text(text)
{
    m_starts.push_back(0);
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char16_t c = text[i];
        if (c >= 0xDC00 && c < 0xE000)
            m_surrogates = true;
        if (!IsBreak(c))
            continue;
        if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')
            ++i;
        m_starts.push_back(i + 1);
    }
}

std::size_t Locator::LineOf(std::size_t offset) const
{
    return std::size_t(std::upper_bound(m_starts.begin(), m_starts.end(), offset) -
                       m_starts.begin()) -
           1;
}

std::size_t Locator::LineEnd(std::size_t line) const
{
    return LineEndAt(m_text, m_starts[line]);
}

std::size_t Locator::Characters(std::size_t begin, std::size_t end) const
{
    end = std::min(end, m_text.size());
    if (!m_surrogates)
        return end > begin ? end - begin : 0;
    std::size_t count = 0;
    for (std::size_t i = begin; i < end; ++i) {
        const char16_t c = m_text[i];
        const bool low = c >= 0xDC00 && c < 0xE000 && i > begin && m_text[i - 1] >= 0xD800 &&
                         m_text[i - 1] < 0xDC00;
        count += low ? 0 : 1;
    }
    return count;
}

Position Locator::At(std::size_t offset) const
{
    offset = std::min(offset, m_text.size());
    const std::size_t line = LineOf(offset);
    const std::size_t start = m_starts[line];
    if (!m_surrogates)
        return Position{int(line + 1), int(offset - start + 1)};
    const bool onward = line == m_lastLine && offset >= m_lastOffset && m_lastOffset >= start;
    const std::size_t from = onward ? m_lastOffset : start;
    const int column = int((onward ? std::size_t(m_lastColumn) : 1) + Characters(from, offset));
    m_lastLine = line;
    m_lastOffset = offset;
    m_lastColumn = column;
    return Position{int(line + 1), column};
}

std::size_t Locator::OffsetOf(int line, int unitColumn) const
{
    const std::size_t index =
        std::clamp<std::size_t>(std::size_t(std::max(line, 1)) - 1, 0, m_starts.size() - 1);
    return std::min(m_text.size(), m_starts[index] + std::size_t(std::max(unitColumn, 1)) - 1);
}

} // namespace tasvorin::checking
