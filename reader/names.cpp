#include "names.h"

#include "dialects.h"
#include "functions.h"
#include "lexer.h"
#include "msgbox_style.h"

#include <array>

namespace tasvorin::reading {
namespace {

// What the generator writes comes from the dialect tables; these are the
// names people write that no dialect's generator uses.
struct OtherName
{
    std::u16string_view name;
    Known known;
};

constexpr std::u16string_view kNul{u"\0", 1};

constexpr OtherName kOtherNames[] = {
    {u"MsgBox", {Meaning::Call, 0, {}, BoxKind::MsgBox}},
    {u"InputBox", {Meaning::Call, 0, {}, BoxKind::InputBox}},
    {u"InputBox$", {Meaning::Call, 0, {}, BoxKind::InputBox}}, // VB6's String-typed one
    {u"Application.InputBox",
     {Meaning::Call, 0, {}, BoxKind::InputBox, BoxFunction::ApplicationInputBox}},
    {u"MessageBox.Show", {Meaning::Call, 0, {}, BoxKind::MsgBox, BoxFunction::MessageBoxShow}},
    {u"HelpNavigator.TopicId", {Meaning::Style, kTopicId}},
    {u"True", {Meaning::Style, -1}},
    {u"False", {Meaning::Style, 0}},
    {u"CType", {Meaning::CType}},
    {u"vbMsgBoxHelp", {Meaning::Style, kHelpButton}}, // VB.NET's name for vbMsgBoxHelpButton
};

// Characters with names beside the dialects' vbCrLf and its kind: VB6's and
// VBScript's, and VB.NET's ControlChars.
struct CharacterNames
{
    std::u16string_view characters;
    std::array<std::u16string_view, 2> names;
};

constexpr CharacterNames kOtherCharacters[] = {
    {u"\r\n", {u"vbNewLine", u"ControlChars.NewLine"}},
    {u"\r\n", {u"Environment.NewLine", u"System.Environment.NewLine"}},
    {u"", {u"vbNullString", u""}},
    {kNul, {u"vbNullChar", u"ControlChars.NullChar"}},
    {u"\b", {u"vbBack", u"ControlChars.Back"}},
    {u"\f", {u"vbFormFeed", u"ControlChars.FormFeed"}},
    {u"\v", {u"vbVerticalTab", u"ControlChars.VerticalTab"}},
    {u"\r", {u"", u"ControlChars.Cr"}},
    {u"\n", {u"", u"ControlChars.Lf"}},
    {u"\r\n", {u"", u"ControlChars.CrLf"}},
    {u"\t", {u"", u"ControlChars.Tab"}},
    {u"\"", {u"", u"ControlChars.Quote"}},
};

// Modules a bare name may also be written after: VBA.Interaction.MsgBox,
// Constants.vbCrLf, VbMsgBoxStyle.vbYesNo.
constexpr std::u16string_view kModules[] = {
    u"Interaction", u"Strings", u"Constants", u"VbMsgBoxStyle", u"VbMsgBoxResult",
};

// Namespaces a name may be written in, longest first where one starts another.
constexpr std::u16string_view kVba[] = {u"VBA"};
constexpr std::u16string_view kVisualBasic[] = {u"Microsoft", u"VisualBasic"};
constexpr std::u16string_view kForms[] = {u"System", u"Windows", u"Forms"};
constexpr std::u16string_view kWpf[] = {u"System", u"Windows"};
constexpr std::u16string_view kWindowsForms[] = {u"Windows", u"Forms"};
constexpr std::u16string_view kFormsAlone[] = {u"Forms"};
constexpr std::u16string_view kExcel[] = {u"Excel"};

constexpr Dialect kDialects[] = {Dialect::Vb6, Dialect::VBScript, Dialect::VbNet};

// A dotted name: its parts, and its length with the dots.
struct Dotted
{
    const std::u16string_view *parts;
    std::size_t count;
    std::size_t length;
};

Dotted MakeDotted(const std::u16string_view *parts, std::size_t count)
{
    std::size_t length = count - 1;
    for (std::size_t i = 0; i < count; ++i)
        length += parts[i].size();
    return Dotted{parts, count, length};
}

constexpr Dotted kNamespaces[] = {
    {kVba, 1, 0},          {kVisualBasic, 2, 0}, {kForms, 3, 0}, {kWpf, 2, 0},
    {kWindowsForms, 2, 0}, {kFormsAlone, 1, 0},  {kExcel, 1, 0},
};

// Whether the parts, joined by dots, spell name.
bool Spells(const Dotted &dotted, std::u16string_view name)
{
    if (dotted.length != name.size())
        return false;
    const std::u16string_view *parts = dotted.parts;
    const std::size_t count = dotted.count;
    for (std::size_t i = 0; i < count; ++i) {
        const std::size_t dot = i + 1 < count ? name.find(u'.') : std::u16string_view::npos;
        if (!SameName(parts[i], name.substr(0, dot)))
            return false;
        if (dot == std::u16string_view::npos)
            return i + 1 == count;
        name.remove_prefix(dot + 1);
    }
    return false;
}

// A character-code call as a dialect writes it, "ChrW$(", without its "(".
std::u16string_view CodeName(std::u16string_view call)
{
    return call.substr(0, call.size() - 1);
}

std::optional<Known> LookupSpelled(const std::u16string_view *parts, std::size_t count)
{
    const Dotted dotted = MakeDotted(parts, count);
    for (const OtherName &other : kOtherNames) {
        if (Spells(dotted, other.name))
            return other.known;
    }
    for (const CharacterNames &named : kOtherCharacters) {
        for (const std::u16string_view name : named.names) {
            if (!name.empty() && Spells(dotted, name))
                return Known{Meaning::Text, 0, named.characters};
        }
    }
    for (const auto names :
         {MessageBoxButtonNames(), MessageBoxIconNames(), MessageBoxDefaultButtonNames(),
          MessageBoxOptionNames(), WpfButtonNames(), WpfImageNames()}) {
        for (const NamedValue &named : names) {
            if (Spells(dotted, named.name))
                return Known{Meaning::Style, named.value};
        }
    }
    for (const NamedValue &named : WpfResultNames()) {
        if (Spells(dotted, named.name))
            return Known{Meaning::Answer, named.value};
    }
    for (const FunctionFacts &facts : Functions()) {
        for (const NamedValue &named : facts.resultNames) {
            if (Spells(dotted, named.name))
                return Known{Meaning::Answer, named.value};
        }
    }
    // Chr is narrow only where no dialect also spells a wide code with it.
    std::optional<Known> code;
    for (const Dialect dialect : kDialects) {
        const DialectSpelling &spelling = SpellingOf(dialect);
        for (const NamedValue &named : spelling.styleNames) {
            if (Spells(dotted, named.name))
                return Known{Meaning::Style, named.value};
        }
        for (const StyleFlag &flag : kStyleFlags) {
            const std::u16string_view name = flag.names[std::size_t(dialect)];
            if (!name.empty() && Spells(dotted, name))
                return Known{Meaning::Style, flag.value};
        }
        for (const NamedValue &named : spelling.resultNames) {
            if (Spells(dotted, named.name))
                return Known{Meaning::Answer, named.value};
        }
        for (const NamedCharacters &named : spelling.namedCharacters) {
            if (Spells(dotted, named.name))
                return Known{Meaning::Text, 0, named.characters};
        }
        if (Spells(dotted, CodeName(spelling.wideCode)))
            return Known{Meaning::ChrW};
        if (Spells(dotted, CodeName(spelling.narrowCode)))
            code = Known{Meaning::Chr};
    }
    return code;
}

// The last part of a dotted name.
std::u16string_view LastPart(std::u16string_view name)
{
    const std::size_t dot = name.rfind(u'.');
    return dot == std::u16string_view::npos ? name : name.substr(dot + 1);
}

// Cheap first test for the names the reader looks for among all others.
bool MayCallBox(const Chain &chain)
{
    for (const OtherName &other : kOtherNames) {
        if (other.known.meaning == Meaning::Call && SameName(chain.back(), LastPart(other.name)))
            return true;
    }
    return false;
}

// Popup is a method of a WScript.Shell object, whatever the variable is named.
constexpr std::u16string_view kPopup = u"Popup";

} // namespace

std::u16string Joined(const Chain &chain)
{
    std::u16string text;
    for (const std::u16string_view part : chain) {
        if (!text.empty())
            text += u'.';
        text += part;
    }
    return text;
}

std::optional<Known> Lookup(const Chain &chain)
{
    const std::u16string_view *parts = chain.data();
    std::size_t count = chain.size();
    // The first namespace that matches is left out.
    for (const Dotted prefix : kNamespaces) {
        if (count > prefix.count && [&] {
                for (std::size_t i = 0; i < prefix.count; ++i) {
                    if (!SameName(parts[i], prefix.parts[i]))
                        return false;
                }
                return true;
            }()) {
            parts += prefix.count;
            count -= prefix.count;
            break;
        }
    }
    if (std::optional<Known> known = LookupSpelled(parts, count))
        return known;
    for (const std::u16string_view module : kModules) {
        if (count == 2 && SameName(parts[0], module))
            return LookupSpelled(parts + 1, 1);
    }
    return std::nullopt;
}

bool HasName(char16_t unit)
{
    for (const Dialect dialect : kDialects) {
        for (const NamedCharacters &named : SpellingOf(dialect).namedCharacters) {
            if (named.characters == std::u16string_view(&unit, 1))
                return true;
        }
    }
    return false;
}

std::optional<Known> LookupCall(const Chain &chain)
{
    if (chain.size() > 1 && SameName(chain.back(), kPopup))
        return Known{Meaning::Call, 0, {}, BoxKind::MsgBox, BoxFunction::Popup};
    std::optional<Known> known = MayCallBox(chain) ? Lookup(chain) : std::nullopt;
    if (known && known->meaning != Meaning::Call)
        known.reset();
    return known;
}

} // namespace tasvorin::reading
