// On a screen of twice the pixels to the point, 1920 by 1200: every window
// fits on it with its buttons in reach, and each picture is the one drawn for
// that density, not one scaled up.
#include "layout_faults.h"
#include "main_window_test.h"
#include "pictures.h"
#include "window_rows.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QResource>
#include <QScreen>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

using namespace tasvorin;

namespace {

// Twice is set in two places that must agree: here and in the QT_SCALE_FACTOR that main() puts
// into the environment. With 1920 by 1200 pixels the screen then measures 960 by 600 points, and
// that is the room the windows have to fit.
constexpr qreal kRatio = 2;

// The raster the build drew of picture at pixels, from its resource folder.
QImage Raster(const QString &picture, QSize pixels)
{
    // The folder is named by pixels, not points: a 32 by 32 icon at ratio 2 is looked up as 64x64.
    const QString path =
        QStringLiteral(":/pictures/%1/%2x%3").arg(picture).arg(pixels.width()).arg(pixels.height());
    if (QFile::exists(path + QLatin1String(".png")))
        return QImage(path + QLatin1String(".png"))
            .convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QResource raw(path + QLatin1String(".rgba"));
    // Raw pixels carry no header, so the byte count is the one check on their size: 64 by 64 must
    // be 16,384 bytes. A missing resource or another length gives a null image, which the test
    // reports by itself before comparing.
    if (!raw.isValid() || raw.size() != qint64(pixels.width()) * pixels.height() * 4)
        return {};
    // This QImage borrows the resource's bytes without copying them. Converting to another format
    // makes the copy that outlives raw.
    return QImage(raw.data(), pixels.width(), pixels.height(), pixels.width() * 4,
                  QImage::Format_RGBA8888_Premultiplied)
        .convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

QTabWidget *Tabs(QWidget &window)
{
    return window.findChild<QTabWidget *>(QStringLiteral("tbsEerste"));
}

QPixmap Shown(QWidget &window, const char *name)
{
    return window.findChild<QLabel *>(QString::fromLatin1(name))->pixmap();
}

// One picture to check and how to fetch it from a built window. The getter is a plain function
// pointer, so the lambdas in the table cannot capture anything and get the window as their
// argument.
struct PictureRow
{
    const char *what;
    int window; // in WindowRows()
    const char *picture;
    QSize size; // as shown, in the window's pixels
    QPixmap (*shown)(QWidget &window);
};

const PictureRow kPictures[] = {
    {"information icon",
     0,
     "information",
     {32, 32},
     [](QWidget &w) { return Shown(w, "imgIcon1"); }},
    {"question icon", 0, "question", {32, 32}, [](QWidget &w) { return Shown(w, "imgIcon2"); }},
    {"exclamation icon",
     0,
     "exclamation",
     {32, 32},
     [](QWidget &w) { return Shown(w, "imgIcon3"); }},
    {"stop icon", 0, "stop", {32, 32}, [](QWidget &w) { return Shown(w, "imgIcon4"); }},
    {"Message Box tab",
     0,
     "face-left",
     {16, 16},
     [](QWidget &w) { return Tabs(w)->tabIcon(0).pixmap(Tabs(w)->iconSize(), kRatio); }},
    {"Input Box tab",
     0,
     "face-right",
     {16, 16},
     [](QWidget &w) { return Tabs(w)->tabIcon(1).pixmap(Tabs(w)->iconSize(), kRatio); }},
    {"main window's icon",
     0,
     "tasvorin",
     {32, 32},
     [](QWidget &w) { return w.windowIcon().pixmap(QSize(32, 32), kRatio); }},
    {"About's icon",
     1,
     "tasvorin",
     {16, 16},
     [](QWidget &w) { return w.windowIcon().pixmap(QSize(16, 16), kRatio); }},
    {"About's spider",
     1,
     "spider-open",
     {400, 400},
     [](QWidget &w) {
         // The cast is unchecked and relies on window 1 being the About window. The timer's
         // handler is called by hand, so the row need not wait for a tick before it reads the
         // label.
         static_cast<AboutFrm &>(w).Timer1_Timer();
         return Shown(w, "Image1");
     }},
};

} // namespace

// Both tests are driven by rows, and each row builds a window of its own through build(). The
// first sets the application's font before building and judges geometry in points; the second
// leaves the font alone and compares pixels.
class TestHighDensity : public MainWindowTest
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void windowsFitTheScreen_data();
    void windowsFitTheScreen();
    void picturesDrawnForTheDensity_data();
    void picturesDrawnForTheDensity();

private:
    std::unique_ptr<QWidget> build(int window);

    // Read while the test object is constructed, so main() must create the application first. It
    // is the font every row starts from and cleanup() returns to.
    const QFont m_desktopFont = QApplication::font();
};

