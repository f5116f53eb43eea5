// Every window at the fonts a desktop is set to, in every language: the
// layout grows with the font, no caption or text is cut and nothing lies
// over anything else; right to left mirrors the whole window.
#include "frame.h"
#include "language.h"
#include "main_window_test.h"
#include "pictures.h"
#include "window_rows.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFontDatabase>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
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

// Qt's own parts of a control, which the control places.
bool PartOfQtControl(const QWidget *widget)
{
    const QWidget *parent = widget->parentWidget();
    return qobject_cast<const QTabBar *>(parent) || qobject_cast<const QComboBox *>(parent) ||
           qobject_cast<const QTabWidget *>(parent) ||
           qobject_cast<const QAbstractScrollArea *>(parent);
}

// What a user reads or types into, and the pictures beside them.
bool Control(const QWidget *widget)
{
    return !PartOfQtControl(widget) &&
           (qobject_cast<const QLabel *>(widget) || qobject_cast<const QAbstractButton *>(widget) ||
            qobject_cast<const QGroupBox *>(widget) || qobject_cast<const QLineEdit *>(widget) ||
            qobject_cast<const QComboBox *>(widget) || qobject_cast<const QTabWidget *>(widget));
}

// The icon options show only their round buttons, by design.
bool CaptionHidden(const QWidget *widget)
{
    return widget->objectName().startsWith(QLatin1String("optImg("));
}

// The least room that shows all of the control's text.
QSize Needed(const QWidget *control)
{
    if (const auto *tabs = qobject_cast<const QTabWidget *>(control))
        return QSize(tabs->tabBar()->sizeHint().width(), 0);
    if (qobject_cast<const QLineEdit *>(control))
        return QSize(0, control->minimumSizeHint().height());
    if (const auto *label = qobject_cast<const QLabel *>(control); label && label->wordWrap())
        return QSize(0, label->heightForWidth(label->width()));
    if (qobject_cast<const QGroupBox *>(control))
        return control->minimumSizeHint();
    if (CaptionHidden(control)) {
        return QSize(control->style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth),
                     control->sizeHint().height());
    }
    return control->sizeHint();
}

QString Place(const QWidget *control, const QRect &place)
{
    return QStringLiteral("%1 (%2, %3, %4x%5)")
        .arg(control->objectName())
        .arg(place.x())
        .arg(place.y())
        .arg(place.width())
        .arg(place.height());
}

// Pictures and panels that lie under other controls by design: the tab
// strip under the frames, About's spider under its labels.
bool Background(const QWidget *control)
{
    return qobject_cast<const QTabWidget *>(control) ||
           qobject_cast<const StretchedPicture *>(control);
}

// Frames share their etched border lines, two pixels, as described.
bool Overlap(const QWidget *a, const QWidget *b)
{
    const QRect both = a->geometry() & b->geometry();
    const int shared = qobject_cast<const Frame *>(a) && qobject_cast<const Frame *>(b) ? 2 : 0;
    return both.width() > shared && both.height() > shared;
}

// The line of each tab's caption, in the middle of the tab: the frames may
// lie on the tabs' lower edge, which the picture makes taller than the line.
QList<QRect> TabCaptions(const QTabWidget *tabs)
{
    const QTabBar *bar = tabs->tabBar();
    const int line = bar->fontMetrics().height();
    QList<QRect> rects;
    for (int i = 0; i < bar->count(); ++i) {
        const QRect tab = bar->tabRect(i);
        const QRect caption(tab.left(), tab.top() + (tab.height() - line) / 2, tab.width(), line);
        rects << QRect(bar->mapTo(tabs->parentWidget(), caption.topLeft()), caption.size());
    }
    return rects;
}

// Each fault, in words: a control cut, out of its parent, on its frame's
// caption or over a sibling.
QStringList Faults(QWidget &window)
{
    QStringList faults;
    QList<QWidget *> controls;
    for (QWidget *widget : window.findChildren<QWidget *>()) {
        if (widget->isVisibleTo(&window) && Control(widget))
            controls << widget;
    }
    for (const QWidget *control : controls) {
        const QRect place = control->geometry();
        const QSize needed = Needed(control);
        if (needed.width() > place.width() || needed.height() > place.height()) {
            faults << QStringLiteral("%1 needs %2x%3")
                          .arg(Place(control, place))
                          .arg(needed.width())
                          .arg(needed.height());
        }
        const QWidget *parent = control->parentWidget();
        if (!parent->rect().contains(place))
            faults << QStringLiteral("%1 is cut by its parent's edge").arg(Place(control, place));
        if (qobject_cast<const Frame *>(parent) && place.top() < parent->fontMetrics().height())
            faults << QStringLiteral("%1 is on its frame's caption").arg(Place(control, place));
        for (const QWidget *other : controls) {
            if (other == control || other->parentWidget() != parent)
                continue;
            if (const auto *tabs = qobject_cast<const QTabWidget *>(other)) {
                for (const QRect &caption : TabCaptions(tabs)) {
                    if (caption.intersects(place))
                        faults << QStringLiteral("%1 is on a tab's caption")
                                      .arg(Place(control, place));
                }
            } else if (!Background(control) && !Background(other) && control < other &&
                       Overlap(control, other)) {
                faults << QStringLiteral("%1 and %2 overlap")
                              .arg(Place(control, place), Place(other, other->geometry()));
            }
        }
    }
    return faults;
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

    QApplication::setLayoutDirection(Qt::RightToLeft);
    const std::unique_ptr<QWidget> rightToLeft = build(window);
    QCOMPARE(ClientArea(*rightToLeft)->width(), width);
    const QMap<QString, QRect> mirrored = Places(*rightToLeft);
    QCOMPARE(mirrored.keys(), places.keys());
    QVERIFY(!places.isEmpty());
    for (auto it = places.begin(); it != places.end(); ++it) {
        const QRect expected(width - it->right() - 1, it->top(), it->width(), it->height());
        QVERIFY2(mirrored.value(it.key()) == expected,
                 qPrintable(QStringLiteral("%1 at %2, not %3")
                                .arg(it.key())
                                .arg(mirrored.value(it.key()).x())
                                .arg(expected.x())));
    }
}

QTEST_MAIN(TestLayout)
#include "test_layout.moc"
