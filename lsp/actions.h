// The code actions offered over a range: a quickfix for each finding with a
// sound fix, the style written as a number or as named constants, and
// "Edit in Tasvorin…". Every action carries its edit whole, so a client
// without codeAction/resolve needs nothing more.
#pragma once

#include "analysis.h"
#include "document.h"

#include <QJsonArray>
#include <QString>
#include <QStringList>

#include <vector>

namespace tasvorin::lsp {

inline constexpr char kEditCommand[] = "tasvorin.edit";

// A diagnostic the client shows over the range, as it sent it back.
struct Shown
{
    QString rule;
    Span range;
};

// only: the kinds the client asks for; empty, every kind.
QJsonArray CodeActions(const QString &uri, const Document &document, const Analysis &analysis,
                       Span range, const std::vector<Shown> &shown, const QStringList &only);

} // namespace tasvorin::lsp
