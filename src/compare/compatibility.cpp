// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Kvental developers; licensed under the GPL, version 3 or later.
#include "compare/compatibility.h"

#include <QCoreApplication>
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
    static const std::array<const char*, CycleCount> prefixes{
        QT_TRANSLATE_NOOP("Compatibility", "Совместимость физического биоритма "),
        QT_TRANSLATE_NOOP("Compatibility", "Эмоциональная Совместимость "),
        QT_TRANSLATE_NOOP("Compatibility", "Интеллектуальная Совместимость "),
        QT_TRANSLATE_NOOP("Compatibility", "Совместимость интуитивного цикла "),
    };
    return QCoreApplication::translate("Compatibility", prefixes[static_cast<std::size_t>(cycle)]) +
           QString::number(percent) + u'%';
}

QString ageLine(const QString& name1, const QString& name2, std::int64_t signedDays)
{
    if (signedDays == 0)
        return QCoreApplication::translate("Compatibility", "%1разница в возрасте  0 Дней  ")
            .arg(name1);
    // One day has lines of its own, as English says "1 day".
    const bool oneDay = std::abs(signedDays) == 1;
    const char* line =
        signedDays > 0
            ? (oneDay ? QT_TRANSLATE_NOOP("Compatibility", "%1 Моложе %2  на 1  Дней  ")
                      : QT_TRANSLATE_NOOP("Compatibility", "%1 Моложе %2  на %3  Дней  "))
            : (oneDay ? QT_TRANSLATE_NOOP("Compatibility", "%1 Старше %2  на 1  Дней  ")
                      : QT_TRANSLATE_NOOP("Compatibility", "%1 Старше %2  на %3  Дней  "));
    // One arg() call, so that a name holding "%2" is taken as it stands.
    const QString text = QCoreApplication::translate("Compatibility", line);
    return oneDay ? text.arg(name1, name2)
                  : text.arg(name1, name2, QString::number(std::abs(signedDays)));
}

} // namespace kv
