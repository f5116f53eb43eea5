#include "statement.h"

#include "code_pieces.h"
#include "dialects.h"
#include "functions.h"
#include "text_scan.h"

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <limits>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tasvorin {
namespace {

// Characters that cannot stand verbatim inside a string literal of a single
// source line: the quote, doubled, and the line breaks, joined in as codes.
// The other control characters but tab are joined in too: an editor would
// show them as nothing, or store the line cut at a NUL. VB.NET also reads
// three other characters as quotes; ASCII-safe text joins in every character
// outside printable ASCII.
constexpr char16_t kOtherQuotes[] = {u'\u201C', u'\u201D', u'\uFF02'};

enum class Scan
{
    Plain,
    OtherQuotes,
    AsciiSafe
};

// All ones when c may need an escape: every C0 and C1 control (CR, LF and
// U+0085 among them), DEL, the quote, U+2028 and U+2029, and the other quotes
// where they count; for ASCII-safe text, everything outside 0x20..0x7E and
// the quote. Written as branch-free masks of the character's own width so
// that compilers turn a block of them into vector compares.
template <Scan kScan> constexpr std::uint16_t MayNeedEscape(char16_t c)
{
    if constexpr (kScan == Scan::AsciiSafe)
        return std::uint16_t(-int(std::uint16_t(c - 0x20u) > 0x5Eu)) | OnesIf(c, u'"');
    const std::uint16_t plain =
        OnesIf(c & 0xFF60u, 0) | OnesIf(c, 0x7Fu) | OnesIf(c, u'"') | OnesIf(c | 1u, 0x2029u);
    if constexpr (kScan == Scan::OtherQuotes)
        return plain | OnesIf(c | 1u, 0x201Du) | OnesIf(c, 0xFF02u);
    return plain;
}

// The exact test, for one character at a time: almost every character is
// above the quote and is neither DEL, a C1 control nor a separator.
template <Scan kScan> constexpr bool NeedsEscape(char16_t c)
{
    if constexpr (kScan == Scan::AsciiSafe)
        return c < 0x20 || c > 0x7E || c == u'"';
    if (c > u'"') {
        if (kScan == Scan::OtherQuotes && (c == u'\u201C' || c == u'\u201D' || c == u'\uFF02'))
            return true;
        return (c >= u'\x7F' && c <= u'\x9F') || c == u'\u2028' || c == u'\u2029';
    }
    return c == u'"' || (c < u' ' && c != u'\t');
}

// The fast tests must never let an escaped character through.
template <Scan kScan> constexpr bool Escapes(char16_t c)
{
    return NeedsEscape<kScan>(c) && MayNeedEscape<kScan>(c) != 0;
}
static_assert([] {
    for (const char16_t c : kLineBreaks) {
        if (!Escapes<Scan::Plain>(c) || !Escapes<Scan::OtherQuotes>(c))
            return false;
    }
    for (const char16_t c : kOtherQuotes) {
        if (!Escapes<Scan::OtherQuotes>(c) || NeedsEscape<Scan::Plain>(c))
            return false;
    }
    for (const char16_t c : {u'\0', u'\x1B', u'\x1F', u'\x7F', u'\x80', u'\x9F'}) {
        if (!Escapes<Scan::Plain>(c) || !Escapes<Scan::OtherQuotes>(c))
            return false;
    }
    for (const char16_t c : {u'\t', u' ', u'~', u'\xA0'}) {
        if (NeedsEscape<Scan::Plain>(c) || NeedsEscape<Scan::OtherQuotes>(c))
            return false;
    }
    for (const char16_t c : {u'\0', u'\t', u'\x1F', u'"', u'\x7F', u'\u00E9', char16_t(0xD83D),
                             u'\u201C', u'\uFFFF'}) {
        if (!Escapes<Scan::AsciiSafe>(c))
            return false;
    }
    return Escapes<Scan::Plain>(u'"') && Escapes<Scan::OtherQuotes>(u'"');
}());

// Length of the leading run that is copied verbatim.
template <Scan kScan> std::size_t VerbatimRun(std::u16string_view text)
{
    // Escapes often come in pairs: CR LF, or quotes typed doubled already.
    if (!text.empty() && NeedsEscape<kScan>(text.front()))
        return 0;
    return FindFirst(
        text, 0, [](char16_t c) { return MayNeedEscape<kScan>(c); },
        [](char16_t c) { return NeedsEscape<kScan>(c); });
}

void AppendDigits(std::u16string &out, std::int64_t value)
{
    const std::string digits = std::to_string(value);
    out.append(digits.begin(), digits.end());
}

// How texts are written in one code style.
struct TextStyle
{
    const DialectSpelling *spelling;
    bool named;
    Scan scan;
    // Today's spelling begins and ends a text with a literal, even an empty
    // one (""+Chr$(13)+""), though never puts one between two codes; every
    // other style leaves empty literals out.
    bool compact;
    std::u16string_view join;
    bool interpolated; // one $"..." string, codes in its holes
    // Whether texts hold {code} pieces, and whether one with code is
    // written as an interpolated string where the dialect has them.
    bool codeInTexts;
    bool interpolates;
};

// Writes one text expression: literals joined to character codes.
class TextWriter
{
public:
    TextWriter(std::u16string &out, const TextStyle &style) : m_out(out), m_style(style)
    {
        if (m_style.interpolated) {
            m_out += u"$\"";
            m_open = m_any = true;
        } else if (!m_style.compact) {
            Open();
        }
    }

    void Text(std::u16string_view text)
    {
        FlushCr();
        switch (m_style.scan) {
        case Scan::Plain:
            return Write<Scan::Plain>(text);
        case Scan::OtherQuotes:
            return Write<Scan::OtherQuotes>(text);
        case Scan::AsciiSafe:
            return Write<Scan::AsciiSafe>(text);
        }
    }

    // A character's code, or the constant that names it. A CR that ends one
    // line of the prompt waits for the line feed that may join the next, so
    // that the code does not hang on where the lines were split.
    void Code(std::u16string_view text, std::size_t &used)
    {
        if (m_pendingCr) {
            m_pendingCr = false;
            if (text.starts_with(u'\n')) {
                std::size_t pair = 0;
                WriteCode(u"\r\n", pair);
                used = 1;
                return;
            }
            std::size_t cr = 0;
            WriteCode(u"\r", cr);
        }
        if (m_style.named && text == u"\r") {
            m_pendingCr = true;
            used = 1;
            return;
        }
        WriteCode(text, used);
    }

    // Where one line of the prompt ends and the next begins.
    void Joint()
    {
        std::size_t used = 0;
        Code(u"\n", used);
    }

    // Code written as it is.
    void Expression(std::u16string_view code)
    {
        FlushCr();
        Piece(code);
    }

    // Characters that need no escape, not even a brace's doubling.
    void Verbatim(std::u16string_view characters)
    {
        FlushCr();
        Open();
        m_out += characters;
    }

    void Finish()
    {
        FlushCr();
        if (m_open) {
            m_out += u'"';
        } else if (!m_any) {
            m_out += u"\"\"";
        } else if (!m_style.compact) {
            m_out += m_style.join;
            m_out += u"\"\"";
        }
    }

private:
    void FlushCr()
    {
        if (!m_pendingCr)
            return;
        m_pendingCr = false;
        std::size_t used = 0;
        WriteCode(u"\r", used);
    }

    void WriteCode(std::u16string_view text, std::size_t &used)
    {
        if (m_style.named) {
            for (const NamedCharacters &named : m_style.spelling->namedCharacters) {
                if (text.starts_with(named.characters)) {
                    Piece(named.name);
                    used = named.characters.size();
                    return;
                }
            }
        }
        const char16_t c = text.front();
        m_code.assign(c < 0x80 ? m_style.spelling->narrowCode : m_style.spelling->wideCode);
        AppendDigits(m_code, c);
        m_code += u')';
        Piece(m_code);
        used = 1;
    }

    template <Scan kScan> void Write(std::u16string_view text)
    {
        // Slices of two kilobytes are still in the first-level cache from the
        // scan when they are copied.
        constexpr std::size_t kSlice = 1024;
        while (!text.empty()) {
            const std::u16string_view slice = text.substr(0, kSlice);
            const std::size_t run = VerbatimRun<kScan>(slice);
            if (run > 0) {
                Open();
                m_out.append(slice.substr(0, run));
                text.remove_prefix(run);
            }
            if (run < slice.size()) {
                std::size_t used = 1;
                if (text.front() == u'"') {
                    Open();
                    m_out += u"\"\"";
                } else {
                    Code(text, used);
                }
                text.remove_prefix(used);
            }
        }
    }

    void Open()
    {
        if (m_open)
            return;
        if (m_any)
            m_out += m_style.join;
        m_out += u'"';
        m_open = m_any = true;
    }

    void Piece(std::u16string_view piece)
    {
        if (m_style.interpolated) {
            AppendCodePiece(m_out, piece);
            return;
        }
        if (m_open) {
            m_out += u'"';
            m_open = false;
        }
        if (m_any)
            m_out += m_style.join;
        m_out += piece;
        m_any = true;
    }

    std::u16string &m_out;
    const TextStyle &m_style;
    std::u16string m_code;
    bool m_open = false;
    bool m_any = false;
    bool m_pendingCr = false;
};

// A text's runs: literals as the writer spells them, code as it is. Inside
// an interpolated string a brace is doubled.
void WriteRuns(TextWriter &writer, std::span<const TextRun> runs, bool interpolated)
{
    for (const TextRun &run : runs) {
        if (run.code) {
            writer.Expression(run.text);
            continue;
        }
        std::u16string_view rest = run.text;
        std::size_t brace = std::u16string_view::npos;
        while (interpolated && (brace = rest.find_first_of(u"{}")) != rest.npos) {
            writer.Text(rest.substr(0, brace + 1));
            writer.Verbatim(rest.substr(brace, 1));
            rest.remove_prefix(brace + 1);
        }
        writer.Text(rest);
    }
}

// A text that may hold {code}: one that does is written in the style for it,
// one that does not as if its braces were plain text.
void AppendPieces(std::u16string &out, std::span<const std::u16string_view> lines,
                  const TextStyle &style)
{
    std::vector<std::vector<TextRun>> split;
    split.reserve(lines.size());
    bool hasCode = false;
    for (const std::u16string_view line : lines) {
        split.push_back(SplitCodePieces(line));
        hasCode = hasCode || std::ranges::any_of(split.back(), &TextRun::code);
    }
    TextStyle used = style;
    if (hasCode) {
        // Code joined with + would add numbers; & joins them as text.
        used.compact = true;
        used.join = u" & ";
        used.interpolated = style.interpolates && style.spelling->interpolates;
    }
    TextWriter writer(out, used);
    for (std::size_t i = 0; i < split.size(); ++i) {
        if (i > 0)
            writer.Joint();
        WriteRuns(writer, split[i], used.interpolated);
    }
    writer.Finish();
}

// The lines of one text, joined by line feeds.
void AppendLines(std::u16string &out, std::span<const std::u16string_view> lines,
                 const TextStyle &style)
{
    if (style.codeInTexts)
        return AppendPieces(out, lines, style);
    TextWriter writer(out, style);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i > 0)
            writer.Joint();
        writer.Text(lines[i]);
    }
    writer.Finish();
}

