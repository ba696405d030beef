// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Kvental developers; licensed under the GPL, version 3 or later.
#include "compare/compatibility.h"

#include "core/language.h"

#include <QCoreApplication>
#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>

namespace kv {

// Whole days between the dates come from the calendar, and the time-of-day difference is added to
// them. The sum is rounded half to even, and the result is positive when birth1 is the later date.
// For example, birth1 one day after birth2 at the same time of day gives 1.
std::int64_t signedAgeDifference(DateValue birth1, DateValue birth2)
{
    // Not birth1 - birth2: before 30.12.1899 the fraction of a date value adds
    // to a whole part that counts backwards, so values across that date are
    // apart by the days between them plus twice a time of day.
    const auto days = static_cast<double>(dateOf(birth2).daysTo(dateOf(birth1)));
    return roundHalfEven(days + timeOfDay(birth1) - timeOfDay(birth2));
}

double phaseFraction(std::int64_t days, double period)
{
    // Days over the period, truncated toward zero, leaves the fractional turn. Here days is never
    // negative, so the result lies in [0, 1). For example, 30 days over 23 is 1.304 turns, leaving
    // 0.304.
    const double turns = static_cast<double>(days) / period;
    return turns - static_cast<double>(truncateToward0(turns));
}

int physicalPercent(std::int64_t days, double period)
{
    const double turns = static_cast<double>(days) / period;
    // The distance to the nearest whole turn lies between 0 and 0.5, which maps linearly to 100
    // down to 0. For example, 30 over 23 has offset 0.304, and 100 × 0.391 gives 39.
    const double offset = std::fabs(turns - static_cast<double>(roundHalfEven(turns)));
    return static_cast<int>(roundHalfEven(100.0 * (1.0 - 2.0 * offset)));
}

int doubledPercent(double fraction)
{
    // A fraction of 0.304 rounds to 30, and |100 − 60| gives 40. A fraction of 0.75 gives |100 −
    // 150|, which is 50.
    return static_cast<int>(std::abs(100 - 2 * roundHalfEven(100.0 * fraction)));
}

int analysisValue(double fraction)
{
    // For a fraction of 0.304, 200 × 0.304 is 60.8, which rounds to 61, giving 39. A fraction in
    // [0, 1) keeps the value within 0..100.
    return static_cast<int>(std::abs(100 - roundHalfEven(200.0 * fraction)));
}

Compatibility compatibility(DateValue birth1, DateValue birth2, const Periods& periods)
{
    Compatibility result;
    result.signedDays = signedAgeDifference(birth1, birth2);
    // Each fraction and percentage is taken from the absolute difference, so swapping the persons
    // changes only the sign of signedDays.
    result.days = std::abs(result.signedDays);
    const std::int64_t n = result.days;

    result.fraction[Physical] = phaseFraction(n, periods[Physical]);
    result.fraction[Emotional] = phaseFraction(n, periods[Emotional]);
    result.fraction[Intellectual] = phaseFraction(n, periods[Intellectual]);
    // The intuitive cycle ignores the period set and always uses 38 days.
    result.fraction[Intuitive] = phaseFraction(n, IntuitiveComparePeriod);

    result.percent[Physical] = physicalPercent(n, periods[Physical]);
    result.percent[Emotional] = doubledPercent(result.fraction[Emotional]);
    result.percent[Intellectual] = doubledPercent(result.fraction[Intellectual]);
    result.percent[Intuitive] = analysisValue(result.fraction[Intuitive]);

    result.analysis.physical = analysisValue(result.fraction[Physical]);
    result.analysis.emotional = analysisValue(result.fraction[Emotional]);
    result.analysis.intellectual = analysisValue(result.fraction[Intellectual]);
    return result;
}

QString percentText(Cycle cycle, int percent)
{
    // These are source texts only. Each one is translated on every call, so a language change is
    // picked up without rebuilding the array.
    static const std::array<const char*, CycleCount> prefixes = perCycle<const char*>({
        QT_TRANSLATE_NOOP("Compatibility", "Совместимость физического биоритма "),
        QT_TRANSLATE_NOOP("Compatibility", "Эмоциональная Совместимость "),
        QT_TRANSLATE_NOOP("Compatibility", "Интеллектуальная Совместимость "),
        QT_TRANSLATE_NOOP("Compatibility", "Совместимость интуитивного цикла "),
    });
    return QCoreApplication::translate("Compatibility", prefixes[static_cast<std::size_t>(cycle)]) +
           QString::number(percent) + u'%';
}

QString ageLine(const QString& name1, const QString& name2, std::int64_t signedDays)
{
    // fillIn: a name holding "%2" is taken as it stands, and a translation may
    // name both persons where Russian names one.
    if (signedDays == 0)
        return fillIn(
            QCoreApplication::translate("Compatibility", "%1разница в возрасте  0 Дней  "),
            {name1, name2});
    // The %n plural form takes an int, so a larger difference is clamped to INT_MAX.
    const int days = static_cast<int>(std::min<std::int64_t>(std::abs(signedDays), INT_MAX));
    // When person 1 was born later, the first text is used. Its plural form follows the days.
    const QString text =
        signedDays > 0 ? QCoreApplication::translate("Compatibility", "%1 Моложе %2  на %n  Дней  ",
                                                     nullptr, days)
                       : QCoreApplication::translate("Compatibility", "%1 Старше %2  на %n  Дней  ",
                                                     nullptr, days);
    return fillIn(text, {name1, name2});
}

} // namespace kv
