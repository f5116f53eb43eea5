#include "fault_text.h"

#include <algorithm>
#include <iterator>

namespace tasvorin::checking {
namespace {

// {role}, {name}, {other}, {number} and {second} stand for the error's fields;
// {is}, {does} and {uses} agree with the role.
constexpr struct
{
    ReadFault fault;
    std::string_view text;
} kSentences[] = {
    {ReadFault::NoCall, "no dialog call was found"},
    {ReadFault::Unterminated, "a string has no closing quote"},
    {ReadFault::TextEnds, "the file ends inside the call"},
    {ReadFault::LineEnds, "the line ends inside the call"},
    {ReadFault::OutOfPlace, "\"{name}\" is out of place"},
    {ReadFault::NoPrompt, "the call has no prompt"},
    {ReadFault::NeedsParentheses, "{name} needs its arguments in parentheses here"},
    {ReadFault::NoSuchArgument, "{other} has no argument named {name}"},
    {ReadFault::PositionalAfterNamed, "an argument without a name follows a named one"},
    {ReadFault::TooManyArguments, "{other} takes at most {number} arguments"},
    {ReadFault::GivenTwice, "{role} {is} given twice"},
    {ReadFault::TooDeep, "the parentheses nest deeper than {number} levels"},
    {ReadFault::NotALong, "{role} {does} not fit a Long"},
    {ReadFault::NotWholeNumber, "{role} {uses} \"{name}\", which is not a whole number"},
    {ReadFault::NumberTooLarge, "{role} {uses} \"{name}\", which does not fit a Long"},
    {ReadFault::AmbiguousHex,
     "{role} {uses} \"{name}\", which VB6 and VB.NET read differently; add & to make it a Long"},
    {ReadFault::HelpFileWithoutContext, "the help file comes without a context number"},
    {ReadFault::ContextWithoutHelpFile, "the context number comes without a help file"},
    {ReadFault::NegativeStyle, "the style {number} is negative"},
    {ReadFault::UnknownFlags, "the style {number} holds bits no constant names ({second})"},
    {ReadFault::UnknownButtons, "the button code {number} is no button set"},
    {ReadFault::UnknownIcon, "the icon code {number} is no icon"},
    {ReadFault::DefaultNotShown,
     "the style makes button {number} the default, but the box shows {second}"},
    {ReadFault::NegativeSeconds, "the seconds to wait, {number}, are negative"},
    {ReadFault::UnknownInputType, "the type {number} is no sum of Application.InputBox's types"},
    {ReadFault::NotItsEnumeration, "a value of another enumeration stands in {role}"},
    {ReadFault::NotTopicId, "the help navigator is not HelpNavigator.TopicId"},
};

constexpr struct
{
    Argument argument;
    std::string_view noun;
    bool plural = false;
} kNouns[] = {
    {Argument::Prompt, "the prompt"},
    {Argument::Title, "the title"},
    {Argument::Style, "the style"},
    {Argument::HelpFile, "the help file"},
    {Argument::Context, "the context number"},
    {Argument::DefaultText, "the default text"},
    {Argument::XPos, "the x position"},
    {Argument::YPos, "the y position"},
    {Argument::Seconds, "the seconds to wait", true},
    {Argument::InputType, "the type"},
    {Argument::Buttons, "the buttons", true},
    {Argument::Icon, "the icon"},
    {Argument::DefaultButton, "the default button"},
    {Argument::Options, "the options", true},
    {Argument::Help, "the help file or Help button"},
    {Argument::Navigator, "the help navigator"},
    {Argument::Param, "the context number"},
};

std::pair<std::string, bool> Noun(const std::optional<Argument> &role)
{
    const auto found = std::find_if(std::begin(kNouns), std::end(kNouns),
                                    [&](const auto &n) { return role && n.argument == *role; });
    if (found == std::end(kNouns))
        return {"an argument", false};
    return {std::string(found->noun), found->plural};
}

} // namespace

std::string Utf8(std::u16string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        std::uint32_t c = text[i];
        if (c >= 0xD800 && c < 0xDC00 && i + 1 < text.size() && text[i + 1] >= 0xDC00 &&
            text[i + 1] < 0xE000)
            c = 0x10000 + ((c - 0xD800) << 10) + (text[++i] - 0xDC00);
        else if (c >= 0xD800 && c < 0xE000)
            c = 0xFFFD;
        if (c < 0x80) {
            out += char(c);
        } else if (c < 0x800) {
            out += char(0xC0 | c >> 6);
            out += char(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            out += char(0xE0 | c >> 12);
            out += char(0x80 | (c >> 6 & 0x3F));
            out += char(0x80 | (c & 0x3F));
        } else {
            out += char(0xF0 | c >> 18);
            out += char(0x80 | (c >> 12 & 0x3F));
            out += char(0x80 | (c >> 6 & 0x3F));
            out += char(0x80 | (c & 0x3F));
        }
    }
    return out;
}

std::string FaultText(const ReadError &error)
{
    const auto sentence = std::find_if(std::begin(kSentences), std::end(kSentences),
                                       [&](const auto &s) { return s.fault == error.fault; });
    const std::string_view text = sentence == std::end(kSentences)
                                      ? std::string_view("the call cannot be read")
                                      : sentence->text;
    const auto [noun, plural] = Noun(error.role);
    const std::pair<std::string_view, std::string> fields[] = {
        {"{role}", noun},
        {"{is}", plural ? "are" : "is"},
        {"{does}", plural ? "do" : "does"},
        {"{uses}", plural ? "use" : "uses"},
        {"{name}", Utf8(error.name)},
        {"{other}", Utf8(error.other)},
        {"{number}", std::to_string(error.number)},
        {"{second}", std::to_string(error.second)},
    };
    std::string out;
    for (std::size_t i = 0; i < text.size();) {
        const auto field = std::find_if(std::begin(fields), std::end(fields), [&](const auto &f) {
            return text.substr(i, f.first.size()) == f.first;
        });
        if (field == std::end(fields)) {
            out += text[i++];
            continue;
        }
        out += field->second;
        i += field->first.size();
    }
    return out;
}

} // namespace tasvorin::checking