void AppendText(std::u16string &out, std::u16string_view text, const TextStyle &style)
{
    if (style.codeInTexts)
        return AppendPieces(out, {&text, 1}, style);
    TextWriter writer(out, style);
    writer.Text(text);
    writer.Finish();
}

void AppendNumber(std::u16string &out, std::int32_t value)
{
    out += u' ';
    // The literal 2147483648 does not fit a Long, so the lowest value is
    // written as its bit pattern.
    if (value == std::numeric_limits<std::int32_t>::min())
        out += u"&H80000000";
    else
        AppendDigits(out, value);
}

void AppendStyleNumber(std::u16string &out, const DialectSpelling &spelling, std::int32_t value)
{
    out += spelling.numberOpen;
    AppendDigits(out, value);
    out += spelling.numberClose;
}

std::u16string_view NameOf(std::span<const NamedValue> names, std::int32_t value)
{
    for (const NamedValue &named : names) {
        if (named.value == value)
            return named.name;
    }
    return {};
}

// The style as the sum of its parts: the button set always, then the icon,
// the default button and each flag that is set, in code order.
void AppendStyle(std::u16string &out, std::int32_t style, const CodeStyle &codeStyle)
{
    const DialectSpelling &spelling = SpellingOf(codeStyle.dialect);
    out += u' ';
    if (!codeStyle.namedConstants) {
        AppendStyleNumber(out, spelling, style);
        return;
    }
    const auto append = [&](std::int32_t part, std::u16string_view name) {
        if (name.empty())
            AppendStyleNumber(out, spelling, part);
        else
            out += name;
    };
    append(style & kButtonMask, NameOf(spelling.styleNames, style & kButtonMask));
    for (const std::int32_t mask : {kIconMask, kDefaultButtonMask}) {
        if (const std::int32_t part = style & mask) {
            out += spelling.styleJoin;
            append(part, NameOf(spelling.styleNames, part));
        }
    }
    for (const StyleFlag &flag : kStyleFlags) {
        if (style & flag.value) {
            out += spelling.styleJoin;
            append(flag.value, flag.names[std::size_t(codeStyle.dialect)]);
        }
    }
}

