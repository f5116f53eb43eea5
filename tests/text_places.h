// Whether a refusal's line and column name a place of the text, its lines
// ended by CR, LF or CR LF: counted apart from the reader, so the two can
// disagree.
#pragma once

#include <algorithm>
#include <cstddef>
#include <string_view>

namespace tasvorin {

inline bool PlaceIsInText(std::u16string_view text, int line, int column)
{
    std::size_t begin = 0;
    for (int at = 1; at < line; ++at) {
        const std::size_t end = text.find_first_of(u"\r\n", begin);
        if (end == std::u16string_view::npos)
            return false;
        begin = end + (text.substr(end, 2) == u"\r\n" ? 2 : 1);
    }
    const std::size_t end = std::min(text.find_first_of(u"\r\n", begin), text.size());
    return line >= 1 && column >= 1 && std::size_t(column) <= end - begin + 1;
}

} // namespace tasvorin
