// Window layouts are given in twips, 1440 to the inch; both windows place
// their controls through these.
#pragma once

#include <QRect>
#include <QWidget>

namespace tasvorin {

struct Twips
{
    int left;
    int top;
    int width;
    int height;
};

// 96 dots per inch; Qt scales the pixels for denser screens.
inline constexpr int kTwipsPerPixel = 15;

// Rounded to the nearest pixel: several of the positions are not whole pixels.
constexpr int Pixels(int twips)
{
    return (twips + kTwipsPerPixel / 2) / kTwipsPerPixel;
}

inline QRect Pixels(Twips place)
{
    return QRect(Pixels(place.left), Pixels(place.top), Pixels(place.width), Pixels(place.height));
}

// The twips were laid out for a narrower font than most desktops use: a
// caption that would be cut is widened instead, keeping its place.
inline void ShowWholeCaption(QWidget *control)
{
    const int needed = control->sizeHint().width();
    if (needed > control->width())
        control->resize(needed, control->height());
}

} // namespace tasvorin
