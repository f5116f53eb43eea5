// What the server knows of a document's calls: what the checker finds in
// each version, and the calls read, a procedure at a time as a hover or an
// action needs them, so that answering one costs no more than its procedure.
#pragma once

#include "document.h"
#include "reader.h"

#include <QString>

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace tasvorin::lsp {

struct TextEdit
{
    Span range;
    std::u16string text;
};

struct Finding
{
    QString rule;
    Span range;
    QString message;
    Span call;         // the call it is in
    bool note = false; // an unreadable call, not a rule's finding
};

// Why the reader refused a call, in the words --check uses.
QString RefusalText(const ReadError &error);

class Analysis
{
public:
    // Checks the document's text anew; notes: unreadable calls too.
    void update(const Document &document, bool notes);

    const std::u16string &code() const { return m_code; }
    const std::vector<Finding> &findings() const { return m_findings; }
    // The calls whose statements meet range, in order.
    std::vector<const ReadResult *> callsIn(Span range) const;
    // The call whose statement holds offset, or null.
    const ReadResult *callAt(std::size_t offset) const;

private:
    // Up to the line after an End Sub, End Function or End Property: no
    // statement goes on past it.
    struct Chunk
    {
        Span span;
        mutable std::optional<std::vector<ReadResult>> calls;
    };

    void divide();
    const std::vector<ReadResult> &callsOf(const Chunk &chunk) const;
    std::size_t chunkAt(std::size_t offset) const;

    std::u16string m_code; // the text with what is not code blanked
    std::vector<Finding> m_findings;
    std::vector<Chunk> m_chunks;
};

} // namespace tasvorin::lsp