// One argument: a text, a number, a word written as it is (a constant, or
// a named argument), or left out. A word of its own stands for one left out
// where a later one is given; else the place is left empty.
struct Optional
{
    const std::u16string *text = nullptr;
    std::optional<std::int32_t> number;
    std::u16string word;
    std::u16string absent;
    bool named = false; // the word names its argument, so needs no place before it
    bool Given() const { return text != nullptr || number.has_value() || !word.empty(); }
};

void AppendOptionals(std::u16string &out, std::span<const Optional> optionals,
                     const TextStyle &style)
{
    std::size_t last = optionals.size();
    while (last > 0 && (!optionals[last - 1].Given() || optionals[last - 1].named))
        --last;
    for (std::size_t i = 0; i < optionals.size(); ++i) {
        const Optional &a = optionals[i];
        if (i >= last && !(a.named && a.Given()))
            continue;
        out += u',';
        if (a.text)
            AppendText(out, *a.text, style);
        else if (a.number)
            AppendNumber(out, *a.number);
        else if (!a.word.empty())
            out += a.word;
        else if (!a.absent.empty())
            out += a.absent;
        else
            out += u' ';
    }
}

std::u16string Word(std::u16string_view name)
{
    std::u16string word(1, u' ');
    word += name;
    return word;
}

