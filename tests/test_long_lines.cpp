// Lines longer than the VB6 and VBA editor holds, as Copy writes them anew
// and as the splice gives the user's code back.
#include "code_pieces.h"
#include "long_lines.h"
#include "random_descriptions.h"
#include "reader.h"
#include "splice.h"
#include "statement.h"

#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QTest>

#include <cstdint>
#include <string>

using namespace tasvorin;

namespace {

QString Q(const std::u16string &text)
{
    return QString::fromStdU16String(text);
}

std::u16string U(const QString &text)
{
    return text.toStdU16String();
}

QString Times(int count, const QString &piece)
{
    return piece.repeated(count);
}

// Lies outside the 16-bit range, so it takes two UTF-16 units. The rows use it to tell counting
// characters from counting units.
const QString kSpider = QString::fromUcs4(U"\U0001F577");

QStringList PhysicalLines(const QString &text)
{
    // The pair comes first in the pattern so that it counts as one break. Split in two, it would
    // leave an empty line between, and that would reset the count of continuations in
    // WhyNotLoaded().
    return text.split(QRegularExpression(QStringLiteral("\r\n|\r|\n")));
}

// Characters as the editor counts them: a surrogate pair is one.
qsizetype Characters(const QString &line)
{
    return line.toUcs4().size();
}

// Why a text the editor is to load does not load: a physical line too
// long, or a statement continued too often; empty when it loads.
QString WhyNotLoaded(const QString &text)
{
    qsizetype continuations = 0;
    for (const QString &line : PhysicalLines(text)) {
        if (Characters(line) > qsizetype(kLineCharacters))
            return QStringLiteral("a line of %1 characters").arg(Characters(line));
        // Counts the lines in a row that end in a continuation mark, and starts again at the first
        // that does not. Trimming first lets blanks after the mark pass. A statement over 25 lines
        // has 24 marks and still loads.
        continuations = line.trimmed().endsWith(QLatin1String(" _")) ? continuations + 1 : 0;
        if (continuations > qsizetype(kStatementContinuations))
            return QStringLiteral("%1 continuations").arg(continuations);
    }
    return {};
}

// codeInTexts must be what the code was written with, or a piece of code within a text would not
// read back as the same description.
ReadResult Read(const std::u16string &text, bool codeInTexts)
{
    ReadOptions options;
    options.codeInTexts = codeInTexts;
    return ReadStatement(text, options);
}

ContinuedText Continued(const std::u16string &code, Dialect dialect)
{
    // One span over the whole code marks all of it as changed, so a cut may fall anywhere, as for
    // a statement that Copy has just written.
    const Span whole{0, code.size()};
    return ContinueLongLines(code, {&whole, 1}, dialect);
}

} // namespace

// Two tests compare exact texts from tables, one for code written anew and one for code spliced
// into the user's own. The other two run seeded random descriptions through the same functions.
// All four rest on one rule: a text that was continued must read as the same description as
// before, unless it is refused as too long.
class TestLongLines : public QObject
{
    Q_OBJECT

private slots:
    void newLines_data();
    void newLines();
    void splicedLines_data();
    void splicedLines();
    void everyCopyLoads();
    void cutsReadTheSame();
};

