#include "read_error_text.h"

#include <QCoreApplication>

#include <array>

namespace tasvorin {
namespace {

// What fills a sentence's %1, %2 and %3, in that order.
enum class Field
{
    Role,
    Name,
    Other,
    Number,
    Second,
};

struct Sentence
{
    ReadFault fault;
    const char *text;
    std::array<Field, 3> fields;
    int count;
};

constexpr const char kContext[] = "ReadError";

// An argument's noun is never a verb's subject, so that singular and plural
// nouns fit the same sentence. A catalog whose nouns all agree alike may
// word it otherwise.
constexpr Sentence kSentences[] = {
    {ReadFault::NoCall,
     QT_TRANSLATE_NOOP("ReadError", "there is no call of MsgBox, InputBox, Popup, "
                                    "MessageBox.Show or Application.InputBox in the text"),
     {},
     0},
    {ReadFault::Unterminated,
     QT_TRANSLATE_NOOP("ReadError", "a string has no closing quote"),
     {},
     0},
    {ReadFault::TextEnds,
     QT_TRANSLATE_NOOP("ReadError", "the text ends inside the call; copy the whole call"),
     {},
     0},
    {ReadFault::LineEnds,
     QT_TRANSLATE_NOOP("ReadError", "the line ends inside the call; end it with \" _\" to go on "
                                    "with the call on the next line"),
     {},
     0},
    {ReadFault::OutOfPlace,
     QT_TRANSLATE_NOOP("ReadError", "\"%1\" is out of place"),
     {Field::Name},
     1},
    {ReadFault::NoPrompt,
     QT_TRANSLATE_NOOP("ReadError", "the call has no prompt; give the text the dialog is to show"),
     {},
     0},
    {ReadFault::NeedsParentheses,
     QT_TRANSLATE_NOOP("ReadError", "\"%1\" needs its arguments in parentheses here"),
     {Field::Name},
     1},
    {ReadFault::NoSuchArgument,
     QT_TRANSLATE_NOOP("ReadError", "%1 has no argument named %2"),
     {Field::Other, Field::Name},
     2},
    {ReadFault::PositionalAfterNamed,
     QT_TRANSLATE_NOOP("ReadError", "an argument without a name follows a named one; name it "
                                    "too, or move it before the named ones"),
     {},
     0},
    {ReadFault::TooManyArguments,
     QT_TRANSLATE_NOOP("ReadError", "%1 takes at most %2 arguments"),
     {Field::Other, Field::Number},
     2},
    {ReadFault::GivenTwice,
     QT_TRANSLATE_NOOP("ReadError", "the call gives %1 twice"),
     {Field::Role},
     1},
    {ReadFault::NotALong,
     QT_TRANSLATE_NOOP("ReadError", "the value given for %1 is outside a Long's range, "
                                    "-2147483648 to 2147483647"),
     {Field::Role},
     1},
    {ReadFault::TooDeep,
     QT_TRANSLATE_NOOP("ReadError", "the parentheses nest deeper than %1 levels"),
     {Field::Number},
     1},
    {ReadFault::NotWholeNumber,
     QT_TRANSLATE_NOOP("ReadError", "\"%2\", given for %1, is not a whole number written in "
                                    "digits, &H or &O"),
     {Field::Role, Field::Name},
     2},
    {ReadFault::NumberTooLarge,
     QT_TRANSLATE_NOOP("ReadError", "\"%2\", given for %1, is too large for a Long"),
     {Field::Role, Field::Name},
     2},
    {ReadFault::AmbiguousHex,
     QT_TRANSLATE_NOOP("ReadError", "\"%2\", given for %1, is read by VB6 as a negative Integer "
                                    "and by VB.NET as a positive number; end it with & to make "
                                    "it a Long in both"),
     {Field::Role, Field::Name},
     2},
    {ReadFault::HelpFileWithoutContext,
     QT_TRANSLATE_NOOP("ReadError",
                       "the help file comes without a context number; give both or neither"),
     {},
     0},
    {ReadFault::ContextWithoutHelpFile,
     QT_TRANSLATE_NOOP("ReadError",
                       "the context number comes without a help file; give both or neither"),
     {},
     0},
    {ReadFault::NegativeStyle,
     QT_TRANSLATE_NOOP("ReadError", "the style %1 is negative"),
     {Field::Number},
     1},
    {ReadFault::UnknownFlags,
     QT_TRANSLATE_NOOP("ReadError", "the style %1 holds %2, which Tasvorin knows no constant for"),
     {Field::Number, Field::Second},
     2},
    {ReadFault::UnknownButtons,
     QT_TRANSLATE_NOOP("ReadError", "the button code %1 is not one of the six button sets "
                                    "Tasvorin offers, whose codes are 0 to 5"),
     {Field::Number},
     1},
    {ReadFault::UnknownIcon,
     QT_TRANSLATE_NOOP("ReadError", "the icon code %1 is not one of the four icons Tasvorin "
                                    "offers, whose codes are 16, 32, 48 and 64"),
     {Field::Number},
     1},
    // The number of buttons shown would need a plural of its own.
    {ReadFault::DefaultNotShown,
     QT_TRANSLATE_NOOP("ReadError", "the default button is button %1, but the box has no "
                                    "button %1"),
     {Field::Number},
     1},
    {ReadFault::NegativeSeconds,
     QT_TRANSLATE_NOOP("ReadError", "the seconds to wait, %1, are negative; give 0 for a box "
                                    "that waits for a button"),
     {Field::Number},
     1},
    {ReadFault::UnknownInputType,
     QT_TRANSLATE_NOOP("ReadError", "the type %1 is neither 0 nor a sum of 1, 2, 4, 8, 16 and "
                                    "64, the types Application.InputBox knows"),
     {Field::Number},
     1},
    {ReadFault::NotItsEnumeration,
     QT_TRANSLATE_NOOP("ReadError",
                       "the value given for %1 is not of the enumeration that argument takes"),
     {Field::Role},
     1},
    {ReadFault::NotTopicId,
     QT_TRANSLATE_NOOP("ReadError", "the help navigator is not HelpNavigator.TopicId, the only "
                                    "one Tasvorin reads"),
     {},
     0},
};

struct Noun
{
    Argument argument;
    const char *noun;
};

constexpr Noun kNouns[] = {
    {Argument::Prompt, QT_TRANSLATE_NOOP("ReadError", "the prompt")},
    {Argument::Style, QT_TRANSLATE_NOOP("ReadError", "the style")},
    {Argument::Title, QT_TRANSLATE_NOOP("ReadError", "the title")},
    {Argument::HelpFile, QT_TRANSLATE_NOOP("ReadError", "the help file")},
    {Argument::Context, QT_TRANSLATE_NOOP("ReadError", "the context number")},
    {Argument::DefaultText, QT_TRANSLATE_NOOP("ReadError", "the default text")},
    {Argument::XPos, QT_TRANSLATE_NOOP("ReadError", "the x position")},
    {Argument::YPos, QT_TRANSLATE_NOOP("ReadError", "the y position")},
    {Argument::Seconds, QT_TRANSLATE_NOOP("ReadError", "the seconds to wait")},
    {Argument::InputType, QT_TRANSLATE_NOOP("ReadError", "the type")},
    {Argument::Buttons, QT_TRANSLATE_NOOP("ReadError", "the buttons")},
    {Argument::Icon, QT_TRANSLATE_NOOP("ReadError", "the icon")},
    {Argument::DefaultButton, QT_TRANSLATE_NOOP("ReadError", "the default button")},
    {Argument::Options, QT_TRANSLATE_NOOP("ReadError", "the options")},
    {Argument::Help, QT_TRANSLATE_NOOP("ReadError", "the help file or Help button")},
    {Argument::Navigator, QT_TRANSLATE_NOOP("ReadError", "the help navigator")},
    {Argument::Param, QT_TRANSLATE_NOOP("ReadError", "the context number")},
};

QString Translated(const char *text)
{
    return QCoreApplication::translate(kContext, text);
}

QString FieldText(const ReadError &error, Field field)
{
    switch (field) {
    case Field::Role:
        return error.role ? ArgumentNoun(*error.role) : QString();
    case Field::Name:
        return QString::fromStdU16String(error.name);
    case Field::Other:
        return QString::fromStdU16String(error.other);
    case Field::Number:
        return QString::number(error.number);
    case Field::Second:
        return QString::number(error.second);
    }
    return {};
}

// One pass over the placeholders, so that a %1 in a name read from the code
// stays as it is.
QString Filled(const Sentence &sentence, const ReadError &error)
{
    const QString text = Translated(sentence.text);
    const auto field = [&](int i) { return FieldText(error, sentence.fields[std::size_t(i)]); };
    switch (sentence.count) {
    case 1:
        return text.arg(field(0));
    case 2:
        return text.arg(field(0), field(1));
    default:
        return text;
    }
}

} // namespace

QString ArgumentNoun(Argument argument)
{
    for (const Noun &noun : kNouns) {
        if (noun.argument == argument)
            return Translated(noun.noun);
    }
    return {};
}

QString ReadErrorText(const ReadError &error)
{
    QString what;
    for (const Sentence &sentence : kSentences) {
        if (sentence.fault == error.fault)
            what = Filled(sentence, error);
    }
    return QCoreApplication::translate("ReadError", "Tasvorin cannot read this call: %1 (line %2, "
                                                    "column %3).")
        .arg(what, QString::number(error.line), QString::number(error.column));
}

} // namespace tasvorin
