// SPDX-License-Identifier: GPL-3.0-or-later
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
    return dateValue(dateOf(recordBirthDate), timeOfDay(BirthPickerInitial));
}

DayReading readDay(DateValue recordBirthDate, QDate date, const Periods& periods)
{
    DayReading reading;
    reading.date = date;
    const CycleDays days = cycleDays(pickerBirth(recordBirthDate),
                                     dateValue(date, timeOfDay(CurrentPickerInitial)), periods);
    reading.dayInCycle = days.day;
    for (std::size_t c = 0; c < days.day.size(); ++c)
        reading.values[c] = forecastValue(forecastSine(days.day[c], periods[c]));
    reading.state = DayState(reading.values);
    return reading;
}

} // namespace kv
