// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Kvental developers; licensed under the GPL, version 3 or later.
#include "overview/overview.h"

#include "chart/shownday.h"

#include <QStringList>
#include <algorithm>

namespace kv {

OverviewRow overviewRow(const QString& name, DateValue recordBirthDate, QDate date,
                        const Periods& periods)
{
    OverviewRow row;
    row.name = name;
    row.birthDate = recordBirthDate;
    row.date = date;
    // The numbers of the main window's chart, and from them the values as its
    // forecast command reads them: the same path, so they cannot disagree.
    const ShownDay shown = shownDay(recordBirthDate, date, periods);
    row.lived = shown.lived;
    row.dayInCycle = shown.dayInCycle;
    for (std::size_t c = 0; c < CycleCount; ++c) {
        row.values[c] = readCycle(shown.dayInCycle[c], periods[c]).value;
        row.faces[c] = potentialFace(cycleTable()[c].indicatorPeriod, shown.dayInCycle[c], NoFace);
    }
    row.special.reading.date = date;
    row.special.reading.dayInCycle = shown.dayInCycle;
    row.special.reading.values = row.values;
    row.special.reading.state = DayState(row.values);
    row.special.kinds = specialKinds(row.special.reading.state);
    if (row.special.kinds)
        row.event = specialDayText(row.special);
    return row;
}

std::vector<OverviewRow> overviewRows(const std::vector<TFIO>& persons, QDate date,
                                      const Periods& periods)
{
    std::vector<OverviewRow> rows;
    rows.reserve(persons.size());
    for (const TFIO& person : persons)
        rows.push_back(overviewRow(person.Fio, person.BirthDate, date, periods));
    return rows;
}

QString faceWord(Face face)
{
    switch (face) {
    case Laughing:
        return QStringLiteral("смех");
    case Smiling:
        return QStringLiteral("улыбка");
    case Neutral:
        return QStringLiteral("спокойствие");
    case Sad:
        return QStringLiteral("грусть");
    case Angry:
        return QStringLiteral("гнев");
    case NoFace:
        break;
    }
    return QString();
}

const std::array<QString, 8>& overviewColumnTitles()
{
    static const std::array<QString, 8> titles{
        QStringLiteral("Имя"),           QStringLiteral("Дата рождения"),
        QStringLiteral("Прожито дней"),  QStringLiteral("Физический"),
        QStringLiteral("Эмоциональный"), QStringLiteral("Интеллектуальный"),
        QStringLiteral("Интуитивный"),   QStringLiteral("Событие"),
    };
    return titles;
}

QByteArray overviewCsv(const std::vector<OverviewRow>& rows, CsvTarget target)
{
    QList<QStringList> lines;
    lines.reserve(static_cast<qsizetype>(rows.size()) + 1);
    const auto& titles = overviewColumnTitles();
    lines << QStringList(titles.begin(), titles.end());
    for (const OverviewRow& row : rows) {
        QStringList fields{row.name, row.birth().toString(QStringLiteral("yyyy-MM-dd")),
                           QString::number(row.lived)};
        for (int value : row.values)
            fields << QString::number(value);
        fields << row.event;
        lines << fields;
    }
    return csvDocument(lines, target);
}

QString overviewText(const std::vector<OverviewRow>& rows, QDate date)
{
    const QString dateFormat = QStringLiteral("dd.MM.yyyy");
    QString text = QStringLiteral("Все личности на ") + date.toString(dateFormat) + u'\n';
    if (rows.empty())
        return text + QStringLiteral("Список личностей пуст.\n");

    // Short titles keep a line within a terminal's width.
    const QStringList titles{QStringLiteral("Имя"),     QStringLiteral("Дата рождения"),
                             QStringLiteral("Прожито"), QStringLiteral("Физ."),
                             QStringLiteral("Эмоц."),   QStringLiteral("Интел."),
                             QStringLiteral("Интуит."), QStringLiteral("Событие")};
    std::vector<QStringList> table;
    table.reserve(rows.size() + 1);
    table.push_back(titles);
    for (const OverviewRow& row : rows) {
        QStringList cells{blankControls(row.name), row.birth().toString(dateFormat),
                          QString::number(row.lived)};
        for (int value : row.values)
            cells << QString::number(value);
        cells << row.event;
        table.push_back(cells);
    }
    std::vector<qsizetype> widths(static_cast<std::size_t>(titles.size()), 0);
    for (const QStringList& cells : table)
        for (qsizetype c = 0; c < cells.size(); ++c)
            widths[static_cast<std::size_t>(c)] =
                std::max(widths[static_cast<std::size_t>(c)], cells[c].size());

    const qsizetype last = titles.size() - 1;
    for (const QStringList& cells : table) {
        QString line;
        for (qsizetype c = 0; c < last; ++c) {
            const qsizetype width = widths[static_cast<std::size_t>(c)];
            // Names and dates read from the left, numbers line up on the right.
            line += c < 2 ? cells[c].leftJustified(width) : cells[c].rightJustified(width);
            line += QStringLiteral("  ");
        }
        line += cells[last];
        while (line.endsWith(u' '))
            line.chop(1);
        text += line + u'\n';
    }
    return text;
}

} // namespace kv
