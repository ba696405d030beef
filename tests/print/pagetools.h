#pragma once

#include <QColor>
#include <QImage>
#include <QRect>

// Pixel counting on pictures of the month page.
namespace pagetools {

inline int countColour(const QImage& image, const QRect& area, QRgb colour)
{
    int count = 0;
    const QRect clipped = area & image.rect();
    for (int y = clipped.top(); y <= clipped.bottom(); ++y)
        for (int x = clipped.left(); x <= clipped.right(); ++x)
            if ((image.pixel(x, y) & 0xFFFFFF) == (colour & 0xFFFFFF))
                ++count;
    return count;
}

// The bounding box of the pixels of one colour.
inline QRect colourBounds(const QImage& image, const QRect& area, QRgb colour)
{
    QRect bounds;
    const QRect clipped = area & image.rect();
    for (int y = clipped.top(); y <= clipped.bottom(); ++y)
        for (int x = clipped.left(); x <= clipped.right(); ++x)
            if ((image.pixel(x, y) & 0xFFFFFF) == (colour & 0xFFFFFF))
                bounds = bounds.united(QRect(x, y, 1, 1));
    return bounds;
}

} // namespace pagetools
