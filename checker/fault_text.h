// Why the reader could not read a call, in English: the checker's notes
// are read in build logs, where no translation is loaded.
#pragma once

#include "reader.h"

#include <string>
#include <string_view>

namespace tasvorin::checking {

std::string Utf8(std::u16string_view text);

// One sentence, without its full stop.
std::string FaultText(const ReadError &error);

} // namespace tasvorin::checking
