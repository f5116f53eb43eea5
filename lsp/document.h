// An open document as the client sent it: its text in UTF-16, as LSP 3.17
// counts positions, its version and the dialect it is written in.
#pragma once

#include "code_style.h"
#include "source_text.h"

#include <QString>

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace tasvorin::lsp {

struct Position
{
    int line = 0;
    int character = 0; // UTF-16 code units
    friend bool operator==(const Position &, const Position &) = default;
};

// What the document is written in, and what else it holds besides code.
struct Language
{
    Dialect dialect = Dialect::Vb6;
    checking::Wrapping wrapping = checking::Wrapping::None;
};

// By the file's extension as --check takes it, else by the client's
// languageId; a document neither names is VB6's.
Language LanguageOf(const QString &uri, const QString &languageId);

class Document
{
public:
    Document(std::u16string text, int version, Language language);

    const std::u16string &text() const { return m_text; }
    int version() const { return m_version; }
    Dialect dialect() const { return m_language.dialect; }
    checking::Wrapping wrapping() const { return m_language.wrapping; }

    // A position past a line's end is its end, past the last line the text's.
    std::size_t offsetOf(Position position) const;
    Position positionOf(std::size_t offset) const;
    // A 1-based line and column counted in characters, as the checker
    // counts them: a character outside the basic plane is one.
    std::size_t offsetOfCharacter(int line, int column) const;

    // Replaces [begin, end) with text.
    void replace(std::size_t begin, std::size_t end, std::u16string_view text);
    void replaceAll(std::u16string text);
    void setVersion(int version) { m_version = version; }

private:
    void indexLines();

    std::u16string m_text;
    int m_version;
    Language m_language;
    std::vector<std::size_t> m_lineStarts;
};

} // namespace tasvorin::lsp
