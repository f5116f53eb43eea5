// The constants a dialog call names, gathered from the generator's tables:
// to tell a misspelt one from a known one, to suggest the nearest, and to
// name a value in the family of constants the line already uses.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tasvorin::checking {

// The part of the style a constant sets, or an answer.
enum class Group
{
    Buttons,
    Icon,
    DefaultButton,
    Modality,
    Flag,
    Answer,
};

struct ConstantName
{
    std::u16string_view name; // vbYesNo, MsgBoxStyle.YesNo, DialogResult.Yes
    std::int32_t value;
    Group group;
};

// The constant a dotted name as written stands for: its last part, or its
// last two where they name an enumeration's member; case never matters.
const ConstantName *FindConstant(std::u16string_view written);

// Whether a name written is meant as one: vb..., or Enumeration.Member of a
// known enumeration.
bool LooksLikeConstant(std::u16string_view written);

// What a declared name must be to hide a written one: its vb... part, or
// the enumeration it names; folded.
std::u16string DeclaredPart(std::u16string_view written);

// The written name with its constant replaced by the nearest known one of
// the answers or of the style.
std::u16string Nearest(std::u16string_view written, bool answer);

// The name of value in group, in the family of like (vb..., or the
// enumeration like is a member of); none when that family has no such name.
std::optional<std::u16string_view> NameOf(std::int32_t value, Group group,
                                          std::u16string_view like);

// Case folded, as names compare.
std::u16string Folded(std::u16string_view name);

} // namespace tasvorin::checking
