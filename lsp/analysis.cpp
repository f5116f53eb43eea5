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

constexpr std::u16string_view kProcedures[] = {u"sub", u"function", u"property"};

bool Blank(char16_t c)
{
    return c == u' ' || c == u'\t';
}

bool Word(char16_t c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') ||
           c == u'_';
}

// Whether line begins with word, in any case, and the word ends there.
bool StartsWith(std::u16string_view line, std::u16string_view word)
{
    if (line.size() < word.size() || (line.size() > word.size() && Word(line[word.size()])))
        return false;
    for (std::size_t i = 0; i < word.size(); ++i) {
        if ((line[i] | 0x20) != word[i])
            return false;
    }
    return true;
}

bool EndsProcedure(std::u16string_view line)
{
    while (!line.empty() && Blank(line.front()))
        line.remove_prefix(1);
    if (!StartsWith(line, u"end"))
        return false;
    line.remove_prefix(3);
    if (line.empty() || !Blank(line.front()))
        return false;
    while (!line.empty() && Blank(line.front()))
        line.remove_prefix(1);
    return std::any_of(std::begin(kProcedures), std::end(kProcedures),
                       [&](std::u16string_view word) { return StartsWith(line, word); });
}

bool Continues(std::u16string_view line)
{
    while (!line.empty() && Blank(line.back()))
        line.remove_suffix(1);
    return !line.empty() && line.back() == u'_';
}

void Shift(Span &span, std::size_t by)
{
    span.begin += by;
    span.end += by;
}

// A chunk's calls with their places in the whole text.
void Shift(ReadResult &read, std::size_t by)
{
    CallSpans &spans = read.spans;
    for (Span *span : {&spans.statement, &spans.call, &spans.function, &spans.target})
        Shift(*span, by);
    for (std::optional<Span> *span : {&spans.open, &spans.close}) {
        if (*span)
            Shift(**span, by);
    }
    for (Span &comma : spans.commas)
        Shift(comma, by);
    for (ArgumentSpan &argument : spans.arguments) {
        Shift(argument.name, by);
        Shift(argument.value, by);
    }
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
    divide();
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
            if (checking::MadeRight(finding, declared))
                continue;
            m_findings.push_back({FromUtf8(finding.rule),
                                  SpanOf(document, finding.begin, finding.end),
                                  FromUtf8(finding.message), callSpan, false});
        }
    }
}

void Analysis::divide()
{
    m_chunks.clear();
    std::size_t begin = 0;
    bool continued = false;
    for (std::size_t line = 0; line < m_code.size();) {
        std::size_t end = line;
        while (end < m_code.size() && m_code[end] != u'\n' && m_code[end] != u'\r')
            ++end;
        std::size_t next = end;
        if (next < m_code.size())
            next += m_code[next] == u'\r' && next + 1 < m_code.size() && m_code[next + 1] == u'\n'
                        ? 2
                        : 1;
        const std::u16string_view text(m_code.data() + line, end - line);
        if (!continued && EndsProcedure(text)) {
            m_chunks.push_back({{begin, next}, {}});
            begin = next;
        }
        continued = Continues(text);
        line = next;
    }
    m_chunks.push_back({{begin, m_code.size()}, {}});
}

const std::vector<ReadResult> &Analysis::callsOf(const Chunk &chunk) const
{
    if (!chunk.calls) {
        chunk.calls = ReadAllCalls(std::u16string_view(m_code).substr(
            chunk.span.begin, chunk.span.end - chunk.span.begin));
        for (ReadResult &read : *chunk.calls)
            Shift(read, chunk.span.begin);
    }
    return *chunk.calls;
}

std::size_t Analysis::chunkAt(std::size_t offset) const
{
    const auto after =
        std::upper_bound(m_chunks.begin(), m_chunks.end(), offset,
                         [](std::size_t at, const Chunk &chunk) { return at < chunk.span.begin; });
    return std::size_t(after - m_chunks.begin()) - 1;
}

std::vector<const ReadResult *> Analysis::callsIn(Span range) const
{
    std::vector<const ReadResult *> found;
    for (std::size_t i = chunkAt(range.begin); i < m_chunks.size(); ++i) {
        if (m_chunks[i].span.begin > range.end)
            break;
        for (const ReadResult &read : callsOf(m_chunks[i])) {
            if (read.spans.statement.begin <= range.end && range.begin <= read.spans.statement.end)
                found.push_back(&read);
        }
    }
    return found;
}

const ReadResult *Analysis::callAt(std::size_t offset) const
{
    const std::vector<ReadResult> &all = callsOf(m_chunks[chunkAt(offset)]);
    const auto after = std::upper_bound(
        all.begin(), all.end(), offset,
        [](std::size_t at, const ReadResult &read) { return at < read.spans.statement.begin; });
    if (after == all.begin())
        return nullptr;
    const ReadResult &read = *(after - 1);
    return offset <= read.spans.statement.end ? &read : nullptr;
}

} // namespace tasvorin::lsp
