// A checked file as the reader takes it: its bytes decoded, the parts that
// are not code blanked out in place so that every offset, line and column
// stays the file's own, and offsets told as lines and columns.
#pragma once

#include "code_style.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace tasvorin::checking {

// UTF-8 with or without its BOM, UTF-16 with its BOM, else Windows-1252.
std::u16string Decoded(std::string_view bytes);

// What a file holds besides code.
enum class Wrapping
{
    None,
    FormHeader,  // VB6 and VBA: VERSION, Begin ... End and Attribute lines first
    ScriptBlocks // .wsf and .hta: only <script language="VBScript"> blocks are code
};

// Blanks what is not code; line breaks stay.
void BlankNonCode(std::u16string &text, Wrapping wrapping);

struct Position
{
    int line = 1;   // 1-based
    int column = 1; // 1-based, in characters
};

// Lines and columns of offsets, quickly for offsets asked in order.
class Locator
{
public:
    explicit Locator(std::u16string_view text);

    Position At(std::size_t offset) const;
    // The offset of a 1-based line and UTF-16 column, as the reader counts.
    std::size_t OffsetOf(int line, int unitColumn) const;
    std::size_t LineOf(std::size_t offset) const; // 0-based
    std::size_t LineCount() const { return m_starts.size(); }
    std::size_t LineStart(std::size_t line) const { return m_starts[line]; }
    // Without its line break.
    std::size_t LineEnd(std::size_t line) const;
    std::size_t Characters(std::size_t begin, std::size_t end) const;

private:
    std::u16string_view m_text;
    std::vector<std::size_t> m_starts;
    bool m_surrogates = false;
    // The last place told, where the next one usually starts counting.
    mutable std::size_t m_lastOffset = 0;
    mutable std::size_t m_lastLine = 0;
    mutable int m_lastColumn = 1;
};

} // namespace tasvorin::checking
