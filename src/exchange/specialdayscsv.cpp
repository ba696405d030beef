// SPDX-License-Identifier: GPL-3.0-or-later
#include "exchange/specialdayscsv.h"

namespace kv {

QByteArray specialDaysCsv(const std::vector<SpecialDay>& days, CsvTarget target)
{
    QList<QStringList> rows;
    // One row per day plus the header row.
    rows.reserve(static_cast<qsizetype>(days.size()) + 1);
    rows << QStringList{QStringLiteral("Дата"),          QStringLiteral("Физический"),
                        QStringLiteral("Эмоциональный"), QStringLiteral("Интеллектуальный"),
                        QStringLiteral("Интуитивный"),   QStringLiteral("Событие")};
    for (const SpecialDay& day : days) {
        // Each row is the ISO date, then each of reading.values in its order, then the event text.
        // The columns match the header only when there are four values.
        QStringList row{day.reading.date.toString(Qt::ISODate)};
        for (int value : day.reading.values)
            row << QString::number(value);
        row << specialDayText(day);
        rows << row;
    }
    return csvDocument(rows, target);
}

} // namespace kv
