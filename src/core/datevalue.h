// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Kvental developers; licensed under the GPL, version 3 or later.
#pragma once

#include <QDate>
#include <cstdint>

namespace kv {

// A date value: days since 30 December 1899 as a double, the time of day being
// the fraction. Before that epoch the whole part counts days backwards while
// the fraction still adds the time of day (-1.25 is 29 Dec 1899, 06:00).
using DateValue = double;

QDate epochDate();
QDate dateOf(DateValue value);
double timeOfDay(DateValue value);
DateValue dateValue(QDate date, double timeOfDay = 0.0);

// Rounding to nearest with ties to the even neighbour, the FPU's default mode.
std::int64_t roundHalfEven(double x);
// Rounding toward zero.
std::int64_t truncateToward0(double x);

} // namespace kv
