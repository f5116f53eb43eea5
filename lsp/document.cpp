#include "document.h"

#include <QFileInfo>
#include <QUrl>

#include <algorithm>
#include <array>
#include <limits>

namespace tasvorin::lsp {
namespace {

using checking::Wrapping;

struct Named
{
    QLatin1StringView name;
    Language language;
};

constexpr std::array kExtensions{
    Named{QLatin1StringView("bas"), {Dialect::Vb6, Wrapping::FormHeader}},
    Named{QLatin1StringView("cls"), {Dialect::Vb6, Wrapping::FormHeader}},
    Named{QLatin1StringView("frm"), {Dialect::Vb6, Wrapping::FormHeader}},
    Named{QLatin1StringView("ctl"), {Dialect::Vb6, Wrapping::FormHeader}},
    Named{QLatin1StringView("dob"), {Dialect::Vb6, Wrapping::FormHeader}},
    Named{QLatin1StringView("pag"), {Dialect::Vb6, Wrapping::FormHeader}},
    Named{QLatin1StringView("dsr"), {Dialect::Vb6, Wrapping::FormHeader}},
    Named{QLatin1StringView("vbs"), {Dialect::VBScript, Wrapping::None}},
    Named{QLatin1StringView("wsf"), {Dialect::VBScript, Wrapping::ScriptBlocks}},
    Named{QLatin1StringView("hta"), {Dialect::VBScript, Wrapping::ScriptBlocks}},
    Named{QLatin1StringView("vb"), {Dialect::VbNet, Wrapping::None}},
};

constexpr std::array kLanguageIds{
    Named{QLatin1StringView("vb"), {Dialect::VbNet, Wrapping::None}},
    Named{QLatin1StringView("vbnet"), {Dialect::VbNet, Wrapping::None}},
    Named{QLatin1StringView("vbscript"), {Dialect::VBScript, Wrapping::None}},
    Named{QLatin1StringView("vba"), {Dialect::Vb6, Wrapping::FormHeader}},
    Named{QLatin1StringView("basic"), {Dialect::Vb6, Wrapping::FormHeader}},
};

template <std::size_t N>
std::optional<Language> Find(const std::array<Named, N> &table, const QString &name)
{
    for (const Named &row : table) {
        if (name.compare(row.name, Qt::CaseInsensitive) == 0)
            return row.language;
    }
    return std::nullopt;
}

} // namespace

Language LanguageOf(const QString &uri, const QString &languageId)
{
    const QString suffix = QFileInfo(QUrl(uri).path()).suffix();
    return Find(kExtensions, suffix).value_or(Find(kLanguageIds, languageId).value_or(Language{}));
}

Document::Document(std::u16string text, int version, Language language)
    : m_text(std::move(text)), m_version(version), m_language(language)
{
    indexLines();
}

std::size_t Document::offsetOf(Position position) const
{
    if (position.line < 0)
        return 0;
    if (std::size_t(position.line) >= m_lineStarts.size())
        return m_text.size();
    const std::size_t start = m_lineStarts[std::size_t(position.line)];
    std::size_t end = std::size_t(position.line) + 1 < m_lineStarts.size()
                          ? m_lineStarts[std::size_t(position.line) + 1]
                          : m_text.size();
    while (end > start && (m_text[end - 1] == u'\n' || m_text[end - 1] == u'\r'))
        --end;
    return start + std::min<std::size_t>(std::size_t(std::max(position.character, 0)), end - start);
}

Position Document::positionOf(std::size_t offset) const
{
    offset = std::min(offset, m_text.size());
    const auto after = std::upper_bound(m_lineStarts.begin(), m_lineStarts.end(), offset);
    const std::size_t line = std::size_t(after - m_lineStarts.begin()) - 1;
    return {int(line), int(offset - m_lineStarts[line])};
}

std::size_t Document::offsetOfCharacter(int line, int column) const
{
    std::size_t at = offsetOf({line - 1, 0});
    const std::size_t end = offsetOf({line - 1, std::numeric_limits<int>::max()});
    for (int i = 1; i < column && at < end; ++i) {
        const bool pair = at + 1 < end && QChar::isHighSurrogate(m_text[at]) &&
                          QChar::isLowSurrogate(m_text[at + 1]);
        at += pair ? 2 : 1;
    }
    return at;
}

void Document::replace(std::size_t begin, std::size_t end, std::u16string_view text)
{
    begin = std::min(begin, m_text.size());
    end = std::clamp(end, begin, m_text.size());
    m_text.replace(begin, end - begin, text);
    indexLines();
}

void Document::replaceAll(std::u16string text)
{
    m_text = std::move(text);
    indexLines();
}

// LSP 3.17 ends a line at \n, \r\n or \r.
void Document::indexLines()
{
    m_lineStarts.assign(1, 0);
    for (std::size_t i = 0; i < m_text.size(); ++i) {
        if (m_text[i] == u'\r' && i + 1 < m_text.size() && m_text[i + 1] == u'\n')
            ++i;
        if (m_text[i] == u'\n' || m_text[i] == u'\r')
            m_lineStarts.push_back(i + 1);
    }
}

} // namespace tasvorin::lsp
