// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Kvental developers; licensed under the GPL, version 3 or later.
#pragma once

#include <QColor>
#include <QImage>
#include <QRect>
#include <cstdlib>

// Pixel counting and finding on pictures: charts, pages, grabbed windows. Colours
// compare without their alpha.
namespace kvtest {

// Calls visit(x, y, pixel) for every pixel of area that lies in the image.
template <typename Visit> void forEachPixel(const QImage& image, const QRect& area, Visit visit)
{
    const QRect clipped = area & image.rect();
    for (int y = clipped.top(); y <= clipped.bottom(); ++y)
        for (int x = clipped.left(); x <= clipped.right(); ++x)
            visit(x, y, image.pixel(x, y));
}

template <typename Match> int countMatching(const QImage& image, const QRect& area, Match match)
{
    int count = 0;
    forEachPixel(image, area, [&](int, int, QRgb pixel) { count += match(pixel) ? 1 : 0; });
    return count;
}

// The bounding box of the matching pixels.
template <typename Match> QRect boundsOf(const QImage& image, const QRect& area, Match match)
{
    QRect bounds;
    forEachPixel(image, area, [&](int x, int y, QRgb pixel) {
        if (match(pixel))
            bounds = bounds.united(QRect(x, y, 1, 1));
    });
    return bounds;
}

inline auto isColour(QRgb colour)
{
    return [colour](QRgb pixel) { return (pixel & 0xFFFFFF) == (colour & 0xFFFFFF); };
}

// Darker than mid-grey: small antialiased text has few pure black pixels.
inline bool isDark(QRgb pixel)
{
    return qGray(pixel) < 128;
}

// The pixels of one colour in area (the whole image when area is left out).
inline int countColour(const QImage& image, const QRect& area, QRgb colour)
{
    return countMatching(image, area, isColour(colour));
}

inline int countColour(const QImage& image, QRgb colour)
{
    return countColour(image, image.rect(), colour);
}

inline int countDark(const QImage& image, const QRect& area)
{
    return countMatching(image, area, isDark);
}

// The bounding box of the pixels of one colour.
inline QRect colourBounds(const QImage& image, const QRect& area, QRgb colour)
{
    return boundsOf(image, area, isColour(colour));
}

inline QRect darkBounds(const QImage& image)
{
    return boundsOf(image, image.rect(), isDark);
}

// Whether two rectangles differ by at most tolerance pixels at every edge.
inline bool near(const QRect& a, const QRect& b, int tolerance)
{
    return std::abs(a.left() - b.left()) <= tolerance && std::abs(a.top() - b.top()) <= tolerance &&
           std::abs(a.right() - b.right()) <= tolerance &&
           std::abs(a.bottom() - b.bottom()) <= tolerance;
}

} // namespace kvtest
