#include "forecast/forecastrules.h"

#include "core/biorhythm.h"
#include "core/datevalue.h"
#include "forecast/forecasttexts.h"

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

namespace {

// The sign combination of the three main cycles, or 0 when any of them is 0.
int combinationEntry(int i, int e, int p)
{
    if (i == 0 || e == 0 || p == 0)
        return 0;
    if (i > 0)
        return e > 0 ? (p > 0 ? 1 : 2) : (p < 0 ? 3 : 4);
    return e > 0 ? (p > 0 ? 5 : 6) : (p > 0 ? 7 : 8);
}

class Builder {
public:
    explicit Builder(QString& text) : out(text) {}
    void breaks(int count)
    {
        for (int k = 0; k < count; ++k)
            out += ReportBreak;
    }
    void entry(bool when, int id, int breaksBefore)
    {
        if (!when)
            return;
        breaks(breaksBefore);
        out += forecastParagraph(id);
    }

private:
    QString& out;
};

} // namespace

void ForecastText(int intellectual, int emotional, int physical, int intuitive, QString& text)
{
    const int i = intellectual, e = emotional, p = physical, u = intuitive;
    text.clear();
    Builder add(text);

    if (const int combination = combinationEntry(i, e, p))
        text = forecastParagraph(combination);

    add.entry(isPositiveHalf(e), 9, 2);
    add.entry(isNegativeHalf(e), 10, 2);
    add.entry(isPositiveHalf(p), 11, 2);
    add.entry(isNegativeHalf(p), 12, 2);
    add.entry(isPositiveHalf(i), 13, 2);
    add.entry(isNegativeHalf(i), 14, 2);
    add.breaks(1);

    const bool pc = isCriticalDay(p), ec = isCriticalDay(e), ic = isCriticalDay(i);
    add.entry(pc || ec || ic, 15, 1);
    add.entry(pc, 16, 1);
    add.entry(ec, 17, 1);
    add.entry(ic, 18, 1);
    add.entry(pc && ec && ic, 19, 1);
    add.breaks(1);
    add.entry((pc && ec) || (pc && ic) || (ec && ic), 20, 2);

    add.entry(isMaximum(p), 21, 1);
    add.entry(isMaximum(e), 22, 1);
    add.entry(isMaximum(i), 23, 1);
    add.entry(isMinimum(p), 24, 1);
    add.entry(isMinimum(e), 25, 1);
    add.entry(isMinimum(i), 26, 1);
    add.breaks(1);

    const auto extremes = [&](bool when, int id) {
        add.entry(when, id, 1);
        add.entry(when, ExtremesClosing, 0);
    };
    extremes(isMaximum(i) && isMaximum(e) && isMaximum(p), 27);
    extremes(isMinimum(i) && isMinimum(e) && isMinimum(p), 28);
    extremes(isMaximum(i) && isMinimum(e), 29);
    extremes(isMinimum(i) && isMaximum(e), 30);

    const auto intuitiveEntry = [&](bool when, int id) {
        add.entry(when, IntuitiveIntro, 1);
        add.entry(when, id, 0);
    };
    intuitiveEntry(isMinimum(u), 31);
    intuitiveEntry(isMaximum(u), 32);
}

QString forecastText(int intellectual, int emotional, int physical, int intuitive)
{
    QString text;
    ForecastText(intellectual, emotional, physical, intuitive, text);
    return text;
}

} // namespace kv
