// The shapes LSP 3.17 gives what the server knows: ranges, edits and
// diagnostics as JSON.
#pragma once

#include "analysis.h"
#include "document.h"

#include <QJsonObject>
#include <QString>

namespace tasvorin::lsp {

QString Q(std::u16string_view text);

QJsonObject RangeJson(const Document &document, Span span);
Span SpanOf(const Document &document, const QJsonObject &range);

QJsonObject DiagnosticJson(const Document &document, const Finding &finding);

// A WorkspaceEdit of one document.
QJsonObject WorkspaceEdit(const QString &uri, const Document &document,
                          const std::vector<TextEdit> &edits);

} // namespace tasvorin::lsp
