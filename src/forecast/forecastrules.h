#pragma once

#include "core/textbreak.h"

#include <QString>

namespace kv {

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

// Builds the forecast prose from the four cycle values, in this argument order.
// The intuitive value only chooses the intuitive paragraphs (maximum, minimum).
void ForecastText(int intellectual, int emotional, int physical, int intuitive, QString& text);
QString forecastText(int intellectual, int emotional, int physical, int intuitive);

} // namespace kv
