// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Kvental developers; licensed under the GPL, version 3 or later.
#include "chart/scaledchart.h"

#include "chart/canvas.h"
#include "chart/curves.h"
#include "chart/labelcells.h"

#include <QPainter>
#include <algorithm>
#include <cmath>
#include <cstring>

namespace kv::chart {

namespace {

QSize deviceSize(QSize logical, qreal ratio)
{
    return QSize(static_cast<int>(std::ceil(logical.width() * ratio)),
                 static_cast<int>(std::ceil(logical.height() * ratio)));
}

QImage deviceImage(QSize logical, qreal ratio, QRgb colour)
{
    if (logical.isEmpty())
        return QImage();
    QImage image(deviceSize(logical, ratio), QImage::Format_RGB32);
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

// `filled` when the inside is clInfoBk already.
void rectangle(QPainter& p, int x1, int y1, int x2, int y2, bool filled = false)
{
    if (x2 <= x1 || y2 <= y1)
        return;
    if (!filled)
        fill(p, x1 + 1, y1 + 1, x2 - 1, y2 - 1, infoBk());
    fill(p, x1, y1, x2, y1 + 1, Black);
    fill(p, x1, y2 - 1, x2, y2, Black);
    fill(p, x1, y1, x1 + 1, y2, Black);
    fill(p, x2 - 1, y1, x2, y2, Black);
}

// Text with its top-left corner at (x, y) on an opaque clInfoBk ground;
// returns the logical area it may have touched.
QRectF text(QPainter& p, const QString& s, int x, int y, QRgb colour)
{
    const QFontMetricsF metrics = p.fontMetrics();
    const QRectF cell(x, y, metrics.horizontalAdvance(s), metrics.height());
    p.fillRect(cell, QColor(infoBk()));
    p.setPen(QColor(colour));
    const QPointF origin(x, y + metrics.ascent());
    p.drawText(origin, s);
    return cell.united(metrics.boundingRect(s).translated(origin));
}

// The device pixels that drawing within a logical area may touch, with room
// for smoothing, within the picture.
QRect deviceArea(const QRectF& logical, qreal ratio, QSize size)
{
    const int margin = 2 * static_cast<int>(std::ceil(ratio));
    const QRectF scaled(logical.x() * ratio, logical.y() * ratio, logical.width() * ratio,
                        logical.height() * ratio);
    return scaled.toAlignedRect()
        .adjusted(-margin, -margin, margin, margin)
        .intersected(QRect(QPoint(0, 0), size));
}

// The pixel loop's rule at device resolution: in every device column the
// curve's row band, one logical pixel high (two when wide), joined to the
// band of the column before, so a steep curve stays unbroken. The bands go
// into `spans` when it is given.
void drawCurvesScaled(QImage& image, const Layout& g, const CurvePass& pass, qreal ratio,
                      std::vector<DeviceSpan>* spans)
{
    clearUpperVectorState();
    Canvas canvas(image);
    const int W = g.width;
    const int height = image.height();
    for (int i = 0; i < CycleCount; ++i) {
        const auto n = static_cast<std::size_t>(i);
        if (!curveTaken(pass, i) || !curveDrawn(pass, i))
            continue;
        // The pixel loop sets (j - shift, y(j)) for j = 1 - c ... 5W.
        const bool thick = pass.dayWidth > 55 && pass.flags[n] == CompareNone;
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
            if (spans && column >= 0 && low < height && high > 0 && low < high)
                spans->push_back({column, std::max(low, 0), std::min(high, height)});
            previous = top;
            joined = true;
        }
    }
}

void drawLines(QPainter& chart, const Layout& g)
{
    const int c = g.centre;
    fill(chart, c, 0, c + 1, g.height - 1, Black);
    fill(chart, 0, g.axis, g.width, g.axis + 1, Black);
    for (int y = 0; y <= g.height - 1; y += g.dashStep)
        fill(chart, c - 2, y, c + 3, y + 1, Red);
}

void drawTick(QPainter& chart, const Layout& g, int x)
{
    fill(chart, x, g.axis - 3, x + 1, g.axis + 3, Black);
}

int numberLeft(const Layout& g, int x)
{
    return x + static_cast<int>(roundHalfEven(g.dayWidth / 2.0)) - 9;
}

int numberTop(const Layout& g)
{
    return static_cast<int>(roundHalfEven(g.height / 2.0)) - 25;
}

QString dayNumber(int day)
{
    return QString::number(day);
}

// The month and weekday strips of one pass; the first finds their insides
// clInfoBk already.
void drawStrips(const ChartInput& input, const Layout& g, QImage& strip, QImage& monthStrip,
                const QSize& stripLogical, const QSize& monthLogical, bool first)
{
    QFont small = input.font;
    small.setPixelSize(8); // 6 points at 96 dpi
    QPainter month(&monthStrip);
    month.setFont(input.font);
    rectangle(month, 0, 3, monthLogical.width() - 1, monthLogical.height() + 1, first);
    QPainter weekdays(&strip);
    weekdays.setFont(small);
    rectangle(weekdays, 0, -1, stripLogical.width() - 1, stripLogical.height() - 5, first);

    const int dayWidth = g.dayWidth;
    const int half = static_cast<int>(roundHalfEven(dayWidth / 2.0));
    DayWalker date(dateOf(input.current).addDays(-g.daysEachSide));
    for (int x = 0; x <= g.width; x += dayWidth, date.next()) {
        if (!date.valid())
            continue;
        const int day = date.day();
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
}

// The chart's lines, ticks and day numbers of one comparison pass, drawn whole.
void drawChartPass(const ChartInput& input, const Layout& g, QImage& chartImage)
{
    QPainter chart(&chartImage);
    chart.setFont(input.font);
    drawLines(chart, g);
    DayWalker date(dateOf(input.current).addDays(-g.daysEachSide));
    for (int x = 0; x <= g.width; x += g.dayWidth, date.next()) {
        drawTick(chart, g, x);
        if (date.valid() && g.dayWidth >= 12)
            text(chart, dayNumber(date.day()), numberLeft(g, x), numberTop(g), Black);
    }
}

// The parts of the chart that do not change with the date, as a pass draws
// them on a new picture before its day numbers and curves.
QImage drawBase(const ChartInput& input, const Layout& g, qreal ratio)
{
    QImage base = deviceImage(input.chartSize, ratio, infoBk());
    if (base.isNull())
        return base;
    QPainter p(&base);
    const int W = g.width;
    const int H = g.height;
    fill(p, W - 1, 0, W, H, White);
    fill(p, 0, H - 1, W, H, White);
    rectangle(p, 0, 0, W - 1, H - 1, true);
    drawLines(p, g);
    for (int x = 0; x <= W; x += g.dayWidth)
        drawTick(p, g, x);
    return base;
}

// Puts back the unchanging parts under what the picture's last redraw drew.
void restore(ScaledPicture& picture, const QImage& base)
{
    QImage& image = picture.image;
    uchar* bits = image.bits();
    const uchar* from = base.constBits();
    const qsizetype stride = image.bytesPerLine();
    const qsizetype baseStride = base.bytesPerLine();
    for (const QRect& r : picture.texts) {
        if (r.isEmpty())
            continue;
        const auto bytes = static_cast<std::size_t>(r.width()) * sizeof(QRgb);
        for (int y = r.top(); y <= r.bottom(); ++y)
            std::memcpy(bits + y * stride + r.left() * qsizetype(sizeof(QRgb)),
                        from + y * baseStride + r.left() * qsizetype(sizeof(QRgb)), bytes);
    }
    for (const DeviceSpan& s : picture.spans)
        for (int y = s.top; y < s.bottom; ++y)
            reinterpret_cast<QRgb*>(bits + y * stride)[s.column] =
                reinterpret_cast<const QRgb*>(from + y * baseStride)[s.column];
    picture.texts.clear();
    picture.spans.clear();
}

// A picture holding only the unchanging parts: one the renderer handed out
// before and nobody holds any more, put back, or else a new one. The kept
// parts are drawn apart only when a picture is put back, so a redraw at a
// new size costs no more than drawing it whole.
ScaledPicture* freePicture(const ChartInput& input, const Layout& g, qreal ratio,
                           ScaledCache& cache)
{
    const QSize size = deviceSize(input.chartSize, ratio);
    if (!(cache.layout == g) || cache.size != size || cache.ratio != ratio) {
        cache = ScaledCache();
        cache.layout = g;
        cache.size = size;
        cache.ratio = ratio;
    }
    for (ScaledPicture& picture : cache.pictures) {
        if (picture.image.isNull() || !picture.image.isDetached())
            continue;
        if (cache.base.isNull())
            cache.base = drawBase(input, g, ratio);
        if (cache.base.isNull())
            return nullptr;
        restore(picture, cache.base);
        return &picture;
    }
    ScaledPicture& picture = cache.pictures[cache.next];
    cache.next = (cache.next + 1) % cache.pictures.size();
    picture = ScaledPicture();
    picture.image = drawBase(input, g, ratio);
    return picture.image.isNull() ? nullptr : &picture;
}

// What a redraw drew over the unchanging parts, as a few device rectangles:
// the day numbers, and each curve's rows within strips of columns.
std::vector<QRect> drawnArea(const ScaledPicture& picture)
{
    constexpr int StripWidth = 64;
    std::vector<QRect> area = picture.texts;
    QRect current;
    int strip = -1;
    int column = -1;
    for (const DeviceSpan& s : picture.spans) {
        const QRect rows(s.column, s.top, 1, s.bottom - s.top);
        // A new strip, or the next curve starting again from the left.
        if (s.column / StripWidth != strip || s.column < column) {
            if (current.isValid())
                area.push_back(current);
            current = rows;
            strip = s.column / StripWidth;
        } else {
            current = current.united(rows);
        }
        column = s.column;
    }
    if (current.isValid())
        area.push_back(current);
    return area;
}

// The logical region covering device rectangles; strips are united in pairs so
// that the many small rectangles cost little.
QRegion logicalRegion(const std::vector<QRect>& first, const std::vector<QRect>& second,
                      qreal ratio)
{
    std::vector<QRegion> parts;
    parts.reserve(first.size() + second.size());
    for (const std::vector<QRect>* rects : {&first, &second})
        for (const QRect& r : *rects)
            parts.emplace_back(
                QRectF(r.x() / ratio, r.y() / ratio, r.width() / ratio, r.height() / ratio)
                    .toAlignedRect());
    while (parts.size() > 1) {
        std::vector<QRegion> merged;
        merged.reserve(parts.size() / 2 + 1);
        for (std::size_t i = 0; i + 1 < parts.size(); i += 2)
            merged.push_back(parts[i].united(parts[i + 1]));
        if (parts.size() % 2)
            merged.push_back(parts.back());
        parts.swap(merged);
    }
    return parts.empty() ? QRegion() : parts.front();
}

// The chart of a normal pass: the day numbers and the curves over the
// unchanging parts, in the order a whole pass draws them.
void drawChart(const ChartInput& input, const Layout& g, const CurvePass& curves, qreal ratio,
               ScaledCache& cache, ChartOutput& out)
{
    const qint64 before = cache.lastKey;
    ScaledPicture* picture = freePicture(input, g, ratio, cache);
    if (!picture)
        return;
    QImage& image = picture->image;
    {
        QPainter chart(&image);
        chart.setFont(input.font);
        // Each tick again just before its day's number, as a whole pass
        // draws them, so that a number reaching a later tick ends under it.
        DayWalker date(dateOf(input.current).addDays(-g.daysEachSide));
        for (int x = 0; x <= g.width; x += g.dayWidth, date.next()) {
            drawTick(chart, g, x);
            if (!date.valid() || g.dayWidth < 12)
                continue;
            const QRect touched = deviceArea(
                text(chart, dayNumber(date.day()), numberLeft(g, x), numberTop(g), Black), ratio,
                image.size());
            if (!touched.isEmpty())
                picture->texts.push_back(touched);
        }
    }
    drawCurvesScaled(image, g, curves, ratio, &picture->spans);
    std::vector<QRect> area = drawnArea(*picture);
    if (before != 0 && before == cache.lastKey) {
        out.chartBefore = before;
        out.chartChanged = logicalRegion(cache.lastArea, area, ratio);
    }
    out.chart = image;
    cache.lastKey = image.cacheKey();
    cache.lastArea = std::move(area);
}

bool anyFlag(const std::array<int, CycleCount>& flags, int value)
{
    return std::find(flags.begin(), flags.end(), value) != flags.end();
}

} // namespace

ChartOutput renderScaled(const ChartInput& input, qreal ratio, ScaledCache& cache)
{
    ChartOutput out;
    const Layout g = chartLayout(input);
    const int W = g.width;
    const int H = g.height;
    const int D = g.daysEachSide;
    out.dayWidth = g.dayWidth;

    auto& flags = out.compareFlags;
    flags = input.compareFlags;
    const bool comparison =
        std::any_of(flags.begin(), flags.end(), [](int f) { return f != CompareNone; });

    const QSize stripLogical(input.stripSize.width(), input.stripSize.height() + 2);
    const bool drawable = !input.chartSize.isEmpty() && !input.stripSize.isEmpty() &&
                          !input.monthStripSize.isEmpty() && g.dayWidth >= 1 && g.dashStep >= 1;
    QImage strip;
    if (drawable) {
        if (comparison) {
            out.chart = deviceImage(input.chartSize, ratio, infoBk());
            QPainter p(&out.chart);
            fill(p, W - 1, 0, W, H, White);
            fill(p, 0, H - 1, W, H, White);
            rectangle(p, 0, 0, W - 1, H - 1, true);
        }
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

    for (bool first = true;; first = false) {
        const DateValue birth =
            comparison && anyFlag(flags, CompareSecond) ? input.secondBirth : input.birth;
        const CycleDays days = cycleDays(birth, input.current, input.periods);
        out.daysLived = days.lived;
        out.dayInCycle = days.day;

        CurvePass curves;
        curves.dayWidth = g.dayWidth;
        curves.centre = g.centre;
        curves.amplitude = g.amplitude;
        curves.intuitive = input.intuitive;
        curves.flags = flags;
        for (std::size_t i = 0; i < CycleCount; ++i) {
            const double period = input.periods[i];
            out.shift[i] = g.dayWidth == 0 ? 0 : (days.day[i] - D) * g.dayWidth;
            curves.shift[i] = out.shift[i];
            curves.colour[i] = cycleTable()[i].colour;
            if (input.curves && usablePeriod(period) && g.dayWidth > 0)
                curves.step[i] = FullTurn / (g.dayWidth * period);
            else
                curves.flags[i] = CompareOther;
        }
        if (drawable) {
            drawStrips(input, g, strip, out.monthStrip, input.stripSize, input.monthStripSize,
                       first);
            if (comparison) {
                drawChartPass(input, g, out.chart);
                drawCurvesScaled(out.chart, g, curves, ratio, nullptr);
            } else {
                drawChart(input, g, curves, ratio, cache, out);
            }
        }
        if (!anyFlag(flags, CompareFirst))
            break;
        std::replace(flags.begin(), flags.end(), int(CompareFirst), int(CompareSecond));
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
            if (comparedCycle(flags[i]))
                out.compareCharts[i] = out.chart;
        out.strip = strip;
    }
    out.drawn = drawable;
    return out;
}

} // namespace kv::chart
