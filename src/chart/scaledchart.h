// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Kvental developers; licensed under the GPL, version 3 or later.
#pragma once

#include "chart/chartrenderer.h"
#include "chart/layout.h"

#include <QImage>
#include <QRect>
#include <array>
#include <cstddef>
#include <vector>

namespace kv::chart {

// Rows top ... bottom - 1 of one device column that a curve covered.
struct DeviceSpan {
    int column = 0;
    int top = 0;
    int bottom = 0;
};

// A chart picture the renderer handed out, with what it drew over the parts
// that do not change with the date.
struct ScaledPicture {
    QImage image;
    std::vector<QRect> texts; // device rectangles, generous
    std::vector<DeviceSpan> spans;
};

// What a renderer keeps between redraws at a ratio above 1. A day step
// changes only the day numbers and the curves: a picture that nobody holds
// any more gets back the unchanging parts under those of its last redraw and
// takes the new ones, instead of being filled and drawn whole. That keeps a
// large HiDPI chart well under the cost of filling it.
struct ScaledCache {
    Layout layout;
    QSize size; // device pixels
    qreal ratio = 0;
    QImage base; // frame, lines, dashes and ticks; drawn when first needed
    std::array<ScaledPicture, 2> pictures;
    std::size_t next = 0; // the picture replaced when both are held
    // The last picture handed out and the device areas drawn on it over the
    // unchanging parts, coarsely.
    qint64 lastKey = 0;
    std::vector<QRect> lastArea;
};

// The chart and its strips at a device pixel ratio above 1: the same logical
// geometry, rules and numbers as the pixel renderer, but lines, text and
// curves rasterised at device pixels. The pictures carry the ratio.
ChartOutput renderScaled(const ChartInput& input, qreal ratio, ScaledCache& cache);

} // namespace kv::chart
