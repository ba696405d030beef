// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Kvental developers; licensed under the GPL, version 3 or later.
#include "forecast/forecastreport.h"

#include "core/textbreak.h"
#include "forecast/forecastrules.h"

namespace kv {

namespace {

struct NumberLineFormat {
    const char16_t* label; // precedes the sine
    int padding;           // blanks after the sine
    const char16_t* separator;
    const char16_t* dayText; // follows the day number
};

// Blanks are part of the report's look: they keep the day columns roughly aligned.
const std::array<NumberLineFormat, CycleCount> NumberLines{{
    {u"физицеский цикл = ", 12, u"  ", u" День физицеского цикла      "},
    {u"Эмоциональный цикл = ", 7, u" ", u" День Эмоционального цикла      "},
    {u"Интеллектуальный цикл = ", 2, u" ", u" День Интеллектуального цикла    "},
    {u"Интуитивный цикл = ", 13, u" ", u" День интуитивного цикла    "},
}};

} // namespace

QString forecastNumberLine(Cycle cycle, double sine, int day, const QLocale& locale)
{
    const NumberLineFormat& format = NumberLines[static_cast<std::size_t>(cycle)];
    // A sine that rounds to zero prints as zero, without a lone minus sign.
    const QString zero = locale.toString(0.0, 'f', 2);
    QString number = locale.toString(sine, 'f', 2);
    if (sine < 0.0 && locale.toString(-sine, 'f', 2) == zero)
        number = zero;
    return QString::fromUtf16(format.label) + number + QString(format.padding, QLatin1Char(' ')) +
           QString::fromUtf16(format.separator) + QString::number(day) +
           QString::fromUtf16(format.dayText) + ReportBreak;
}

QString forecastReport(const QString& mainCaption, DateValue current,
                       const CycleDayNumbers& dayNumbers, const Periods& periods,
                       const QLocale& locale)
{
    QString lines;
    std::array<CycleReading, CycleCount> readings{};
    for (std::size_t c = 0; c < readings.size(); ++c) {
        readings[c] = readCycle(dayNumbers[c], periods[c]);
        lines += forecastNumberLine(static_cast<Cycle>(c), readings[c].sine, dayNumbers[c], locale);
    }
    lines += ReportBreak;
    lines += forecastText(readings[Intellectual].value, readings[Emotional].value,
                          readings[Physical].value, readings[Intuitive].value);

    const QString date = dateOf(current).toString(QStringLiteral("dd.MM.yyyy"));
    return QStringLiteral(" На экране отображены  ") + mainCaption + QStringLiteral(" за ") + date +
           ReportBreak + ReportBreak + lines;
}

int forecastScrollRange(int textWidth, int textHeight, int outerWidth)
{
    const int lineWidth = outerWidth - 10;
    const int wrapped = lineWidth > 0 ? textWidth / lineWidth : 0;
    const qint64 product = static_cast<qint64>(textHeight) * (wrapped + 10);
    return static_cast<int>(roundHalfEven(1.5 * static_cast<double>(product))) + 40;
}

} // namespace kv
