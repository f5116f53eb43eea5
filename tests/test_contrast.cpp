// Every text of the code pane and of the About window, measured as drawn
// under a light and a dark palette, stands out from what lies beneath it by
// at least WCAG's 4.5:1.
#include "about_frm.h"
#include "code_pane.h"

#include <QApplication>
#include <QFont>
#include <QImage>
#include <QPalette>
#include <QTest>
#include <QTextCursor>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>

using namespace tasvorin;

namespace {

constexpr double kLeastContrast = 4.5;

// A light palette like Qt's own, and qt6ct's "darker", under which the
// link roles' colours were found unreadable.
struct Colour
{
    QPalette::ColorRole role;
    QRgb light;
    QRgb dark;
};

constexpr Colour kColours[] = {
    {QPalette::WindowText, 0xff000000, 0xffdddddd},
    {QPalette::Button, 0xffefefef, 0xff353535},
    {QPalette::Light, 0xffffffff, 0xff666666},
    {QPalette::Midlight, 0xffcacaca, 0xff4d4d4d},
    {QPalette::Dark, 0xff9f9f9f, 0xff1a1a1a},
    {QPalette::Mid, 0xffb8b8b8, 0xff282828},
    {QPalette::Text, 0xff000000, 0xffdddddd},
    {QPalette::BrightText, 0xffffffff, 0xffffffff},
    {QPalette::ButtonText, 0xff000000, 0xffdddddd},
    {QPalette::Base, 0xffffffff, 0xff3d3d3d},
    {QPalette::Window, 0xffefefef, 0xff353535},
    {QPalette::Shadow, 0xff767676, 0xff000000},
    {QPalette::Highlight, 0xff308cc6, 0xff1b4e80},
    {QPalette::HighlightedText, 0xffffffff, 0xffdddddd},
    {QPalette::Link, 0xff0000ff, 0xff007ad2},
    {QPalette::LinkVisited, 0xffff00ff, 0xffa70b06},
    {QPalette::AlternateBase, 0xfff7f7f7, 0xff282828},
    {QPalette::ToolTipBase, 0xffffffdc, 0xffffffdc},
    {QPalette::ToolTipText, 0xff000000, 0xff000000},
    {QPalette::PlaceholderText, 0x80000000, 0x80dddddd},
};

const struct
{
    const char *name;
    QRgb Colour::*shade;
} kPalettes[] = {
    {"light", &Colour::light},
    {"dark", &Colour::dark},
};

QPalette PaletteOf(QRgb Colour::*shade)
{
    QPalette palette;
    for (const Colour &colour : kColours)
        palette.setColor(colour.role, QColor::fromRgba(colour.*shade));
    return palette;
}

// Every kind of token the pane colours, each fragment found once, none at
// the start of a line where the text cursor stands.
constexpr char16_t kCode[] = u"Answer = MsgBox(\"Save?\", vbYesNo + 32) ' asked once\n"
                             u"If Answer = vbYes Then Save";

double Luminance(QRgb rgb)
{
    const auto linear = [](int channel) {
        const double c = channel / 255.0;
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(qRed(rgb)) + 0.7152 * linear(qGreen(rgb)) + 0.0722 * linear(qBlue(rgb));
}

double Contrast(QRgb a, QRgb b)
{
    const double la = Luminance(a);
    const double lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QImage Grabbed(QWidget *widget)
{
    return widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// The contrast of what differs between the two images inside area: the ink,
// the drawn pixel that stands out most from what it covers, against the
// least contrasting of the pixels it covers. Antialiased edges only blend
// the two; wholly inked pixels show the text's own colour.
double TextContrast(const QImage &with, const QImage &without, const QRect &area)
{
    const qreal ratio = with.devicePixelRatio();
    const QRect pixels = QRectF(QPointF(area.topLeft()) * ratio, QSizeF(area.size()) * ratio)
                             .toAlignedRect()
                             .intersected(with.rect());
    QList<QPoint> covered;
    QRgb ink = 0;
    double inkContrast = 0;
    for (int y = pixels.top(); y <= pixels.bottom(); ++y) {
        for (int x = pixels.left(); x <= pixels.right(); ++x) {
            const QRgb drawn = with.pixel(x, y);
            const QRgb beneath = without.pixel(x, y);
            if (drawn == beneath)
                continue;
            covered.append(QPoint(x, y));
            if (Contrast(drawn, beneath) > inkContrast) {
                inkContrast = Contrast(drawn, beneath);
                ink = drawn;
            }
        }
    }
    double least = covered.isEmpty() ? 0 : std::numeric_limits<double>::infinity();
    for (const QPoint &p : std::as_const(covered))
        least = std::min(least, Contrast(ink, without.pixel(p)));
    return least;
}

QByteArray Measured(double contrast)
{
    return QByteArray::number(contrast, 'f', 2) + ":1";
}

} // namespace

class TestContrast : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void codePane_data();
    void codePane();
    void aboutWindow_data();
    void aboutWindow();

private:
    QPalette m_palette;
};

void TestContrast::initTestCase()
{
    m_palette = QApplication::palette();
}

void TestContrast::cleanup()
{
    QApplication::setPalette(m_palette);
}

void TestContrast::codePane_data()
{
    QTest::addColumn<QPalette>("palette");
    QTest::addColumn<QString>("fragment");

    const struct
    {
        const char *token;
        const char *fragment;
    } tokens[] = {
        {"plain", "vbYesNo"}, {"keyword", "Then"},         {"string", "\"Save?\""},
        {"number", "32"},     {"comment", "' asked once"},
    };
    for (const auto &palette : kPalettes) {
        for (const auto &token : tokens) {
            QTest::addRow("%s, %s", palette.name, token.token)
                << PaletteOf(palette.shade) << QString::fromLatin1(token.fragment);
        }
    }
}

void TestContrast::codePane()
{
    QFETCH(QPalette, palette);
    QFETCH(QString, fragment);

    QApplication::setPalette(palette);
    CodePane pane([] { return PaneCode{kCode}; }, nullptr);
    // Strokes this thick hold wholly inked pixels whatever the font and its
    // antialiasing.
    QFont font = pane.font();
    font.setPixelSize(32);
    pane.setFont(font);
    pane.resize(1400, 300);
    pane.show();
    QVERIFY(QTest::qWaitForWindowExposed(&pane));
    const qsizetype at = pane.toPlainText().indexOf(fragment);
    QVERIFY(at > 0);

    QTextCursor cursor(pane.document());
    cursor.setPosition(int(at));
    const QRect start = pane.cursorRect(cursor);
    cursor.setPosition(int(at + fragment.size()));
    const QRect end = pane.cursorRect(cursor);
    QCOMPARE(end.top(), start.top());
    const QRect area(start.topLeft(), QPoint(end.left() - 1, start.bottom()));

    const QImage with = Grabbed(pane.viewport());
    pane.setPlainText(QString());
    const QImage without = Grabbed(pane.viewport());
    const double contrast = TextContrast(with, without, area);
    QVERIFY2(contrast >= kLeastContrast, Measured(contrast));
}

void TestContrast::aboutWindow_data()
{
    QTest::addColumn<QPalette>("palette");
    QTest::addColumn<QString>("control");

    for (const auto &palette : kPalettes) {
        for (const char *control : {"Label1", "Label2", "Command1"}) {
            QTest::addRow("%s, %s", palette.name, control)
                << PaletteOf(palette.shade) << QString::fromLatin1(control);
        }
    }
}

void TestContrast::aboutWindow()
{
    QFETCH(QPalette, palette);
    QFETCH(QString, control);

    QApplication::setPalette(palette);
    const auto about = std::make_unique<AboutFrm>(nullptr);
    about->show();
    QVERIFY(QTest::qWaitForWindowExposed(about.get()));
    // The pictures change only below, never between the two grabs.
    about->findChild<QTimer *>(QStringLiteral("Timer1"))->stop();
    QWidget *widget = about->findChild<QWidget *>(control);
    QVERIFY(widget);
    const QString text = widget->property("text").toString();

    for (const char *picture : {"no picture", "open eyes", "closed eyes"}) {
        const QImage with = Grabbed(about.get());
        widget->setProperty("text", QString());
        const QImage without = Grabbed(about.get());
        widget->setProperty("text", text);
        const double contrast = TextContrast(with, without, widget->geometry());
        QVERIFY2(contrast >= kLeastContrast, Measured(contrast) + " over " + picture);
        about->ShowNextFrame();
    }
}

QTEST_MAIN(TestContrast)
#include "test_contrast.moc"
