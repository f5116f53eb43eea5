// The sentence the user reads for a refusal of the reader, in the user's
// language.
#pragma once

#include "reader.h"

#include <QString>

namespace tasvorin {

QString ReadErrorText(const ReadError &error);

// The argument as a refusal names it: "the style".
QString ArgumentNoun(Argument argument);

} // namespace tasvorin
