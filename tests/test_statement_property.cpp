#include "random_descriptions.h"
#include "statement.h"
#include "statement_decoder.h"

#include <QString>
#include <QTest>

#include <cstdint>
#include <random>
#include <string_view>
#include <type_traits>
#include <vector>

using namespace tasvorin;

namespace {

// Each case draws from its own engine seeded kSeed + case, so a failure
// names a seed that replays that one case alone. Only raw engine output is
// used: std::mt19937 is the same everywhere, its distributions are not.
constexpr std::uint32_t kSeed = 0x7A5F0121;
constexpr int kCases = 4000;
// Each of these descriptions is checked in every style.
constexpr int kStyledCases = 1000;

std::vector<CodeStyle> EveryStyle()
{
    std::vector<CodeStyle> styles;
    for (const Dialect dialect : {Dialect::Vb6, Dialect::VBScript, Dialect::VbNet}) {
        for (const ResultForm result :
             {ResultForm::Assign, ResultForm::Call, ResultForm::IfThen, ResultForm::SelectCase}) {
            for (const bool named : {false, true}) {
                for (const bool ascii : {false, true})
                    styles.push_back(CodeStyle{named, result, dialect, ascii});
            }
        }
    }
    return styles;
}

QString Describe(const CodeStyle &style)
{
    return QStringLiteral("dialect %1, result %2, named %3, ASCII-safe %4")
        .arg(int(style.dialect))
        .arg(int(style.result))
        .arg(style.namedConstants)
        .arg(style.asciiSafe);
}

struct Expected
{
    bool parsed;
    QString prompt;
    int style; // -1: none
    QString title;
    // The optional arguments as "default|x|y|helpfile|context", "-" for none.
    QString optionals = "-|-|-|-|-";
};

template <typename T> QString Shown(const std::optional<T> &value)
{
    if (!value)
        return "-";
    if constexpr (std::is_same_v<T, std::u16string>)
        return QString::fromStdU16String(*value);
    else
        return QString::number(*value);
}

} // namespace

Q_DECLARE_METATYPE(Expected)

class TestStatementProperty : public QObject
{
    Q_OBJECT

private slots:
    void decoder_data();
    void decoder();
    void decoderDialects_data();
    void decoderDialects();
    void randomDescriptions();
    void randomDescriptionsEveryStyle();
    void randomFunctionsEveryStyle();
};

