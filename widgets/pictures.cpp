/*
 * Turns resource folders, which hold one picture in several sizes, into pixmaps for a wanted size
 * and device pixel ratio. LoadPicture lists the folder, chooses a raster, reads it through Qt's
 * pixmap cache and scales it if the size differs; the icon and ImageList build on that.
 * StretchedPicture instead scales the pixmap its label already holds. The folder listings are
 * shared without a lock and pixmaps belong to the GUI thread, so calls belong there too.
 */
#include "pictures.h"

#include <QDir>
#include <QGuiApplication>
#include <QPainter>
#include <QPixmapCache>
#include <QResource>

#include <map>

// The pictures live in a static library; naming its initialiser here keeps
// the linker from dropping them.
static void EnsureResources()
{
    static const bool loaded = [] {
        // The macro declares the initialiser where it stands, so it cannot be used inside a
        // namespace; hence this function's place above tasvorin.
        Q_INIT_RESOURCE(window_raw_pictures);
        Q_INIT_RESOURCE(window_pictures);
        Q_INIT_RESOURCE(about_pictures);
        return true;
    }();
    (void)loaded;
}

namespace tasvorin {
namespace {

// The size is what the file's name claims, not what its pixels were found to hold.
struct Raster
{
    QString path;
    QSize size;
};

// The files of one picture's folder are named <width>x<height>.rgba or .png.
// Listed once: the folders are compiled in.
const std::vector<Raster> &Rasters(const QString &resource)
{
    EnsureResources();
    // A map keeps its elements in place as others are added, so references returned earlier stay
    // valid.
    static std::map<QString, std::vector<Raster>> listed;
    const auto found = listed.find(resource);
    if (found != listed.end())
        return found->second;
    // Creates the entry before reading, so a folder without usable files is also listed just once,
    // as empty.
    std::vector<Raster> &rasters = listed[resource];
    const QDir folder(resource);
    for (const QString &name : folder.entryList(QDir::Files)) {
        const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
        const QStringView suffix = QStringView(name).sliced(dot + 1);
        // Without a dot the suffix is the whole name; this test must reject it before first(dot)
        // is given -1.
        if (dot < 0 || (suffix != QLatin1String("rgba") && suffix != QLatin1String("png")))
            continue;
        const QStringList sides = name.first(dot).split(QLatin1Char('x'));
        bool wide = false;
        bool high = false;
        // value() yields an empty string for a missing side, so "32" fails to parse instead of
        // reading past the list.
        const QSize size(sides.value(0).toInt(&wide), sides.value(1).toInt(&high));
        if (sides.size() == 2 && wide && high)
            rasters.push_back({folder.filePath(name), size});
    }
    return rasters;
}

// The smallest raster that covers pixels, or else the largest there is.
const Raster *BestFit(const std::vector<Raster> &rasters, QSize pixels)
{
    const Raster *covering = nullptr;
    const Raster *largest = nullptr;
    const auto area = [](const Raster *r) { return qint64(r->size.width()) * r->size.height(); };
    for (const Raster &raster : rasters) {
        if (largest == nullptr || area(&raster) > area(largest))
            largest = &raster;
        const bool covers =
            raster.size.width() >= pixels.width() && raster.size.height() >= pixels.height();
        if (covers && (covering == nullptr || area(&raster) < area(covering)))
            covering = &raster;
    }
    // From squares of 16, 32 and 48, a request for 20 takes 32 and one for 64 takes 48. Null means
    // the list was empty.
    return covering != nullptr ? covering : largest;
}

// Raw pixels are used where they lie in the program's image.
QImage ReadRaster(const Raster &raster)
{
    if (!raster.path.endsWith(QLatin1String(".rgba")))
        return QImage(raster.path);
    const QResource resource(raster.path);
    const qint64 rowBytes = qint64(raster.size.width()) * 4;
    // QImage will read this memory directly, so the bytes must be uncompressed and match the named
    // size: 32x32 needs 128 * 32 = 4096.
    if (resource.compressionAlgorithm() != QResource::NoCompression ||
        resource.size() != rowBytes * raster.size.height())
        return {};
    return QImage(resource.data(), raster.size.width(), raster.size.height(), rowBytes,
                  QImage::Format_RGBA8888_Premultiplied);
}

// Read once per process; Qt's pixmap cache may drop it again under load.
QPixmap LoadRaster(const Raster &raster, qreal devicePixelRatio)
{
    // The ratio is part of the key because the cached pixmap carries it.
    const QString key = QStringLiteral("tasvorin:%1@%2").arg(raster.path).arg(devicePixelRatio);
    QPixmap pixmap;
    if (QPixmapCache::find(key, &pixmap))
        return pixmap;
    pixmap = QPixmap::fromImage(ReadRaster(raster));
    pixmap.setDevicePixelRatio(devicePixelRatio);
    QPixmapCache::insert(key, pixmap);
    return pixmap;
}

QSize DevicePixels(QSize size, qreal devicePixelRatio)
{
    return (QSizeF(size) * devicePixelRatio).toSize();
}

} // namespace

QPixmap LoadPicture(const QString &resource, QSize size, qreal devicePixelRatio)
{
    const std::vector<Raster> &rasters = Rasters(resource);
    const QSize pixels = DevicePixels(size, devicePixelRatio);
    const Raster *best = BestFit(rasters, pixels);
    if (best == nullptr || pixels.isEmpty())
        return {};
    QPixmap pixmap = LoadRaster(*best, devicePixelRatio);
    if (best->size != pixels) {
        // The exact pixels matter more than the proportions: 16x16 at ratio 1.5 becomes 24x24, and
        // the ratio set next makes it draw as 16x16 again.
        pixmap = pixmap.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        pixmap.setDevicePixelRatio(devicePixelRatio);
    }
    return pixmap;
}

QPixmap LoadPicture(const QString &resource, QSize size)
{
    return LoadPicture(resource, size, qGuiApp != nullptr ? qGuiApp->devicePixelRatio() : 1.0);
}

QIcon ApplicationIcon()
{
    // Only the sizes of this screen: the window system is sent every size the
    // icon holds, with each window.
    const qreal ratio = qGuiApp != nullptr ? qGuiApp->devicePixelRatio() : 1.0;
    QIcon icon;
    for (int side : {16, 32, 48}) {
        const QSize pixels = DevicePixels(QSize(side, side), ratio);
        // The ratio is already in pixels, hence 1.0 here: at ratio 2, side 16 asks for 32, and
        // passing 2 again would give 64.
        icon.addPixmap(LoadPicture(QString::fromLatin1(resource::kAppIcon), pixels, 1.0));
    }
    return icon;
}

// One empty slot per entry, so both lists share their indexes; pictures are loaded when first
// asked for.
ImageList::ImageList(QSize size, std::initializer_list<Entry> entries)
    : m_size(size), m_entries(entries), m_pictures(entries.size())
{
}

QPixmap ImageList::picture(int index) const
{
    // Indexes count from 1; 0 or anything past count() gives a null pixmap.
    if (index < 1 || index > count())
        return {};
    std::optional<QPixmap> &picture = m_pictures[index - 1];
    if (!picture)
        picture = LoadPicture(m_entries[index - 1].resource, m_size);
    return *picture;
}

QPixmap ImageList::picture(int index, QSize shown) const
{
    if (index < 1 || index > count())
        return {};
    // Another size bypasses the slots, which hold pictures at m_size.
    return LoadPicture(m_entries[index - 1].resource, shown);
}

QPixmap ImageList::picture(const QString &key) const
{
    for (int i = 0; i < count(); ++i) {
        // An empty key matches nothing, even an entry without a key; among duplicates the first
        // wins.
        if (!key.isEmpty() && m_entries[i].key == key)
            return picture(i + 1);
    }
    return {};
}

StretchedPicture::StretchedPicture(QWidget *parent) : Picture(parent)
{
    setScaledContents(true);
}

// Replaces the label's own drawing, keeping the scaled copy in the pixmap cache so that repaints
// at an unchanged size skip the smooth scaling.
void StretchedPicture::paintEvent(QPaintEvent *)
{
    const QPixmap source = pixmap();
    if (source.isNull())
        return;
    const QRect area = contentsRect();
    const qreal ratio = devicePixelRatio();
    const QSize pixels = DevicePixels(area.size(), ratio);
    // cacheKey() changes with the pixmap's contents, so a newly set picture never meets the old
    // one's stretched copy.
    const QString key = QStringLiteral("tasvorin-stretched:%1:%2x%3")
                            .arg(source.cacheKey())
                            .arg(pixels.width())
                            .arg(pixels.height());
    QPixmap stretched;
    if (!QPixmapCache::find(key, &stretched)) {
        stretched = source.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        stretched.setDevicePixelRatio(ratio);
        QPixmapCache::insert(key, stretched);
    }
    QPainter(this).drawPixmap(area.topLeft(), stretched);
}

} // namespace tasvorin
