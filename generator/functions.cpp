#include "functions.h"

#include "dialects.h"
#include "msgbox_style.h"

namespace tasvorin {
namespace {

using Type = ArgumentType;

constexpr Parameter kMsgBoxArguments[] = {
    {Argument::Prompt, Type::Text, {u"Prompt"}},
    {Argument::Style, Type::Number, {u"Buttons"}},
    {Argument::Title, Type::Text, {u"Title"}},
    {Argument::HelpFile, Type::Text, {u"HelpFile"}},
    {Argument::Context, Type::Number, {u"Context"}},
};
constexpr Parameter kInputBoxArguments[] = {
    {Argument::Prompt, Type::Text, {u"Prompt"}},
    {Argument::Title, Type::Text, {u"Title"}},
    {Argument::DefaultText, Type::Text, {u"Default", u"DefaultResponse"}},
    {Argument::XPos, Type::Number, {u"XPos"}},
    {Argument::YPos, Type::Number, {u"YPos"}},
    {Argument::HelpFile, Type::Text, {u"HelpFile"}},
    {Argument::Context, Type::Number, {u"Context"}},
};
constexpr Parameter kPopupArguments[] = {
    {Argument::Prompt, Type::Text, {u"Text", u"strText"}},
    {Argument::Seconds, Type::Number, {u"SecondsToWait", u"nSecondsToWait"}},
    {Argument::Title, Type::Text, {u"Title", u"strTitle"}},
    {Argument::Style, Type::Number, {u"Type", u"nType"}},
};
constexpr Parameter kShowArguments[] = {
    {Argument::Prompt, Type::Text, {u"text"}},
    {Argument::Title, Type::Text, {u"caption"}},
    {Argument::Buttons, Type::Number, {u"buttons"}},
    {Argument::Icon, Type::Number, {u"icon"}},
    {Argument::DefaultButton, Type::Number, {u"defaultButton"}},
    {Argument::Options, Type::Number, {u"options"}},
    {Argument::Help, Type::TextOrNumber, {u"helpFilePath", u"displayHelpButton"}},
    {Argument::Navigator, Type::Number, {u"navigator", u"keyword"}},
    {Argument::Param, Type::Number, {u"param"}},
};
constexpr Parameter kApplicationInputBoxArguments[] = {
    {Argument::Prompt, Type::Text, {u"Prompt"}},
    {Argument::Title, Type::Text, {u"Title"}},
    {Argument::DefaultText, Type::Text, {u"Default"}},
    {Argument::XPos, Type::Number, {u"Left"}},
    {Argument::YPos, Type::Number, {u"Top"}},
    {Argument::HelpFile, Type::Text, {u"HelpFile"}},
    {Argument::Context, Type::Number, {u"HelpContextID"}},
    {Argument::InputType, Type::Number, {u"Type"}},
};

// The Help button needs a help file Popup cannot be given; Windows Forms
// has no system modality and brings its box to the front itself.
constexpr bool MoreOptions::*kPopupUntaken[] = {&MoreOptions::helpButton};
constexpr bool MoreOptions::*kShowUntaken[] = {&MoreOptions::systemModal,
                                               &MoreOptions::setForeground};

constexpr std::int32_t Result(MsgBoxResult result)
{
    return std::int32_t(result);
}

constexpr NamedValue kDialogResults[] = {
    {Result(MsgBoxResult::Ok), u"DialogResult.OK"},
    {Result(MsgBoxResult::Cancel), u"DialogResult.Cancel"},
    {Result(MsgBoxResult::Abort), u"DialogResult.Abort"},
    {Result(MsgBoxResult::Retry), u"DialogResult.Retry"},
    {Result(MsgBoxResult::Ignore), u"DialogResult.Ignore"},
    {Result(MsgBoxResult::Yes), u"DialogResult.Yes"},
    {Result(MsgBoxResult::No), u"DialogResult.No"},
};

constexpr NamedValue kButtonNames[] = {
    {kOkOnly, u"MessageBoxButtons.OK"},
    {kOkCancel, u"MessageBoxButtons.OKCancel"},
    {kAbortRetryIgnore, u"MessageBoxButtons.AbortRetryIgnore"},
    {kYesNoCancel, u"MessageBoxButtons.YesNoCancel"},
    {kYesNo, u"MessageBoxButtons.YesNo"},
    {kRetryCancel, u"MessageBoxButtons.RetryCancel"},
};

constexpr NamedValue kIconNames[] = {
    {0, u"MessageBoxIcon.None"},
    {kIconInformation, u"MessageBoxIcon.Information"},
    {kIconQuestion, u"MessageBoxIcon.Question"},
    {kIconExclamation, u"MessageBoxIcon.Warning"},
    {kIconStop, u"MessageBoxIcon.Error"},
    {kIconInformation, u"MessageBoxIcon.Asterisk"},
    {kIconExclamation, u"MessageBoxIcon.Exclamation"},
    {kIconStop, u"MessageBoxIcon.Stop"},
    {kIconStop, u"MessageBoxIcon.Hand"},
};

constexpr NamedValue kDefaultButtonNames[] = {
    {0, u"MessageBoxDefaultButton.Button1"},
    {1 * kDefaultButtonStep, u"MessageBoxDefaultButton.Button2"},
    {2 * kDefaultButtonStep, u"MessageBoxDefaultButton.Button3"},
    {3 * kDefaultButtonStep, u"MessageBoxDefaultButton.Button4"},
};

constexpr NamedValue kOptionNames[] = {
    {kRight, u"MessageBoxOptions.RightAlign"},
    {kRtlReading, u"MessageBoxOptions.RtlReading"},
};

constexpr NamedValue kWpfButtonNames[] = {
    {kOkOnly, u"MessageBoxButton.OK"},
    {kOkCancel, u"MessageBoxButton.OKCancel"},
    {kYesNoCancel, u"MessageBoxButton.YesNoCancel"},
    {kYesNo, u"MessageBoxButton.YesNo"},
};

constexpr NamedValue kWpfImageNames[] = {
    {0, u"MessageBoxImage.None"},
    {kIconInformation, u"MessageBoxImage.Information"},
    {kIconQuestion, u"MessageBoxImage.Question"},
    {kIconExclamation, u"MessageBoxImage.Warning"},
    {kIconStop, u"MessageBoxImage.Error"},
    {kIconInformation, u"MessageBoxImage.Asterisk"},
    {kIconExclamation, u"MessageBoxImage.Exclamation"},
    {kIconStop, u"MessageBoxImage.Hand"},
    {kIconStop, u"MessageBoxImage.Stop"},
};

constexpr NamedValue kWpfResultNames[] = {
    {0, u"MessageBoxResult.None"},
    {Result(MsgBoxResult::Ok), u"MessageBoxResult.OK"},
    {Result(MsgBoxResult::Cancel), u"MessageBoxResult.Cancel"},
    {Result(MsgBoxResult::Yes), u"MessageBoxResult.Yes"},
    {Result(MsgBoxResult::No), u"MessageBoxResult.No"},
};

constexpr FunctionFacts kFunctions[] = {
    {BoxFunction::Standard,
     BoxKind::MsgBox,
     {true, true, true},
     u"MsgBox",
     u"MsgBox",
     kMsgBoxArguments,
     false,
     false,
     PositionUnit::None,
     CancelAnswer::ButtonPressed,
     {},
     HelpTaken::AsDialect,
     {},
     std::nullopt},
    {BoxFunction::Standard,
     BoxKind::InputBox,
     {true, true, true},
     u"InputBox",
     u"InputBox",
     kInputBoxArguments,
     false,
     false,
     PositionUnit::Twips,
     CancelAnswer::EmptyText,
     {},
     HelpTaken::AsDialect,
     {},
     std::nullopt},
    {BoxFunction::Popup,
     BoxKind::MsgBox,
     {true, true, false},
     u"CreateObject(\"WScript.Shell\").Popup",
     u"WScript.Shell Popup",
     kPopupArguments,
     false,
     false,
     PositionUnit::None,
     CancelAnswer::ButtonPressed,
     kPopupUntaken,
     HelpTaken::Never,
     {},
     -1},
    {BoxFunction::MessageBoxShow,
     BoxKind::MsgBox,
     {false, false, true},
     u"MessageBox.Show",
     u"MessageBox.Show",
     kShowArguments,
     true,
     true,
     PositionUnit::None,
     CancelAnswer::ButtonPressed,
     kShowUntaken,
     HelpTaken::Always,
     kDialogResults,
     std::nullopt},
    {BoxFunction::ApplicationInputBox,
     BoxKind::InputBox,
     {true, false, false},
     u"Application.InputBox",
     u"Application.InputBox",
     kApplicationInputBoxArguments,
     false,
     false,
     PositionUnit::Points,
     CancelAnswer::False,
     {},
     HelpTaken::Always,
     {},
     std::nullopt},
};

} // namespace

std::span<const FunctionFacts> Functions()
{
    return kFunctions;
}

const FunctionFacts &FactsOf(BoxFunction function, BoxKind kind)
{
    for (const FunctionFacts &facts : kFunctions) {
        if (facts.function == function && facts.kind == kind)
            return facts;
    }
    return kFunctions[kind == BoxKind::MsgBox ? 0 : 1];
}

const Parameter *ParameterOf(const FunctionFacts &facts, Argument argument)
{
    for (const Parameter &parameter : facts.arguments) {
        if (parameter.argument == argument)
            return &parameter;
    }
    return nullptr;
}

bool Fits(BoxFunction function, BoxKind kind, Dialect dialect)
{
    const FunctionFacts &facts = FactsOf(function, kind);
    return facts.function == function && facts.dialects[std::size_t(dialect)];
}

bool TakesHelp(const FunctionFacts &facts, Dialect dialect)
{
    return facts.help == HelpTaken::AsDialect ? SpellingOf(dialect).takesHelp
                                              : facts.help == HelpTaken::Always;
}

Dialect FirstDialectOf(BoxFunction function)
{
    for (const FunctionFacts &facts : kFunctions) {
        if (facts.function != function)
            continue;
        for (const Dialect dialect : {Dialect::Vb6, Dialect::VBScript, Dialect::VbNet}) {
            if (facts.dialects[std::size_t(dialect)])
                return dialect;
        }
    }
    return Dialect::Vb6;
}

DialogDescription TakingEffect(DialogDescription description, Dialect dialect)
{
    MoreOptions &more = description.more;
    if (!Fits(more.function, description.kind, dialect))
        more.function = BoxFunction::Standard;
    for (bool MoreOptions::*flag : FactsOf(more.function, description.kind).untaken)
        more.*flag = false;
    return description;
}

std::span<const NamedValue> MessageBoxButtonNames()
{
    return kButtonNames;
}

std::span<const NamedValue> MessageBoxIconNames()
{
    return kIconNames;
}

std::span<const NamedValue> MessageBoxDefaultButtonNames()
{
    return kDefaultButtonNames;
}

std::span<const NamedValue> MessageBoxOptionNames()
{
    return kOptionNames;
}

std::span<const NamedValue> WpfButtonNames()
{
    return kWpfButtonNames;
}

std::span<const NamedValue> WpfImageNames()
{
    return kWpfImageNames;
}

std::span<const NamedValue> WpfResultNames()
{
    return kWpfResultNames;
}

} // namespace tasvorin
