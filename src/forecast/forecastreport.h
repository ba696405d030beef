// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Kvental developers; licensed under the GPL, version 3 or later.
#pragma once

#include "core/biorhythm.h"
#include "core/datevalue.h"

#include <QLocale>
#include <QString>
#include <array>

namespace kv {

// The day reached in each cycle, in the fixed cycle order (physical,
// emotional, intellectual, intuitive), as the chart renderer published it.
using CycleDayNumbers = std::array<int, CycleCount>;

// The report of the forecast command: a heading with the caption and the
// current date, one number line per cycle, then the forecast prose. Lines break
// with ReportBreak; numbers use the locale's decimal separator.
QString forecastReport(const QString& mainCaption, DateValue current,
                       const CycleDayNumbers& dayNumbers, const Periods& periods,
                       const QLocale& locale);

// The report as rich text whose number lines are a table of label, value and
// day, so that their columns line up in a proportional face, as the blanks of
// the plain report line them up only in the original Russian.
QString reportWithAlignedNumbers(const QString& report);

// One number line of the report, break included.
QString forecastNumberLine(Cycle cycle, double sine, int day, const QLocale& locale);

// Vertical scroll range for a report that measures textWidth × textHeight
// pixels as one line, shown in a window outerWidth pixels wide.
int forecastScrollRange(int textWidth, int textHeight, int outerWidth);

} // namespace kv
