#include "actions.h"

#include "fixes.h"
#include "long_lines.h"
#include "protocol.h"
#include "statement.h"

#include <QJsonObject>

#include <algorithm>
#include <climits>

namespace tasvorin::lsp {
namespace {

bool Overlaps(Span a, Span b)
{
    return a.begin <= b.end && b.begin <= a.end;
}

bool Inside(Span inner, Span outer)
{
    return outer.begin <= inner.begin && inner.end <= outer.end;
}

// Editors ask at the cursor, often away from the part a finding marks: a
// finding counts when the range meets it or its statement, or when the
// client names it among the diagnostics it shows there.
bool Meant(const Finding &finding, Span range, const std::vector<const ReadResult *> &calls,
           const std::vector<Shown> &shown)
{
    if (Overlaps(finding.range, range))
        return true;
    if (std::any_of(calls.begin(), calls.end(), [&](const ReadResult *read) {
            return Inside(finding.call, read->spans.statement);
        }))
        return true;
    return std::any_of(shown.begin(), shown.end(), [&](const Shown &one) {
        return one.rule == finding.rule && one.range == finding.range;
    });
}

bool Asked(const QStringList &only, const QString &kind)
{
    if (only.isEmpty())
        return true;
    for (const QString &asked : only) {
        if (kind == asked || kind.startsWith(asked + QLatin1Char('.')))
            return true;
    }
    return false;
}

const ArgumentSpan *Given(const ReadResult &read, Argument argument)
{
    for (const ArgumentSpan &span : read.spans.arguments) {
        if (span.argument == argument && span.given)
            return &span;
    }
    return nullptr;
}

// The style argument as the writer writes it in the call's own form, but
// with or without named constants.
std::optional<std::u16string> StyleWritten(const ReadResult &read, Dialect dialect,
                                           bool namedConstants)
{
    CodeStyle style =
        InWrittenForm(CodeStyle{.dialect = read.dialect.value_or(dialect)}, read.form);
    style.namedConstants = namedConstants;
    style.codeInTexts = read.codeInTexts;
    const std::u16string code = BuildStatement(*read.description, style).strCode;
    ReadOptions options;
    options.codeInTexts = read.codeInTexts;
    const ReadResult written = ReadStatement(code, options);
    const ArgumentSpan *span = written.description ? Given(written, Argument::Style) : nullptr;
    if (span == nullptr)
        return std::nullopt;
    return code.substr(span->value.begin, span->value.end - span->value.begin);
}

// The rewrite, its statement's lines continued where it makes one longer
// than the VB6 editor holds; none when that takes more continuations than a
// statement may have.
std::optional<TextEdit> Continued(const Document &document, Span statement, TextEdit rewrite)
{
    const std::u16string_view text = document.text();
    const Span lines{document.offsetOf({document.positionOf(statement.begin).line, 0}),
                     document.offsetOf({document.positionOf(statement.end).line, INT_MAX})};
    std::u16string changed(text.substr(lines.begin, rewrite.range.begin - lines.begin));
    const Span written{changed.size(), changed.size() + rewrite.text.size()};
    changed += rewrite.text;
    changed += text.substr(rewrite.range.end, lines.end - rewrite.range.end);
    const std::size_t unchanged = changed.size();
    ContinuedText continued =
        ContinueLongLines(std::move(changed), {&written, 1}, document.dialect());
    if (continued.tooLong)
        return std::nullopt;
    // Continuing only adds: a text as long as before was left alone.
    if (continued.text.size() == unchanged)
        return rewrite;
    return TextEdit{lines, std::move(continued.text)};
}

struct Rewrite
{
    const char *title;
    bool namedConstants; // what the action writes
};

constexpr Rewrite kRewrites[] = {
    {"Use numbers", false},
    {"Use named constants", true},
};

class Actions
{
public:
    Actions(const QString &uri, const Document &document, const QStringList &only)
        : m_uri(uri), m_document(document), m_only(only)
    {
    }

