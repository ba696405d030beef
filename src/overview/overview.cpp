// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Kvental developers; licensed under the GPL, version 3 or later.
#include "overview/overview.h"

#include "chart/shownday.h"
#include "core/dateformat.h"
#include "core/language.h"

#include <QCoreApplication>
#include <QStringList>
#include <algorithm>

namespace kv {

namespace {

// Builds one overview row per person for a date, from the same shown-day numbers the main window's
// chart uses: days lived, each cycle's day, value and face, and a special-day text when the day
// has special kinds. The rows then become either a CSV document with the full column titles or a
// plain text table with short titles, padded so that columns line up. Both keep the persons' order
// and put the event last. Titles go through translate() in the "Overview" context, the same
// context QT_TRANSLATE_NOOP marks them with.
QString words(const char* source)
{
    return QCoreApplication::translate("Overview", source);
}

} // namespace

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
    // Each cycle takes its value from its own period and its face from the cycle table's indicator
    // period, both at that cycle's day.
    for (std::size_t c = 0; c < CycleCount; ++c) {
        row.values[c] = readCycle(shown.dayInCycle[c], periods[c]).value;
        row.faces[c] = potentialFace(cycleTable()[c].indicatorPeriod, shown.dayInCycle[c], NoFace);
    }
    row.special.reading.date = date;
    row.special.reading.dayInCycle = shown.dayInCycle;
    row.special.reading.values = row.values;
    // The special reading is built from the values just computed, so the event text and the value
    // columns describe the same day.
    row.special.reading.state = DayState(row.values);
    row.special.kinds = specialKinds(row.special.reading.state);
    // With no special kinds the event stays empty, which leaves the last column blank in both
    // outputs.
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

std::array<QString, 8> overviewColumnTitles()
{
    return {
        words(QT_TRANSLATE_NOOP("Overview", "Имя")),
        words(QT_TRANSLATE_NOOP("Overview", "Дата рождения")),
        words(QT_TRANSLATE_NOOP("Overview", "Прожито дней")),
        words(QT_TRANSLATE_NOOP("Overview", "Физический")),
        words(QT_TRANSLATE_NOOP("Overview", "Эмоциональный")),
        words(QT_TRANSLATE_NOOP("Overview", "Интеллектуальный")),
        words(QT_TRANSLATE_NOOP("Overview", "Интуитивный")),
        words(QT_TRANSLATE_NOOP("Overview", "Событие")),
    };
}

std::array<QString, 8> overviewShortTitles()
{
    return {
        words(QT_TRANSLATE_NOOP("Overview", "Имя")),
        words(QT_TRANSLATE_NOOP("Overview", "Дата рождения")),
        words(QT_TRANSLATE_NOOP("Overview", "Прожито")),
        words(QT_TRANSLATE_NOOP("Overview", "Физ.")),
        words(QT_TRANSLATE_NOOP("Overview", "Эмоц.")),
        words(QT_TRANSLATE_NOOP("Overview", "Интел.")),
        words(QT_TRANSLATE_NOOP("Overview", "Интуит.")),
        words(QT_TRANSLATE_NOOP("Overview", "Событие")),
    };
}

QByteArray overviewCsv(const std::vector<OverviewRow>& rows, CsvTarget target)
{
    QList<QStringList> lines;
    lines.reserve(static_cast<qsizetype>(rows.size()) + 1);
    const auto titles = overviewColumnTitles();
    // The header has eight titles, and each row below must follow their order: name, birth date,
    // days lived, the cycle values, then the event.
    lines << QStringList(titles.begin(), titles.end());
    for (const OverviewRow& row : rows) {
        // The birth date takes a fixed yyyy-MM-dd form here, while the text table uses the written
        // date.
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
    QString text =
        words(QT_TRANSLATE_NOOP("Overview", "Все личности на %1")).arg(writtenDate(date)) + u'\n';
    // An empty list gives the heading and one notice line, with no table at all.
    if (rows.empty())
        return text + words(QT_TRANSLATE_NOOP("Overview", "Список личностей пуст.")) + u'\n';

    // Short titles keep a line within a terminal's width.
    const auto shortTitles = overviewShortTitles();
    const QStringList titles(shortTitles.begin(), shortTitles.end());
    std::vector<QStringList> table;
    table.reserve(rows.size() + 1);
    table.push_back(titles);
    for (const OverviewRow& row : rows) {
        QStringList cells{blankControls(row.name), writtenDate(row.birth()),
                          QString::number(row.lived)};
        for (int value : row.values)
            cells << QString::number(value);
        cells << row.event;
        table.push_back(cells);
    }
    // Each column is as wide as its widest cell, title included: a title of 3 characters and names
    // of 4 and 2 give a width of 4.
    std::vector<qsizetype> widths(static_cast<std::size_t>(titles.size()), 0);
    for (const QStringList& cells : table)
        for (qsizetype c = 0; c < cells.size(); ++c)
            widths[static_cast<std::size_t>(c)] =
                std::max(widths[static_cast<std::size_t>(c)], cells[c].size());

    // The last column, the event, is never padded, so a long event text does not widen the lines
    // above it.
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
        // An empty event leaves the two-space separator and any padding at the end; stripping them
        // keeps lines free of trailing spaces.
        while (line.endsWith(u' '))
            line.chop(1);
        text += line + u'\n';
    }
    return text;
}

} // namespace kv
