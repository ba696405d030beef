// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Kvental developers; licensed under the GPL, version 3 or later.
#include "core/daystate.h"

#include <bit>
#include <cmath>

namespace kv {

double forecastSine(int day, double period)
{
    // Step first, then the angle: the order of the operations fixes the last bits.
    const double step = FullTurn / period;
    const double angle = static_cast<double>(day) * step;
    return std::sin(angle);
}

int forecastValue(double sine)
{
    // A product of exactly 14.5 gives 14, which is critical; 15.5 gives 16, which is not.
    return static_cast<int>(roundHalfEven(sine * 100.0));
}

CycleReading readCycle(int day, double period)
{
    CycleReading reading;
    reading.sine = forecastSine(day, period);
    reading.value = forecastValue(reading.sine);
    return reading;
}

DayState::DayState(const CycleValues& values)
{
    for (int c = 0; c < CycleCount; ++c) {
        const auto cycle = static_cast<Cycle>(c);
        const int v = values[static_cast<std::size_t>(c)];
        // Intuitive is never set in m_critical, so criticalCount() and the critical tests cover
        // three cycles at most.
        if (cycle != Intuitive && isCriticalDay(v))
            m_critical |= bit(cycle);
        if (isMaximum(v))
            m_maximum |= bit(cycle);
        if (isMinimum(v))
            m_minimum |= bit(cycle);
    }
}

int DayState::criticalCount() const
{
    return std::popcount(static_cast<unsigned>(m_critical));
}

DateValue pickerBirth(DateValue recordBirthDate)
{
    // The record's calendar day is kept, and its time is replaced by the picker's fraction
    // (0.5044569444), so every birth carries the same time of day.
    return dateValue(dateOf(recordBirthDate), timeOfDay(BirthPickerInitial));
}

CycleValueTable::CycleValueTable(const Periods& periods) : m_periods(periods)
{
    for (std::size_t c = 0; c < m_values.size(); ++c) {
        for (int day = -Reach; day <= Reach; ++day) {
            // Day d is stored at index d + Reach, so day -64 sits at index 0. Values of -100 ...
            // 100 fit in int8_t.
            m_values[c][static_cast<std::size_t>(day + Reach)] =
                static_cast<std::int8_t>(forecastValue(forecastSine(day, periods[c])));
        }
    }
}

int CycleValueTable::value(Cycle cycle, int day) const
{
    // Periods outside the two sets (never chosen by the program) may reach further.
    if (day < -Reach || day > Reach)
        return forecastValue(forecastSine(day, m_periods[static_cast<std::size_t>(cycle)]));
    return m_values[static_cast<std::size_t>(cycle)][static_cast<std::size_t>(day + Reach)];
}

namespace {

template <typename ValueOf>
DayReading read(DateValue recordBirthDate, QDate date, const Periods& periods, ValueOf valueOf)
{
    DayReading reading;
    reading.date = date;
    // Both ends carry the pickers' times of day. The per-cycle day that cycleDays returns serves
    // both as dayInCycle and as the argument of valueOf.
    const CycleDays days = cycleDays(pickerBirth(recordBirthDate),
                                     dateValue(date, timeOfDay(CurrentPickerInitial)), periods);
    reading.dayInCycle = days.day;
    for (int c = 0; c < CycleCount; ++c) {
        const auto i = static_cast<std::size_t>(c);
        reading.values[i] = valueOf(static_cast<Cycle>(c), days.day[i]);
    }
    reading.state = DayState(reading.values);
    return reading;
}

} // namespace

DayReading readDay(DateValue recordBirthDate, QDate date, const Periods& periods)
{
    // The two readDay overloads differ only in how a value is found; the table overload matches
    // this one because the table was filled by the same functions.
    return read(recordBirthDate, date, periods, [&](Cycle cycle, int day) {
        return forecastValue(forecastSine(day, periods[static_cast<std::size_t>(cycle)]));
    });
}

DayReading readDay(DateValue recordBirthDate, QDate date, const CycleValueTable& table)
{
    return read(recordBirthDate, date, table.periods(),
                [&](Cycle cycle, int day) { return table.value(cycle, day); });
}

} // namespace kv
