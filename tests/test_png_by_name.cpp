// PNGs read by file name, the way Qt reads its own pictures: the same images
// Qt's built-in reader gives, with no image plugin loaded from disk for them.
#include <QApplication>
#include <QBuffer>
#include <QFile>
#include <QGroupBox>
#include <QImage>
#include <QImageReader>
#include <QImageWriter>
#include <QMainWindow>
#include <QMenuBar>
#include <QStyleFactory>
#include <QTemporaryDir>
#include <QTest>

namespace {

QImage Sample(QImage::Format format)
{
    QImage image(23, 17, QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, qRgba(x * 11, y * 15, (x * y) % 256, 40 + x * 9));
    }
    return image.convertToFormat(format);
}

QImage BuiltIn(const QString &path)
{
    QImageReader reader(path, "png");
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}

bool ImagePluginLoaded()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly))
        return false;
    return maps.readAll().contains("/imageformats/");
}

} // namespace

class TestPngByName : public QObject
{
    Q_OBJECT

private slots:
    // First: any image read before it could load the plugins it looks for.
    void startUpWidgetsLoadNoImagePlugin();
    void samePicturesAsBuiltInReader_data();
    void samePicturesAsBuiltInReader();
    void otherContentUnderPngName_data();
    void otherContentUnderPngName();

private:
    QTemporaryDir m_dir;
};

void TestPngByName::startUpWidgetsLoadNoImagePlugin()
{
#ifndef Q_OS_LINUX
    QSKIP("Loaded libraries are read from /proc");
#endif
    QVERIFY(!ImagePluginLoaded());
    // Fusion reads a PNG for the menu bar's extension icon and another to
    // frame a group box.
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QMainWindow window;
    window.menuBar()->addMenu(QStringLiteral("&File"));
    auto *box = new QGroupBox(QStringLiteral("Buttons"));
    window.setCentralWidget(box);
    window.resize(200, 150);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QImage painted = box->grab().toImage();
    QVERIFY(!ImagePluginLoaded());

    // The frame is there: its left edge is darker than the inside.
    const int y = painted.height() / 2;
    QVERIFY(qGray(painted.pixel(1, y)) < qGray(painted.pixel(painted.width() / 2, y)));
}

void TestPngByName::samePicturesAsBuiltInReader_data()
{
    QTest::addColumn<int>("format");
    QTest::newRow("alpha") << int(QImage::Format_ARGB32);
    QTest::newRow("opaque") << int(QImage::Format_RGB32);
    QTest::newRow("grey") << int(QImage::Format_Grayscale8);
    QTest::newRow("palette") << int(QImage::Format_Indexed8);
    QTest::newRow("16 bits a channel") << int(QImage::Format_RGBA64);
}

void TestPngByName::samePicturesAsBuiltInReader()
{
    QFETCH(int, format);
    QImage written = Sample(QImage::Format(format));
    written.setText(QStringLiteral("Title"), QStringLiteral("sample"));
    const QString path = m_dir.filePath(QStringLiteral("sample-%1.png").arg(format));
    QVERIFY(written.save(path, "PNG"));

    const QImage expected = BuiltIn(path);
    QVERIFY(!expected.isNull());
    const QImage loaded(path);
    QCOMPARE(loaded, expected);
    QCOMPARE(loaded.text(QStringLiteral("Title")), QStringLiteral("sample"));
    QCOMPARE(QPixmap(path).toImage(), QPixmap::fromImage(expected).toImage());
    QCOMPARE(QImageReader(path).format(), QByteArray("png"));

    // One picture per file: a second read finds nothing more.
    QImageReader reader(path);
    QImage image;
    QVERIFY(reader.read(&image));
    QVERIFY(!reader.read(&image));
}

void TestPngByName::otherContentUnderPngName_data()
{
    QTest::addColumn<QByteArray>("format"); // empty: bytes that are no picture
    QTest::newRow("BMP") << QByteArray("BMP");
    QTest::newRow("PPM") << QByteArray("PPM");
    QTest::newRow("not a picture") << QByteArray();
}

void TestPngByName::otherContentUnderPngName()
{
    QFETCH(QByteArray, format);
    const QString path =
        m_dir.filePath(QStringLiteral("misnamed-%1.png").arg(QString::fromLatin1(format)));
    const QImage written = Sample(QImage::Format_RGB32);
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    if (format.isEmpty()) {
        file.write("\x89PNG\r\n\x1a\n but nothing after the signature");
    } else {
        QImageWriter writer(&file, format);
        QVERIFY(writer.write(written));
    }
    file.close();

    const QImage loaded(path);
    if (format.isEmpty())
        QVERIFY(loaded.isNull());
    else
        QCOMPARE(loaded.convertToFormat(QImage::Format_RGB32), written);
}

QTEST_MAIN(TestPngByName)
#include "test_png_by_name.moc"
