// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Kvental developers; licensed under the GPL, version 3 or later.
#pragma once

#include "core/biorhythm.h"
#include "core/datevalue.h"

#include <QDate>
#include <array>
#include <cstdint>

namespace kv {

// The forecast's own view of a day: the four cycle values and the states that
// choose its paragraphs. The forecast and every list of special days read a
// day through these functions, so they never disagree about which day is
// critical or extreme.

// The position of a cycle on a day, as the forecast sees it.
struct CycleReading {
    double sine = 0.0; // printed in the report
    int value = 0;     // -100 ... 100, classified by the state tests below
};

// Sine of a day in a cycle: the angle is the day times the step 6.28 / period.
double forecastSine(int day, double period);
// The sine as a percent, rounded to nearest with halves to the even neighbour.
int forecastValue(double sine);
CycleReading readCycle(int day, double period);

// States of a cycle value. 0 is neither half and is critical.
inline bool isPositiveHalf(int value)
{
    return value > 0;
}
inline bool isNegativeHalf(int value)
{
    return value < 0;
}
inline bool isCriticalDay(int value)
{
    return value >= -15 && value <= 15;
}
inline bool isMaximum(int value)
{
    return value >= 98;
}
inline bool isMinimum(int value)
{
    return value <= -98;
}

// Cycle values in the fixed cycle order: physical, emotional, intellectual, intuitive.
using CycleValues = std::array<int, CycleCount>;

// What the state tests say of one day. Only the physical, emotional and
// intellectual values can make a critical day; all four can be extreme.
class DayState {
public:
    DayState() = default;
    explicit DayState(const CycleValues& values);

    bool critical(Cycle cycle) const { return (m_critical & bit(cycle)) != 0; }
    bool maximum(Cycle cycle) const { return (m_maximum & bit(cycle)) != 0; }
    bool minimum(Cycle cycle) const { return (m_minimum & bit(cycle)) != 0; }
    // How many of physical, emotional and intellectual are critical: 0 ... 3.
    int criticalCount() const;
    // Physical, emotional and intellectual at once, as the forecast's entries name them.
    bool threeMaxima() const { return (m_maximum & MainCycles) == MainCycles; }
    bool threeMinima() const { return (m_minimum & MainCycles) == MainCycles; }
    // True when the day is critical or extreme in any cycle.
    bool special() const { return (m_critical | m_maximum | m_minimum) != 0; }

    friend bool operator==(const DayState&, const DayState&) = default;

private:
    static constexpr std::uint8_t bit(Cycle cycle) { return std::uint8_t(1u << cycle); }
    static constexpr std::uint8_t MainCycles = 0b0111;
    std::uint8_t m_critical = 0;
    std::uint8_t m_maximum = 0;
    std::uint8_t m_minimum = 0;
};

// The time of day that the main window's birth-date and current-date pickers
// carry; a day is read as the main window reads it, so the list and the
// forecast see the same day in cycle.
inline constexpr DateValue BirthPickerInitial = 27926.5044569444;
inline constexpr DateValue CurrentPickerInitial = 37078.5044871875;

// One day of a person, read as the main window's forecast reads it.
struct DayReading {
    QDate date;
    std::array<int, CycleCount> dayInCycle{};
    CycleValues values{};
    DayState state;
};

// The forecast's values of every day in cycle that the arithmetic can give
// (-period ... round(period)), computed once per period set so that a range of
// days costs a lookup a cycle; the values are those of forecastValue().
class CycleValueTable {
public:
    explicit CycleValueTable(const Periods& periods);
    const Periods& periods() const { return m_periods; }
    int value(Cycle cycle, int day) const;

private:
    static constexpr int Reach = 64; // beyond the longest period
    Periods m_periods;
    std::array<std::array<std::int8_t, 2 * Reach + 1>, CycleCount> m_values{};
};

// The birth date of a register record as the main window's picker holds it.
DateValue pickerBirth(DateValue recordBirthDate);
DayReading readDay(DateValue recordBirthDate, QDate date, const Periods& periods);
DayReading readDay(DateValue recordBirthDate, QDate date, const CycleValueTable& table);

} // namespace kv
