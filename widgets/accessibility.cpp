#include "accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>

#include <utility>

namespace tasvorin {
namespace {

// An image even before a picture is set, so the role does not change
// under the reader when the first one arrives.
class PictureAccessible : public QAccessibleWidget
{
public:
    explicit PictureAccessible(QWidget *widget) : QAccessibleWidget(widget, QAccessible::Graphic) {}

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return widget()->accessibleName();
        return QAccessibleWidget::text(t);
    }

    // A reader names an unnamed object after whatever labels it, here the
    // frame around it: that is the repetition being avoided.
    QList<std::pair<QAccessibleInterface *, QAccessible::Relation>>
    relations(QAccessible::Relation match) const override
    {
        return QAccessibleWidget::relations(match & ~QAccessible::Relation(QAccessible::Label));
    }
};

QAccessibleInterface *PictureFactory(const QString &className, QObject *object)
{
    if (className == QLatin1String(Picture::staticMetaObject.className()) && object &&
        object->isWidgetType())
        return new PictureAccessible(static_cast<QWidget *>(object));
    return nullptr;
}

} // namespace

Picture::Picture(QWidget *parent) : QLabel(parent)
{
    static const bool installed = [] {
        QAccessible::installFactory(&PictureFactory);
        return true;
    }();
    (void)installed;
}

QString SpokenName(const QString &caption)
{
    QString name;
    name.reserve(caption.size());
    for (qsizetype i = 0; i < caption.size(); ++i) {
        // A script typed through an input method takes its key as a Latin
        // letter in brackets, "名前(&N)", which is no part of the name.
        const QStringView rest = QStringView(caption).mid(i);
        if (rest.size() >= 4 && rest.startsWith(u"(&") && rest[2] != u'&' && rest[3] == u')') {
            i += 3;
            continue;
        }
        // "&&" stands for one ampersand; a lone one marks the access key.
        if (caption[i] == u'&' && ++i == caption.size())
            break;
        name.append(caption[i]);
    }
    // French sets a space before the colon.
    if (name.endsWith(u':'))
        name = name.chopped(1).trimmed();
    return name;
}

void NameAfterLabel(QWidget *control, QLabel *label)
{
    label->setBuddy(control);
    control->setAccessibleName(SpokenName(label->text()));
}

} // namespace tasvorin
