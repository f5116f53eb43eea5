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

    bool At(std::u16string_view piece) const { return m_text.substr(m_pos).starts_with(piece); }

    // Decimal digits as the generator writes them: no sign, no leading zero.
    std::optional<std::int64_t> Number(std::int64_t max)
    {
        const std::size_t start = m_pos;
        std::int64_t value = 0;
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

    // An argument's number: " " then digits, a minus before all but zero, or
    // the bit pattern of the lowest Long.
    std::optional<std::int32_t> SignedNumber()
    {
        if (!Skip(u" "))
            return std::nullopt;
        if (Skip(u"&H80000000"))
            return std::numeric_limits<std::int32_t>::min();
        const bool negative = Skip(u"-");
        const std::optional<std::int64_t> value = Number(std::numeric_limits<std::int32_t>::max());
        if (!value || (negative && *value == 0))
            return std::nullopt;
        return std::int32_t(negative ? -*value : *value);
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
        std::optional<std::int64_t> code;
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

// What the box the style describes shows, worked out from the language's
// reference rather than the generator's tables.
int ButtonsShown(std::int32_t style)
{
    constexpr int kCounts[] = {1, 2, 3, 3, 2, 2}; // OK, OK/Cancel, A/R/I, Y/N/C, Y/N, R/C
    const int buttons = style & 0xF;
    const int help = (style & 16384) ? 1 : 0;
    return (buttons < int(std::size(kCounts)) ? kCounts[buttons] : 0) + help;
}

int DefaultButtonShown(std::int32_t style)
{
    return (style >> 8) & 0xF;
}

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

std::string ShownValue(const std::optional<std::u16string> &text)
{
    return text ? "\"" + Shown(*text) + "\"" : "none";
}

std::string ShownValue(const std::optional<std::int32_t> &number)
{
    return number ? std::to_string(*number) : "none";
}

template <typename T>
std::string Compare(const char *what, const std::optional<T> &expected,
                    const std::optional<T> &actual)
{
    if (expected == actual)
        return {};
    return std::string(what) + ": expected " + ShownValue(expected) + ", got " + ShownValue(actual);
}

// Where a call takes its optional arguments after the title, in order.
struct OptionalArgument
{
    bool text; // else a number
    std::optional<std::u16string> DecodedStatement::*textField;
    std::optional<std::int32_t> DecodedStatement::*numberField;
};
constexpr OptionalArgument kMsgBoxOptionals[] = {
    {true, &DecodedStatement::helpFile, nullptr},
    {false, nullptr, &DecodedStatement::context},
};
constexpr OptionalArgument kInputBoxOptionals[] = {
    {true, &DecodedStatement::defaultText, nullptr}, {false, nullptr, &DecodedStatement::xPos},
    {false, nullptr, &DecodedStatement::yPos},       {true, &DecodedStatement::helpFile, nullptr},
    {false, nullptr, &DecodedStatement::context},
};

bool DecodeOptionals(Reader &reader, DecodedStatement &decoded)
{
    const bool message = decoded.kind == BoxKind::MsgBox;
    const OptionalArgument *next =
        message ? std::begin(kMsgBoxOptionals) : std::begin(kInputBoxOptionals);
    const OptionalArgument *end =
        message ? std::end(kMsgBoxOptionals) : std::end(kInputBoxOptionals);
    bool lastEmpty = false;
    for (; next != end && reader.Skip(u","); ++next) {
        lastEmpty = reader.At(u" ,") || reader.At(u" )");
        if (lastEmpty) {
            reader.Skip(u" ");
        } else if (next->text) {
            std::optional<std::u16string> text = reader.Expression();
            if (!text)
                return false;
            decoded.*next->textField = std::move(text);
        } else {
            const std::optional<std::int32_t> number = reader.SignedNumber();
            if (!number)
                return false;
            decoded.*next->numberField = number;
        }
    }
    return !lastEmpty && decoded.helpFile.has_value() == decoded.context.has_value();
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
        const std::optional<std::int64_t> style =
            reader.Number(std::numeric_limits<std::int32_t>::max());
        if (!style || !reader.Skip(u","))
            return std::nullopt;
        decoded.style = std::int32_t(*style);
    }
    std::optional<std::u16string> title = reader.Expression();
    if (!title)
        return std::nullopt;
    decoded.title = std::move(*title);
    if (!DecodeOptionals(reader, decoded) || !reader.Skip(u")") || !reader.AtEnd())
        return std::nullopt;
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

    const std::int32_t style = StyleValue(description);
    const bool message = description.kind == BoxKind::MsgBox;
    const std::optional<std::int32_t> expectedStyle =
        message ? std::optional<std::int32_t>(style) : std::nullopt;
    if (std::string failure = Compare("style", expectedStyle, decoded->style); !failure.empty())
        return failure;
    if (statement.intStyle != style)
        return "intStyle: expected " + std::to_string(style) + ", got " +
               std::to_string(statement.intStyle);
    if (message && DefaultButtonShown(style) >= ButtonsShown(style))
        return "style " + std::to_string(style) + " makes a button the box lacks the default";

    const MoreOptions &more = description.more;
    const bool help = !more.helpFile.empty() && more.context;
    const auto text = [](const std::u16string &t, bool given) {
        return given ? std::optional<std::u16string>(t) : std::nullopt;
    };
    const std::optional<std::int32_t> none;
    const std::pair<const char *, std::string> failures[] = {
        {"help file", Compare("help file", text(more.helpFile, help), decoded->helpFile)},
        {"context", Compare("context", help ? more.context : none, decoded->context)},
        {"default text",
         Compare("default text", text(more.defaultText, !message && !more.defaultText.empty()),
                 decoded->defaultText)},
        {"x", Compare("x position", message ? none : more.xPos, decoded->xPos)},
        {"y", Compare("y position", message ? none : more.yPos, decoded->yPos)},
    };
    for (const auto &[what, failure] : failures) {
        if (!failure.empty())
            return failure;
    }

    const std::u16string variable =
        description.strVariable.empty() ? u"Message" : description.strVariable;
    const std::u16string assignment = BuildAssignment(statement);
    if (assignment != variable + u" = " + code)
        return Mismatch("assignment", variable + u" = " + code, assignment);
    return {};
}

} // namespace tasvorin
