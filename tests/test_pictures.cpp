/*
 * Checks picture loading, image lists and the stretched label against compiled-in resources,
 * mostly by comparing pixels. ImageOf brings loaded pixmaps to one format, then they are compared
 * with a stored raster, another loaded picture or a plain QLabel. Data-driven tests take their
 * rows from the matching _data slot, where an empty string or index 0 marks the special case: no
 * picture, or no raster to compare with.
 */
#include "pictures.h"

#include <QFile>
#include <QImage>
#include <QLabel>
#include <QTest>

using namespace tasvorin;

namespace {

// Image comparison also fails on differing formats, and a pixmap's own format can vary with
// platform and source. A common format leaves the contents to decide.
QImage ImageOf(const QPixmap &pixmap)
{
    return pixmap.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

// A raster as the build stored it: raw premultiplied RGBA bytes or a PNG.
QImage StoredRaster(const QString &path, QSize pixels)
{
    // The pixels argument matters only for raw files; a PNG carries its own size. An unreadable
    // PNG stays a null image through the conversion.
    if (!path.endsWith(QLatin1String(".rgba")))
        return QImage(path).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray bytes = file.readAll();
    // Raw bytes have no header, so the length is the only check on the expected size: 32x32 needs
    // 32 * 32 * 4 = 4096 bytes. A shorter file would make QImage read past the buffer.
    if (bytes.size() != qsizetype(pixels.width()) * pixels.height() * 4)
        return {};
    // This constructor wraps the bytes without copying them. The conversion to another format
    // makes an image with its own data, so the result outlives the local byte array.
    return QImage(reinterpret_cast<const uchar *>(bytes.constData()), pixels.width(),
                  pixels.height(), QImage::Format_RGBA8888_Premultiplied)
        .convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

} // namespace

class TestPictures : public QObject
{
    Q_OBJECT

private slots:
    void everyResourceRenders_data();
    void everyResourceRenders();
    void missingResource();
    void applicationIcon();
    void byIndex_data();
    void byIndex();
    void byKey_data();
    void byKey();
    void listWithoutKeys();
    void sharpAtEveryRatio_data();
    void sharpAtEveryRatio();
    void stretchedLikeAScaledLabel_data();
    void stretchedLikeAScaledLabel();
};

void TestPictures::everyResourceRenders_data()
{
    QTest::addColumn<QString>("resource");

    for (const char *resource :
         {resource::kAppIcon, resource::kInformation, resource::kQuestion, resource::kExclamation,
          resource::kStop, resource::kFaceLeft, resource::kFaceRight, resource::kSpiderOpen,
          resource::kSpiderClosed})
        QTest::newRow(resource) << QString::fromLatin1(resource);
}

void TestPictures::everyResourceRenders()
{
    QFETCH(QString, resource);

    // A non-square size shows that both requested dimensions are honoured.
    const QPixmap picture = LoadPicture(resource, QSize(40, 30));
    QVERIFY(!picture.isNull());
    QCOMPARE(picture.size(), QSize(40, 30));
    // Something was drawn: not every pixel is still transparent.
    const QImage image = ImageOf(picture);
    bool drawn = false;
    for (int y = 0; y < image.height() && !drawn; ++y) {
        for (int x = 0; x < image.width() && !drawn; ++x)
            drawn = qAlpha(image.pixel(x, y)) != 0;
    }
    QVERIFY(drawn);
}

void TestPictures::missingResource()
{
    QVERIFY(LoadPicture(":/pictures/none", QSize(16, 16)).isNull());
}

void TestPictures::applicationIcon()
{
    const QList<QSize> sizes = ApplicationIcon().availableSizes();
    // Further sizes may be present; these three must be.
    for (int side : {16, 32, 48})
        QVERIFY2(sizes.contains(QSize(side, side)), qPrintable(QString::number(side)));
}

void TestPictures::byIndex_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("resource"); // empty: no picture

    // Indexes count from 1, so with two entries 1 and 2 are valid, while 0, 3 and -1 lie just
    // outside or below the range.
    QTest::newRow("0") << 0 << "";
    QTest::newRow("1") << 1 << resource::kFaceLeft;
    QTest::newRow("2") << 2 << resource::kFaceRight;
    QTest::newRow("3") << 3 << "";
    QTest::newRow("-1") << -1 << "";
}

void TestPictures::byIndex()
{
    QFETCH(int, index);
    QFETCH(QString, resource);

    const QSize size(16, 16);
    const ImageList list(size, {{resource::kFaceLeft, "left"}, {resource::kFaceRight, "right"}});
    QCOMPARE(list.count(), 2);
    QCOMPARE(list.size(), size);

    const QPixmap picture = list.picture(index);
    if (resource.isEmpty()) {
        // A null pixmap has size 0x0, so the size check below must not run for these rows.
        QVERIFY(picture.isNull());
        return;
    }
    QCOMPARE(picture.size(), size);
    QCOMPARE(ImageOf(picture), ImageOf(LoadPicture(resource, size)));
}

void TestPictures::byKey_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<int>("index"); // 0: no picture