void TestLongLines::newLines_data()
{
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QString>("title");
    QTest::addColumn<int>("dialect");
    QTest::addColumn<int>("result");
    QTest::addColumn<bool>("codeInTexts");
    QTest::addColumn<QString>("expected"); // "" when it is the line as BuildCode writes it
    QTest::addColumn<bool>("refused");

    // Enumerations travel through the table as int, and newLines() casts them back.
    const int vb6 = int(Dialect::Vb6);
    const int assign = int(ResultForm::Assign);
    const QString a(QStringLiteral("a"));
    const QString x(QStringLiteral("x"));
    // The fixed parts take 27 characters: 18 up to and including the opening quote, and 9 from the
    // closing quote to the bracket. With 996 letters that makes 1,023, the most a line may hold;
    // the next row has one letter more.
    QTest::newRow("1,023 characters stay one line")
        << QStringList{Times(996, a)} << "T" << vb6 << assign << false << "" << false;
    QTest::newRow("1,024 go on before the title")
        << QStringList{Times(997, a)} << "T" << vb6 << assign << false
        << "Message = MsgBox(\"" + Times(997, a) + "\", 0, _\n    \"T\")" << false;
    // The first line is filled to the brim: 26 characters before the title's text, 992 of it, and
    // 5 for the closing quote and the continuation make 1,023.
    QTest::newRow("a long title is cut in two")
        << QStringList{"Hi"} << Times(1500, x) << vb6 << assign << false
        << "Message = MsgBox(\"Hi\", 0,\"" + Times(992, x) + "\" & _\n    \"" + Times(508, x) +
               "\")"
        << false;
    // The second text is cut after 388 letters: 18 + 600 + 12 for the joined Chr$(10) + 388 + 5 is
    // 1,023. This prompt is joined with a plus sign, and so is the cut.
    QTest::newRow("three long lines of prompt")
        << QStringList{Times(600, a), Times(600, "b"), Times(600, "c")} << "T" << vb6 << assign
        << false
        << "Message = MsgBox(\"" + Times(600, a) + "\"+Chr$(10)+\"" + Times(388, "b") +
               "\" + _\n    \"" + Times(212, "b") + "\"+Chr$(10)+\"" + Times(600, "c") +
               "\", 0,\"T\")"
        << false;
    // The call of Format$ holds blanks, commas and a string, all tempting places for a break. It
    // moves to the next line whole.
    QTest::newRow("a piece of code is never cut")
        << QStringList{Times(1000, a) + "{Format$(Now, \"hh:mm:ss\")}" + Times(100, "b")} << "T"
        << vb6 << assign << true
        << "Message = MsgBox(\"" + Times(1000, a) + "\" & _\n    Format$(Now, \"hh:mm:ss\") & \"" +
               Times(100, "b") + "\", 0,\"T\")"
        << false;
    QTest::newRow("a surrogate pair counts as one character")
        << QStringList{Times(996, kSpider)} << "T" << vb6 << assign << false << "" << false;
    QTest::newRow("a surrogate pair is never cut")
        << QStringList{Times(1100, kSpider)} << "T" << vb6 << assign << false
        << "Message = MsgBox(\"" + Times(1000, kSpider) + "\" & _\n    \"" + Times(100, kSpider) +
               "\", 0,\"T\")"
        << false;
    // In code the 601 quotes are 1,202 characters. The cut leaves 1,000 on the first line and 202
    // on the second, both even, so no pair is parted.
    QTest::newRow("a doubled quote is never cut")
        << QStringList{Times(601, "\"")} << "T" << vb6 << assign << false
        << "Message = MsgBox(\"" + Times(1000, "\"") + "\" & _\n    \"" + Times(202, "\"") +
               "\", 0,\"T\")"
        << false;
    QTest::newRow("an If line goes on, End If stays")
        << QStringList{Times(1100, a)} << "T" << vb6 << int(ResultForm::IfThen) << false
        << "If MsgBox(\"" + Times(1007, a) + "\" & _\n    \"" + Times(93, a) +
               "\", 0,\"T\") = vbOK Then\nEnd If"
        << false;
    QTest::newRow("24 continuations are taken")
        << QStringList{"Hi"} << Times(24 * 1000, x) << vb6 << assign << false << "*" << false;
    // 24 continuations make 25 lines, and 25 times 1,023 characters is the title alone. Nothing
    // would be left for quotes, indents and marks.
    QTest::newRow("more are refused")
        << QStringList{"Hi"} << Times(25 * 1023, x) << vb6 << assign << false << "" << true;
    QTest::newRow("VBScript keeps one line")
        << QStringList{"Hi"} << Times(1500, x) << int(Dialect::VBScript) << assign << false << ""
        << false;
    QTest::newRow("VB.NET keeps one line") << QStringList{"Hi"} << Times(30000, x)
                                           << int(Dialect::VbNet) << assign << false << "" << false;
}

