// Renders the program's SVG pictures at build time: the icon into the files
// each desktop wants (one PNG per hicolor size, a Windows .ico and a macOS
// .icns, the last two holding PNG images, which both formats accept), and
// every picture into the PNGs or raw pixels the program is built with, so
// that it draws no SVG itself. A size is a side, or width x height for a
// picture that is not square. A .rgba file holds the pixels as they are:
// premultiplied red, green, blue and alpha bytes, row after row.
//
//   tasvorin_render_icon <picture.svg> <out.png|out.rgba|out.ico|out.icns> <size|WxH>...

#include <QBuffer>
#include <QByteArray>
#include <QFile>
#include <QImage>
#include <QList>
#include <QPainter>
#include <QSize>
#include <QString>
#include <QSvgRenderer>
#include <QtEndian>

#include <cstdio>
#include <cstdlib>

namespace {

QImage Render(QSvgRenderer &renderer, QSize size)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    renderer.render(&painter);
    painter.end();
    return image;
}

QByteArray RenderPng(QSvgRenderer &renderer, QSize size)
{
    const QImage image = Render(renderer, size);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return png;
}

template <typename T> void Append(QByteArray &out, T value)
{
    out.append(reinterpret_cast<const char *>(&value), sizeof value);
}

// "48" or "264x159"; an empty size when it is neither.
QSize ParseSize(const char *text)
{
    int width = 0;
    int height = 0;
    char rest = 0;
    const int fields = std::sscanf(text, "%dx%d%c", &width, &height, &rest);
    if (fields == 1)
        height = width;
    else if (fields != 2)
        return {};
    if (width < 1 || width > 4096 || height < 1 || height > 4096)
        return {};
    return {width, height};
}

// ICONDIR, one ICONDIRENTRY per image, then the images; little-endian.
QByteArray Ico(const QList<int> &sides, const QList<QByteArray> &pngs)
{
    QByteArray out;
    Append(out, qToLittleEndian<quint16>(0));
    Append(out, qToLittleEndian<quint16>(1));
    Append(out, qToLittleEndian<quint16>(quint16(pngs.size())));
    quint32 offset = 6 + 16 * quint32(pngs.size());
    for (qsizetype i = 0; i < pngs.size(); ++i) {
        const auto side = quint8(sides[i] >= 256 ? 0 : sides[i]); // 0 means 256
        Append(out, side);
        Append(out, side);
        Append(out, quint8(0));
        Append(out, quint8(0));
        Append(out, qToLittleEndian<quint16>(1));
        Append(out, qToLittleEndian<quint16>(32));
        Append(out, qToLittleEndian<quint32>(quint32(pngs[i].size())));
        Append(out, qToLittleEndian<quint32>(offset));
        offset += quint32(pngs[i].size());
    }
    for (const QByteArray &png : pngs)
        out.append(png);
    return out;
}

// "icns", total length, then (type, length, PNG) per image; big-endian.
QByteArray Icns(const QList<int> &sides, const QList<QByteArray> &pngs)
{
    struct IcnsType
    {
        int side;
        const char *type;
    };
    static constexpr IcnsType kTypes[] = {{16, "icp4"},  {32, "icp5"},  {64, "icp6"},
                                          {128, "ic07"}, {256, "ic08"}, {512, "ic09"}};
    QByteArray body;
    for (qsizetype i = 0; i < pngs.size(); ++i) {
        for (const IcnsType &t : kTypes) {
            if (t.side != sides[i])
                continue;
            body.append(t.type, 4);
            Append(body, qToBigEndian<quint32>(quint32(8 + pngs[i].size())));
            body.append(pngs[i]);
        }
    }
    QByteArray out("icns");
    Append(out, qToBigEndian<quint32>(quint32(8 + body.size())));
    return out + body;
}

int Fail(const char *message, const char *detail)
{
    std::fprintf(stderr, "tasvorin_render_icon: %s %s\n", message, detail);
    return EXIT_FAILURE;
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc < 4)
        return Fail("usage:", "<picture.svg> <out.png|out.rgba|out.ico|out.icns> <size|WxH>...");
    QSvgRenderer renderer(QString::fromLocal8Bit(argv[1]));
    if (!renderer.isValid())
        return Fail("cannot read", argv[1]);

    const QString path = QString::fromLocal8Bit(argv[2]);
    const bool iconFile =
        path.endsWith(QLatin1String(".ico")) || path.endsWith(QLatin1String(".icns"));
    if (path.endsWith(QLatin1String(".rgba"))) {
        const QSize size = ParseSize(argv[3]);
        if (argc != 4 || size.isEmpty())
            return Fail("a raw picture holds one size:", argv[2]);
        const QImage pixels =
            Render(renderer, size).convertToFormat(QImage::Format_RGBA8888_Premultiplied);
        QFile file(path);
        const qint64 length = pixels.sizeInBytes();
        if (!file.open(QIODevice::WriteOnly) ||
            file.write(reinterpret_cast<const char *>(pixels.constBits()), length) != length)
            return Fail("cannot write", argv[2]);
        return EXIT_SUCCESS;
    }

    QList<int> sides;
    QList<QByteArray> pngs;
    for (int i = 3; i < argc; ++i) {
        const QSize size = ParseSize(argv[i]);
        if (size.isEmpty() || (iconFile && (size.width() != size.height() || size.width() > 1024)))
            return Fail("bad size", argv[i]);
        sides.append(size.width());
        pngs.append(RenderPng(renderer, size));
    }

    QByteArray contents;
    if (path.endsWith(QLatin1String(".ico")))
        contents = Ico(sides, pngs);
    else if (path.endsWith(QLatin1String(".icns")))
        contents = Icns(sides, pngs);
    else if (sides.size() == 1)
        contents = pngs.first();
    else
        return Fail("a PNG holds one size:", argv[2]);

    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(contents) != contents.size())
        return Fail("cannot write", argv[2]);
    return EXIT_SUCCESS;
}
