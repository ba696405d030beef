// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Kvental developers; licensed under the GPL, version 3 or later.
#pragma once

#include "chart/chartrenderer.h"
#include "core/datevalue.h"

namespace kv::chart {

// The chart's geometry in logical pixels, shared by the pixel renderer and the
// one that draws at a device pixel ratio, so both place everything alike.
struct Layout {
    int width = 0;
    int height = 0;
    int daysEachSide = 0;
    int dayWidth = 0;
    int centre = 0;
    int amplitude = 0;
    int axis = 0;
    int dashStep = 0;

    bool operator==(const Layout&) const = default;
};

inline Layout chartLayout(const ChartInput& input)
{
    Layout layout;
    layout.width = input.chartSize.width();
    layout.height = input.chartSize.height();
    layout.daysEachSide = input.daysEachSide;
    const int W = layout.width;
    const int H = layout.height;
    const int D = layout.daysEachSide;
    if (D >= 1 && W > 0)
        layout.dayWidth = static_cast<int>(roundHalfEven(W / (2.0 * D)));
    layout.centre = D * layout.dayWidth; // cannot overflow: DayWidth is 0 unless D < W
    layout.amplitude = static_cast<int>(roundHalfEven(H / 2.0 - 4));
    layout.axis = layout.amplitude + 4;
    layout.dashStep = static_cast<int>(roundHalfEven(H / 10.0));
    return layout;
}

} // namespace kv::chart