// "*" expects only that the line loads and reads the same.
void TestLongLines::newLines()
{
    QFETCH(QStringList, lines);
    QFETCH(QString, title);
    QFETCH(int, dialect);
    QFETCH(int, result);
    QFETCH(bool, codeInTexts);
    QFETCH(QString, expected);
    QFETCH(bool, refused);

    DialogDescription d;
    d.strTitle = U(title);
    // The boxes are filled in order, and there are three of them, so a row may give three lines at
    // most.
    std::u16string *const boxes[] = {&d.strLine1, &d.strLine2, &d.strLine3};
    for (qsizetype i = 0; i < lines.size(); ++i)
        *boxes[i] = U(lines[i]);
    CodeStyle style;
    style.dialect = Dialect(dialect);
    style.result = ResultForm(result);
    style.codeInTexts = codeInTexts;
    const std::u16string written = BuildCode(BuildStatement(d, style));
    const ContinuedText continued = Continued(written, style.dialect);

    QCOMPARE(continued.tooLong, refused);
    if (refused) {
        // A refusal hands the text back as it came, never half cut.
        QCOMPARE(continued.text, written);
        return;
    }
    if (expected.isEmpty())
        QCOMPARE(Q(continued.text), Q(written));
    else if (expected != QLatin1String("*"))
        QCOMPARE(Q(continued.text), expected);
    // The limits are those of the VB6 and VBA editor; the rows for the other dialects keep far
    // longer lines on purpose.
    if (style.dialect == Dialect::Vb6)
        QCOMPARE(WhyNotLoaded(Q(continued.text)), QString());
    const ReadResult read = Read(continued.text, codeInTexts);
    QVERIFY(read.description);
    // Compared with what the uncut code reads as, not with d, so that the test judges the cutting
    // and not the reader.
    QVERIFY(*read.description == *Read(written, codeInTexts).description);
}