// One of MessageBox.Show's enumerations: its part of the style, named; the
// stand-in's name is written when a later argument is given.
Optional EnumerationArgument(std::span<const NamedValue> names, std::int32_t part,
                             std::int32_t standIn)
{
    Optional a;
    a.absent = Word(NameOf(names, standIn));
    if (part != standIn)
        a.word = Word(NameOf(names, part));
    return a;
}

Optional EnumerationArgument(std::span<const NamedValue> names, std::int32_t part)
{
    return EnumerationArgument(names, part, names.front().value);
}

// WPF's default button is the answer it gives; the first one stands in.
Optional DefaultResultArgument(std::int32_t style, int defaultButton)
{
    const std::span<const MsgBoxResult> results = ButtonResults(style & kButtonMask);
    const std::size_t index = std::size_t(defaultButton) < results.size() ? defaultButton : 0;
    return EnumerationArgument(WpfResultNames(), std::int32_t(results[index]),
                               std::int32_t(results.front()));
}

// WPF's call always names the buttons and the image, which tell its
// enumerations from Windows Forms'.
Optional NamedArgument(std::span<const NamedValue> names, std::int32_t part)
{
    Optional a;
    a.word = Word(NameOf(names, part));
    return a;
}

// An argument written as name:=value.
Optional NamedArgument(std::u16string_view name, std::u16string_view value)
{
    Optional a;
    a.word = Word(name);
    a.word += u":=";
    a.word += value;
    a.named = true;
    return a;
}

// Code kept as it was read, where a number gets its space before it.
std::u16string KeptWord(const Parameter &parameter, const std::u16string &code)
{
    return parameter.type == ArgumentType::Text ? code : Word(code);
}

