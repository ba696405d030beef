// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Kvental developers; licensed under the GPL, version 3 or later.
#pragma once

#include "chart/chartrenderer.h"

namespace kv::chart {

// The chart and its strips at a device pixel ratio above 1: the same logical
// geometry, rules and numbers as the pixel renderer, but lines, text and
// curves rasterised at device pixels. The pictures carry the ratio.
ChartOutput renderScaled(const ChartInput& input, qreal ratio);

} // namespace kv::chart
