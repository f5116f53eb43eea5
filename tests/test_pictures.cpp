#include "pictures.h"

#include <QImage>
#include <QTest>

using namespace tasvorin;

namespace {

QImage ImageOf(const QPixmap &pixmap)
{
    return pixmap.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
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

    const QPixmap picture = RenderPicture(resource, QSize(40, 30));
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
    QVERIFY(RenderPicture(":/icons/none.svg", QSize(16, 16)).isNull());
}

void TestPictures::applicationIcon()
{
    const QList<QSize> sizes = ApplicationIcon().availableSizes();
    for (int side : {16, 32, 48})
        QVERIFY2(sizes.contains(QSize(side, side)), qPrintable(QString::number(side)));
}

void TestPictures::byIndex_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("resource"); // empty: no picture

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
        QVERIFY(picture.isNull());
        return;
    }
    QCOMPARE(picture.size(), size);
    QCOMPARE(ImageOf(picture), ImageOf(RenderPicture(resource, size)));
}

void TestPictures::byKey_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<int>("index"); // 0: no picture

    QTest::newRow("left") << "left" << 1;
    QTest::newRow("right") << "right" << 2;
    QTest::newRow("unknown") << "up" << 0;
    QTest::newRow("other case") << "Left" << 0;
    QTest::newRow("empty") << "" << 0;
}

void TestPictures::byKey()
{
    QFETCH(QString, key);
    QFETCH(int, index);

    const ImageList list(QSize(16, 16),
                         {{resource::kFaceLeft, "left"}, {resource::kFaceRight, "right"}});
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
    QVERIFY(list.picture(QString()).isNull());
}

QTEST_MAIN(TestPictures)
#include "test_pictures.moc"
