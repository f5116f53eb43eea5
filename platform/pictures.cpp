#include "pictures.h"

#include <QFile>
#include <QPainter>
#include <QSvgRenderer>

// The pictures live in a static library; naming its initialiser here keeps
// the linker from dropping them.
static void EnsureResources()
{
    static const bool loaded = [] {
        Q_INIT_RESOURCE(resources);
        return true;
    }();
    (void)loaded;
}

namespace tasvorin {

QPixmap RenderPicture(const QString &resource, QSize size)
{
    EnsureResources();
    QSvgRenderer renderer(resource);
    if (!renderer.isValid())
        return {};
    QPixmap pixmap(size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    renderer.render(&painter);
    return pixmap;
}

QIcon ApplicationIcon()
{
    QIcon icon;
    for (int side : {16, 32, 48})
        icon.addPixmap(RenderPicture(QString::fromLatin1(resource::kAppIcon), QSize(side, side)));
    return icon;
}

ImageList::ImageList(QSize size, std::initializer_list<Entry> entries) : m_size(size)
{
    for (const Entry &entry : entries) {
        m_keys.push_back(entry.key);
        m_pictures.push_back(RenderPicture(entry.resource, size));
    }
}

QPixmap ImageList::picture(int index) const
{
    if (index < 1 || index > count())
        return {};
    return m_pictures[index - 1];
}

QPixmap ImageList::picture(const QString &key) const
{
    for (int i = 0; i < count(); ++i) {
        if (!key.isEmpty() && m_keys[i] == key)
            return m_pictures[i];
    }
    return {};
}

} // namespace tasvorin
