#include "statement_decoder.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <limits>

namespace tasvorin {
namespace {

constexpr bool IsLineBreak(char16_t c)
{
    return c == u'\r' || c == u'\n' || c == u'\u0085' || c == u'\u2028' || c == u'\u2029';
}

class Reader
{
public:
    explicit Reader(std::u16string_view text) : m_text(text) {}

    bool AtEnd() const { return m_pos == m_text.size(); }

    bool Skip(std::u16string_view piece)
    {
        if (!m_text.substr(m_pos).starts_with(piece))
            return false;
        m_pos += piece.size();
        return true;
    }

    // Decimal digits as the generator writes them: no sign, no leading zero.
    std::optional<int> Number(int max)
    {
        const std::size_t start = m_pos;
        int value = 0;
        while (m_pos < m_text.size() && m_text[m_pos] >= u'0' && m_text[m_pos] <= u'9') {
            value = value * 10 + (m_text[m_pos] - u'0');
            if (value > max)
                return std::nullopt;
            ++m_pos;
        }
        const std::size_t digits = m_pos - start;
        if (digits == 0 || (digits > 1 && m_text[start] == u'0'))
            return std::nullopt;
        return value;
    }

    // A literal cannot span source lines, so a raw break inside one is an error.
    bool Literal(std::u16string &out)
    {
        if (!Skip(u"\""))
            return false;
        for (;;) {
            const std::size_t quote = m_text.find(u'"', m_pos);
            if (quote == std::u16string_view::npos)
                return false;
            const std::u16string_view run = m_text.substr(m_pos, quote - m_pos);
            if (std::any_of(run.begin(), run.end(), IsLineBreak))
                return false;
            out.append(run);
            m_pos = quote + 1;
            if (!Skip(u"\""))
                return true;
            out += u'"';
        }
    }

    // Chr$ is limited to ASCII, where its meaning does not hang on a code page.
    bool Term(std::u16string &out)
    {
        std::optional<int> code;
        if (Skip(u"Chr$("))
            code = Number(0x7F);
        else if (Skip(u"ChrW$("))
            code = Number(0xFFFF);
        else
            return Literal(out);
        if (!code || !Skip(u")"))
            return false;
        out += char16_t(*code);
        return true;
    }

    std::optional<std::u16string> Expression()
    {
        std::u16string value;
        do {
            if (!Term(value))
                return std::nullopt;
        } while (Skip(u"+"));
        return value;
    }

private:
    std::u16string_view m_text;
    std::size_t m_pos = 0;
};

std::u16string ExpectedPrompt(const DialogDescription &d)
{
    const std::u16string *lines[] = {&d.strLine1, &d.strLine2, &d.strLine3};
    std::u16string prompt;
    for (int i = 0; i < 3 && !lines[i]->empty(); ++i) {
        if (i > 0)
            prompt += u'\n';
        prompt += *lines[i];
    }
    if (prompt.empty() && d.kind == BoxKind::MsgBox)
        return u" ";
    return prompt;
}

// Printable ASCII as is, everything else as \uXXXX, so a report survives any
// terminal.
std::string Shown(std::u16string_view text)
{
    constexpr std::size_t kMaxUnits = 40;
    std::string shown;
    for (const char16_t c : text.substr(0, kMaxUnits)) {
        if (c >= 0x20 && c < 0x7F && c != u'\\') {
            shown += char(c);
        } else {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04X", unsigned(c));
            shown += escaped;
        }
    }
    if (text.size() > kMaxUnits)
        shown += "...";
    return shown;
}

std::string Mismatch(const char *what, std::u16string_view expected, std::u16string_view actual)
{
    const auto [e, a] =
        std::mismatch(expected.begin(), expected.end(), actual.begin(), actual.end());
    const std::size_t at = std::size_t(e - expected.begin());
    return std::string(what) + ": expected " + std::to_string(expected.size()) + " units, got " +
           std::to_string(actual.size()) + "; from unit " + std::to_string(at) + " expected \"" +
           Shown(expected.substr(at)) + "\", got \"" + Shown(actual.substr(at)) + "\"";
}

} // namespace

std::optional<DecodedStatement> DecodeStatement(std::u16string_view code)
{
    Reader reader(code);
    DecodedStatement decoded;
    if (reader.Skip(u"MsgBox("))
        decoded.kind = BoxKind::MsgBox;
    else if (reader.Skip(u"InputBox("))
        decoded.kind = BoxKind::InputBox;
    else
        return std::nullopt;

    std::optional<std::u16string> prompt = reader.Expression();
    if (!prompt || !reader.Skip(u","))
        return std::nullopt;
    decoded.prompt = std::move(*prompt);
    if (decoded.kind == BoxKind::MsgBox) {
        if (!reader.Skip(u" "))
            return std::nullopt;
        decoded.style = reader.Number(std::numeric_limits<std::int16_t>::max());
        if (!decoded.style || !reader.Skip(u","))
            return std::nullopt;
    }
    std::optional<std::u16string> title = reader.Expression();
    if (!title || !reader.Skip(u")") || !reader.AtEnd())
        return std::nullopt;
    decoded.title = std::move(*title);
    return decoded;
}

std::string CheckStatement(const DialogDescription &description)
{
    const GeneratedStatement statement = BuildStatement(description);
    const std::u16string &code = statement.strCode;
    const auto lineBreak = std::find_if(code.begin(), code.end(), IsLineBreak);
    if (lineBreak != code.end())
        return "line break in the statement at unit " + std::to_string(lineBreak - code.begin());

    const std::optional<DecodedStatement> decoded = DecodeStatement(code);
    if (!decoded)
        return "statement does not decode: \"" + Shown(code) + "\"";
    if (decoded->kind != description.kind)
        return "statement calls the other dialog: \"" + Shown(code) + "\"";
    if (decoded->title != description.strTitle)
        return Mismatch("title", description.strTitle, decoded->title);
    const std::u16string prompt = ExpectedPrompt(description);
    if (decoded->prompt != prompt)
        return Mismatch("prompt", prompt, decoded->prompt);

    const int style = StyleValue(description);
    const std::optional<int> expectedStyle =
        description.kind == BoxKind::MsgBox ? std::optional<int>(style) : std::nullopt;
    if (decoded->style != expectedStyle)
        return "style: expected " + (expectedStyle ? std::to_string(style) : "none") + ", got " +
               (decoded->style ? std::to_string(*decoded->style) : "none");
    if (statement.intStyle != style)
        return "intStyle: expected " + std::to_string(style) + ", got " +
               std::to_string(statement.intStyle);

    const std::u16string variable =
        description.strVariable.empty() ? u"Message" : description.strVariable;
    const std::u16string assignment = BuildAssignment(statement);
    if (assignment != variable + u" = " + code)
        return Mismatch("assignment", variable + u" = " + code, assignment);
    return {};
}

} // namespace tasvorin
