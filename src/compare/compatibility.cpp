// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Kvental developers; licensed under the GPL, version 3 or later.
#include "compare/compatibility.h"

#include <cmath>
#include <cstdlib>

namespace kv {

std::int64_t signedAgeDifference(DateValue birth1, DateValue birth2)
{
    // Not birth1 - birth2: before 30.12.1899 the fraction of a date value adds
    // to a whole part that counts backwards, so values across that date are
    // apart by the days between them plus twice a time of day.
    const auto days = static_cast<double>(dateOf(birth2).daysTo(dateOf(birth1)));
    return roundHalfEven(days + timeOfDay(birth1) - timeOfDay(birth2));
}

std::int64_t ageDifference(DateValue birth1, DateValue birth2)
{
    return std::abs(signedAgeDifference(birth1, birth2));
}

double phaseFraction(std::int64_t days, double period)
{
    const double turns = static_cast<double>(days) / period;
    return turns - static_cast<double>(truncateToward0(turns));
}

int physicalPercent(std::int64_t days, double period)
{
    const double turns = static_cast<double>(days) / period;
    const double offset = std::fabs(turns - static_cast<double>(roundHalfEven(turns)));
    return static_cast<int>(roundHalfEven(100.0 * (1.0 - 2.0 * offset)));
}

int doubledPercent(double fraction)
{
    return static_cast<int>(std::abs(100 - 2 * roundHalfEven(100.0 * fraction)));
}

int analysisValue(double fraction)
{
    return static_cast<int>(std::abs(100 - roundHalfEven(200.0 * fraction)));
}

Compatibility compatibility(DateValue birth1, DateValue birth2, const Periods& periods)
{
    Compatibility result;
    result.signedDays = signedAgeDifference(birth1, birth2);
    result.days = std::abs(result.signedDays);
    const std::int64_t n = result.days;

    result.fraction[Physical] = phaseFraction(n, periods[Physical]);
    result.fraction[Emotional] = phaseFraction(n, periods[Emotional]);
    result.fraction[Intellectual] = phaseFraction(n, periods[Intellectual]);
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
    static const std::array<const char16_t*, CycleCount> prefixes{
        u"Совместимость физического биоритма ",
        u"Эмоциональная Совместимость ",
        u"Интеллектуальная Совместимость ",
        u"Совместимость интуитивного цикла ",
    };
    return QString::fromUtf16(prefixes[static_cast<std::size_t>(cycle)]) +
           QString::number(percent) + u'%';
}

QString ageLine(const QString& name1, const QString& name2, std::int64_t signedDays)
{
    if (signedDays == 0)
        return name1 + QStringLiteral("разница в возрасте  0 Дней  ");
    const QString relation =
        signedDays > 0 ? QStringLiteral(" Моложе ") : QStringLiteral(" Старше ");
    return name1 + relation + name2 + QStringLiteral("  на ") +
           QString::number(std::abs(signedDays)) + QStringLiteral("  Дней  ");
}

} // namespace kv