// MessageBoxOptions has no member 0.
constexpr char16_t kNoOptions[] = u" CType(0, MessageBoxOptions)";

Optional OptionsArgument(std::int32_t style)
{
    Optional a;
    a.absent = kNoOptions;
    for (const NamedValue &option : MessageBoxOptionNames()) {
        if (style & option.value) {
            a.word += a.word.empty() ? u" " : u" Or ";
            a.word += option.name;
        }
    }
    return a;
}

std::size_t VerbatimSize(const GeneratedStatement &s)
{
    // Room for the longest fixed part, MessageBox.Show's enumerations and
    // help overload, so that a long text is never copied to grow the line.
    constexpr std::size_t kFixedPieces = 320;
    std::size_t size =
        kFixedPieces + s.strTitle.size() + s.more.helpFile.size() + s.more.defaultText.size();
    if (s.intLineCount >= 1)
        size += s.strLine1.size();
    if (s.intLineCount >= 2)
        size += s.strLine2.size();
    if (s.intLineCount >= 3)
        size += s.strLine3.size();
    return size;
}

// Whether MessageBox.Show is written with WPF's enumerations: WPF has no
// name for two of the button sets and no help overloads.
bool WritesWpf(const CodeStyle &style, const MoreOptions &more, std::int32_t value)
{
    return style.wpfNames && more.function == BoxFunction::MessageBoxShow &&
           !NameOf(WpfButtonNames(), value & kButtonMask).empty() && !more.helpButton &&
           more.helpFile.empty() && !KeptCode(more, Argument::Help);
}

// The answer of a range input box is an object.
bool AnswersObject(const MoreOptions &more)
{
    return more.function == BoxFunction::ApplicationInputBox && more.inputType == kInputRange;
}

} // namespace

GeneratedStatement BuildStatement(DialogDescription description)
{
    return BuildStatement(std::move(description), CodeStyle{});
}

