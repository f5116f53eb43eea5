#include "dialects.h"

namespace tasvorin {
namespace {

constexpr NamedCharacters kBreakNames[] = {
    {u"\r\n", u"vbCrLf"},
    {u"\r", u"vbCr"},
    {u"\n", u"vbLf"},
    {u"\t", u"vbTab"},
};

// VB6, VBA, twinBASIC and VBScript share one set of constants; the flags'
// names, where VBScript has fewer, are kStyleFlags'.
constexpr NamedValue kVbStyle[] = {
    {kOkOnly, u"vbOKOnly"},
    {kOkCancel, u"vbOKCancel"},
    {kAbortRetryIgnore, u"vbAbortRetryIgnore"},
    {kYesNoCancel, u"vbYesNoCancel"},
    {kYesNo, u"vbYesNo"},
    {kRetryCancel, u"vbRetryCancel"},
    {kIconStop, u"vbCritical"},
    {kIconQuestion, u"vbQuestion"},
    {kIconExclamation, u"vbExclamation"},
    {kIconInformation, u"vbInformation"},
    {0, u"vbDefaultButton1"},
    {1 * kDefaultButtonStep, u"vbDefaultButton2"},
    {2 * kDefaultButtonStep, u"vbDefaultButton3"},
    {3 * kDefaultButtonStep, u"vbDefaultButton4"},
    {0, u"vbApplicationModal"},
};

// MsgBoxStyle has no fourth default button.
constexpr NamedValue kVbNetStyle[] = {
    {kOkOnly, u"MsgBoxStyle.OkOnly"},
    {kOkCancel, u"MsgBoxStyle.OkCancel"},
    {kAbortRetryIgnore, u"MsgBoxStyle.AbortRetryIgnore"},
    {kYesNoCancel, u"MsgBoxStyle.YesNoCancel"},
    {kYesNo, u"MsgBoxStyle.YesNo"},
    {kRetryCancel, u"MsgBoxStyle.RetryCancel"},
    {kIconStop, u"MsgBoxStyle.Critical"},
    {kIconQuestion, u"MsgBoxStyle.Question"},
    {kIconExclamation, u"MsgBoxStyle.Exclamation"},
    {kIconInformation, u"MsgBoxStyle.Information"},
    {0, u"MsgBoxStyle.DefaultButton1"},
    {1 * kDefaultButtonStep, u"MsgBoxStyle.DefaultButton2"},
    {2 * kDefaultButtonStep, u"MsgBoxStyle.DefaultButton3"},
    {0, u"MsgBoxStyle.ApplicationModal"},
};

constexpr std::int32_t Result(MsgBoxResult result)
{
    return std::int32_t(result);
}

constexpr NamedValue kVbResults[] = {
    {Result(MsgBoxResult::Ok), u"vbOK"},         {Result(MsgBoxResult::Cancel), u"vbCancel"},
    {Result(MsgBoxResult::Abort), u"vbAbort"},   {Result(MsgBoxResult::Retry), u"vbRetry"},
    {Result(MsgBoxResult::Ignore), u"vbIgnore"}, {Result(MsgBoxResult::Yes), u"vbYes"},
    {Result(MsgBoxResult::No), u"vbNo"},
};

constexpr NamedValue kVbNetResults[] = {
    {Result(MsgBoxResult::Ok), u"MsgBoxResult.Ok"},
    {Result(MsgBoxResult::Cancel), u"MsgBoxResult.Cancel"},
    {Result(MsgBoxResult::Abort), u"MsgBoxResult.Abort"},
    {Result(MsgBoxResult::Retry), u"MsgBoxResult.Retry"},
    {Result(MsgBoxResult::Ignore), u"MsgBoxResult.Ignore"},
    {Result(MsgBoxResult::Yes), u"MsgBoxResult.Yes"},
    {Result(MsgBoxResult::No), u"MsgBoxResult.No"},
};

// InputBox gives VB6 a null string on Cancel and VBScript Empty; VB.NET
// gives "" and cannot tell Cancel from an empty answer.
constexpr DialectSpelling kSpellings[] = {
    {
        .dialect = Dialect::Vb6,
        .narrowCode = u"Chr$(",
        .wideCode = u"ChrW$(",
        .join = u"+",
        .namedCharacters = kBreakNames,
        .otherQuotes = false,
        .interpolates = false,
        .styleNames = kVbStyle,
        .styleJoin = u" + ",
        .numberOpen = u"",
        .numberClose = u"",
        .resultNames = kVbResults,
        .callOpen = u" ",
        .callClose = u"",
        .ifOpen = u"If ",
        .ifClose = u" Then",
        .endIf = u"End If",
        .selectOpen = u"Select Case ",
        .caseOpen = u"    Case ",
        .endSelect = u"End Select",
        .cancelOpen = u"If StrPtr(",
        .cancelClose = u") = 0 Then",
        .takesHelp = true,
    },
    {
        .dialect = Dialect::VBScript,
        .narrowCode = u"Chr(",
        .wideCode = u"ChrW(",
        .join = u"+",
        .namedCharacters = kBreakNames,
        .otherQuotes = false,
        .interpolates = false,
        .styleNames = kVbStyle,
        .styleJoin = u" + ",
        .numberOpen = u"",
        .numberClose = u"",
        .resultNames = kVbResults,
        .callOpen = u" ",
        .callClose = u"",
        .ifOpen = u"If ",
        .ifClose = u" Then",
        .endIf = u"End If",
        .selectOpen = u"Select Case ",
        .caseOpen = u"    Case ",
        .endSelect = u"End Select",
        .cancelOpen = u"If IsEmpty(",
        .cancelClose = u") Then",
        .takesHelp = true,
    },
    {
        .dialect = Dialect::VbNet,
        .narrowCode = u"ChrW(",
        .wideCode = u"ChrW(",
        // "&" needs spaces: "vbLf&" would read as vbLf with a type character.
        .join = u" & ",
        .namedCharacters = kBreakNames,
        .otherQuotes = true,
        .interpolates = true,
        .styleNames = kVbNetStyle,
        .styleJoin = u" Or ",
        .numberOpen = u"CType(",
        .numberClose = u", MsgBoxStyle)",
        .resultNames = kVbNetResults,
        .callOpen = u"(",
        .callClose = u")",
        .ifOpen = u"If ",
        .ifClose = u" Then",
        .endIf = u"End If",
        .selectOpen = u"Select Case ",
        .caseOpen = u"    Case ",
        .endSelect = u"End Select",
        .cancelOpen = u"If ",
        .cancelClose = u" = \"\" Then",
        .takesHelp = false,
    },
};

} // namespace

const DialectSpelling &SpellingOf(Dialect dialect)
{
    for (const DialectSpelling &spelling : kSpellings) {
        if (spelling.dialect == dialect)
            return spelling;
    }
    return kSpellings[0];
}

} // namespace tasvorin
