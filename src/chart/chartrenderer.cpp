// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Kvental developers; licensed under the GPL, version 3 or later.
// The chart's layout and passes: sizes, frames, days and their labels, the
// curves through the curve loop, and what each target receives.
#include "chart/chartrenderer.h"

#include "chart/canvas.h"
#include "chart/curves.h"
#include "chart/labelcells.h"
#include "chart/layout.h"
#include "chart/scaledchart.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace kv {

namespace chart {

namespace {

QImage blankImage(QSize size, QRgb colour)
{
    if (size.isEmpty())
        return QImage();
    QImage image(size, QImage::Format_RGB32);
    if (!image.isNull())
        image.fill(colour);
    return image;
}

bool anyFlag(const std::array<int, CycleCount>& flags, int value)
{
    return std::find(flags.begin(), flags.end(), value) != flags.end();
}

// The weekday strip as its widget shows it: the bitmap without its last two
// rows, squeezed by one row, nearest row without smoothing (rows are taken
// from the top, so only the strip's lowest row falls out).
QImage showStrip(const QImage& strip, QSize shownSize)
{
    QImage shown(shownSize, QImage::Format_RGB32);
    if (shown.isNull())
        return shown;
    const int sourceRows = std::min(strip.height() - 2, shownSize.height());
    const int targetRows = shownSize.height() - 1;
    Canvas(shown).fill(0, targetRows, shown.width(), shown.height(), infoBk()); // not painted
    const auto bytes =
        static_cast<std::size_t>(std::min(strip.width(), shown.width())) * sizeof(QRgb);
    for (int y = 0; y < targetRows && sourceRows > 0; ++y) {
        const auto source =
            static_cast<int>(static_cast<std::int64_t>(y) * sourceRows / targetRows);
        std::memcpy(shown.scanLine(y), strip.constScanLine(source), bytes);
    }
    return shown;
}

// One pass that draws: the strips' frames, the chart's lines, the days with
// their labels, the curves.
void drawPass(const ChartInput& input, const Layout& layout, const CurvePass& curves,
              CurveDrawer drawer, LabelCells& cells, QImage& chartImage, QImage& strip,
              QImage& monthStrip)
{
    Canvas month(monthStrip);
    month.rectangle(0, 3, monthStrip.width() - 1, monthStrip.height() + 1);
    Canvas weekdays(strip);
    weekdays.rectangle(0, -1, strip.width() - 1, strip.height() - 5);

    const int W = layout.width;
    const int H = layout.height;
    const int c = layout.centre;
    const int y0 = layout.axis;
    Canvas chart(chartImage);
    chart.fill(c, 0, c + 1, H - 1, Black); // centre line, end point left out
    chart.fill(0, y0, W, y0 + 1, Black);   // axis
    for (int y = 0; y <= H - 1; y += layout.dashStep)
        chart.fill(c - 2, y, c + 3, y + 1, Red);

    const int dayWidth = layout.dayWidth;
    const int half = static_cast<int>(roundHalfEven(dayWidth / 2.0));
    const int numberY = static_cast<int>(roundHalfEven(H / 2.0)) - 25;
    DayWalker date(dateOf(input.current).addDays(-layout.daysEachSide));
    for (int x = 0; x <= W; x += dayWidth, date.next()) {
        chart.fill(x, y0 - 3, x + 1, y0 + 3, Black); // tick
        if (!date.valid())
            continue;
        const int day = date.day();
        if (dayWidth >= 12)
            chart.blit(cells.dayNumber(day), x + half - 9, numberY);
        if (day == 1) {
            const int previous = date.month() == 1 ? 12 : date.month() - 1;
            month.blit(cells.month(previous), x - dayWidth - 10, 7);
            month.blit(cells.newMonth(date.month()), x, 7);
        } else if (day == 8 || day == 17 || day == 23) {
            month.blit(cells.month(date.month()), x, 7);
        }
        if (dayWidth > 16)
            weekdays.blit(cells.weekday(date.isoDay()), x + half, 0);
    }

    drawer(chartImage, curves);
}

} // namespace

} // namespace chart

ChartRenderer::ChartRenderer()
    : m_labels(std::make_unique<chart::LabelCache>()),
      m_scaled(std::make_unique<chart::ScaledCache>())
{
}

ChartRenderer::~ChartRenderer() = default;

ChartOutput ChartRenderer::render(const ChartInput& input)
{
    return render(input, &chart::drawCurves);
}

