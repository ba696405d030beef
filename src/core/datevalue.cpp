// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Kvental developers; licensed under the GPL, version 3 or later.
#include "core/datevalue.h"

#include <cmath>

namespace kv {

QDate epochDate()
{
    return QDate(1899, 12, 30);
}

QDate dateOf(DateValue value)
{
    // trunc rounds toward zero, so -1.25 gives day -1, 29 Dec 1899, and not -2.
    return epochDate().addDays(static_cast<qint64>(std::trunc(value)));
}

double timeOfDay(DateValue value)
{
    return std::fabs(value - std::trunc(value));
}

DateValue dateValue(QDate date, double time)
{
    const auto days = static_cast<double>(epochDate().daysTo(date));
    // The time is subtracted below the epoch, so that dateOf() and timeOfDay() recover it: 29 Dec
    // 1899 with 0.25 gives -1.25.
    return days < 0 ? days - time : days + time;
}

std::int64_t roundHalfEven(double x)
{
    // nearbyint follows the current rounding mode: 2.5 gives 2 and 3.5 gives 4 only under the
    // default round-to-nearest mode.
    return static_cast<std::int64_t>(std::nearbyint(x));
}

std::int64_t truncateToward0(double x)
{
    return static_cast<std::int64_t>(std::trunc(x));
}

} // namespace kv
