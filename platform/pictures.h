// The program's pictures, drawn as SVG and compiled in as Qt resources.
#pragma once

#include <QIcon>
#include <QPixmap>
#include <QSize>
#include <QString>

#include <initializer_list>
#include <vector>

namespace tasvorin {

namespace resource {
inline constexpr char kAppIcon[] = ":/icons/tasvorin.svg";
inline constexpr char kInformation[] = ":/icons/information.svg";
inline constexpr char kQuestion[] = ":/icons/question.svg";
inline constexpr char kExclamation[] = ":/icons/exclamation.svg";
inline constexpr char kStop[] = ":/icons/stop.svg";
inline constexpr char kFaceLeft[] = ":/tabs/face-left.svg";
inline constexpr char kFaceRight[] = ":/tabs/face-right.svg";
inline constexpr char kSpiderOpen[] = ":/about/spider-open.svg";
inline constexpr char kSpiderClosed[] = ":/about/spider-closed.svg";
} // namespace resource

// The SVG resource rendered at size; a null pixmap when it does not exist.
QPixmap RenderPicture(const QString &resource, QSize size);

// The spider icon at 16, 32 and 48 pixels, for every window and the program.
QIcon ApplicationIcon();

// Pictures of one size, by 1-based index or by key, rendered once.
class ImageList
{
public:
    struct Entry
    {
        QString resource;
        QString key; // may be empty
    };

    ImageList(QSize size, std::initializer_list<Entry> entries);

    int count() const { return int(m_pictures.size()); }
    QSize size() const { return m_size; }
    // Null when index is outside 1..count() or key is unknown.
    QPixmap picture(int index) const;
    QPixmap picture(const QString &key) const;

private:
    QSize m_size;
    std::vector<QString> m_keys;
    std::vector<QPixmap> m_pictures;
};

} // namespace tasvorin