void TestLongLines::splicedLines_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("prompt"); // "" keeps the line's
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<bool>("refused");
    QTest::addColumn<int>("function");

    const int msgBox = int(BoxFunction::Standard);
    const QString a(QStringLiteral("a"));
    const QString x(QStringLiteral("x"));
    // 1,009 characters up to the title. With "T" and the comment the line has 1,019 and fits; the
    // longer title would bring it to 1,037, so it moves down, four blanks further in than the
    // statement.
    const QString near = "Sub Ask()\r\n    x = MsgBox(\"" + Times(980, a) + "\", vbOKOnly, ";
    QTest::newRow("a longer title goes on its own line")
        << near + "\"T\") ' ask\r\nEnd Sub\r\n"
        << ""
        << "A much longer title"
        << near + "_\r\n        \"A much longer title\") ' ask\r\nEnd Sub\r\n"
        << false << msgBox;
    QTest::newRow("a long prompt typed in is cut")
        << "MsgBox \"Hi\", vbInformation, \"T\"\n"
        << Times(1500, "p") << "T"
        << "MsgBox \"" + Times(1010, "p") + "\" & _\n    \"" + Times(490, "p") +
               "\", vbInformation, \"T\"\n"
        << false << msgBox;
    // The line over the limit is not the one the edit touches, so it is left alone.
    QTest::newRow("an untouched long line stays")
        << "x = MsgBox(\"" + Times(1100, a) + "\", _\r\n    vbOKOnly, \"T\")"
        << ""
        << "New"
        << "x = MsgBox(\"" + Times(1100, a) + "\", _\r\n    vbOKOnly, \"New\")" << false << msgBox;
    // Here the edit is on the long line itself, but the line was past the limit before, so it is
    // not broken up for the sake of the new title.
    QTest::newRow("a line too long before stays as it was")
        << "    x = MsgBox(\"" + Times(1100, a) + "\", vbOKOnly, \"T\")\r\n"
        << ""
        << "A longer title"
        << "    x = MsgBox(\"" + Times(1100, a) + "\", vbOKOnly, \"A longer title\")\r\n"
        << false << msgBox;
    // The statement is already continued, so the new line takes over the indent of the line it
    // continues, one tab, and goes no deeper. The tab counts as one character: 12 + 1,006 + 5 is
    // 1,023.
    QTest::newRow("a continued line goes on as far in")
        << "x = MsgBox(\"Hi\", _\r\n\tvbOKOnly, \"T\")"
        << "" << Times(1100, x)
        << "x = MsgBox(\"Hi\", _\r\n\tvbOKOnly, \"" + Times(1006, x) + "\" & _\r\n\t\"" +
               Times(94, x) + "\")"
        << false << msgBox;
    QTest::newRow("more than 24 continuations are refused")
        << "MsgBox \"Hi\", vbOKOnly, \"T\""
        << "" << Times(30000, x) << "" << true << msgBox;
    // The statement already has its 24 continuations, so a title that needs a single cut is one
    // too many.
    QTest::newRow("so is the 25th of a statement")
        << "MsgBox \"a\"" + Times(24, " & _\r\n    \"b\"") + ", vbOKOnly, \"T\""
        << "" << Times(1100, x) << "" << true << msgBox;
    // Changing the function replaces the whole call, so the exception for lines that were too long
    // before no longer holds and the prompt is cut. The comment after the call stays at the end of
    // the last line.
    QTest::newRow("a call written anew goes on")
        << "    MsgBox \"" + Times(1100, a) + "\", vbOKOnly, \"T\" ' ask\r\n"
        << ""
        << "T"
        << "    CreateObject(\"WScript.Shell\").Popup \"" + Times(977, a) + "\" & _\r\n        \"" +
               Times(123, a) + "\", 0,\"T\", vbOKOnly ' ask\r\n"
        << false << int(BoxFunction::Popup);
    QTest::newRow("VB.NET keeps one line")
        << "Dim r = MsgBox(\"Hi\", MsgBoxStyle.OkOnly, \"T\")"
        << "" << Times(1500, x)
        << "Dim r = MsgBox(\"Hi\", MsgBoxStyle.OkOnly, \"" + Times(1500, x) + "\")" << false
        << msgBox;
}

void TestLongLines::splicedLines()
{
    QFETCH(QString, text);
    QFETCH(QString, prompt);
    QFETCH(QString, title);
    QFETCH(QString, expected);
    QFETCH(bool, refused);
    QFETCH(int, function);

    const std::u16string original = U(text);
    const ReadResult read = ReadStatement(original);
    QVERIFY(read.description);
    DialogDescription edited = *read.description;
    if (!prompt.isEmpty())
        edited.strLine1 = U(prompt);
    // Unlike the prompt, the title is set in every row; rows that mean to keep it repeat it.
    edited.strTitle = U(title);
    edited.more.function = BoxFunction(function);
    // The new parts follow the form the user's statement was read in. Where the reader could not
    // tell the dialect, VB6 is assumed, and with it the limit on lines.
    CodeStyle style = InWrittenForm(CodeStyle{}, read.form);
    style.dialect = read.dialect.value_or(Dialect::Vb6);
    const SpliceResult spliced = Splice(original, read, edited, style);

    QCOMPARE(spliced.tooLong, refused);
    if (refused)
        return;
    QCOMPARE(Q(spliced.text), expected);
    const ReadResult again = ReadStatement(spliced.text);
    QVERIFY(again.description);
    // The spliced text must hold exactly the edited description, which shows that no cut lost or
    // added a character.
    QVERIFY(*again.description == edited);
}

