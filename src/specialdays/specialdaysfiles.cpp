// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Kvental developers; licensed under the GPL, version 3 or later.
#include "specialdays/specialdaysfiles.h"

#include "core/appinfo.h"
#include "exchange/icalwriter.h"
#include "register/tfio.h"

#include <QCoreApplication>
#include <QCryptographicHash>

namespace kv {

namespace {

// The table's column titles and the calendar's words are for people, so they
// follow the language installed; the dates and numbers keep one format.
QString words(const char* source)
{
    // The lookup context must match the one in the QT_TRANSLATE_NOOP marks below, or the
    // translation is not found and the source text is returned.
    return QCoreApplication::translate("SpecialDays", source);
}

// Kept in cycle order, so CycleColumns[c] titles the same cycle as reading.values[c] in both the
// description and the CSV columns.
const std::array<const char*, CycleCount> CycleColumns = perCycle<const char*>({
    QT_TRANSLATE_NOOP("SpecialDays", "Физический"),
    QT_TRANSLATE_NOOP("SpecialDays", "Эмоциональный"),
    QT_TRANSLATE_NOOP("SpecialDays", "Интеллектуальный"),
    QT_TRANSLATE_NOOP("SpecialDays", "Интуитивный"),
});

} // namespace

QString cycleValuesText(const DayReading& reading)
{
    QStringList lines;
    // Each line pairs a title with the value at the same position.
    for (std::size_t c = 0; c < CycleColumns.size(); ++c)
        lines << words(CycleColumns[c]) + QStringLiteral(": ") + QString::number(reading.values[c]);
    return lines.join(QLatin1Char('\n'));
}

QByteArray specialDaysCsv(const std::vector<SpecialDay>& days, CsvTarget target)
{
    QList<QStringList> rows;
    // One row per day plus the header row.
    rows.reserve(static_cast<qsizetype>(days.size()) + 1);
    QStringList header{words(QT_TRANSLATE_NOOP("SpecialDays", "Дата"))};
    for (const char* column : CycleColumns)
        header << words(column);
    header << words(QT_TRANSLATE_NOOP("SpecialDays", "Событие"));
    rows << header;
    for (const SpecialDay& day : days) {
        QStringList row{day.reading.date.toString(QStringLiteral("yyyy-MM-dd"))};
        // The values follow the header's cycle columns in the same order, one cell each.
        for (int value : day.reading.values)
            row << QString::number(value);
        row << specialDayText(day);
        rows << row;
    }
    return csvDocument(rows, target);
}

QString specialDayUid(const QString& name, DateValue recordBirthDate, QDate date)
{
    // A newline separates the name from the birth date, so a name cannot run into the date and
    // collide with another person's key.
    const QByteArray person =
        name.toUtf8() + '\n' + dateOf(recordBirthDate).toString(Qt::ISODate).toLatin1();
    // Only the first 16 hex digits are kept, which are 64 bits of the SHA-256 digest.
    const QByteArray digest =
        QCryptographicHash::hash(person, QCryptographicHash::Sha256).toHex().left(16);
    // The form is eight date digits, a dash, the sixteen hex digits and the "@kvental" suffix.
    return date.toString(QStringLiteral("yyyyMMdd")) + QLatin1Char('-') +
           QString::fromLatin1(digest) + QStringLiteral("@kvental");
}

QString fileNamePart(const QString& name)
{
    QString part;
    part.reserve(name.size());
    for (const QChar c : name) {
        const bool unsafe = c.category() == QChar::Other_Control ||
                            c.category() == QChar::Other_Format ||
                            QStringView(u"/\\\"<>:|?*").contains(c);
        // Each unsafe character becomes exactly one '_', so the length does not change.
        part += unsafe ? QLatin1Char('_') : c;
    }
    // A leading dot hides the file, and ".." names a folder.
    while (!part.isEmpty() && (part.front() == QLatin1Char('.') || part.front().isSpace()))
        part.remove(0, 1);
    // Leading blanks and dots are gone by now, so this trims only the end; ". .x" becomes " .x",
    // then ".x", then "x".
    part = part.trimmed();
    // A name made only of dots or blanks, such as "..", ends up as "_".
    return part.isEmpty() ? QStringLiteral("_") : part;
}

QByteArray specialDaysIcs(const QString& name, DateValue recordBirthDate,
                          const std::vector<SpecialDay>& days, const QDateTime& stamp)
{
    // A name stays on its line in the summary.
    const QString shownName = blankControls(name);
    std::vector<CalendarEvent> events;
    events.reserve(days.size());
    for (const SpecialDay& day : days) {
        // The UID is built from the raw name, so blanking controls for display never changes an
        // event's identity.
        events.push_back({specialDayUid(name, recordBirthDate, day.reading.date), day.reading.date,
                          specialDayTitle(shownName, day), cycleValuesText(day.reading)});
    }
    // The calendar's own name is the application title, ": " and the shown name.
    return allDayEventsIcs(appTitle() + QStringLiteral(": ") + shownName, events, stamp);
}

} // namespace kv
