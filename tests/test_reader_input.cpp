// Texts no one writes on purpose, pasted or piped in all the same: each one
// reads or is refused with a place within it, and never crashes or hangs.
#include "reader.h"
#include "text_places.h"

#include <QTest>

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

using namespace tasvorin;
using namespace std::string_literals;

namespace {

constexpr std::size_t k16MiB = std::size_t(16) << 20;

std::u16string Repeated(std::u16string_view unit, std::size_t count)
{
    std::u16string text;
    text.reserve(unit.size() * count);
    for (std::size_t i = 0; i < count; ++i)
        text += unit;
    return text;
}

std::u16string Number(std::size_t n)
{
    const std::string digits = std::to_string(n);
    return std::u16string(digits.begin(), digits.end());
}

// "MsgBox p0 & p1 & ..." until the text is at least units long; the brace
// form it reads as goes to pieces.
std::u16string JoinedNames(std::size_t count, std::size_t units, std::u16string *pieces)
{
    std::u16string text = u"MsgBox p0";
    *pieces = u"{p0}";
    for (std::size_t i = 1; i < count || text.size() < units; ++i) {
        const std::u16string name = u"p" + Number(i);
        text += u" & " + name;
        *pieces += u"{" + name + u"}";
    }
    return text;
}

struct Case
{
    const char *name;
    // The text, and what its prompt reads as; nothing for a refusal.
    std::u16string (*make)(std::u16string *prompt);
    std::optional<ReadFault> refusal = std::nullopt;
    int buttons = 0; // the button option the style reads as
};

const Case kCases[] = {
    {"lone surrogates in a text",
     [](std::u16string *prompt) {
         *prompt = u"a\xD800"
                   u"b\xDC00";
         return u"MsgBox \"" + *prompt + u"\", vbYesNo";
     },
     std::nullopt, 2},
    {"lone surrogates as code",
     [](std::u16string *prompt) {
         *prompt = u"{x\xDC00\xD800}!";
         return std::u16string(u"MsgBox x\xDC00\xD800 & \"!\"");
     }},
    {"NUL units in the texts",
     [](std::u16string *prompt) {
         *prompt = u"a\0b\0"s;
         return u"MsgBox \""s + *prompt + u"\", , \"\0\""s;
     }},
    {"a NUL unit between the arguments",
     [](std::u16string *) { return u"MsgBox \"a\",\0 vbYesNo"s; }, ReadFault::OutOfPlace},
    {"16 MiB on one line",
     [](std::u16string *prompt) {
         *prompt = Repeated(u"x", k16MiB);
         return u"MsgBox \"" + *prompt + u"\"";
     }},
    {"16 MiB of code pieces joined by &",
     [](std::u16string *prompt) { return JoinedNames(1, k16MiB, prompt); }},
    {"100,000 code pieces joined by &",
     [](std::u16string *prompt) { return JoinedNames(100'000, 0, prompt); }},
    {"10,000 nested parentheses",
     [](std::u16string *) {
         return u"MsgBox " + Repeated(u"(", 10'000) + u"\"a\"" + Repeated(u")", 10'000);
     },
     ReadFault::TooDeep},
    {"100,000 unary minuses in the style",
     [](std::u16string *prompt) {
         *prompt = u"a";
         return u"x = MsgBox(\"a\", " + Repeated(u"-", 100'000) + u"1)";
     },
     std::nullopt, 1},
    {"100,000 unary minuses in the prompt",
     [](std::u16string *prompt) {
         *prompt = u"{" + Repeated(u"-", 100'000) + u"x}";
         return u"MsgBox " + Repeated(u"-", 100'000) + u"x";
     }},
    {"100,000 minuses each before a Not",
     [](std::u16string *) { return u"MsgBox \"a\", " + Repeated(u"- Not ", 100'000) + u"1"; },
     ReadFault::TooDeep},
    {"a text of 1 million line ends", [](std::u16string *) { return Repeated(u"\n", 1'000'000); },
     ReadFault::NoCall},
    {"an input box before 1 million line ends",
     [](std::u16string *prompt) {
         *prompt = u"Name?";
         return u"s = InputBox(\"Name?\")" + Repeated(u"\r\n", 1'000'000);
     },
     std::nullopt, 1},
    {"a text of only (", [](std::u16string *) { return std::u16string(u"("); }, ReadFault::NoCall},
};

} // namespace

class TestReaderInput : public QObject
{
    Q_OBJECT

private slots:
    void badInput_data();
    void badInput();
};

void TestReaderInput::badInput_data()
{
    QTest::addColumn<int>("index");
    for (std::size_t i = 0; i < std::size(kCases); ++i)
        QTest::newRow(kCases[i].name) << int(i);
}

void TestReaderInput::badInput()
{
    QFETCH(int, index);
    const Case &c = kCases[index];
    std::u16string prompt;
    const std::u16string text = c.make(&prompt);

    const ReadResult read = ReadStatement(text);
    if (c.refusal) {
        QVERIFY(!read.description);
        QVERIFY(read.error);
        QCOMPARE(int(read.error->fault), int(*c.refusal));
        QVERIFY(PlaceIsInText(text, read.error->line, read.error->column));
        return;
    }
    QVERIFY(read.description);
    // Every unit comes back, in the brace form where there is code.
    QVERIFY(read.description->strLine1 == prompt);
    QCOMPARE(read.codeInTexts, prompt.starts_with(u'{'));
    QCOMPARE(read.description->buttons.index, c.buttons);
    QVERIFY(read.spans.call.end <= text.size());
}

QTEST_GUILESS_MAIN(TestReaderInput)
#include "test_reader_input.moc"