// The property below is only as good as the decoder, so it gets its own cases.
void TestStatementProperty::decoder_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<Expected>("expected");

    const Expected rejected{false, {}, -1, {}};
    QTest::newRow("message box") << R"(MsgBox("Hello", 64,"Greeting"))"
                                 << Expected{true, "Hello", 64, "Greeting"};
    QTest::newRow("input box, joined lines") << R"(InputBox("Name"+Chr$(10)+"Age","Greeting"))"
                                             << Expected{true, "Name\nAge", -1, "Greeting"};
    QTest::newRow("doubled quotes")
        << R"(MsgBox("a""b", 0,"say ""hi"""))" << Expected{true, "a\"b", 0, "say \"hi\""};
    QTest::newRow("codes") << R"(InputBox(""+Chr$(13)+""+ChrW$(8233)+"",""+ChrW$(133)))"
                           << Expected{true, "\r\u2029", -1, "\u0085"};
    QTest::newRow("empty texts") << R"(MsgBox("", 0,""))" << Expected{true, "", 0, ""};
    QTest::newRow("lone quote") << R"(MsgBox("a"b", 0,"T"))" << rejected;
    QTest::newRow("unclosed literal") << R"(MsgBox("a, 0,"T))" << rejected;
    QTest::newRow("missing parenthesis") << R"(MsgBox("a", 0,"T")" << rejected;
    QTest::newRow("trailing text") << R"(MsgBox("a", 0,"T"))x)" << rejected;
    QTest::newRow("style without space") << R"(MsgBox("a",0,"T"))" << rejected;
    QTest::newRow("style leading zero") << R"(MsgBox("a", 064,"T"))" << rejected;
    QTest::newRow("message box without style") << R"(MsgBox("a","T"))" << rejected;
    QTest::newRow("input box with style") << R"(InputBox("a", 0,"T"))" << rejected;
    QTest::newRow("dangling joint") << R"(MsgBox("a"+, 0,"T"))" << rejected;
    QTest::newRow("spaced joint") << R"(MsgBox("a" + Chr$(10), 0,"T"))" << rejected;
    QTest::newRow("Chr$ past ASCII") << R"(MsgBox(Chr$(200), 0,"T"))" << rejected;
    QTest::newRow("ChrW$ past 16 bits") << R"(MsgBox(ChrW$(65536), 0,"T"))" << rejected;
    QTest::newRow("raw line feed") << "MsgBox(\"a\nb\", 0,\"T\")" << rejected;
    QTest::newRow("raw U+2028") << "MsgBox(\"a\", 0,\"\u2028\")" << rejected;
    QTest::newRow("other function") << R"(Msgbox("a", 0,"T"))" << rejected;
    QTest::newRow("empty") << "" << rejected;
    QTest::newRow("message box, help") << R"(MsgBox("a", 16384,"T","x.chm", 7))"
                                       << Expected{true, "a", 16384, "T", "-|-|-|x.chm|7"};
    QTest::newRow("input box, every argument")
        << R"(InputBox("a","T","d", 100, -200,"x"+Chr$(10)+"y", 0))"
        << Expected{true, "a", -1, "T", "d|100|-200|x\ny|0"};
    QTest::newRow("input box, empty positions")
        << R"(InputBox("Name?","T", , 100))" << Expected{true, "Name?", -1, "T", "-|100|-|-|-"};
    QTest::newRow("input box, lowest Long") << R"(InputBox("a","T", , , &H80000000))"
                                            << Expected{true, "a", -1, "T", "-|-|-2147483648|-|-"};
    QTest::newRow("32-bit style") << R"(MsgBox("a", 1658627,"T"))"
                                  << Expected{true, "a", 1658627, "T"};
    QTest::newRow("trailing empty position") << R"(InputBox("a","T", ))" << rejected;
    QTest::newRow("help file alone") << R"(MsgBox("a", 0,"T","x.chm"))" << rejected;
    QTest::newRow("context alone") << R"(InputBox("a","T", , , , , 5))" << rejected;
    QTest::newRow("message box, default text") << R"(MsgBox("a", 0,"T","x", 1,"d"))" << rejected;
    QTest::newRow("text for a number") << R"(InputBox("a","T", ,"100"))" << rejected;
    QTest::newRow("minus zero") << R"(InputBox("a","T", , -0))" << rejected;
    QTest::newRow("position past Long") << R"(InputBox("a","T", , 2147483648))" << rejected;
    QTest::newRow("Popup") << R"(CreateObject("WScript.Shell").Popup("a", 10,"T", 36))"
                           << Expected{true, "a", 36, "T"};
    QTest::newRow("Popup, negative seconds")
        << R"(CreateObject("WScript.Shell").Popup("a", -1,"T", 36))" << rejected;
    QTest::newRow("Popup without its type")
        << R"(CreateObject("WScript.Shell").Popup("a", 10,"T"))" << rejected;
    QTest::newRow("Application.InputBox") << R"(Application.InputBox("a","T", , 100, Type:=8))"
                                          << Expected{true, "a", -1, "T", "-|100|-|-|-"};
    QTest::newRow("Application.InputBox, help")
        << R"(Application.InputBox("a","T", , , ,"h.chm", 5))"
        << Expected{true, "a", -1, "T", "-|-|-|h.chm|5"};
    QTest::newRow("Application.InputBox, the default Type written")
        << R"(Application.InputBox("a","T", Type:=2))" << rejected;
    QTest::newRow("MessageBox.Show is not VB6's") << R"(MessageBox.Show("a","T"))" << rejected;
}

void TestStatementProperty::decoder()
{
    QFETCH(QString, code);
    QFETCH(Expected, expected);

    const std::optional<DecodedStatement> decoded = DecodeStatement(code.toStdU16String());
    QCOMPARE(decoded.has_value(), expected.parsed);
    if (!decoded)
        return;
    QCOMPARE(QString::fromStdU16String(decoded->prompt), expected.prompt);
    QCOMPARE(decoded->style.value_or(-1), expected.style);
    QCOMPARE(QString::fromStdU16String(decoded->title), expected.title);
    const QStringList optionals{Shown(decoded->defaultText), Shown(decoded->xPos),
                                Shown(decoded->yPos), Shown(decoded->helpFile),
                                Shown(decoded->context)};
    QCOMPARE(optionals.join('|'), expected.optionals);
}

// The dialects' spellings and the longer forms, accepted and refused.
void TestStatementProperty::decoderDialects_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<int>("dialect");
    QTest::addColumn<int>("shape"); // -1: refused
    QTest::addColumn<int>("style"); // -1: none
    QTest::addColumn<QString>("prompt");
    QTest::addColumn<QString>("results");

    const int vb6 = int(Dialect::Vb6);
    const int vbs = int(Dialect::VBScript);
    const int net = int(Dialect::VbNet);
    const int assign = int(CodeShape::Assign);
    const int call = int(CodeShape::Call);
    const int ifThen = int(CodeShape::IfThen);
    const int select = int(CodeShape::SelectCase);
    const int cancel = int(CodeShape::AssignCancel);
    QTest::newRow("VB6 constants")
        << R"(v = MsgBox("a"+vbCrLf, vbYesNo + vbQuestion,"T"))" << vb6 << assign << 36 << "a\r\n"
        << "";
    QTest::newRow("VB6 call") << R"(MsgBox "a", 0,"T")" << vb6 << call << 0 << "a"
                              << "";
    QTest::newRow("VB6 call in parentheses") << R"(MsgBox("a", 0,"T"))" << vb6 << -1 << -1 << ""
                                             << "";
    QTest::newRow("VB6 If") << "If MsgBox(\"a\", 4,\"T\") = vbYes Then\nEnd If" << vb6 << ifThen
                            << 4 << "a"
                            << "6";
    QTest::newRow("VB6 Select Case")
        << "Select Case MsgBox(\"a\", 5,\"T\")\n    Case vbRetry\n    Case vbCancel\nEnd Select"
        << vb6 << select << 5 << "a"
        << "4,2";
    QTest::newRow("VB6 Cancel") << "v = InputBox(\"a\",\"T\")\nIf StrPtr(v) = 0 Then\nEnd If" << vb6
                                << cancel << -1 << "a"
                                << "";
    QTest::newRow("VB6 CR LF line end")
        << "If MsgBox(\"a\", 4,\"T\") = vbYes Then\r\nEnd If" << vb6 << -1 << -1 << ""
        << "";
    QTest::newRow("VB6 unknown constant")
        << R"(v = MsgBox("a", vbYesNo + vbMaybe,"T"))" << vb6 << -1 << -1 << ""
        << "";
    QTest::newRow("VBScript codes")
        << R"(v = MsgBox("a"+Chr(10)+ChrW(233), 0,"T"))" << vbs << assign << 0 << "a\n\u00e9"
        << "";
    QTest::newRow("VBScript has no Chr$")
        << R"(v = MsgBox("a"+Chr$(10), 0,"T"))" << vbs << -1 << -1 << ""
        << "";
    QTest::newRow("VBScript has no vbMsgBoxHelpButton")
        << R"(v = MsgBox("a", vbOKOnly + vbMsgBoxHelpButton,"T"))" << vbs << -1 << -1 << ""
        << "";
    QTest::newRow("VBScript number for it")
        << R"(v = MsgBox("a", vbOKOnly + 16384,"T","h.chm", 5))" << vbs << assign << 16384 << "a"
        << "";
    QTest::newRow("VBScript Cancel")
        << "v = InputBox(\"a\",\"T\")\nIf IsEmpty(v) Then\nEnd If" << vbs << cancel << -1 << "a"
        << "";
    QTest::newRow("VB.NET style")
        << R"(v = MsgBox("a" & vbLf, MsgBoxStyle.YesNo Or MsgBoxStyle.Question,"T"))" << net
        << assign << 36 << "a\n"
        << "";
    QTest::newRow("VB.NET style number")
        << R"(v = MsgBox("a", MsgBoxStyle.OkOnly Or CType(768, MsgBoxStyle),"T"))" << net << assign
        << 768 << "a"
        << "";
    QTest::newRow("VB.NET bare number") << R"(v = MsgBox("a", 0,"T"))" << net << -1 << -1 << ""
                                        << "";
    QTest::newRow("VB.NET has no DefaultButton4")
        << R"(v = MsgBox("a", MsgBoxStyle.DefaultButton4,"T"))" << net << -1 << -1 << ""
        << "";
    QTest::newRow("VB.NET joins with &")
        << R"(v = MsgBox("a"+ChrW(10), CType(0, MsgBoxStyle),"T"))" << net << -1 << -1 << ""
        << "";
    QTest::newRow("VB.NET curly quote ends a literal")
        << "v = MsgBox(\"a\u201Cb\", CType(0, MsgBoxStyle),\"T\")" << net << -1 << -1 << ""
        << "";
    QTest::newRow("VB.NET curly quotes doubled")
        << "v = MsgBox(\"a\u201C\u201Db\", CType(0, MsgBoxStyle),\"T\")" << net << assign << 0
        << "a\"b"
        << "";
    QTest::newRow("VB.NET takes no help file")
        << R"(v = MsgBox("a", CType(0, MsgBoxStyle),"T","h.chm", 5))" << net << -1 << -1 << ""
        << "";
    QTest::newRow("VB.NET call") << R"(MsgBox("a", CType(0, MsgBoxStyle),"T"))" << net << call << 0
                                 << "a"
                                 << "";
    QTest::newRow("VB.NET Select Case")
        << "Select Case MsgBox(\"a\", CType(1, MsgBoxStyle),\"T\")\n    Case MsgBoxResult.Ok\n"
           "    Case MsgBoxResult.Cancel\nEnd Select"
        << net << select << 1 << "a"
        << "1,2";
    QTest::newRow("VB.NET Cancel") << "v = InputBox(\"a\",\"T\", , 100)\nIf v = \"\" Then\nEnd If"
                                   << net << cancel << -1 << "a"
                                   << "";
    QTest::newRow("MessageBox.Show")
        << R"(v = MessageBox.Show("a","T", MessageBoxButtons.YesNo, MessageBoxIcon.Question))"
        << net << assign << 36 << "a"
        << "";
    QTest::newRow("MessageBox.Show, the Help button alone")
        << "v = MessageBox.Show(\"a\",\"T\", MessageBoxButtons.OK, MessageBoxIcon.None, "
           "MessageBoxDefaultButton.Button2, MessageBoxOptions.RightAlign Or "
           "MessageBoxOptions.RtlReading, True)"
        << net << assign << 0x4000 + 0x100 + 0x80000 + 0x100000 << "a"
        << "";
    QTest::newRow("MessageBox.Show, a default written last")
        << R"(v = MessageBox.Show("a","T", MessageBoxButtons.OK))" << net << -1 << -1 << ""
        << "";
    QTest::newRow("Popup is not VB.NET's")
        << R"(v = CreateObject("WScript.Shell").Popup("a", 0,"T", CType(0, MsgBoxStyle)))" << net
        << -1 << -1 << ""
        << "";
    QTest::newRow("VB.NET result in VB6")
        << "If MsgBox(\"a\", 0,\"T\") = MsgBoxResult.Ok Then\nEnd If" << vb6 << -1 << -1 << ""
        << "";
}

void TestStatementProperty::decoderDialects()
{
    QFETCH(QString, code);
    QFETCH(int, dialect);
    QFETCH(int, shape);
    QFETCH(int, style);
    QFETCH(QString, prompt);
    QFETCH(QString, results);

    const std::optional<DecodedCode> decoded =
        DecodeCode(code.toStdU16String(), Dialect(dialect), u"v");
    QCOMPARE(decoded.has_value(), shape >= 0);
    if (!decoded)
        return;
    QCOMPARE(int(decoded->shape), shape);
    QCOMPARE(decoded->call.style.value_or(-1), style);
    QCOMPARE(QString::fromStdU16String(decoded->call.prompt), prompt);
    QStringList answers;
    for (const std::int32_t result : decoded->results)
        answers << QString::number(result);
    QCOMPARE(answers.join(','), results);
}

void TestStatementProperty::randomDescriptions()
{
    for (int i = 0; i < kCases; ++i) {
        const std::uint32_t seed = kSeed + std::uint32_t(i);
        const std::string failure = CheckStatement(RandomDescriptions(seed).Next());
        if (!failure.empty())
            QFAIL(qPrintable(QStringLiteral("case %1, seed %2: %3")
                                 .arg(i)
                                 .arg(seed)
                                 .arg(QString::fromStdString(failure))));
    }
}

// A second seed range, so these cases are not the ones above again.
void TestStatementProperty::randomDescriptionsEveryStyle()
{
    const std::vector<CodeStyle> styles = EveryStyle();
    QCOMPARE(styles.size(), std::size_t(48));
    for (int i = 0; i < kStyledCases; ++i) {
        const std::uint32_t seed = kSeed + std::uint32_t(kCases + i);
        const DialogDescription description = RandomDescriptions(seed, true).Next();
        for (const CodeStyle &style : styles) {
            const std::string failure = CheckStatement(description, style);
            if (!failure.empty())
                QFAIL(qPrintable(QStringLiteral("case %1, seed %2, %3: %4")
                                     .arg(i)
                                     .arg(seed)
                                     .arg(Describe(style))
                                     .arg(QString::fromStdString(failure))));
        }
    }
}

// A third seed range, with any function: each writes its own call where
// the dialect has it, and MsgBox or InputBox where not.
void TestStatementProperty::randomFunctionsEveryStyle()
{
    const std::vector<CodeStyle> styles = EveryStyle();
    for (int i = 0; i < kStyledCases; ++i) {
        const std::uint32_t seed = kSeed + std::uint32_t(kCases + kStyledCases + i);
        const DialogDescription description = RandomDescriptions(seed, true, true).Next();
        for (const CodeStyle &style : styles) {
            const std::string failure = CheckStatement(description, style);
            if (!failure.empty())
                QFAIL(qPrintable(QStringLiteral("case %1, seed %2, function %3, %4: %5")
                                     .arg(i)
                                     .arg(seed)
                                     .arg(int(description.more.function))
                                     .arg(Describe(style))
                                     .arg(QString::fromStdString(failure))));
        }
    }
}

QTEST_APPLESS_MAIN(TestStatementProperty)
#include "test_statement_property.moc"
