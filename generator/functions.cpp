#include "functions.h"

#include "dialects.h"
#include "msgbox_style.h"

namespace tasvorin {
namespace {

constexpr Argument kMsgBoxArguments[] = {Argument::Prompt, Argument::Style, Argument::Title,
                                         Argument::HelpFile, Argument::Context};
constexpr Argument kInputBoxArguments[] = {
    Argument::Prompt, Argument::Title,    Argument::DefaultText, Argument::XPos,
    Argument::YPos,   Argument::HelpFile, Argument::Context,
};
constexpr Argument kPopupArguments[] = {Argument::Prompt, Argument::Seconds, Argument::Title,
                                        Argument::Style};
constexpr Argument kShowArguments[] = {
    Argument::Prompt,        Argument::Title,   Argument::Buttons, Argument::Icon,
    Argument::DefaultButton, Argument::Options, Argument::Help,
};
constexpr Argument kApplicationInputBoxArguments[] = {
    Argument::Prompt, Argument::Title,    Argument::DefaultText, Argument::XPos,
    Argument::YPos,   Argument::HelpFile, Argument::Context,     Argument::InputType,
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

constexpr FunctionFacts kFunctions[] = {
    {BoxFunction::Standard,
     BoxKind::MsgBox,
     {true, true, true},
     u"MsgBox",
     u"MsgBox",
     kMsgBoxArguments,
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

} // namespace tasvorin