// Whatever the form holds, a line Copy writes in the VB6 dialect loads in
// the editor and reads as the one line it continues, or is refused.
void TestLongLines::everyCopyLoads()
{
    constexpr std::uint32_t kSeed = 0x10C6A7E5;
    int continued = 0;
    for (std::uint32_t i = 0; i < 3000; ++i) {
        CodeStyle style;
        // The low bits of i pick the style, so the loop goes through all 32 combinations over and
        // over. For i = 13 that is named constants on, result form 2, asciiSafe on and codeInTexts
        // off.
        style.namedConstants = i & 1;
        style.result = ResultForm((i >> 1) & 3);
        style.asciiSafe = (i >> 3) & 1;
        style.codeInTexts = (i >> 4) & 1;
        // The seed grows with i and is named in every failure, so one failing case can be run
        // again by itself.
        DialogDescription d = RandomDescriptions(kSeed + i, true, true, style.codeInTexts).Next();
        // A variable is the user's code, with no place to go on in it.
        d.strVariable.clear();
        const std::u16string written = BuildCode(BuildStatement(d, style));
        const ContinuedText copied = Continued(written, style.dialect);
        const QString seed = QStringLiteral("seed %1").arg(kSeed + i);
        if (copied.tooLong)
            continue;
        // Adds one for each text that was really cut. Without the check after the loop the test
        // could pass with no long line ever generated.
        continued += copied.text != written;
        const QString why = WhyNotLoaded(Q(copied.text));
        QVERIFY2(why.isEmpty(), qPrintable(seed + ": " + why));
        const ReadResult before = Read(written, style.codeInTexts);
        const ReadResult after = Read(copied.text, style.codeInTexts);
        // Not every random text need be readable, but cutting must not change whether it is.
        QVERIFY2(before.description.has_value() == after.description.has_value(), qPrintable(seed));
        QVERIFY2(!after.description || *after.description == *before.description,
                 qPrintable(seed + ":\n" + Q(copied.text).left(2000)));
    }
    QVERIFY(continued > 0);
}

// Cut only inside a changed stretch, the text reads as it did; what lies
// on other lines stays as it was.
void TestLongLines::cutsReadTheSame()
{
    constexpr std::uint32_t kSeed = 0x10C6C075;
    for (std::uint32_t i = 0; i < 1000; ++i) {
        CodeStyle style;
        style.namedConstants = i & 1;
        style.codeInTexts = (i >> 1) & 1;
        DialogDescription d = RandomDescriptions(kSeed + i, false, true, style.codeInTexts).Next();
        d.strVariable.clear();
        const std::u16string text =
            u"Sub A()\r\n    " + BuildCode(BuildStatement(d, style)) + u" ' ask\r\nEnd Sub\r\n";
        const ReadResult read = Read(text, style.codeInTexts);
        if (!read.description)
            continue;
        // The title's value is taken as the changed stretch if the statement gives one, and the
        // whole call otherwise.
        const Span title = [&] {
            for (const ArgumentSpan &argument : read.spans.arguments) {
                if (argument.argument == Argument::Title && argument.given)
                    return argument.value;
            }
            return read.spans.call;
        }();
        const ContinuedText cut = ContinueLongLines(text, {&title, 1}, Dialect::Vb6);
        const QString seed = QStringLiteral("seed %1").arg(kSeed + i);
        if (cut.tooLong)
            continue;
        const std::size_t head = text.find(u"\r\n") + 2;
        // Searched from the end, as the description's own texts might hold the same characters.
        // The tail runs from the blank before the comment to the end of the text, 17 characters.
        const std::size_t tail = text.size() - text.rfind(u" ' ask\r\n");
        // The line before the statement must come back untouched, and so must the comment and the
        // line after it, checked next. The tail is compared from the end because cuts make the
        // text longer.
        QVERIFY2(cut.text.compare(0, head, text, 0, head) == 0, qPrintable(seed));
        QVERIFY2(cut.text.compare(cut.text.size() - tail, tail, text, text.size() - tail, tail) ==
                     0,
                 qPrintable(seed));
        const ReadResult again = Read(cut.text, style.codeInTexts);
        QVERIFY2(again.description && *again.description == *read.description,
                 qPrintable(seed + ":\n" + Q(cut.text).left(2000)));
    }
}

// No application object is made: the tests work on text alone and need neither windows nor an
// event loop.
QTEST_APPLESS_MAIN(TestLongLines)
#include "test_long_lines.moc"
