// What hovering over a call shows: the dialog it describes, as the box
// shows it, in Markdown or plain text.
#pragma once

#include "code_style.h"
#include "reader.h"

#include <QString>

namespace tasvorin::lsp {

enum class Markup
{
    Markdown,
    PlainText,
};

// read has a description; dialect is the document's, where the call does
// not tell its own.
QString DescribeCall(const ReadResult &read, Dialect dialect, Markup markup);

// A refused call: why, in words.
QString DescribeRefusal(const QString &reason, Markup markup);

} // namespace tasvorin::lsp
