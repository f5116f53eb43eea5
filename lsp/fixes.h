// The quickfix of a checker's finding, where what was meant is plain: the
// checker says what is wrong, and this writes the part that makes it right.
#pragma once

#include "analysis.h"

#include <vector>

namespace tasvorin::lsp {

// Empty where no fix is sound.
std::vector<TextEdit> FixOf(const Analysis &analysis, const Finding &finding);

} // namespace tasvorin::lsp