GeneratedStatement BuildStatement(DialogDescription description, const CodeStyle &codeStyle)
{
    if (description.more.function != BoxFunction::Standard)
        description = TakingEffect(std::move(description), codeStyle.dialect);
    GeneratedStatement s;
    s.intStyle = StyleValue(description);
    s.intLineCount = LineCount(description);
    s.kind = description.kind;
    s.buttons = description.buttons;
    s.style = codeStyle;
    description.more.defaultButton = DefaultButton(description);
    s.more = std::move(description.more);
    s.strTitle = std::move(description.strTitle);
    s.strLine1 = std::move(description.strLine1);
    s.strLine2 = std::move(description.strLine2);
    s.strLine3 = std::move(description.strLine3);
    s.strVariable = description.strVariable.empty() ? std::u16string(u"Message")
                                                    : std::move(description.strVariable);

    const DialectSpelling &spelling = SpellingOf(codeStyle.dialect);
    const Scan scan = codeStyle.asciiSafe    ? Scan::AsciiSafe
                      : spelling.otherQuotes ? Scan::OtherQuotes
                                             : Scan::Plain;
    const TextStyle textStyle{&spelling,
                              codeStyle.namedConstants,
                              scan,
                              codeStyle.namedConstants || codeStyle.asciiSafe ||
                                  codeStyle.dialect != Dialect::Vb6,
                              spelling.join,
                              false,
                              codeStyle.codeInTexts,
                              codeStyle.interpolated};
    const BoxKind kind = s.kind;
    const MoreOptions &more = s.more;
    const FunctionFacts &facts = FactsOf(more.function, kind);
    std::u16string &code = s.strCode;
    code.reserve(VerbatimSize(s));
    code += facts.name;
    code += u'(';
    if (s.intLineCount == 0) {
        code += kind == BoxKind::MsgBox ? u"\" \"" : u"\"\"";
    } else {
        const std::u16string_view lines[] = {s.strLine1, s.strLine2, s.strLine3};
        AppendLines(code, std::span(lines).first(std::size_t(s.intLineCount)), textStyle);
    }

    const bool anyKept = !more.kept.empty();
    const auto kept = [&](Argument argument) {
        return anyKept ? KeptCode(more, argument) : nullptr;
    };
    // MsgBox and the input boxes take the help file and context both or
    // neither; one kept as code passes both.
    const bool passHelp = (HasHelp(more) || kept(Argument::HelpFile) || kept(Argument::Context)) &&
                          TakesHelp(facts, codeStyle.dialect);
    const bool wpf = WritesWpf(codeStyle, more, s.intStyle);
    // The title and what stands before it are always written; the rest only
    // up to the last one given.
    std::vector<Optional> optionals;
    for (const Parameter &parameter : facts.arguments.subspan(1)) {
        // Code kept for an argument stands instead of what the fields make of it.
        const std::u16string *keptCode = kept(parameter.argument);
        Optional a;
        if (keptCode)
            a.word = KeptWord(parameter, *keptCode);
        switch (parameter.argument) {
        case Argument::Prompt:    // written above
        case Argument::Navigator: // with Help
        case Argument::Param:
            continue;
        case Argument::Title:
            code += u',';
            AppendText(code, s.strTitle, textStyle);
            continue;
        case Argument::Style:
            code += u',';
            if (keptCode)
                code += a.word;
            else
                AppendStyle(code, s.intStyle, codeStyle);
            continue;
        case Argument::Seconds:
            code += u',';
            if (keptCode)
                code += a.word;
            else
                AppendNumber(code, more.seconds);
            continue;
        case Argument::HelpFile:
            if (!passHelp)
                a.word.clear();
            else if (!keptCode && !more.helpFile.empty())
                a.text = &more.helpFile;
            break;
        case Argument::Context:
            if (!passHelp)
                a.word.clear();
            else if (!keptCode)
                a.number = more.context;
            break;
        case Argument::DefaultText:
            if (!keptCode && !more.defaultText.empty())
                a.text = &more.defaultText;
            break;
        case Argument::XPos:
            if (!keptCode)
                a.number = more.xPos;
            break;
        case Argument::YPos:
            if (!keptCode)
                a.number = more.yPos;
            break;
        case Argument::InputType:
            if (keptCode) {
                a = NamedArgument(parameter.names.front(), *keptCode);
            } else if (more.inputType != kInputText) {
                std::u16string type;
                AppendDigits(type, more.inputType);
                a = NamedArgument(parameter.names.front(), type);
            }
            break;
        case Argument::Buttons:
            if (!keptCode)
                a = wpf ? NamedArgument(WpfButtonNames(), s.intStyle & kButtonMask)
                        : EnumerationArgument(MessageBoxButtonNames(), s.intStyle & kButtonMask);
            break;
        case Argument::Icon:
            if (!keptCode)
                a = wpf ? NamedArgument(WpfImageNames(), s.intStyle & kIconMask)
                        : EnumerationArgument(MessageBoxIconNames(), s.intStyle & kIconMask);
            break;
        case Argument::DefaultButton:
            if (!keptCode)
                a = wpf ? DefaultResultArgument(s.intStyle, more.defaultButton)
                        : EnumerationArgument(MessageBoxDefaultButtonNames(),
                                              s.intStyle & kDefaultButtonMask);
            break;
        case Argument::Options:
            // WPF's MessageBoxOptions has Windows Forms' names.
            if (!keptCode)
                a = OptionsArgument(s.intStyle);
            break;
        case Argument::Help:
            if (!TakesHelp(facts, codeStyle.dialect)) {
                a.word.clear();
            } else if (keptCode || !more.helpFile.empty()) {
                if (!keptCode)
                    a.text = &more.helpFile;
                // Without a context the help file is the last argument.
                // The reader keeps a help topic's code as the Param it is.
                const std::u16string *context = kept(Argument::Context);
                if (!context)
                    context = kept(Argument::Param);
                if (context || more.context) {
                    optionals.push_back(std::move(a));
                    Optional navigator;
                    navigator.word = u" HelpNavigator.TopicId";
                    optionals.push_back(std::move(navigator));
                    a = Optional{};
                    if (context)
                        a.word = Word(*context);
                    else
                        a.number = more.context;
                }
            } else if (more.helpButton) {
                a.word = u" True";
            }
            break;
        }
        optionals.push_back(std::move(a));
    }
    AppendOptionals(code, optionals, textStyle);
    code += u')';

    return s;
}

