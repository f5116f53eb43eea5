// What the server knows of a document's calls: what the checker finds in
// each version, and every call read, once a hover or an action needs them.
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
    const std::vector<ReadResult> &calls() const;
    // The call whose statement holds offset, or null.
    const ReadResult *callAt(std::size_t offset) const;

private:
    std::u16string m_code; // the text with what is not code blanked
    std::vector<Finding> m_findings;
    mutable std::optional<std::vector<ReadResult>> m_calls;
};

} // namespace tasvorin::lsp
