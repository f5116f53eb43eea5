#include "hover.h"

#include "code_pieces.h"
#include "functions.h"
#include "msgbox_style.h"
#include "protocol.h"

#include <QRegularExpression>
#include <QStringList>

#include <array>

namespace tasvorin::lsp {
namespace {

struct Named
{
    int value;
    const char *name;
};

constexpr Named kButtonNames[] = {
    {int(MsgBoxResult::Ok), "OK"},         {int(MsgBoxResult::Cancel), "Cancel"},
    {int(MsgBoxResult::Abort), "Abort"},   {int(MsgBoxResult::Retry), "Retry"},
    {int(MsgBoxResult::Ignore), "Ignore"}, {int(MsgBoxResult::Yes), "Yes"},
    {int(MsgBoxResult::No), "No"},
};

constexpr Named kIconNames[] = {
    {int(MsgBoxIcon::Information), "Information"},
    {int(MsgBoxIcon::Question), "Question"},
    {int(MsgBoxIcon::Exclamation), "Exclamation"},
    {int(MsgBoxIcon::Stop), "Critical"},
};

constexpr std::array<const char *, 3> kDialectNames{"VB6 / VBA", "VBScript", "VB.NET"};

QString NameOf(std::span<const Named> table, int value)
{
    for (const Named &row : table) {
        if (row.value == value)
            return QString::fromLatin1(row.name);
    }
    return {};
}

// Only what could start Markdown's markup is escaped: a backslash before
// ASCII punctuation always stands for the character itself.
QString EscapedMarkdown(const QString &text)
{
    static const QString kMarkup = QStringLiteral("\\`*_[]<>&#|~!");
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (kMarkup.contains(c) || (i == 0 && QStringLiteral("-+=>").contains(c)))
            out += QLatin1Char('\\');
        out += c;
    }
    return out;
}

// A code span whose fence is longer than any run of backticks inside it.
QString CodeSpan(const QString &code)
{
    qsizetype longest = 0;
    qsizetype run = 0;
    for (const QChar c : code) {
        run = c == QLatin1Char('`') ? run + 1 : 0;
        longest = std::max(longest, run);
    }
    const QString fence(longest + 1, QLatin1Char('`'));
    const QString pad = longest > 0 ? QStringLiteral(" ") : QString();
    return fence + pad + code + pad + fence;
}

class Writer
{
public:
    Writer(Markup markup, bool codeInTexts) : m_markup(markup), m_codeInTexts(codeInTexts) {}

    // A text of the call: its code pieces as {code}, the rest as it reads.
    QString text(std::u16string_view text) const
    {
        if (!m_codeInTexts)
            return literal(Q(text));
        QString out;
        for (const TextRun &run : SplitCodePieces(text)) {
            const QString piece = Q(run.text);
            if (!run.code)
                out += literal(piece);
            else if (m_markup == Markup::Markdown)
                out += CodeSpan(QLatin1Char('{') + piece + QLatin1Char('}'));
            else
                out += QLatin1Char('{') + piece + QLatin1Char('}');
        }
        return out;
    }

    QString literal(const QString &text) const
    {
        return m_markup == Markup::Markdown ? EscapedMarkdown(text) : text;
    }

    QString code(const QString &code) const
    {
        return m_markup == Markup::Markdown ? CodeSpan(code) : code;
    }

    QString strong(const QString &text) const
    {
        return m_markup == Markup::Markdown ? QStringLiteral("**%1**").arg(text) : text;
    }

    void field(const char *label, const QString &value)
    {
        m_lines << strong(QString::fromLatin1(label) + QLatin1Char(':')) + QLatin1Char(' ') + value;
    }

    void line(const QString &line) { m_lines << line; }