    QTest::newRow("left") << "left" << 1;
    QTest::newRow("right") << "right" << 2;
    QTest::newRow("unknown") << "up" << 0;
    // Keys match by exact case.
    QTest::newRow("other case") << "Left" << 0;
    QTest::newRow("empty") << "" << 0;
}

void TestPictures::byKey()
{
    QFETCH(QString, key);
    QFETCH(int, index);

    const ImageList list(QSize(16, 16),
                         {{resource::kFaceLeft, "left"}, {resource::kFaceRight, "right"}});
    // Guards the comparison below: if both pictures looked alike, a key that fetched the wrong one
    // would go unnoticed.
    QVERIFY(ImageOf(list.picture(1)) != ImageOf(list.picture(2)));

    const QPixmap picture = list.picture(key);
    if (index == 0)
        QVERIFY(picture.isNull());
    else
        QCOMPARE(ImageOf(picture), ImageOf(list.picture(index)));
}

void TestPictures::listWithoutKeys()
{
    const ImageList list(QSize(40, 40),
                         {{resource::kSpiderOpen, {}}, {resource::kSpiderClosed, {}}});
    QCOMPARE(list.count(), 2);
    QVERIFY(!list.picture(1).isNull());
    QVERIFY(!list.picture(2).isNull());
    QVERIFY(list.picture(3).isNull());
    // Both entries have empty keys, yet looking up an empty key must not return the first of them.
    QVERIFY(list.picture(QString()).isNull());
}

void TestPictures::sharpAtEveryRatio_data()
{
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<QSize>("pixels");
    QTest::addColumn<QString>("raster"); // empty: scaled from a larger one

    // Pixels are the 32x32 logical size times the ratio, for example 32 * 1.5 = 48. Rows with a
    // raster demand an exact pixel match.
    QTest::newRow("1") << 1.0 << QSize(32, 32) << ":/pictures/information/32x32.rgba";
    QTest::newRow("1.5") << 1.5 << QSize(48, 48) << ":/pictures/information/48x48.png";
    QTest::newRow("2") << 2.0 << QSize(64, 64) << ":/pictures/information/64x64.png";
    QTest::newRow("3") << 3.0 << QSize(96, 96) << ":/pictures/information/96x96.png";
    // For ratios without a raster of their own, only the size and ratio are checked.
    QTest::newRow("1.25") << 1.25 << QSize(40, 40) << "";
    QTest::newRow("4") << 4.0 << QSize(128, 128) << "";
}

void TestPictures::sharpAtEveryRatio()
{
    QFETCH(qreal, ratio);
    QFETCH(QSize, pixels);
    QFETCH(QString, raster);

    const QPixmap picture =
        LoadPicture(QString::fromLatin1(resource::kInformation), QSize(32, 32), ratio);
    // size() counts device pixels, while deviceIndependentSize() divides by the ratio: 48 / 1.5
    // gives 32 again.
    QCOMPARE(picture.size(), pixels);
    QCOMPARE(picture.devicePixelRatio(), ratio);
    QCOMPARE(picture.deviceIndependentSize(), QSizeF(32, 32));
    if (raster.isEmpty())
        return;
    QImage expected = StoredRaster(raster, pixels);
    QVERIFY(!expected.isNull());
    // QCOMPARE on images also compares the device pixel ratio, which the stored raster does not
    // carry.
    expected.setDevicePixelRatio(ratio);
    QCOMPARE(ImageOf(picture), expected);
}

void TestPictures::stretchedLikeAScaledLabel_data()
{
    QTest::addColumn<QSize>("size");

    // Both sizes distort the square 400x400 pictures: 264x159 shrinks the two sides by different
    // factors, and 500x120 widens one while shrinking the other.
    QTest::newRow("squeezed") << QSize(264, 159);
    QTest::newRow("widened") << QSize(500, 120);
}

// What the image control shows is what a label scaling its contents shows,
// after the picture has changed back and forth.
void TestPictures::stretchedLikeAScaledLabel()
{
    QFETCH(QSize, size);

    const ImageList list(QSize(400, 400),
                         {{resource::kSpiderOpen, {}}, {resource::kSpiderClosed, {}}});
    StretchedPicture stretched;
    QLabel scaled;
    scaled.setScaledContents(true);
    for (QLabel *label : {static_cast<QLabel *>(&stretched), &scaled})
        label->resize(size);
    // Going back to picture 1 catches a label that keeps showing a scaled copy of the previous
    // picture.
    for (int index : {1, 2, 1}) {
        // setPixmap is not virtual, so through this pointer type QLabel's own version runs for
        // both labels.
        for (QLabel *label : {static_cast<QLabel *>(&stretched), &scaled})
            label->setPixmap(list.picture(index));
        // grab() renders a widget without showing it, so no window or event loop is needed.
        QCOMPARE(stretched.grab().toImage(), scaled.grab().toImage());
    }
    // Stretching must affect only what is painted; pixmap() still returns the unscaled picture.
    QCOMPARE(ImageOf(stretched.pixmap()), ImageOf(list.picture(1)));
}

QTEST_MAIN(TestPictures)
#include "test_pictures.moc"
