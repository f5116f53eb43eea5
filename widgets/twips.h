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
// Wide arithmetic, as a position the user typed may be any Long.
constexpr int Pixels(int twips)
{
    const long long half = kTwipsPerPixel / 2;
    const long long wide = twips;
    return int(wide >= 0 ? (wide + half) / kTwipsPerPixel : -((half - wide) / kTwipsPerPixel));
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
