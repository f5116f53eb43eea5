#include "fixes.h"

#include "constant_names.h"
#include "msgbox_style.h"

#include <QRegularExpression>
#include <QString>

#include <string_view>

namespace tasvorin::lsp {
namespace {

using checking::ConstantName;
using checking::FindConstant;
using checking::Group;

std::u16string_view Slice(std::u16string_view text, Span span)
{
    return text.substr(span.begin, span.end - span.begin);
}

// The constants a stretch of code names, strings left out.
std::vector<const ConstantName *> ConstantsIn(std::u16string_view code)
{
    static const QRegularExpression kPart(QStringLiteral(R"re("(?:[^"]|"")*"?|[A-Za-z_][\w.]*)re"));
    std::vector<const ConstantName *> found;
    const QString text = QString::fromUtf16(code.data(), qsizetype(code.size()));
    for (auto match = kPart.globalMatch(text); match.hasNext();) {
        const QString part = match.next().captured();
        if (part.startsWith(QLatin1Char('"')))
            continue;
        if (const ConstantName *constant = FindConstant(part.toStdU16String()))
            found.push_back(constant);
    }
    return found;
}

std::vector<TextEdit> AndFlags(const Analysis &analysis, const Finding &finding)
{
    if (QString::fromStdU16String(std::u16string(Slice(analysis.code(), finding.range)))
            .compare(QLatin1StringView("And"), Qt::CaseInsensitive) != 0)
        return {};
    return {{finding.range, u"+"}};
}

// The set's last button, named as the line names its default.
std::vector<TextEdit> DefaultButton(const Analysis &analysis, const Finding &finding)
{
    const std::u16string_view written = Slice(analysis.code(), finding.range);
    const ConstantName *chosen = FindConstant(written);
    if (chosen == nullptr || chosen->group != Group::DefaultButton)
        return {};
    std::optional<std::int32_t> buttons;
    int shown = 0;
    for (const ConstantName *constant : ConstantsIn(Slice(analysis.code(), finding.call))) {
        if (constant->group == Group::Buttons) {
            if (buttons)
                return {};
            buttons = constant->value;
        }
        if (constant->value == kHelpButton && constant->group == Group::Flag)
            ++shown;
    }
    if (!buttons)
        return {};
    shown += int(ButtonResults(*buttons).size());
    const std::optional<std::u16string_view> last =
        checking::NameOf((shown - 1) * kDefaultButtonStep, Group::DefaultButton, written);
    if (!last)
        return {};
    return {{finding.range, std::u16string(*last)}};
}

// An answer is compared after the call; the style stands inside it.
std::vector<TextEdit> UnknownConstant(const Analysis &analysis, const Finding &finding)
{
    const std::u16string_view written = Slice(analysis.code(), finding.range);
    const std::u16string nearest =
        checking::Nearest(written, finding.range.begin >= finding.call.end);
    if (nearest.empty() || nearest == written || FindConstant(nearest) == nullptr)
        return {};
    return {{finding.range, nearest}};
}

std::vector<TextEdit> ParenthesizedArguments(const Analysis &analysis, const Finding &finding)
{
    for (const ReadResult *read : analysis.callsIn(finding.call)) {
        if (read->spans.open && read->spans.close && read->spans.open->begin == finding.range.begin)
            return {{*read->spans.open, u""}, {*read->spans.close, u""}};
    }
    return {};
}

// A part given twice means it once: the second goes, with its + or Or.
std::vector<TextEdit> FlagClash(const Analysis &analysis, const Finding &finding)
{
    const std::u16string_view code = analysis.code();
    const ConstantName *second = FindConstant(Slice(code, finding.range));
    if (second == nullptr)
        return {};
    bool twice = false;
    for (const ConstantName *earlier :
         ConstantsIn(code.substr(finding.call.begin, finding.range.begin - finding.call.begin)))
        twice = twice || (earlier->value == second->value && earlier->group == second->group);
    if (!twice)
        return {};
    static const QRegularExpression kJoin(QStringLiteral(R"re(\s*(?:\+|\bOr)\s*$)re"),
                                          QRegularExpression::CaseInsensitiveOption);
    const std::u16string_view before =
        code.substr(finding.call.begin, finding.range.begin - finding.call.begin);
    const QRegularExpressionMatch join =
        kJoin.match(QString::fromUtf16(before.data(), qsizetype(before.size())));
    if (!join.hasMatch())
        return {};
    return {{{finding.range.begin - std::size_t(join.capturedLength()), finding.range.end}, u""}};
}

struct Fixer
{
    QLatin1StringView rule;
    std::vector<TextEdit> (*fix)(const Analysis &, const Finding &);
};

constexpr Fixer kFixers[] = {
    {QLatin1StringView("and-flags"), AndFlags},
    {QLatin1StringView("default-button"), DefaultButton},
    {QLatin1StringView("unknown-constant"), UnknownConstant},
    {QLatin1StringView("parenthesized-arguments"), ParenthesizedArguments},
    {QLatin1StringView("flag-clash"), FlagClash},
};

} // namespace

std::vector<TextEdit> FixOf(const Analysis &analysis, const Finding &finding)
{
    for (const Fixer &fixer : kFixers) {
        if (finding.rule == fixer.rule)
            return fixer.fix(analysis, finding);
    }
    return {};
}

} // namespace tasvorin::lsp
