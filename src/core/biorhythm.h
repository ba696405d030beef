// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Kvental developers; licensed under the GPL, version 3 or later.
#pragma once

#include "core/cycles.h"
#include "core/datevalue.h"

#include <QRgb>
#include <QString>
#include <array>
#include <cstdint>

namespace kv {

// Each cycle's fixed traits, in the fixed cycle order.
struct CycleInfo {
    const char* caption; // the cycle's name on the windows and the page; Russian, UTF-8
    QRgb colour;         // curve colour
    int indicatorPeriod; // integer period of the potential indicators
    double standardPeriod;
    double precisePeriod;
};

const std::array<CycleInfo, CycleCount>& cycleTable();
// The cycle's caption in the language installed.
QString cycleCaption(int cycle);

using Periods = std::array<double, CycleCount>;
enum class PeriodSet { Standard, Precise };
Periods periods(PeriodSet set);

// The angle per day of a cycle is this constant divided by the period.
inline constexpr double FullTurn = 6.28;

inline double elapsedDays(DateValue birth, DateValue current)
{
    return current - birth;
}
std::int64_t daysLived(double elapsed);
// The day reached in a cycle: 0 ... round(period) for elapsed >= 0, down to
// -period before the birth date.
int dayInCycle(double elapsed, double period);

// Periods and spans of days the arithmetic can place a day in; the chart
// draws no curve for a period outside and counts nothing for a span outside.
bool usablePeriod(double period);
bool usableElapsed(double elapsed);

// The numbers the chart publishes for a birth date on a current date: the
// days lived and the day reached in each cycle, 0 where the period or the
// span of days is unusable. Both chart renderers and every caption take
// them from here.
struct CycleDays {
    std::int64_t lived = 0;
    std::array<int, CycleCount> day{};
};
CycleDays cycleDays(DateValue birth, DateValue current, const Periods& periods);

} // namespace kv
