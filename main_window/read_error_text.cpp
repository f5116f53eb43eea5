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
    {ReadFault::TextEnds, QT_TRANSLATE_NOOP("ReadError", "the text ends inside the call"), {}, 0},
    {ReadFault::LineEnds, QT_TRANSLATE_NOOP("ReadError", "the line ends inside the call"), {}, 0},
    {ReadFault::OutOfPlace,
     QT_TRANSLATE_NOOP("ReadError", "\"%1\" is out of place"),
     {Field::Name},
     1},
    {ReadFault::NoPrompt, QT_TRANSLATE_NOOP("ReadError", "the call has no prompt"), {}, 0},
    {ReadFault::NeedsParentheses,
     QT_TRANSLATE_NOOP("ReadError", "\"%1\" needs its arguments in parentheses here"),
     {Field::Name},
     1},
    {ReadFault::NoSuchArgument,
     QT_TRANSLATE_NOOP("ReadError", "%1 has no argument named %2"),
     {Field::Other, Field::Name},
     2},
    {ReadFault::PositionalAfterNamed,
     QT_TRANSLATE_NOOP("ReadError", "an argument without a name follows a named one"),
     {},
     0},
    {ReadFault::TooManyArguments,
     QT_TRANSLATE_NOOP("ReadError", "%1 takes at most %2 arguments"),
     {Field::Other, Field::Number},
     2},
    {ReadFault::GivenTwice, QT_TRANSLATE_NOOP("ReadError", "%1 is given twice"), {Field::Role}, 1},
    {ReadFault::NotALong,
     QT_TRANSLATE_NOOP("ReadError", "%1 does not fit a Long"),
     {Field::Role},
     1},
    {ReadFault::TooDeep,
     QT_TRANSLATE_NOOP("ReadError", "the parentheses nest deeper than %1 levels"),
     {Field::Number},
     1},
    {ReadFault::NotWholeNumber,
     QT_TRANSLATE_NOOP("ReadError", "%1 uses \"%2\", which is not a whole number Tasvorin reads"),
     {Field::Role, Field::Name},
     2},
    {ReadFault::NumberTooLarge,
     QT_TRANSLATE_NOOP("ReadError", "%1 uses \"%2\", which does not fit a Long"),
     {Field::Role, Field::Name},
     2},
    {ReadFault::AmbiguousHex,
     QT_TRANSLATE_NOOP("ReadError", "%1 uses \"%2\", which VB6 and VB.NET read differently; add "
                                    "& to make it a Long"),
     {Field::Role, Field::Name},
     2},
    {ReadFault::HelpFileWithoutContext,
     QT_TRANSLATE_NOOP("ReadError", "the help file comes without a context number"),
     {},
     0},
    {ReadFault::ContextWithoutHelpFile,
     QT_TRANSLATE_NOOP("ReadError", "the context number comes without a help file"),
     {},
     0},
    {ReadFault::NegativeStyle,
     QT_TRANSLATE_NOOP("ReadError", "the style %1 is negative"),
     {Field::Number},
     1},
    {ReadFault::UnknownFlags,
     QT_TRANSLATE_NOOP("ReadError", "the style %1 holds flags Tasvorin does not know (%2)"),
     {Field::Number, Field::Second},
     2},
    {ReadFault::UnknownButtons,
     QT_TRANSLATE_NOOP("ReadError", "the style's button code %1 is no button set of MsgBox"),
     {Field::Number},
     1},
    {ReadFault::UnknownIcon,
     QT_TRANSLATE_NOOP("ReadError", "the style's icon code %1 is no icon of MsgBox"),
     {Field::Number},
     1},
    {ReadFault::DefaultNotShown,
     QT_TRANSLATE_NOOP("ReadError", "the style makes button %1 the default, but the box shows %2"),
     {Field::Number, Field::Second},
     2},
    {ReadFault::NegativeSeconds,
     QT_TRANSLATE_NOOP("ReadError", "the seconds to wait, %1, are negative"),
     {Field::Number},
     1},
    {ReadFault::UnknownInputType,
     QT_TRANSLATE_NOOP("ReadError",
                       "the type %1 is no sum of the types Application.InputBox knows"),
     {Field::Number},
     1},
    {ReadFault::NotItsEnumeration,
     QT_TRANSLATE_NOOP("ReadError", "a value of another enumeration stands in %1"),
     {Field::Role},
     1},
    {ReadFault::NotTopicId,
     QT_TRANSLATE_NOOP("ReadError", "the help navigator is not HelpNavigator.TopicId, the one "
                                    "Tasvorin reads"),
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
