// Qt reads its own pictures, such as a style's frames and icons, by file name.
// For a name ending in .png it first loads every image plugin installed, the
// SVG module among them, to ask whether one of them prefers the file. This
// plugin claims the suffix, so that question is answered without loading
// any; the reading itself is still Qt's built-in PNG reader.
#include <QImage>
#include <QImageIOHandler>
#include <QImageIOPlugin>
#include <QImageReader>
#include <QScopedValueRollback>

namespace {

// Set while Qt's built-in reader works for this plugin, so that Qt, asked
// for "png" again, passes this plugin by and takes its own.
thread_local bool t_delegating = false;

bool StartsLikePng(QIODevice *device)
{
    static const QByteArray signature("\x89PNG\r\n\x1a\n", 8);
    return device != nullptr && device->isReadable() && device->peek(8) == signature;
}

class PngHandler final : public QImageIOHandler
{
public:
    bool canRead() const override
    {
        if (!StartsLikePng(device()))
            return false;
        setFormat("png");
        return true;
    }

    bool read(QImage *image) override
    {
        const QScopedValueRollback delegating(t_delegating, true);
        QImageReader reader(device(), "png");
        reader.setAutoDetectImageFormat(false);
        return reader.read(image);
    }
};

} // namespace

class PngByNamePlugin final : public QImageIOPlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QImageIOHandlerFactoryInterface_iid FILE "png_by_name.json")

public:
    Capabilities capabilities(QIODevice *device, const QByteArray &format) const override
    {
        if (t_delegating || format != "png")
            return {};
        // Without a device Qt asks what the plugin can do at all.
        return device == nullptr || StartsLikePng(device) ? CanRead : Capabilities{};
    }

    QImageIOHandler *create(QIODevice *device, const QByteArray &format) const override
    {
        auto *handler = new PngHandler;
        handler->setDevice(device);
        handler->setFormat(format);
        return handler;
    }
};

#include "png_by_name.moc"
