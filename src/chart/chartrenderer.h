// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Kvental developers; licensed under the GPL, version 3 or later.
#pragma once

#include "chart/compareflag.h"
#include "core/biorhythm.h"

#include <QFont>
#include <QImage>
#include <QLocale>
#include <QRegion>
#include <QSize>
#include <QString>
#include <array>
#include <cstdint>
#include <memory>

namespace kv {

// The labels of one day of the chart's strips.
struct TDayLabel {
    QString DayText;     // day of the month, no leading zero
    QString MonthText;   // full month name (nominative), at most 10 characters
    QString WeekdayText; // abbreviated weekday name, at most 10 characters
    int WeekDay = 0;     // 1 = Sunday ... 7 = Saturday
};

// The day (current + offset) as the strips label it.
TDayLabel GetDayLabel(DateValue current, int offset, const QLocale& locale);

struct ChartInput {
    QSize chartSize;      // the curve area (Image11)
    QSize stripSize;      // the weekday strip (PB2); its bitmap is two rows higher
    QSize monthStripSize; // the month strip (PB1)
    int daysEachSide = 7;
    Periods periods{};
    std::array<int, CycleCount> compareFlags{};
    DateValue birth = 0;       // normal mode; the first person in comparison mode
    DateValue secondBirth = 0; // the second person in comparison mode
    DateValue current = 0;
    bool intuitive = false; // the intuitive option of the main window
    // False when no person is selected: the band of days without curves.
    bool curves = true;
    QLocale locale;
    QFont font; // the window's font: day numbers and month names
    // Device pixels per logical pixel of the targets; above 1 the pictures are
    // drawn at device resolution and carry the ratio.
    qreal devicePixelRatio = 1.0;
};

struct ChartOutput {
    // False when the sizes cannot hold a chart (DayWidth 0, H < 6, an empty
    // size, DaysEachSide < 1): the pictures are blank (null where the size is
    // empty), compareCharts stay null; the numbers are computed all the same.
    bool drawn = false;
    int dayWidth = 0;
    std::int64_t daysLived = 0;
    std::array<int, CycleCount> dayInCycle{}; // what the holder labels publish
    std::array<int, CycleCount> shift{};      // pixel shift of each curve
    std::array<int, CycleCount>
        compareFlags{}; // the flags after the call (CompareFirst became CompareSecond)
    // The whole chart bitmap (chartSize); Image11 shows it after a normal call only.
    QImage chart;
    QImage strip; // the weekday strip bitmap: stripSize plus two rows
    // What the weekday strip widget shows (stripSize); null after a comparison
    // call, which leaves that widget as it was.
    QImage stripShown;
    QImage monthStrip; // what the month strip widget shows (monthStripSize), in every mode
    // In comparison mode, for each cycle whose flag was 1 or 2, the chart as
    // copied into that cycle's comparison image (both persons' curves).
    std::array<QImage, CycleCount> compareCharts;
    // Above ratio 1, after a normal call: the chart differs from the one this
    // renderer handed out before it, whose QImage::cacheKey() is chartBefore,
    // only within chartChanged (logical pixels), so a window showing that one
    // needs to repaint no more. chartBefore is 0 when this is not known.
    qint64 chartBefore = 0;
    QRegion chartChanged;
};

namespace chart {
class LabelCache;
struct CurvePass;
struct ScaledCache;
// Draws the curves of one pass onto the chart bitmap (Format_RGB32).
using CurveDrawer = void (*)(QImage& chart, const CurvePass& pass);
} // namespace chart

// Draws the chart and its strips and computes the numbers they publish. It
// keeps the pictures of the labels it has drawn, for each font and locale it
// met, so that a redraw mostly copies them, and above ratio 1 the chart's
// unchanging parts and its last pictures, so that a redraw draws only what
// changed: one renderer per window, used on that window's thread.
class ChartRenderer {
public:
    ChartRenderer();
    ~ChartRenderer();
    ChartRenderer(const ChartRenderer&) = delete;
    ChartRenderer& operator=(const ChartRenderer&) = delete;

    // One full redraw: computes the published numbers and draws every picture.
    ChartOutput render(const ChartInput& input);
    // The same with another curve loop, as the tests run the plain one.
    ChartOutput render(const ChartInput& input, chart::CurveDrawer drawer);

private:
    std::unique_ptr<chart::LabelCache> m_labels;
    std::unique_ptr<chart::ScaledCache> m_scaled;
};

} // namespace kv