ChartOutput ChartRenderer::render(const ChartInput& input, chart::CurveDrawer drawer)
{
    using namespace chart;
    if (input.devicePixelRatio > 1.0)
        return renderScaled(input, input.devicePixelRatio, *m_scaled);
    ChartOutput out;
    const Layout layout = chartLayout(input);
    const int W = layout.width;
    const int H = layout.height;
    const int D = layout.daysEachSide;
    const int dayWidth = layout.dayWidth;
    out.dayWidth = dayWidth;

    // Both loops of a pass end only with DayWidth >= 1 and a dash step >= 1.
    const QSize stripBitmapSize(input.stripSize.width(), input.stripSize.height() + 2);
    bool drawable = !input.chartSize.isEmpty() && !input.stripSize.isEmpty() &&
                    !input.monthStripSize.isEmpty() && dayWidth >= 1 && layout.dashStep >= 1;
    QImage strip;
    if (drawable) {
        out.chart = QImage(input.chartSize, QImage::Format_RGB32);
        strip = QImage(stripBitmapSize, QImage::Format_RGB32);
        out.monthStrip = QImage(input.monthStripSize, QImage::Format_RGB32);
        drawable = !out.chart.isNull() && !strip.isNull() && !out.monthStrip.isNull();
    }
    if (drawable) {
        // Each picture is filled once: what the chart's rectangle, or the
        // strips' rectangles of every pass, leave uncovered keeps the colour
        // of a new bitmap (white) or of the month strip's widget (clInfoBk).
        out.chart.fill(infoBk());
        Canvas chart(out.chart);
        chart.fill(W - 1, 0, W, H, White);
        chart.fill(0, H - 1, W, H, White);
        chart.rectangle(0, 0, W - 1, H - 1, true);
        const int sw = strip.width();
        const int sh = strip.height();
        Canvas(strip).fill(0, std::max(0, sh - 5), sw, sh, White);
        Canvas(strip).fill(sw - 1, 0, sw, sh, White);
        const int mw = out.monthStrip.width();
        const int mh = out.monthStrip.height();
        Canvas(out.monthStrip).fill(0, 0, mw, 3, infoBk());
        Canvas(out.monthStrip).fill(mw - 1, 0, mw, mh, infoBk());
    }
    if (!drawable) {
        out.chart = blankImage(input.chartSize, White);
        out.strip = blankImage(stripBitmapSize, White);
        out.stripShown = blankImage(input.stripSize, infoBk());
        out.monthStrip = blankImage(input.monthStripSize, infoBk());
    }

    auto& flags = out.compareFlags;
    flags = input.compareFlags;
    const bool comparison =
        std::any_of(flags.begin(), flags.end(), [](int f) { return f != CompareNone; });
    for (;;) {
        const DateValue birth =
            comparison && anyFlag(flags, CompareSecond) ? input.secondBirth : input.birth;
        const CycleDays days = cycleDays(birth, input.current, input.periods);
        out.daysLived = days.lived;
        out.dayInCycle = days.day;

        CurvePass curves;
        curves.dayWidth = dayWidth;
        curves.centre = layout.centre;
        curves.amplitude = layout.amplitude;
        curves.intuitive = input.intuitive;
        curves.flags = flags;
        for (std::size_t i = 0; i < CycleCount; ++i) {
            const double period = input.periods[i];
            out.shift[i] = dayWidth == 0 ? 0 : (days.day[i] - D) * dayWidth;
            curves.shift[i] = out.shift[i];
            curves.colour[i] = cycleTable()[i].colour;
            if (input.curves && usablePeriod(period) && dayWidth > 0)
                curves.step[i] = FullTurn / (dayWidth * period);
            else
                curves.flags[i] = CompareOther; // nothing sensible to draw
        }

        if (drawable)
            drawPass(input, layout, curves, drawer, m_labels->cells(input.font, input.locale),
                     out.chart, strip, out.monthStrip);

        if (!anyFlag(flags, CompareFirst))
            break;
        std::replace(flags.begin(), flags.end(), int(CompareFirst), int(CompareSecond));
    }

    if (drawable) {
        if (!comparison)
            out.stripShown = showStrip(strip, input.stripSize);
        for (std::size_t i = 0; i < CycleCount; ++i)
            if (comparedCycle(flags[i]))
                out.compareCharts[i] = out.chart;
        out.strip = strip;
    }
    out.drawn = drawable;
    return out;
}

} // namespace kv
