#include "analysis.h"

#include "check_file.h"
#include "fault_text.h"

#include <algorithm>
#include <unordered_set>

namespace tasvorin::lsp {
namespace {

QString FromUtf8(const std::string &text)
{
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

Span SpanOf(const Document &document, checking::Position begin, checking::Position end)
{
    return {document.offsetOfCharacter(begin.line, begin.column),
            document.offsetOfCharacter(end.line, end.column)};
}

} // namespace

QString RefusalText(const ReadError &error)
{
    return FromUtf8(checking::FaultText(error));
}

void Analysis::update(const Document &document, bool notes)
{
    m_code = document.text();
    checking::BlankNonCode(m_code, document.wrapping());
    m_calls.reset();
    const checking::FileReport report =
        checking::CheckText(m_code, document.dialect(), checking::Keep{false, notes});
    // --check drops what a declaration in a file checked makes right; here
    // the one file is the document.
    const std::unordered_set<std::u16string> declared(report.declared.begin(),
                                                      report.declared.end());
    m_findings.clear();
    for (const checking::CallReport &call : report.calls) {
        const Span callSpan = SpanOf(document, call.begin, call.end);
        if (notes && !call.read)
            m_findings.push_back(
                {QStringLiteral("unreadable"), callSpan, FromUtf8(call.reason), callSpan, true});
        for (const checking::Finding &finding : call.findings) {
            if (!finding.unlessDeclared.empty() && declared.count(finding.unlessDeclared) > 0)
                continue;
            m_findings.push_back({FromUtf8(finding.rule),
                                  SpanOf(document, finding.begin, finding.end),
                                  FromUtf8(finding.message), callSpan, false});
        }
    }
}

const std::vector<ReadResult> &Analysis::calls() const
{
    if (!m_calls)
        m_calls = ReadAllCalls(m_code);
    return *m_calls;
}

const ReadResult *Analysis::callAt(std::size_t offset) const
{
    const std::vector<ReadResult> &all = calls();
    const auto after = std::upper_bound(
        all.begin(), all.end(), offset,
        [](std::size_t at, const ReadResult &read) { return at < read.spans.statement.begin; });
    if (after == all.begin())
        return nullptr;
    const ReadResult &read = *(after - 1);
    return offset <= read.spans.statement.end ? &read : nullptr;
}

} // namespace tasvorin::lsp
