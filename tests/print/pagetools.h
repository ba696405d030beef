#pragma once

#include <QColor>
#include <QImage>
#include <QRect>
#include <cstdlib>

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

// Pixels darker than mid-grey: small antialiased text has few pure black ones.
inline int countDark(const QImage& image, const QRect& area)
{
    int count = 0;
    const QRect clipped = area & image.rect();
    for (int y = clipped.top(); y <= clipped.bottom(); ++y)
        for (int x = clipped.left(); x <= clipped.right(); ++x)
            if (qGray(image.pixel(x, y)) < 128)
                ++count;
    return count;
}

// Whether two rectangles differ by at most tolerance pixels at every edge.
inline bool near(const QRect& a, const QRect& b, int tolerance)
{
    return std::abs(a.left() - b.left()) <= tolerance && std::abs(a.top() - b.top()) <= tolerance &&
           std::abs(a.right() - b.right()) <= tolerance &&
           std::abs(a.bottom() - b.bottom()) <= tolerance;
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
