#include "protocol.h"

#include <QJsonArray>

namespace tasvorin::lsp {
namespace {

constexpr int kWarning = 2;
constexpr int kInformation = 3;

QJsonObject PositionJson(Position position)
{
    return {{QStringLiteral("line"), position.line},
            {QStringLiteral("character"), position.character}};
}

Position PositionOf(const QJsonObject &position)
{
    return {position.value(QLatin1StringView("line")).toInt(),
            position.value(QLatin1StringView("character")).toInt()};
}

} // namespace

QString Q(std::u16string_view text)
{
    return QString::fromUtf16(text.data(), qsizetype(text.size()));
}

QJsonObject RangeJson(const Document &document, Span span)
{
    return {{QStringLiteral("start"), PositionJson(document.positionOf(span.begin))},
            {QStringLiteral("end"), PositionJson(document.positionOf(span.end))}};
}

Span SpanOf(const Document &document, const QJsonObject &range)
{
    const std::size_t begin =
        document.offsetOf(PositionOf(range.value(QLatin1StringView("start")).toObject()));
    const std::size_t end =
        document.offsetOf(PositionOf(range.value(QLatin1StringView("end")).toObject()));
    return {begin, std::max(begin, end)};
}

QJsonObject DiagnosticJson(const Document &document, const Finding &finding)
{
    return {{QStringLiteral("range"), RangeJson(document, finding.range)},
            {QStringLiteral("severity"), finding.note ? kInformation : kWarning},
            {QStringLiteral("source"), QStringLiteral("tasvorin")},
            {QStringLiteral("code"), finding.rule},
            {QStringLiteral("message"), finding.message}};
}

QJsonObject WorkspaceEdit(const QString &uri, const Document &document,
                          const std::vector<TextEdit> &edits)
{
    QJsonArray changes;
    for (const TextEdit &edit : edits)
        changes.append(QJsonObject{{QStringLiteral("range"), RangeJson(document, edit.range)},
                                   {QStringLiteral("newText"), Q(edit.text)}});
    return {{QStringLiteral("changes"), QJsonObject{{uri, changes}}}};
}

} // namespace tasvorin::lsp
