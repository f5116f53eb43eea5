// What a user would see wrong with a window's layout, in words, for the
// tests that hold every window to it at a font or a density.
#pragma once

#include "frame.h"
#include "pictures.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QStringList>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>

// Qt's own parts of a control, which the control places.
inline bool PartOfQtControl(const QWidget *widget)
{
    const QWidget *parent = widget->parentWidget();
    return qobject_cast<const QTabBar *>(parent) || qobject_cast<const QComboBox *>(parent) ||
           qobject_cast<const QTabWidget *>(parent) ||
           qobject_cast<const QAbstractScrollArea *>(parent);
}

// What a user reads or types into, and the pictures beside them.
inline bool Control(const QWidget *widget)
{
    return !PartOfQtControl(widget) &&
           (qobject_cast<const QLabel *>(widget) || qobject_cast<const QAbstractButton *>(widget) ||
            qobject_cast<const QGroupBox *>(widget) || qobject_cast<const QLineEdit *>(widget) ||
            qobject_cast<const QComboBox *>(widget) || qobject_cast<const QTabWidget *>(widget));
}

// The icon options show only their round buttons, by design.
inline bool CaptionHidden(const QWidget *widget)
{
    return widget->objectName().startsWith(QLatin1String("optImg("));
}

// The least room that shows all of the control's text.
inline QSize Needed(const QWidget *control)
{
    if (const auto *tabs = qobject_cast<const QTabWidget *>(control))
        return QSize(tabs->tabBar()->sizeHint().width(), 0);
    if (qobject_cast<const QLineEdit *>(control))
        return QSize(0, control->minimumSizeHint().height());
    if (const auto *label = qobject_cast<const QLabel *>(control); label && label->wordWrap())
        return QSize(0, label->heightForWidth(label->width()));
    if (qobject_cast<const QGroupBox *>(control))
        return control->minimumSizeHint();
    if (CaptionHidden(control)) {
        return QSize(control->style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth),
                     control->sizeHint().height());
    }
    return control->sizeHint();
}

inline QString Place(const QWidget *control, const QRect &place)
{
    return QStringLiteral("%1 (%2, %3, %4x%5)")
        .arg(control->objectName())
        .arg(place.x())
        .arg(place.y())
        .arg(place.width())
        .arg(place.height());
}

// Pictures and panels that lie under other controls by design: the tab
// strip under the frames, About's spider under its labels.
inline bool Background(const QWidget *control)
{
    return qobject_cast<const QTabWidget *>(control) ||
           qobject_cast<const tasvorin::StretchedPicture *>(control);
}

// Frames share their etched border lines, two pixels, as described.
inline bool Overlap(const QWidget *a, const QWidget *b)
{
    const QRect both = a->geometry() & b->geometry();
    const int shared =
        qobject_cast<const tasvorin::Frame *>(a) && qobject_cast<const tasvorin::Frame *>(b) ? 2
                                                                                             : 0;
    return both.width() > shared && both.height() > shared;
}

// The line of each tab's caption, in the middle of the tab: the frames may
// lie on the tabs' lower edge, which the picture makes taller than the line.
inline QList<QRect> TabCaptions(const QTabWidget *tabs)
{
    const QTabBar *bar = tabs->tabBar();
    const int line = bar->fontMetrics().height();
    QList<QRect> rects;
    for (int i = 0; i < bar->count(); ++i) {
        const QRect tab = bar->tabRect(i);
        const QRect caption(tab.left(), tab.top() + (tab.height() - line) / 2, tab.width(), line);
        rects << QRect(bar->mapTo(tabs->parentWidget(), caption.topLeft()), caption.size());
    }
    return rects;
}

// Each fault, in words: a control cut, out of its parent, on its frame's
// caption or over a sibling.
inline QStringList Faults(QWidget &window)
{
    QStringList faults;
    QList<QWidget *> controls;
    for (QWidget *widget : window.findChildren<QWidget *>()) {
        if (widget->isVisibleTo(&window) && Control(widget))
            controls << widget;
    }
    for (const QWidget *control : controls) {
        const QRect place = control->geometry();
        const QStyle *style = control->style();
        if (CaptionHidden(control) &&
            place.width() > style->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth) +
                                style->pixelMetric(QStyle::PM_RadioButtonLabelSpacing)) {
            faults << QStringLiteral("%1 shows some of its caption").arg(Place(control, place));
        }
        const QSize needed = Needed(control);
        if (needed.width() > place.width() || needed.height() > place.height()) {
            faults << QStringLiteral("%1 needs %2x%3")
                          .arg(Place(control, place))
                          .arg(needed.width())
                          .arg(needed.height());
        }
        const QWidget *parent = control->parentWidget();
        if (!parent->rect().contains(place))
            faults << QStringLiteral("%1 is cut by its parent's edge").arg(Place(control, place));
        if (qobject_cast<const tasvorin::Frame *>(parent) &&
            place.top() < parent->fontMetrics().height())
            faults << QStringLiteral("%1 is on its frame's caption").arg(Place(control, place));
        for (const QWidget *other : controls) {
            if (other == control || other->parentWidget() != parent)
                continue;
            if (const auto *tabs = qobject_cast<const QTabWidget *>(other)) {
                for (const QRect &caption : TabCaptions(tabs)) {
                    if (caption.intersects(place))
                        faults << QStringLiteral("%1 is on a tab's caption")
                                      .arg(Place(control, place));
                }
            } else if (!Background(control) && !Background(other) && control < other &&
                       Overlap(control, other)) {
                faults << QStringLiteral("%1 and %2 overlap")
                              .arg(Place(control, place), Place(other, other->geometry()));
            }
        }
    }
    return faults;
}