void TestHighDensity::initTestCase()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    QCOMPARE(screen->devicePixelRatio(), kRatio);
    // A screen's geometry is in points, hence the multiplication: 960 by 600 becomes 1920 by 1200.
    // If the configuration were not picked up, the later tests would measure some other screen.
    QCOMPARE(screen->geometry().size() * kRatio, QSize(1920, 1200));
}

void TestHighDensity::cleanup()
{
    QApplication::setFont(m_desktopFont);
}

std::unique_ptr<QWidget> TestHighDensity::build(int window)
{
    std::unique_ptr<QWidget> built = WindowRows()[window].make(*m_platform);
    built->show();
    // Geometry and pictures are read once the window is really on the screen. A timeout gives
    // null, which both callers test before they use the window.
    if (!QTest::qWaitForWindowExposed(built.get()))
        return nullptr;
    return built;
}

void TestHighDensity::windowsFitTheScreen_data()
{
    QTest::addColumn<int>("points");
    QTest::addColumn<int>("window");
    for (int points : {9, 14}) {
        for (int i = 0; i < WindowRows().size(); ++i)
            QTest::addRow("%d pt, %s", points, WindowRows()[i].name) << points << i;
    }
}

// The whole window with its frame, every command button whole inside it,
// and nothing cut or overlapped at this density either.
void TestHighDensity::windowsFitTheScreen()
{
    QFETCH(int, points);
    QFETCH(int, window);
    QFont font = m_desktopFont;
    font.setPointSize(points);
    // Set before build(), so that the window is made and laid out with this font from the start.
    QApplication::setFont(font);

    const std::unique_ptr<QWidget> built = build(window);
    QVERIFY(built);
    const QRect screen = built->screen()->availableGeometry();
    const QRect frame = built->frameGeometry();
    QVERIFY2(screen.contains(frame), qPrintable(QStringLiteral("%1x%2 at (%3, %4)")
                                                    .arg(frame.width())
                                                    .arg(frame.height())
                                                    .arg(frame.x())
                                                    .arg(frame.y())));
    QWidget *client = ClientArea(*built);
    const QList<QPushButton *> buttons = client->findChildren<QPushButton *>();
    QVERIFY(!buttons.isEmpty());
    for (const QPushButton *button : buttons) {
        // Buttons on a tab page that is not in front are passed over, as are others hidden within
        // the window.
        if (!button->isVisibleTo(built.get()))
            continue;
        const QRect place(button->mapTo(client, QPoint()), button->size());
        QVERIFY2(client->rect().contains(place), qPrintable(button->objectName()));
    }
    const QStringList faults = Faults(*built);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("; "))));
}

void TestHighDensity::picturesDrawnForTheDensity_data()
{
    QTest::addColumn<int>("row");
    for (int i = 0; i < int(std::size(kPictures)); ++i)
        QTest::addRow("%s", kPictures[i].what) << i;
}

void TestHighDensity::picturesDrawnForTheDensity()
{
    QFETCH(int, row);
    const PictureRow &picture = kPictures[row];
    const std::unique_ptr<QWidget> built = build(picture.window);
    QVERIFY(built);

    const QPixmap shown = picture.shown(*built);
    const QSize pixels = picture.size * kRatio;
    // A pixmap's size is in device pixels, so a picture made for single density would show here as
    // 32 by 32 instead of 64 by 64. One stretched to 64 by 64 gets past this and fails at the
    // comparison of pixels below.
    QCOMPARE(shown.size(), pixels);
    QCOMPARE(shown.devicePixelRatio(), kRatio);
    QImage drawn = Raster(QString::fromLatin1(picture.picture), pixels);
    QVERIFY2(!drawn.isNull(), "no picture was drawn at this size");
    // A loaded raster has ratio 1, and QCOMPARE counts a differing ratio as a difference between
    // images.
    drawn.setDevicePixelRatio(kRatio);
    QCOMPARE(shown.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied), drawn);
}

// The screen is set up before the application starts, as Qt reads it then.
// A relative path: the platform's options are split at colons.
int main(int argc, char **argv)
{
    QTemporaryDir folder;
    QFile screens(folder.filePath(QStringLiteral("screens.json")));
    if (!folder.isValid() || !screens.open(QIODevice::WriteOnly) ||
        screens.write(R"({"screens": [{"name": "wide", "x": 0, "y": 0, "width": 1920,)"
                      R"( "height": 1200, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})") <
            0)
        return 1;
    // Closing flushes the file, which the platform plugin reads while the application is
    // constructed. The folder removes itself when main() returns, after the last test.
    screens.close();
    QDir::setCurrent(folder.path());
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=screens.json");
    // The configured screen has a dpr of 1, so the whole ratio of 2 comes from this factor.
    qputenv("QT_SCALE_FACTOR", "2");
    QApplication application(argc, argv);
    TestHighDensity test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_high_density.moc"
