// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Kvental developers; licensed under the GPL, version 3 or later.
#include "forecast/forecastreport.h"

#include "core/textbreak.h"
#include "forecast/forecastrules.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <algorithm>

namespace kv {

namespace {

struct NumberLineFormat {
    const char* label; // precedes the sine
    int padding;       // blanks after the sine
    const char* separator;
    const char* dayText; // the day number as %1 and what follows it
};

// Blanks are part of the report's look: they keep the day columns roughly
// aligned. The texts are Russian, the source of their translations.
const std::array<NumberLineFormat, CycleCount> NumberLines = perCycle<NumberLineFormat>({
    {QT_TRANSLATE_NOOP("ForecastReport", "физицеский цикл = "), 12, "  ",
     QT_TRANSLATE_NOOP("ForecastReport", "%1 День физицеского цикла      ")},
    {QT_TRANSLATE_NOOP("ForecastReport", "Эмоциональный цикл = "), 7, " ",
     QT_TRANSLATE_NOOP("ForecastReport", "%1 День Эмоционального цикла      ")},
    {QT_TRANSLATE_NOOP("ForecastReport", "Интеллектуальный цикл = "), 2, " ",
     QT_TRANSLATE_NOOP("ForecastReport", "%1 День Интеллектуального цикла    ")},
    {QT_TRANSLATE_NOOP("ForecastReport", "Интуитивный цикл = "), 13, " ",
     QT_TRANSLATE_NOOP("ForecastReport", "%1 День интуитивного цикла    ")},
});

QString translated(const char* text)
{
    return QCoreApplication::translate("ForecastReport", text);
}

} // namespace

QString reportWithAlignedNumbers(const QString& report)
{
    // A label that ends in "= ", the value with two decimals, then the day.
    static const QRegularExpression numberLine(
        QStringLiteral("^(.*=)\\s+(-?\\d+[.,]\\d+)\\s+(.*\\S)\\s*$"));
    QString html;
    bool inTable = false;
    for (const QString& line : report.split(ReportBreak)) {
        const QRegularExpressionMatch match = numberLine.match(line);
        if (match.hasMatch()) {
            if (!inTable)
                html += QStringLiteral("<table cellspacing=\"0\" cellpadding=\"0\">");
            inTable = true;
            html += QStringLiteral("<tr><td>%1&nbsp;</td><td align=\"right\">%2</td>"
                                   "<td>&nbsp;&nbsp;%3</td></tr>")
                        .arg(match.captured(1).toHtmlEscaped(), match.captured(2),
                             match.captured(3).toHtmlEscaped());
            continue;
        }
        if (inTable)
            html += QStringLiteral("</table>");
        inTable = false;
        html += line.toHtmlEscaped() + QStringLiteral("<br>");
    }
    if (inTable)
        html += QStringLiteral("</table>");
    return html;
}

QString forecastNumberLine(Cycle cycle, double sine, int day, const QLocale& locale)
{
    const NumberLineFormat& format = NumberLines[static_cast<std::size_t>(cycle)];
    // A sine that rounds to zero prints as zero, without a lone minus sign.
    const QString zero = locale.toString(0.0, 'f', 2);
    QString number = locale.toString(sine, 'f', 2);
    if (sine < 0.0 && locale.toString(-sine, 'f', 2) == zero)
        number = zero;
    // A translated label keeps the columns where the Russian one has them.
    const QString label = translated(format.label);
    const qsizetype padding = std::max<qsizetype>(
        1, format.padding + QString::fromUtf8(format.label).size() - label.size());
    return label + number + QString(padding, QLatin1Char(' ')) + QLatin1String(format.separator) +
           translated(format.dayText).arg(day) + ReportBreak;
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

    // Digits only in Russian; English names the month, so that no reader takes
    // the day for the month.
    const QString date = QLocale::c().toString(
        dateOf(current), translated(QT_TRANSLATE_NOOP("ForecastReport", "dd.MM.yyyy")));
    return translated(QT_TRANSLATE_NOOP("ForecastReport", " На экране отображены  %1 за %2"))
               .arg(mainCaption, date) +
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
