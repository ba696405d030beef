// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Kvental developers; licensed under the GPL, version 3 or later.
#include "core/biorhythm.h"

#include <QCoreApplication>
#include <cmath>

namespace kv {

// Keeps each cycle's fixed traits in one table built on first use, and turns a birth date and a
// current date into the days lived and the day reached in each cycle. periods() picks the standard
// or precise period of every cycle from the table, and cycleDays() checks the span of days and
// each period before handing them to daysLived() and dayInCycle(), leaving zero wherever a check
// fails.
const std::array<CycleInfo, CycleCount>& cycleTable()
{
    static const std::array<CycleInfo, CycleCount> table = perCycle<CycleInfo>({
        {QT_TRANSLATE_NOOP("Cycle", "Физический"), qRgb(0xFF, 0, 0), 23, 23.0, 23.68843717},
        {QT_TRANSLATE_NOOP("Cycle", "Эмоциональный"), qRgb(0, 0x80, 0), 28, 28.0, 28.4261246},
        {QT_TRANSLATE_NOOP("Cycle", "Интелектуальный"), qRgb(0, 0, 0xFF), 33, 33.0, 33.16381203},
        {QT_TRANSLATE_NOOP("Cycle", "Интуитивный"), qRgb(0xFF, 0, 0xFF), 38, 38.0, 38.0},
    });
    return table;
}

QString cycleCaption(int cycle)
{
    return QCoreApplication::translate("Cycle",
                                       cycleTable()[static_cast<std::size_t>(cycle)].caption);
}

Periods periods(PeriodSet set)
{
    Periods result{};
    for (int i = 0; i < CycleCount; ++i) {
        const CycleInfo& info = cycleTable()[static_cast<std::size_t>(i)];
        result[static_cast<std::size_t>(i)] =
            set == PeriodSet::Standard ? info.standardPeriod : info.precisePeriod;
    }
    return result;
}

std::int64_t daysLived(double elapsed)
{
    return roundHalfEven(elapsed);
}

int dayInCycle(double elapsed, double period)
{
    // The fraction of the current turn is scaled back to days: elapsed 50 with period 23 gives
    // turns 2.17…, whole 2, and (0.17…)·23 rounds to day 4.
    const double turns = elapsed / period;
    const std::int64_t whole = truncateToward0(turns);
    return static_cast<int>(roundHalfEven((turns - static_cast<double>(whole)) * period));
}

bool usablePeriod(double period)
{
    return std::isfinite(period) && period > 0;
}

bool usableElapsed(double elapsed)
{
    // Rejects NaN, infinities and spans of 1e12 days or more either side of the birth date.
    return std::isfinite(elapsed) && std::abs(elapsed) < 1e12;
}

CycleDays cycleDays(DateValue birth, DateValue current, const Periods& periods)
{
    CycleDays result;
    const double elapsed = elapsedDays(birth, current);
    // An unusable span returns lived 0 and every day 0.
    if (!usableElapsed(elapsed))
        return result;
    result.lived = daysLived(elapsed);
    for (std::size_t i = 0; i < periods.size(); ++i)
        if (usablePeriod(periods[i]))
            result.day[i] = dayInCycle(elapsed, periods[i]);
    return result;
}

} // namespace kv
