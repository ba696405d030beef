// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Kvental developers; licensed under the GPL, version 3 or later.
#pragma once

#include "exchange/csvwrite.h"
#include "specialdays/specialdays.h"

#include <QByteArray>
#include <QDateTime>
#include <vector>

namespace kv {

// Special days as a table: «Дата;Физический;Эмоциональный;Интеллектуальный;
// Интуитивный;Событие», the date as yyyy-MM-dd, the values as the forecast's
// integers, the titles and the event in the words of the language installed. A file starts with a
// byte-order mark and ends its lines with CR LF; a stream has no mark and ends them with LF.
QByteArray specialDaysCsv(const std::vector<SpecialDay>& days, CsvTarget target);

// Special days as an iCalendar file: one all-day event a day whose summary is
// «Name — the day's words» and whose description holds the four values.
// stamp is the moment of export.
QByteArray specialDaysIcs(const QString& name, DateValue recordBirthDate,
                          const std::vector<SpecialDay>& days, const QDateTime& stamp);

// An event's UID depends only on the person (name and birth date) and the day,
// so a calendar that imports the days again updates its events instead of
// doubling them, whatever the filters or the period set.
// Each cycle's value on the day, a line each («Физический: 87»): the
// description of a day's event in calendars.
QString cycleValuesText(const DayReading& reading);

QString specialDayUid(const QString& name, DateValue recordBirthDate, QDate date);

// A person's name as a part of a file name: no folder separators, quotes,
// backslashes, characters other systems refuse or control characters (each
// becomes '_'), no dots or blanks at the start, never empty.
QString fileNamePart(const QString& name);

} // namespace kv
