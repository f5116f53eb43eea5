#include "names.h"

#include "dialects.h"
#include "functions.h"
#include "lexer.h"
#include "msgbox_style.h"

#include <array>
#include <functional>
#include <string>
#include <unordered_map>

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

// A dotted name's parts.
struct Dotted
{
    const std::u16string_view *parts;
    std::size_t count;
};

constexpr Dotted kNamespaces[] = {
    {kVba, 1},          {kVisualBasic, 2}, {kForms, 3}, {kWpf, 2},
    {kWindowsForms, 2}, {kFormsAlone, 1},  {kExcel, 1},
};

// A character-code call as a dialect writes it, "ChrW$(", without its "(".
std::u16string_view CodeName(std::u16string_view call)
{
    return call.substr(0, call.size() - 1);
}

// Every name the reader knows, in the order its meanings win: one that
// two tables name keeps the first.
template <class Add> void EachName(Add add)
{
    for (const OtherName &other : kOtherNames)
        add(other.name, other.known);
    for (const CharacterNames &named : kOtherCharacters) {
        for (const std::u16string_view name : named.names)
            add(name, Known{Meaning::Text, 0, named.characters});
    }
    for (const auto names :
         {MessageBoxButtonNames(), MessageBoxIconNames(), MessageBoxDefaultButtonNames(),
          MessageBoxOptionNames(), WpfButtonNames(), WpfImageNames()}) {
        for (const NamedValue &named : names)
            add(named.name, Known{Meaning::Style, named.value});
    }
    for (const NamedValue &named : WpfResultNames())
        add(named.name, Known{Meaning::Answer, named.value});
    for (const FunctionFacts &facts : Functions()) {
        for (const NamedValue &named : facts.resultNames)
            add(named.name, Known{Meaning::Answer, named.value});
    }
    for (const Dialect dialect : kDialects) {
        const DialectSpelling &spelling = SpellingOf(dialect);
        for (const NamedValue &named : spelling.styleNames)
            add(named.name, Known{Meaning::Style, named.value});
        for (const StyleFlag &flag : kStyleFlags)
            add(flag.names[std::size_t(dialect)], Known{Meaning::Style, flag.value});
        for (const NamedValue &named : spelling.resultNames)
            add(named.name, Known{Meaning::Answer, named.value});
        for (const NamedCharacters &named : spelling.namedCharacters)
            add(named.name, Known{Meaning::Text, 0, named.characters});
        add(CodeName(spelling.wideCode), Known{Meaning::ChrW});
    }
    // Chr is narrow only where no dialect also spells a wide code with it.
    for (const Dialect dialect : kDialects)
        add(CodeName(SpellingOf(dialect).narrowCode), Known{Meaning::Chr});
}

struct NameHash
{
    using is_transparent = void;
    std::size_t operator()(std::u16string_view name) const
    {
        return std::hash<std::u16string_view>{}(name);
    }
};

using NameMap = std::unordered_map<std::u16string, Known, NameHash, std::equal_to<>>;

// Looked up for every name of every call, so kept by the name's folded spelling.
const NameMap &KnownNames()
{
    static const NameMap names = [] {
        NameMap made;
        EachName([&](std::u16string_view name, const Known &known) {
            std::u16string folded(name);
            for (char16_t &c : folded)
                c = FoldCase(c);
            if (!folded.empty())
                made.try_emplace(std::move(folded), known);
        });
        return made;
    }();
    return names;
}

std::optional<Known> LookupSpelled(const std::u16string_view *parts, std::size_t count)
{
    // No name the reader knows is longer.
    constexpr std::size_t kLongest = 64;
    char16_t folded[kLongest];
    std::size_t length = 0;
    for (std::size_t i = 0; i < count; ++i) {
        if (length + parts[i].size() + 1 > kLongest)
            return std::nullopt;
        if (i > 0)
            folded[length++] = u'.';
        for (const char16_t c : parts[i])
            folded[length++] = FoldCase(c);
    }
    const NameMap &names = KnownNames();
    const auto known = names.find(std::u16string_view(folded, length));
    if (known == names.end())
        return std::nullopt;
    return known->second;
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
