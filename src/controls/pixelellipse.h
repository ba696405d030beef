// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Kvental developers; licensed under the GPL, version 3 or later.
#pragma once

#include <QColor>
#include <QPoint>
#include <QRect>
#include <QRegion>

class QPainter;

namespace kv {

// GDI's ellipse and arc primitives, drawn pixel by pixel so that an arc lies
// exactly on the outline of the ellipse with the same corners (Qt rasterises
// drawEllipse and drawArc differently), every look stays crisp at any device
// pixel ratio, and a window region can be made of the very pixels drawn.
// Corners as GDI takes them: the box is x1 … x2 − 1 × y1 … y2 − 1, in either order.
class PixelEllipse {
public:
    PixelEllipse(int x1, int y1, int x2, int y2);
    // The same ellipse on a device with `scale` device pixels to a pixel: the
    // corners and the radials of arcs are given in pixels; what is drawn, the
    // region and inside() are in device pixels, and the outline is about one
    // pixel wide in device pixels. A scale of 1 is the constructor above.
    PixelEllipse(int x1, int y1, int x2, int y2, qreal scale);

    // Pixels whose centre lies in the ellipse inscribed in the box.
    bool inside(int x, int y) const;
    bool onOutline(int x, int y) const;

    // Filled with the brush and outlined with the pen, one pixel wide.
    void fill(QPainter& p, const QColor& brush, const QColor& pen) const;
    // GDI's Arc: from the radial through start counter-clockwise to the radial
    // through end; equal radials give the whole outline.
    void arc(QPainter& p, const QColor& pen, QPoint start, QPoint end) const;

    // Every pixel that fill() covers.
    QRegion region() const;

private:
    double angleOf(double px, double py) const;
    // The run of inside pixels of one row, empty when the row misses the ellipse.
    QRect row(int y) const;
    template <typename Filter> void stroke(QPainter& p, const QColor& pen, Filter&& wanted) const;

    QRect m_box;
    double m_a, m_b, m_cx, m_cy;
    double m_scale = 1.0;
    // The outline's width in device pixels.
    int m_pen = 1;
};

} // namespace kv
