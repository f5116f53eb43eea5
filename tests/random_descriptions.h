// Random descriptions for the property tests, drawn from raw std::mt19937
// output only (the same everywhere, unlike its distributions), so a seed
// replays one case alone.
#pragma once

#include "dialog_description.h"

#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <utility>

namespace tasvorin {

// Pieces that break a naive writer or reader: quotes, every line break,
// other control characters, surrogate pairs, and text that looks like the
// generator's own joints.
inline constexpr std::u16string_view kPieces[] = {
    u"a",           u"Z",          u"7",          u" ",      u"  ",       u"\"",
    u"\"\"",        u"\r",         u"\n",         u"\r\n",   u"\u0085",   u"\u2028",
    u"\u2029",      u"\U0001F577", u"\U0010FFFF", u"\u00E9", u"\u00A0",   u"\t",
    u"+",           u",",          u"(",          u")",      u"Chr$(10)", u"\"+Chr$(10)+\"",
    u"ChrW$(8232)", u", 64,\"",    {u"\0", 1},    u"\x1B",   u"\x9F",
};

// What the other dialects and styles add: the quotes VB.NET reads as quotes,
// a tab, and text that looks like their own pieces.
inline constexpr std::u16string_view kStylePieces[] = {
    u"\u201C",
    u"\u201D",
    u"\uFF02",
    u"\t",
    u"\" & vbLf & \"",
    u"vbCrLf",
    u"MsgBoxStyle.YesNo",
    u"'",
    u"\r\n\r\n",
    u"\u00FF",
    u"\u007F",
    u"~",
};

// Code pieces of Code in Texts, each one that reads back as itself: names,
// members, calls, arithmetic; never what reads as text (a literal, vbCrLf,
// Chr(65)) nor two pieces joined by &.
inline constexpr std::u16string_view kCodePieces[] = {
    u"{strMsg}",
    u"{Err.Description}",
    u"{Format$(Now, \"hh:mm\")}",
    u"{rs!Customer}",
    u"{Range(\"A1\").Value}",
    u"{.Caption}",
    u"{x + 1}",
    u"{Chr(200)}",
    u"{UCase$(s(i))}",
    u"{Me.txtName.Text}",
    u"{{",
    u"}}",
};

class RandomDescriptions
{
public:
    // withStylePieces draws from the pieces the code styles add as well;
    // withFunctions draws the function too, after all else, so that the
    // rest of a seed's description stays as it is without.
    // withCode gives the texts code pieces, and doubles every other brace,
    // as the form holds them with Code in Texts on.
    explicit RandomDescriptions(std::uint32_t seed, bool withStylePieces = false,
                                bool withFunctions = false, bool withCode = false)
        : m_engine(seed), m_stylePieces(withStylePieces), m_functions(withFunctions),
          m_code(withCode)
    {
    }

    DialogDescription Next()
    {
        DialogDescription d;
        d.kind = Below(2) == 0 ? BoxKind::MsgBox : BoxKind::InputBox;
        d.strTitle = Text();
        d.strLine1 = Text();
        d.strLine2 = Text();
        d.strLine3 = Text();
        // A variable's name holds no code.
        const bool code = std::exchange(m_code, false);
        d.strVariable = Text();
        m_code = code;
        // One step past each end of the option tables as well.
        d.buttons = ButtonSet{int(Below(8)) - 1};
        const int icon = int(Below(6)) - 1;
        if (icon >= 0)
            d.icon = IconChoice{icon};
        if (Below(2) == 0)
            d.more = More();
        if (m_functions)
            DrawFunction(d.more);
        // Kept code leaves the form's own choice as reading does.
        if (KeptCode(d.more, Argument::Seconds))
            d.more.seconds = 0;
        if (KeptCode(d.more, Argument::Style)) {
            d.buttons = {};
            d.icon = {};
            d.more.defaultButton = 0;
            for (bool *flag : {&d.more.systemModal, &d.more.helpButton, &d.more.rightAligned,
                               &d.more.rightToLeft, &d.more.setForeground})
                *flag = false;
        }
        return d;
    }

private:
    std::uint32_t Below(std::uint32_t bound) { return m_engine() % bound; }

