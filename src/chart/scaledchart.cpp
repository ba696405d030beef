// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Kvental developers; licensed under the GPL, version 3 or later.
#include "chart/scaledchart.h"

#include "chart/canvas.h"
#include "chart/curves.h"
#include "chart/labelcells.h"
#include "chart/layout.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

namespace kv::chart {

namespace {

QImage deviceImage(QSize logical, qreal ratio, QRgb colour)
{
    if (logical.isEmpty())
        return QImage();
    const QSize device(static_cast<int>(std::ceil(logical.width() * ratio)),
                       static_cast<int>(std::ceil(logical.height() * ratio)));
    QImage image(device, QImage::Format_RGB32);
    if (image.isNull())
        return image;
    image.fill(colour);
    image.setDevicePixelRatio(ratio);
    return image;
}

// GDI's conventions in logical pixels: x1 ... x2 - 1 by y1 ... y2 - 1.
void fill(QPainter& p, int x1, int y1, int x2, int y2, QRgb colour)
{
    if (x2 > x1 && y2 > y1)
        p.fillRect(QRectF(x1, y1, x2 - x1, y2 - y1), QColor(colour));
}

void rectangle(QPainter& p, int x1, int y1, int x2, int y2)
{
    if (x2 <= x1 || y2 <= y1)
        return;
    fill(p, x1 + 1, y1 + 1, x2 - 1, y2 - 1, infoBk());
    fill(p, x1, y1, x2, y1 + 1, Black);
    fill(p, x1, y2 - 1, x2, y2, Black);
    fill(p, x1, y1, x1 + 1, y2, Black);
    fill(p, x2 - 1, y1, x2, y2, Black);
}

// Text with its top-left corner at (x, y) on an opaque clInfoBk ground.
void text(QPainter& p, const QString& s, int x, int y, QRgb colour)
{
    const QFontMetricsF metrics = p.fontMetrics();
    p.fillRect(QRectF(x, y, metrics.horizontalAdvance(s), metrics.height()), QColor(infoBk()));
    p.setPen(QColor(colour));
    p.drawText(QPointF(x, y + metrics.ascent()), s);
}

using Geometry = Layout;

// The pixel loop's rule at device resolution: in every device column the
// curve's row band, one logical pixel high (two when wide), joined to the
// band of the column before, so a steep curve stays unbroken.
void drawCurvesScaled(QImage& image, const Geometry& g, const CurvePass& pass, qreal ratio)
{
    Canvas canvas(image);
    const int W = g.width;
    for (int i = 0; i < CycleCount; ++i) {
        const auto n = static_cast<std::size_t>(i);
        if (!curveTaken(pass, i) || !curveDrawn(pass, i))
            continue;
        // The pixel loop sets (j - shift, y(j)) for j = 1 - c ... 5W.
        const bool thick = pass.dayWidth > 55 && pass.flags[n] == 0;
        const double shift = pass.shift[n];
        const double first = std::max(0.0, 1.0 - pass.centre - shift);
        const double last = std::min(double(W), 5.0 * W - shift + 1.0);
        if (first >= last)
            continue;
        const int band = std::max(1, static_cast<int>(std::lround(ratio * (thick ? 2 : 1))));
        const int from = static_cast<int>(std::ceil(first * ratio));
        const int to = std::min(image.width(), static_cast<int>(std::ceil(last * ratio)));
        const double k = pass.step[n];
        int previous = 0;
        bool joined = false;
        for (int column = from; column < to; ++column) {
            // The logical column's pixel holds y(j) for j = x + shift.
            const double j = (column + 0.5) / ratio - 0.5 + shift;
            const double y = (1.0 - std::sin(j * k)) * pass.amplitude + 3.0;
            const int top = static_cast<int>(std::lround(y * ratio));
            int low = top;
            int high = top + band;
            if (joined) {
                low = std::min(low, previous + 1);
                high = std::max(high, previous + band - 1);
            }
            canvas.fill(column, low, column + 1, high, pass.colour[n]);
            previous = top;
            joined = true;
        }
    }
}

void drawPassScaled(const ChartInput& input, const Geometry& g, const CurvePass& curves,
                    qreal ratio, QImage& chartImage, QImage& strip, QImage& monthStrip,
                    const QSize& stripLogical, const QSize& monthLogical)
{
    QFont font = input.font;
    QFont small = input.font;
    small.setPixelSize(8); // 6 points at 96 dpi

    QPainter month(&monthStrip);
    month.setFont(font);
    rectangle(month, 0, 3, monthLogical.width() - 1, monthLogical.height() + 1);
    QPainter weekdays(&strip);
    weekdays.setFont(small);
    rectangle(weekdays, 0, -1, stripLogical.width() - 1, stripLogical.height() - 5);

    const int W = g.width;
    const int H = g.height;
    const int c = g.centre;
    const int y0 = g.axis;
    QPainter chart(&chartImage);
    chart.setFont(font);
    fill(chart, c, 0, c + 1, H - 1, Black);
    fill(chart, 0, y0, W, y0 + 1, Black);
    for (int y = 0; y <= H - 1; y += g.dashStep)
        fill(chart, c - 2, y, c + 3, y + 1, Red);

    const int dayWidth = g.dayWidth;
    const int half = static_cast<int>(roundHalfEven(dayWidth / 2.0));
    const int numberY = static_cast<int>(roundHalfEven(H / 2.0)) - 25;
    DayWalker date(dateOf(input.current).addDays(-g.daysEachSide));
    for (int x = 0; x <= W; x += dayWidth, date.next()) {
        fill(chart, x, y0 - 3, x + 1, y0 + 3, Black);
        if (!date.valid())
            continue;
        const int day = date.day();
        if (dayWidth >= 12)
            text(chart, QString::number(day), x + half - 9, numberY, Black);
        if (day == 1) {
            const int previous = date.month() == 1 ? 12 : date.month() - 1;
            text(month, monthText(input.locale, previous), x - dayWidth - 10, 7, Black);
            text(month, cut(QStringLiteral("| ") + monthText(input.locale, date.month()), 12), x, 7,
                 Black);
        } else if (day == 8 || day == 17 || day == 23) {
            text(month, monthText(input.locale, date.month()), x, 7, Black);
        }
        if (dayWidth > 16)
            text(weekdays, weekdayText(input.locale, date.isoDay()), x + half, 0,
                 date.isoDay() == 7 ? Red : Black);
    }
    chart.end();
    drawCurvesScaled(chartImage, g, curves, ratio);
}

bool anyFlag(const std::array<int, CycleCount>& flags, int value)
{
    return std::find(flags.begin(), flags.end(), value) != flags.end();
}

} // namespace

ChartOutput renderScaled(const ChartInput& input, qreal ratio)
{
    ChartOutput out;
    const Geometry g = chartLayout(input);
    const int W = g.width;
    const int H = g.height;
    const int D = g.daysEachSide;
    out.dayWidth = g.dayWidth;

    const QSize stripLogical(input.stripSize.width(), input.stripSize.height() + 2);
    const bool drawable = !input.chartSize.isEmpty() && !input.stripSize.isEmpty() &&
                          !input.monthStripSize.isEmpty() && g.dayWidth >= 1 && g.dashStep >= 1;
    QImage strip;
    if (drawable) {
        out.chart = deviceImage(input.chartSize, ratio, infoBk());
        QPainter p(&out.chart);
        fill(p, W - 1, 0, W, H, White);
        fill(p, 0, H - 1, W, H, White);
        rectangle(p, 0, 0, W - 1, H - 1);
        strip = deviceImage(stripLogical, ratio, infoBk());
        QPainter s(&strip);
        fill(s, 0, std::max(0, stripLogical.height() - 5), stripLogical.width(),
             stripLogical.height(), White);
        fill(s, stripLogical.width() - 1, 0, stripLogical.width(), stripLogical.height(), White);
        out.monthStrip = deviceImage(input.monthStripSize, ratio, infoBk());
    } else {
        out.chart = deviceImage(input.chartSize, ratio, White);
        out.strip = deviceImage(stripLogical, ratio, White);
        out.stripShown = deviceImage(input.stripSize, ratio, infoBk());
        out.monthStrip = deviceImage(input.monthStripSize, ratio, infoBk());
    }

    auto& flags = out.compareFlags;
    flags = input.compareFlags;
    const bool comparison = std::any_of(flags.begin(), flags.end(), [](int f) { return f != 0; });
    for (;;) {
        const DateValue birth = comparison && anyFlag(flags, 2) ? input.secondBirth : input.birth;
        const double elapsed = elapsedDays(birth, input.current);
        const bool usable = std::isfinite(elapsed) && std::abs(elapsed) < 1e12;
        out.daysLived = usable ? daysLived(elapsed) : 0;

        CurvePass curves;
        curves.dayWidth = g.dayWidth;
        curves.centre = g.centre;
        curves.amplitude = g.amplitude;
        curves.intuitive = input.intuitive;
        curves.flags = flags;
        for (std::size_t i = 0; i < CycleCount; ++i) {
            const double period = input.periods[i];
            const bool periodUsable = std::isfinite(period) && period > 0;
            const int pos = usable && periodUsable ? dayInCycle(elapsed, period) : 0;
            out.dayInCycle[i] = pos;
            out.shift[i] = g.dayWidth == 0 ? 0 : (pos - D) * g.dayWidth;
            curves.shift[i] = out.shift[i];
            curves.colour[i] = cycleTable()[i].colour;
            if (input.curves && periodUsable && g.dayWidth > 0)
                curves.step[i] = FullTurn / (g.dayWidth * period);
            else
                curves.flags[i] = CompareOther;
        }
        if (drawable)
            drawPassScaled(input, g, curves, ratio, out.chart, strip, out.monthStrip,
                           input.stripSize, input.monthStripSize);
        if (!anyFlag(flags, 1))
            break;
        std::replace(flags.begin(), flags.end(), 1, 2);
    }

    if (drawable) {
        if (!comparison) {
            // As the pixel renderer shows it: the bitmap without its last two
            // rows, squeezed by one row.
            out.stripShown = deviceImage(input.stripSize, ratio, infoBk());
            QPainter p(&out.stripShown);
            const int h = input.stripSize.height();
            p.drawImage(QRectF(0, 0, input.stripSize.width(), h - 1), strip,
                        QRectF(0, 0, strip.width(), std::min<qreal>(strip.height(), h * ratio)));
        }
        for (std::size_t i = 0; i < CycleCount; ++i)
            if (flags[i] == 1 || flags[i] == 2)
                out.compareCharts[i] = out.chart;
        out.strip = strip;
    }
    out.drawn = drawable;
    return out;
}

} // namespace kv::chart
