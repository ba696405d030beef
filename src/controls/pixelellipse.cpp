// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Kvental developers; licensed under the GPL, version 3 or later.
#include "controls/pixelellipse.h"

#include <QPainter>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numbers>

namespace kv {

namespace {

// Angles are kept in [0, 2π) for the arc tests.
constexpr double TwoPi = 2 * std::numbers::pi;

} // namespace

// Example: x1 = 10, x2 = 0 gives left 0 and width 10 (pixels 0 … 9), m_a = 5 and m_cx = 5, so the
// centre lies on the boundary between pixels 4 and 5.
PixelEllipse::PixelEllipse(int x1, int y1, int x2, int y2)
    : m_box(std::min(x1, x2), std::min(y1, y2), std::abs(x2 - x1), std::abs(y2 - y1)),
      m_a(m_box.width() / 2.0), m_b(m_box.height() / 2.0), m_cx(m_box.left() + m_a),
      m_cy(m_box.top() + m_b)
{
}

PixelEllipse::PixelEllipse(int x1, int y1, int x2, int y2, qreal scale)
    : PixelEllipse(qRound(x1 * scale), qRound(y1 * scale), qRound(x2 * scale), qRound(y2 * scale))
{
    m_scale = scale;
    // The pen is the scale rounded to whole device pixels, never below one: at scale 1.5 it is 2
    // pixels, at 1.25 it is 1.
    m_pen = std::max(1, qRound(scale));
}

bool PixelEllipse::inside(int x, int y) const
{
    // The box test comes first, so a zero-width or zero-height box returns before any division by
    // a zero half-axis.
    if (!m_box.contains(x, y))
        return false;
    const double dx = (x + 0.5 - m_cx) / m_a;
    const double dy = (y + 0.5 - m_cy) / m_b;
    return dx * dx + dy * dy <= 1.0;
}

bool PixelEllipse::onOutline(int x, int y) const
{
    // Rows and columns of a convex shape are single runs: a pixel within
    // m_pen steps of the edge has the pixel m_pen steps away outside.
    const int d = m_pen;
    return inside(x, y) &&
           (!inside(x - d, y) || !inside(x + d, y) || !inside(x, y - d) || !inside(x, y + d));
}

double PixelEllipse::angleOf(double px, double py) const
{
    // Screen y grows downwards, so py is subtracted from the centre; this makes angles grow
    // counter-clockwise as they appear on screen.
    const double t = std::atan2(m_cy - py, px - m_cx);
    return t < 0 ? t + TwoPi : t;
}

QRect PixelEllipse::row(int y) const
{
    // The ellipse is convex: its pixels in a row form one run.
    int first = -1;
    // Scanning runs one column past the box, where inside() is false, so a run that reaches the
    // right edge is still closed.
    for (int x = m_box.left(); x <= m_box.right() + 1; ++x) {
        if (inside(x, y)) {
            if (first < 0)
                first = x;
        } else if (first >= 0) {
            return QRect(first, y, x - first, 1);
        }
    }
    return QRect();
}

void PixelEllipse::fill(QPainter& p, const QColor& brush, const QColor& pen) const
{
    for (int y = m_box.top(); y <= m_box.bottom(); ++y) {
        const QRect run = row(y);
        if (!run.isEmpty())
            p.fillRect(run, brush);
    }
    // The outline is drawn over the filled rows, with a filter that accepts every outline pixel.
    stroke(p, pen, [](int, int) { return true; });
}

void PixelEllipse::arc(QPainter& p, const QColor& pen, QPoint start, QPoint end) const
{
    // The radials run through the centres of the given pixels.
    const double from = angleOf((start.x() + 0.5) * m_scale, (start.y() + 0.5) * m_scale);
    // The radial points are scaled to device pixels to match the stroke test below, which works on
    // device-pixel centres.
    double span = angleOf((end.x() + 0.5) * m_scale, (end.y() + 0.5) * m_scale) - from;
    // A zero span (start and end on one radial) becomes a full turn, so the whole outline is
    // drawn.
    if (span <= 0)
        span += TwoPi;
    stroke(p, pen, [&](int x, int y) {
        // Each outline pixel's angle is measured from the start radial and wrapped into [0, 2π),
        // so arcs that cross angle zero still form one counter-clockwise sweep.
        double d = angleOf(x + 0.5, y + 0.5) - from;
        if (d < 0)
            d += TwoPi;
        return d <= span;
    });
}

QRegion PixelEllipse::region() const
{
    QRegion region;
    // Built from the same row runs that fill() paints, so the region and the drawn pixels match
    // exactly.
    for (int y = m_box.top(); y <= m_box.bottom(); ++y) {
        const QRect run = row(y);
        if (!run.isEmpty())
            region += run;
    }
    return region;
}

template <typename Filter>
void PixelEllipse::stroke(QPainter& p, const QColor& pen, Filter&& wanted) const
{
    for (int y = m_box.top(); y <= m_box.bottom(); ++y) {
        int run = -1;
        for (int x = m_box.left(); x <= m_box.right() + 1; ++x) {
            // The extra column past the right edge always counts as off, which flushes a run still
            // open at the end of the row.
            const bool on = x <= m_box.right() && onOutline(x, y) && wanted(x, y);
            if (on && run < 0)
                run = x;
            if (!on && run >= 0) {
                p.fillRect(QRect(run, y, x - run, 1), pen);
                run = -1;
            }
        }
    }
}

} // namespace kv