    // Markdown joins lines that a blank line does not part.
    QString joined() const
    {
        return m_lines.join(m_markup == Markup::Markdown ? QStringLiteral("  \n")
                                                         : QStringLiteral("\n"));
    }

private:
    Markup m_markup;
    bool m_codeInTexts;
    QStringList m_lines;
};

QString Buttons(const DialogDescription &description, const Writer &writer)
{
    const std::span<const MsgBoxResult> results = ButtonResults(ButtonCode(description.buttons));
    QStringList names;
    for (const MsgBoxResult result : results)
        names << NameOf(kButtonNames, int(result));
    if (description.more.helpButton)
        names << QStringLiteral("Help");
    const int chosen = DefaultButton(description);
    if (chosen >= 0 && chosen < names.size())
        names[chosen] = writer.strong(names[chosen]) + QStringLiteral(" (default)");
    return names.join(QStringLiteral(", "));
}

// The value's parts as the code adds them up: 4 + 32 + 256 = 292.
QString StyleSum(const DialogDescription &description)
{
    QStringList parts{QString::number(ButtonCode(description.buttons))};
    const std::int32_t icon = IconCode(description.icon);
    if (icon != 0)
        parts << QString::number(icon);
    const std::int32_t button = DefaultButton(description) * kDefaultButtonStep;
    if (button != 0)
        parts << QString::number(button);
    for (const StyleFlag &flag : kStyleFlags) {
        if (description.more.*flag.option)
            parts << QString::number(flag.value);
    }
    const QString total = QString::number(StyleValue(description));
    return parts.size() == 1 ? total
                             : parts.join(QStringLiteral(" + ")) + QStringLiteral(" = ") + total;
}

void DescribeMessageBox(const DialogDescription &description, Writer &writer)
{
    if (const std::u16string *kept = KeptCode(description.more, Argument::Style)) {
        writer.field("Style", writer.code(Q(*kept)));
        return;
    }
    writer.field("Buttons", Buttons(description, writer));
    const QString icon = NameOf(kIconNames, int(IconOf(IconCode(description.icon))));
    writer.field("Icon", icon.isEmpty() ? QStringLiteral("none") : icon);
    writer.field("Style", writer.code(StyleSum(description)));
    if (description.more.function == BoxFunction::Popup && description.more.seconds > 0)
        writer.field("Closes after", QStringLiteral("%1 s").arg(description.more.seconds));
}

} // namespace

QString DescribeCall(const ReadResult &read, Dialect dialect, Markup markup)
{
    const DialogDescription &description = *read.description;
    Writer writer(markup, read.codeInTexts);
    const FunctionFacts &facts = FactsOf(description.more.function, description.kind);
    const Dialect shown = read.dialect.value_or(dialect);
    writer.line(writer.strong(writer.literal(Q(facts.caption))) + QStringLiteral(" · ") +
                writer.literal(QString::fromLatin1(kDialectNames[std::size_t(shown)])));
    // A box with no title shows the program's name in its caption.
    writer.field("Title", description.strTitle.empty() ? QStringLiteral("none (the program's name)")
                                                       : writer.text(description.strTitle));
    // The boxes join with line feeds, and a box may hold more lines.
    std::u16string prompt = description.strLine1;
    for (const std::u16string *line : {&description.strLine2, &description.strLine3}) {
        if (!line->empty())
            prompt += u'\n' + *line;
    }
    static const QRegularExpression kLineBreak(QStringLiteral("\r\n|\r|\n"));
    const QStringList lines = Q(prompt).split(kLineBreak);
    writer.field("Prompt", writer.text(lines.front().toStdU16String()));
    for (qsizetype i = 1; i < lines.size(); ++i)
        writer.line(writer.text(lines[i].toStdU16String()));
    if (description.kind == BoxKind::MsgBox)
        DescribeMessageBox(description, writer);
    else if (!description.more.defaultText.empty())
        writer.field("Default", writer.text(description.more.defaultText));
    if (HasHelp(description.more))
        writer.field("Help", writer.text(description.more.helpFile) + QStringLiteral(", ") +
                                 QString::number(*description.more.context));
    return writer.joined();
}

QString DescribeRefusal(const QString &reason, Markup markup)
{
    Writer writer(markup, false);
    writer.field("Tasvorin cannot read this call", writer.literal(reason));
    return writer.joined();
}

} // namespace tasvorin::lsp