std::u16string BuildAssignment(const GeneratedStatement &statement)
{
    std::u16string text;
    text.reserve(statement.strVariable.size() + 3 + statement.strCode.size());
    text += statement.strVariable;
    text += u" = ";
    text += statement.strCode;
    return text;
}

std::u16string BuildCode(const GeneratedStatement &statement)
{
    const DialectSpelling &spelling = SpellingOf(statement.style.dialect);
    const FunctionFacts &facts = FactsOf(statement.more.function, statement.kind);
    const std::span<const NamedValue> resultNames =
        WritesWpf(statement.style, statement.more, statement.intStyle) ? WpfResultNames()
        : facts.resultNames.empty()                                    ? spelling.resultNames
                                                                       : facts.resultNames;
    const std::u16string_view call = statement.strCode;
    const std::u16string_view variable = statement.strVariable;
    const ResultForm form = statement.style.result;
    std::u16string text;
    text.reserve(call.size() + 256);
    const auto line = [&](std::initializer_list<std::u16string_view> pieces) {
        if (!text.empty())
            text += u'\n';
        for (const std::u16string_view piece : pieces)
            text += piece;
    };
    const auto resultName = [&](MsgBoxResult result) {
        return NameOf(resultNames, std::int32_t(result));
    };
    const bool tests = form == ResultForm::IfThen || form == ResultForm::SelectCase;

    // An input box is there for its answer: the forms without a test keep
    // the assignment, the forms with one test it for Cancel.
    if (statement.kind == BoxKind::InputBox) {
        if (facts.cancel == CancelAnswer::EmptyText) {
            line({variable, u" = ", call});
            if (tests) {
                line({spelling.cancelOpen, variable, spelling.cancelClose});
                line({spelling.endIf});
            }
            return text;
        }
        // Excel's Cancel is False, of type Boolean, which no typed answer
        // but a logical one is; a range is set, and Cancel leaves it unset
        // after the error that setting False raises.
        if (!AnswersObject(statement.more)) {
            line({variable, u" = ", call});
            if (tests) {
                line({u"If VarType(", variable, u") = vbBoolean Then"});
                line({spelling.endIf});
            }
        } else if (!tests) {
            line({u"Set ", variable, u" = ", call});
        } else {
            line({u"Set ", variable, u" = Nothing"});
            line({u"On Error Resume Next"});
            line({u"Set ", variable, u" = ", call});
            line({u"On Error GoTo 0"});
            line({u"If ", variable, u" Is Nothing Then"});
            line({spelling.endIf});
        }
        return text;
    }

    const std::span<const MsgBoxResult> results = ButtonResults(ButtonCode(statement.buttons));
    // A timeout is one more answer to test.
    std::u16string timedOut;
    if (facts.timedOut && statement.more.seconds > 0)
        AppendDigits(timedOut, *facts.timedOut);
    switch (form) {
    case ResultForm::Assign:
        line({variable, u" = ", call});
        break;
    case ResultForm::Call: {
        const std::u16string_view name = facts.name;
        const std::u16string_view arguments =
            call.substr(name.size() + 1, call.size() - name.size() - 2);
        line({name, spelling.callOpen, arguments, spelling.callClose});
        break;
    }
    case ResultForm::IfThen:
        if (timedOut.empty()) {
            line({spelling.ifOpen, call, u" = ", resultName(results.front()), spelling.ifClose});
        } else {
            line({variable, u" = ", call});
            line(
                {spelling.ifOpen, variable, u" = ", resultName(results.front()), spelling.ifClose});
            line({u"ElseIf ", variable, u" = ", timedOut, spelling.ifClose});
        }
        line({spelling.endIf});
        break;
    case ResultForm::SelectCase:
        line({spelling.selectOpen, call});
        for (const MsgBoxResult result : results)
            line({spelling.caseOpen, resultName(result)});
        if (!timedOut.empty())
            line({spelling.caseOpen, timedOut});
        line({spelling.endSelect});
        break;
    }
    return text;
}

} // namespace tasvorin
