#include "constant_names.h"

#include "dialects.h"
#include "functions.h"
#include "lexer.h"
#include "msgbox_style.h"

#include <algorithm>
#include <span>
#include <vector>

namespace tasvorin::checking {
namespace {

using reading::FoldCase;
using reading::SameName;

// The parts of the style by their bits.
constexpr struct
{
    std::int32_t mask;
    Group group;
} kMasks[] = {
    {kButtonMask, Group::Buttons},
    {kIconMask, Group::Icon},
    {kDefaultButtonMask, Group::DefaultButton},
};

// The parts whose value 0 has a name too, told by that name.
constexpr struct
{
    std::u16string_view word;
    Group group;
} kZeroNames[] = {
    {u"DefaultButton", Group::DefaultButton},
    {u"Modal", Group::Modality},
    {u"None", Group::Icon},
};

// VB.NET's own name for the Help button, beside the dialect table's.
constexpr NamedValue kOtherFlags[] = {{kHelpButton, u"vbMsgBoxHelp"}};

constexpr Dialect kDialects[] = {Dialect::Vb6, Dialect::VBScript, Dialect::VbNet};

bool Contains(std::u16string_view name, std::u16string_view word)
{
    return name.find(word) != std::u16string_view::npos;
}

Group StyleGroup(const NamedValue &named)
{
    for (const auto &[mask, group] : kMasks) {
        if (named.value != 0 && (named.value & ~mask) == 0)
            return group;
    }
    for (const auto &[word, group] : kZeroNames) {
        if (Contains(named.name, word))
            return group;
    }
    return named.value == 0 ? Group::Buttons : Group::Flag;
}

std::vector<ConstantName> Gather()
{
    std::vector<ConstantName> names;
    const auto add = [&](std::u16string_view name, std::int32_t value, Group group) {
        const bool known = std::any_of(names.begin(), names.end(), [&](const ConstantName &n) {
            return SameName(n.name, name);
        });
        if (!name.empty() && !known)
            names.push_back(ConstantName{name, value, group});
    };
    const auto addStyle = [&](std::span<const NamedValue> table) {
        for (const NamedValue &named : table)
            add(named.name, named.value, StyleGroup(named));
    };
    const auto addAnswers = [&](std::span<const NamedValue> table) {
        for (const NamedValue &named : table)
            add(named.name, named.value, Group::Answer);
    };
    for (const Dialect dialect : kDialects) {
        addStyle(SpellingOf(dialect).styleNames);
        addAnswers(SpellingOf(dialect).resultNames);
        for (const StyleFlag &flag : kStyleFlags)
            add(flag.names[std::size_t(dialect)], flag.value, Group::Flag);
    }
    addStyle(kOtherFlags);
    for (const auto table :
         {MessageBoxButtonNames(), MessageBoxIconNames(), MessageBoxDefaultButtonNames(),
          MessageBoxOptionNames(), WpfButtonNames(), WpfImageNames()})
        addStyle(table);
    for (const FunctionFacts &facts : Functions())
        addAnswers(facts.resultNames);
    addAnswers(WpfResultNames());
    return names;
}

const std::vector<ConstantName> &Catalogue()
{
    static const std::vector<ConstantName> names = Gather();
    return names;
}

std::u16string_view After(std::u16string_view text, std::size_t dot)
{
    return dot == std::u16string_view::npos ? text : text.substr(dot + 1);
}

std::u16string_view LastPart(std::u16string_view written)
{
    return After(written, written.rfind(u'.'));
}

// Enumeration.Member, or none when the name has a single part.
std::u16string_view LastTwo(std::u16string_view written)
{
    const std::size_t last = written.rfind(u'.');
    if (last == std::u16string_view::npos || last == 0)
        return {};
    return After(written, written.rfind(u'.', last - 1));
}

std::u16string_view Family(std::u16string_view name)
{
    const std::size_t dot = name.find(u'.');
    return dot == std::u16string_view::npos ? std::u16string_view(u"vb") : name.substr(0, dot);
}

bool IsVb(std::u16string_view part)
{
    return part.size() > 2 && FoldCase(part[0]) == u'v' && FoldCase(part[1]) == u'b';
}

bool KnownFamily(std::u16string_view family)
{
    return std::any_of(Catalogue().begin(), Catalogue().end(), [&](const ConstantName &n) {
        return n.name.find(u'.') != std::u16string_view::npos && SameName(Family(n.name), family);
    });
}

// The enumeration a written Enumeration.Member names, when it is one.
std::u16string_view EnumerationOf(std::u16string_view written)
{
    const std::u16string_view two = LastTwo(written);
    const std::u16string_view family = two.substr(0, two.find(u'.'));
    return !two.empty() && KnownFamily(family) ? family : std::u16string_view();
}

// Edit distance with the case folded; names are short.
std::size_t Distance(std::u16string_view a, std::u16string_view b)
{
    std::vector<std::size_t> row(b.size() + 1);
    for (std::size_t j = 0; j <= b.size(); ++j)
        row[j] = j;
    for (std::size_t i = 1; i <= a.size(); ++i) {
        std::size_t diagonal = row[0];
        row[0] = i;
        for (std::size_t j = 1; j <= b.size(); ++j) {
            const std::size_t above = row[j];
            const bool same = FoldCase(a[i - 1]) == FoldCase(b[j - 1]);
            row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (same ? 0 : 1)});
            diagonal = above;
        }
    }
    return row[b.size()];
}

} // namespace