    void quickfix(const Analysis &analysis, const Finding &finding)
    {
        if (finding.note || !Asked(m_only, QStringLiteral("quickfix")))
            return;
        const std::vector<TextEdit> fix = FixOf(analysis, finding);
        if (fix.empty())
            return;
        QJsonObject action = edit(QStringLiteral("quickfix"), fixTitle(finding, fix), fix);
        action.insert(QStringLiteral("diagnostics"),
                      QJsonArray{DiagnosticJson(m_document, finding)});
        action.insert(QStringLiteral("isPreferred"), true);
        m_actions.append(action);
    }

    void rewrites(const ReadResult &read)
    {
        const ArgumentSpan *style = Given(read, Argument::Style);
        if (style == nullptr || !read.form.namedConstants ||
            KeptCode(read.description->more, Argument::Style) != nullptr)
            return;
        const std::u16string_view text = m_document.text();
        const std::u16string_view written =
            text.substr(style->value.begin, style->value.end - style->value.begin);
        for (const Rewrite &rewrite : kRewrites) {
            if (rewrite.namedConstants == *read.form.namedConstants ||
                !Asked(m_only, QStringLiteral("refactor.rewrite")))
                continue;
            const std::optional<std::u16string> anew =
                StyleWritten(read, m_document.dialect(), rewrite.namedConstants);
            if (!anew || *anew == written)
                continue;
            std::optional<TextEdit> change =
                Continued(m_document, read.spans.statement, {style->value, *anew});
            if (!change)
                continue;
            m_actions.append(edit(QStringLiteral("refactor.rewrite"),
                                  QString::fromLatin1(rewrite.title), {std::move(*change)}));
        }
    }

    void editInTasvorin(const ReadResult &read)
    {
        if (!Asked(m_only, QStringLiteral("refactor")))
            return;
        const QJsonObject where{
            {QStringLiteral("uri"), m_uri},
            {QStringLiteral("version"), m_document.version()},
            {QStringLiteral("range"), RangeJson(m_document, read.spans.statement)}};
        const QString title = QStringLiteral("Edit in Tasvorin…");
        m_actions.append(
            QJsonObject{{QStringLiteral("title"), title},
                        {QStringLiteral("kind"), QStringLiteral("refactor")},
                        {QStringLiteral("command"),
                         QJsonObject{{QStringLiteral("title"), title},
                                     {QStringLiteral("command"), QString::fromLatin1(kEditCommand)},
                                     {QStringLiteral("arguments"), QJsonArray{where}}}}});
    }

    QJsonArray taken() { return std::move(m_actions); }

private:
    QString fixTitle(const Finding &finding, const std::vector<TextEdit> &fix) const
    {
        const TextEdit &first = fix.front();
        if (fix.size() == 1 && !first.text.empty())
            return QStringLiteral("Write %1").arg(Q(first.text));
        return QStringLiteral("Fix %1").arg(finding.rule);
    }

    QJsonObject edit(const QString &kind, const QString &title, const std::vector<TextEdit> &edits)
    {
        return {{QStringLiteral("title"), title},
                {QStringLiteral("kind"), kind},
                {QStringLiteral("edit"), WorkspaceEdit(m_uri, m_document, edits)}};
    }

    const QString &m_uri;
    const Document &m_document;
    const QStringList &m_only;
    QJsonArray m_actions;
};

} // namespace

QJsonArray CodeActions(const QString &uri, const Document &document, const Analysis &analysis,
                       Span range, const std::vector<Shown> &shown, const QStringList &only)
{
    Actions actions(uri, document, only);
    const std::vector<const ReadResult *> calls = analysis.callsIn(range);
    for (const Finding &finding : analysis.findings()) {
        if (Meant(finding, range, calls, shown))
            actions.quickfix(analysis, finding);
    }
    for (const ReadResult *read : calls) {
        if (read->description) {
            actions.rewrites(*read);
            actions.editInTasvorin(*read);
        }
    }
    return actions.taken();
}

} // namespace tasvorin::lsp
