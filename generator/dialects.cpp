#include "dialects.h"

#include <array>
#include <iterator>

namespace tasvorin {
namespace {

constexpr NamedCharacters kBreakNames[] = {
    {u"\r\n", u"vbCrLf"},
    {u"\r", u"vbCr"},
    {u"\n", u"vbLf"},
    {u"\t", u"vbTab"},
};

// VB6, VBA and twinBASIC share one set of constants.
constexpr NamedValue kVbStyle[] = {
    {0, u"vbOKOnly"},
    {1, u"vbOKCancel"},
    {2, u"vbAbortRetryIgnore"},
    {3, u"vbYesNoCancel"},
    {4, u"vbYesNo"},
    {5, u"vbRetryCancel"},
    {16, u"vbCritical"},
    {32, u"vbQuestion"},
    {48, u"vbExclamation"},
    {64, u"vbInformation"},
    {0, u"vbDefaultButton1"},
    {256, u"vbDefaultButton2"},
    {512, u"vbDefaultButton3"},
    {768, u"vbDefaultButton4"},
    {0, u"vbApplicationModal"},
    {4096, u"vbSystemModal"},
    {16384, u"vbMsgBoxHelpButton"},
    {65536, u"vbMsgBoxSetForeground"},
    {524288, u"vbMsgBoxRight"},
    {1048576, u"vbMsgBoxRtlReading"},
};

// VBScript's constants stop at vbSystemModal.
constexpr NamedValue kVbScriptStyle[] = {
    {0, u"vbOKOnly"},
    {1, u"vbOKCancel"},
    {2, u"vbAbortRetryIgnore"},
    {3, u"vbYesNoCancel"},
    {4, u"vbYesNo"},
    {5, u"vbRetryCancel"},
    {16, u"vbCritical"},
    {32, u"vbQuestion"},
    {48, u"vbExclamation"},
    {64, u"vbInformation"},
    {0, u"vbDefaultButton1"},
    {256, u"vbDefaultButton2"},
    {512, u"vbDefaultButton3"},
    {768, u"vbDefaultButton4"},
    {0, u"vbApplicationModal"},
    {4096, u"vbSystemModal"},
};

// MsgBoxStyle has no fourth default button.
constexpr NamedValue kVbNetStyle[] = {
    {0, u"MsgBoxStyle.OkOnly"},
    {1, u"MsgBoxStyle.OkCancel"},
    {2, u"MsgBoxStyle.AbortRetryIgnore"},
    {3, u"MsgBoxStyle.YesNoCancel"},
    {4, u"MsgBoxStyle.YesNo"},
    {5, u"MsgBoxStyle.RetryCancel"},
    {16, u"MsgBoxStyle.Critical"},
    {32, u"MsgBoxStyle.Question"},
    {48, u"MsgBoxStyle.Exclamation"},
    {64, u"MsgBoxStyle.Information"},
    {0, u"MsgBoxStyle.DefaultButton1"},
    {256, u"MsgBoxStyle.DefaultButton2"},
    {512, u"MsgBoxStyle.DefaultButton3"},
    {0, u"MsgBoxStyle.ApplicationModal"},
    {4096, u"MsgBoxStyle.SystemModal"},
    {16384, u"MsgBoxStyle.MsgBoxHelp"},
    {65536, u"MsgBoxStyle.MsgBoxSetForeground"},
    {524288, u"MsgBoxStyle.MsgBoxRight"},
    {1048576, u"MsgBoxStyle.MsgBoxRtlReading"},
};

constexpr NamedValue kVbResults[] = {
    {1, u"vbOK"},     {2, u"vbCancel"}, {3, u"vbAbort"}, {4, u"vbRetry"},
    {5, u"vbIgnore"}, {6, u"vbYes"},    {7, u"vbNo"},
};

constexpr NamedValue kVbNetResults[] = {
    {1, u"MsgBoxResult.Ok"},    {2, u"MsgBoxResult.Cancel"}, {3, u"MsgBoxResult.Abort"},
    {4, u"MsgBoxResult.Retry"}, {5, u"MsgBoxResult.Ignore"}, {6, u"MsgBoxResult.Yes"},
    {7, u"MsgBoxResult.No"},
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
        .styleNames = kVbScriptStyle,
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

constexpr std::int32_t kOk = 1, kCancel = 2, kAbort = 3, kRetry = 4, kIgnore = 5, kYes = 6, kNo = 7;
constexpr std::int32_t kOkOnly[] = {kOk};
constexpr std::int32_t kOkCancel[] = {kOk, kCancel};
constexpr std::int32_t kAbortRetryIgnore[] = {kAbort, kRetry, kIgnore};
constexpr std::int32_t kYesNoCancel[] = {kYes, kNo, kCancel};
constexpr std::int32_t kYesNo[] = {kYes, kNo};
constexpr std::int32_t kRetryCancel[] = {kRetry, kCancel};
constexpr std::array<std::span<const std::int32_t>, 6> kResultsByCode{
    kOkOnly, kOkCancel, kAbortRetryIgnore, kYesNoCancel, kYesNo, kRetryCancel,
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

std::span<const std::int32_t> ButtonResults(std::int32_t buttonCode)
{
    if (buttonCode < 0 || buttonCode >= std::int32_t(kResultsByCode.size()))
        return kResultsByCode[0];
    return kResultsByCode[std::size_t(buttonCode)];
}

} // namespace tasvorin