std::u16string Folded(std::u16string_view name)
{
    std::u16string folded(name);
    for (char16_t &c : folded)
        c = FoldCase(c);
    return folded;
}

const ConstantName *FindConstant(std::u16string_view written)
{
    const std::u16string_view two = LastTwo(written);
    const std::u16string_view last = LastPart(written);
    for (const ConstantName &named : Catalogue()) {
        const bool dotted = named.name.find(u'.') != std::u16string_view::npos;
        if (SameName(named.name, dotted ? two : last))
            return &named;
    }
    return nullptr;
}

bool LooksLikeConstant(std::u16string_view written)
{
    return IsVb(LastPart(written)) || !EnumerationOf(written).empty();
}

std::u16string DeclaredPart(std::u16string_view written)
{
    const std::u16string_view last = LastPart(written);
    return Folded(IsVb(last) ? last : EnumerationOf(written));
}

std::u16string Nearest(std::u16string_view written, bool answer)
{
    const std::u16string_view enumeration = EnumerationOf(written);
    const std::u16string_view compared = enumeration.empty() ? LastPart(written) : LastTwo(written);
    const std::u16string_view family = enumeration.empty() ? u"vb" : enumeration;
    const ConstantName *best = nullptr;
    std::ptrdiff_t bestDistance = 0;
    for (const ConstantName &named : Catalogue()) {
        if (!SameName(Family(named.name), family) || (named.group == Group::Answer) != answer)
            continue;
        // A name cut short (vbInfor) means the one it starts, before any
        // other that merely spells as near.
        const bool starts = named.name.size() > compared.size() &&
                            SameName(named.name.substr(0, compared.size()), compared);
        constexpr std::ptrdiff_t kStarts = -1000;
        const std::ptrdiff_t distance =
            starts ? kStarts + std::ptrdiff_t(named.name.size() - compared.size())
                   : std::ptrdiff_t(Distance(compared.substr(0, 64), named.name));
        if (!best || distance < bestDistance) {
            best = &named;
            bestDistance = distance;
        }
    }
    std::u16string suggestion(written.substr(0, written.size() - compared.size()));
    suggestion += best ? best->name : compared;
    return suggestion;
}

std::optional<std::u16string_view> NameOf(std::int32_t value, Group group, std::u16string_view like)
{
    const std::u16string_view enumeration = EnumerationOf(like);
    const std::u16string_view family = enumeration.empty() ? u"vb" : enumeration;
    for (const ConstantName &named : Catalogue()) {
        if (named.group == group && named.value == value && SameName(Family(named.name), family))
            return named.name;
    }
    return std::nullopt;
}

} // namespace tasvorin::checking
