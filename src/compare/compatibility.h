// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Kvental developers; licensed under the GPL, version 3 or later.
#pragma once

#include "core/biorhythm.h"
#include "core/datevalue.h"

#include <QString>
#include <array>
#include <cstdint>

namespace kv {

// A cycle whose analysis value reaches this counts as compatible.
inline constexpr int CompatibleFrom = 60;
inline bool isCompatible(int value)
{
    return value >= CompatibleFrom;
}

// The intuitive cycle is compared over 38 days under either period set.
inline constexpr double IntuitiveComparePeriod = 38.0;

// d: rounded days between the birth dates, positive when person 1 was born later.
std::int64_t signedAgeDifference(DateValue birth1, DateValue birth2);

// Fraction of a period by which two birth dates n days apart are out of phase.
double phaseFraction(std::int64_t days, double period);

// The physical percentage shown, from the distance to the nearest whole period.
int physicalPercent(std::int64_t days, double period);
// The emotional and intellectual percentages shown: the fraction is rounded to
// a whole percent before doubling, so these are always even.
int doubledPercent(double fraction);
// Rounded once after doubling: the analysis values and the intuitive percentage.
int analysisValue(double fraction);

// What decides the analysis text.
struct AnalysisValues {
    int physical = 0;
    int emotional = 0;
    int intellectual = 0;
};

struct Compatibility {
    std::int64_t signedDays = 0;               // d
    std::int64_t days = 0;                     // n
    std::array<double, CycleCount> fraction{}; // per cycle, intuitive over 38 days
    std::array<int, CycleCount> percent{};     // shown under each chart
    AnalysisValues analysis;
};

// Person 1 against person 2 under the active period set; only the physical,
// emotional and intellectual periods of the set are used.
Compatibility compatibility(DateValue birth1, DateValue birth2, const Periods& periods);

// Prefix, percentage and "%".
QString percentText(Cycle cycle, int percent);
// Who is younger and by how many days.
QString ageLine(const QString& name1, const QString& name2, std::int64_t signedDays);

} // namespace kv