    // Each option at its default half the time; a default button and a help
    // file or context that the set or the other half does not allow as well.
    MoreOptions More()
    {
        MoreOptions more;
        more.defaultButton = int(Below(6)) - 1;
        for (bool *flag : {&more.systemModal, &more.helpButton, &more.rightAligned,
                           &more.rightToLeft, &more.setForeground})
            *flag = Below(2) == 0;
        more.helpFile = Text();
        more.context = Number();
        more.defaultText = Text();
        more.xPos = Number();
        more.yPos = Number();
        // Code the form keeps as written, in any number argument.
        if (m_code && Below(3) == 0) {
            constexpr Argument kArguments[] = {Argument::Style, Argument::Seconds, Argument::XPos,
                                               Argument::YPos};
            constexpr std::u16string_view kCode[] = {u"intStyle", u"IIf(bAsk, vbYesNo, vbOKOnly)",
                                                     u"vbYesNo + lngFlags", u"Val(txtWait.Text)"};
            more.kept.push_back(KeptArgument{kArguments[Below(std::size(kArguments))],
                                             std::u16string(kCode[Below(std::size(kCode))])});
        }
        return more;
    }

    // Any function, also one of the other kind; what only it takes at its
    // default a quarter of the time, at an edge, or anything it takes.
    void DrawFunction(MoreOptions &more)
    {
        constexpr BoxFunction kFunctions[] = {BoxFunction::Standard, BoxFunction::Popup,
                                              BoxFunction::MessageBoxShow,
                                              BoxFunction::ApplicationInputBox};
        more.function = kFunctions[Below(std::size(kFunctions))];
        constexpr std::int32_t kSeconds[] = {0, 1, 10, 2147483647};
        more.seconds =
            Below(2) == 0 ? kSeconds[Below(std::size(kSeconds))] : std::int32_t(m_engine() >> 1);
        constexpr std::int32_t kTypes[] = {kInputText, kInputFormula, kInputRange, kInputTypes};
        more.inputType = Below(2) == 0 ? kTypes[Below(std::size(kTypes))]
                                       : std::int32_t(m_engine() & std::uint32_t(kInputTypes));
    }

    std::optional<std::int32_t> Number()
    {
        constexpr std::int32_t kEdges[] = {0, -1, 1, 2147483647, -2147483647 - 1};
        const std::uint32_t shape = Below(8);
        if (shape < 4)
            return std::nullopt;
        if (shape < 6)
            return std::int32_t(Below(20000));
        if (shape < 7)
            return kEdges[Below(std::size(kEdges))];
        return std::int32_t(m_engine());
    }

    std::u16string Text()
    {
        const std::uint32_t shape = Below(100);
        std::u16string text;
        if (shape < 25)
            return text;
        if (shape < 30)
            return u" ";
        if (shape < 95) {
            for (std::uint32_t i = 1 + Below(12); i > 0; --i)
                AppendPiece(text);
        } else if (shape < 99) {
            // Long plain runs with a piece here and there, as typed prose.
            for (std::uint32_t i = 1 + Below(6); i > 0; --i) {
                for (std::uint32_t n = Below(2500); n > 0; --n)
                    text += char16_t(u'a' + Below(26));
                AppendPiece(text);
            }
        } else {
            for (std::uint32_t i = 10'000 + Below(40'000); i > 0; --i)
                AppendPiece(text);
        }
        return text;
    }

    void AppendPiece(std::u16string &text)
    {
        if (!m_code)
            return AppendPlainPiece(text);
        if (Below(5) == 0) {
            text += kCodePieces[Below(std::size(kCodePieces))];
            return;
        }
        std::u16string plain;
        AppendPlainPiece(plain);
        for (const char16_t c : plain) {
            text += c;
            if (c == u'{' || c == u'}')
                text += c;
        }
    }

    void AppendPlainPiece(std::u16string &text)
    {
        const std::uint32_t kind = Below(10);
        if (kind < 7) {
            const std::uint32_t piece =
                Below(std::size(kPieces) + (m_stylePieces ? std::size(kStylePieces) : 0));
            text += piece < std::size(kPieces) ? kPieces[piece]
                                               : kStylePieces[piece - std::size(kPieces)];
        } else if (kind < 8) {
            const std::uint32_t code = 0x10000 + Below(0x100000);
            text += char16_t(0xD800 + ((code - 0x10000) >> 10));
            text += char16_t(0xDC00 + ((code - 0x10000) & 0x3FF));
        } else {
            // Any BMP character outside the surrogate range.
            const std::uint32_t unit = Below(0x10000 - 0x800);
            text += char16_t(unit < 0xD800 ? unit : unit + 0x800);
        }
    }

    std::mt19937 m_engine;
    bool m_stylePieces;
    bool m_functions;
    bool m_code;
};

} // namespace tasvorin
