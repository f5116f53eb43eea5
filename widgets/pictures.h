// The program's pictures: drawn as SVG in resources/, rasterized at build time
// for device pixel ratios 1, 1.5, 2 and 3 and compiled in as resources.
#pragma once

#include "accessibility.h"

#include <QIcon>
#include <QPixmap>
#include <QSize>
#include <QString>

#include <initializer_list>
#include <optional>
#include <vector>

namespace tasvorin {

namespace resource {
inline constexpr char kAppIcon[] = ":/pictures/tasvorin";
inline constexpr char kInformation[] = ":/pictures/information";
inline constexpr char kQuestion[] = ":/pictures/question";
inline constexpr char kExclamation[] = ":/pictures/exclamation";
inline constexpr char kStop[] = ":/pictures/stop";
inline constexpr char kFaceLeft[] = ":/pictures/face-left";
inline constexpr char kFaceRight[] = ":/pictures/face-right";
inline constexpr char kSpiderOpen[] = ":/pictures/spider-open";
inline constexpr char kSpiderClosed[] = ":/pictures/spider-closed";
} // namespace resource

// The picture at size, in device-independent pixels, for devicePixelRatio:
// the raster that fits, scaled only when none fits exactly. Null when the
// picture does not exist. Without a ratio, the highest of the screens'.
QPixmap LoadPicture(const QString &resource, QSize size, qreal devicePixelRatio);
QPixmap LoadPicture(const QString &resource, QSize size);

// The spider icon at 16, 32 and 48 pixels times the highest of the screens'
// device pixel ratios, for every window and the program.
QIcon ApplicationIcon();

// Pictures of one size, by 1-based index or by key, each loaded when first
// asked for and kept.
class ImageList
{
public:
    struct Entry
    {
        QString resource;
        QString key; // may be empty
    };

    ImageList(QSize size, std::initializer_list<Entry> entries);

    int count() const { return int(m_entries.size()); }
    QSize size() const { return m_size; }
    // Null when index is outside 1..count() or key is unknown.
    QPixmap picture(int index) const;
    QPixmap picture(const QString &key) const;
    // The picture drawn for being shown at shown, rather than scaled from
    // the list's size.
    QPixmap picture(int index, QSize shown) const;

private:
    QSize m_size;
    std::vector<Entry> m_entries;
    mutable std::vector<std::optional<QPixmap>> m_pictures;
};

// An image control that stretches its picture to its own size without
// keeping proportions. Each picture is scaled once per size, not at every
// paint as a label with scaled contents does.
class StretchedPicture : public Picture
{
    Q_OBJECT

public:
    explicit StretchedPicture(QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
};

} // namespace tasvorin
