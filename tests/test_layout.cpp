// Every window at the fonts a desktop is set to, in every language: the
// layout grows with the font, no caption or text is cut and nothing lies
// over anything else; right to left mirrors the whole window.
#include "language.h"
#include "layout_faults.h"
#include "main_window_test.h"
#include "window_rows.h"

#include <QApplication>
#include <QDir>
#include <QFontDatabase>
#include <QMap>
#include <QTest>
#include <QTranslator>

#include <cmath>

using namespace tasvorin;

namespace {

// English first, then every language built into the program.
QStringList Languages()
{
    QStringList languages{QString()};
    for (const QString &file : QDir(QStringLiteral(":/i18n")).entryList({"tasvorin_*.qm"}))
        languages << file.sliced(qsizetype(qstrlen("tasvorin_"))).chopped(3);
    return languages;
}

// Languages whose script the desktop's usual fonts may not cover.
bool ScriptMissing(const QString &language)
{
    const QFontDatabase::WritingSystem script = language == QLatin1String("ja")
                                                    ? QFontDatabase::Japanese
                                                    : QFontDatabase::SimplifiedChinese;
    return (language == QLatin1String("ja") || language == QLatin1String("zh_CN")) &&
           QFontDatabase::families(script).isEmpty();
}

// Every control by name, where it lies in the window's client area.
QMap<QString, QRect> Places(QWidget &window)
{
    QWidget *client = ClientArea(window);
    QMap<QString, QRect> places;
    for (QWidget *widget : client->findChildren<QWidget *>()) {
        if (widget->objectName().isEmpty() ||
            widget->objectName().startsWith(QLatin1String("qt_")) || PartOfQtControl(widget) ||
            !widget->isVisibleTo(&window))
            continue;
        places.insert(widget->objectName(), QRect(widget->mapTo(client, QPoint()), widget->size()));
    }
    return places;
}

} // namespace

class TestLayout : public MainWindowTest
{
    Q_OBJECT

private slots:
    void cleanup();
    void wholeAtEveryFont_data();
    void wholeAtEveryFont();
    void rightToLeftMirrorsAll_data();
    void rightToLeftMirrorsAll();

private:
    std::unique_ptr<QWidget> build(int window);

    std::unique_ptr<QTranslator> m_translator;
    const QFont m_desktopFont = QApplication::font();
};

void TestLayout::cleanup()
{
    if (m_translator)
        QCoreApplication::removeTranslator(m_translator.get());
    m_translator.reset();
    QApplication::setFont(m_desktopFont);
    QApplication::setLayoutDirection(Qt::LeftToRight);
}

std::unique_ptr<QWidget> TestLayout::build(int window)
{
    std::unique_ptr<QWidget> built = WindowRows()[window].make(*m_platform);
    built->show();
    return built;
}

void TestLayout::wholeAtEveryFont_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("points");
    QTest::addColumn<int>("window");
    for (const QString &language : Languages()) {
        for (int points : {8, 11, 14}) {
            for (int i = 0; i < WindowRows().size(); ++i) {
                QTest::addRow("%s, %d pt, %s",
                              language.isEmpty() ? "English" : qPrintable(language), points,
                              WindowRows()[i].name)
                    << language << points << i;
            }
        }
    }
}

// The described size up to 9 points, the desktops' usual size, and in
// proportion above it.
void TestLayout::wholeAtEveryFont()
{
    QFETCH(QString, language);
    QFETCH(int, points);
    QFETCH(int, window);
    if (ScriptMissing(language))
        QSKIP("no font for this language's script is installed");
    if (!language.isEmpty()) {
        m_translator = std::make_unique<QTranslator>();
        QVERIFY(LoadCatalog(*m_translator, QLocale(language)));
        QCoreApplication::installTranslator(m_translator.get());
    }
    QFont font = m_desktopFont;
    font.setPointSize(points);
    QApplication::setFont(font);

    const std::unique_ptr<QWidget> built = build(window);
    const QSize described = WindowRows()[window].described;
    if (described.isValid()) {
        const qreal scale = std::max(1.0, points / 9.0);
        const QSize grown(int(std::lround(described.width() * scale)),
                          int(std::lround(described.height() * scale)));
        const QSize client = ClientArea(*built)->size();
        QVERIFY2(qAbs(client.width() - grown.width()) <= 1 &&
                     qAbs(client.height() - grown.height()) <= 1,
                 qPrintable(QStringLiteral("%1x%2, not %3x%4")
                                .arg(client.width())
                                .arg(client.height())
                                .arg(grown.width())
                                .arg(grown.height())));
        if (points <= 9)
            QCOMPARE(client, described);
    }
    const QStringList faults = Faults(*built);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("; "))));
}

void TestLayout::rightToLeftMirrorsAll_data()
{
    QTest::addColumn<int>("window");
    for (int i = 0; i < WindowRows().size(); ++i)
        QTest::addRow("%s", WindowRows()[i].name) << i;
}

// As a right-to-left language lays it out: what lies at the left lies as
// far from the right, and nothing else changes.
void TestLayout::rightToLeftMirrorsAll()
{
    QFETCH(int, window);
    const std::unique_ptr<QWidget> leftToRight = build(window);
    const QMap<QString, QRect> places = Places(*leftToRight);
    const int width = ClientArea(*leftToRight)->width();
    QVERIFY(!places.isEmpty());

    // Opened so, and switched so while open.
    QApplication::setLayoutDirection(Qt::RightToLeft);
    const std::unique_ptr<QWidget> rightToLeft = build(window);
    // The layouts redo their work when their requests come in.
    QCoreApplication::processEvents();
    for (QWidget *built : {rightToLeft.get(), leftToRight.get()}) {
        QCOMPARE(ClientArea(*built)->width(), width);
        const QMap<QString, QRect> mirrored = Places(*built);
        QCOMPARE(mirrored.keys(), places.keys());
        for (auto it = places.begin(); it != places.end(); ++it) {
            const QRect expected(width - it->right() - 1, it->top(), it->width(), it->height());
            QVERIFY2(mirrored.value(it.key()) == expected,
                     qPrintable(QStringLiteral("%1 at %2, not %3")
                                    .arg(it.key())
                                    .arg(mirrored.value(it.key()).x())
                                    .arg(expected.x())));
        }
    }
}

QTEST_MAIN(TestLayout)
#include "test_layout.moc"
