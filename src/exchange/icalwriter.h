// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/datevalue.h"
#include "specialdays/specialdays.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <vector>

namespace kv {

// Special days as an iCalendar file (RFC 5545), written through libical: one
// all-day event a day, transparent so that calendars do not show the person
// as busy. The summary is the person's name and the day's words, the
// description the four values. Lines end in CR LF and are folded at 75 octets
// between characters.
//
// Each event's UID depends only on the person (name and birth date) and the
// day, so a calendar that imports the file again updates its events instead of
// doubling them, whatever the filters or the period set.
QByteArray specialDaysIcs(const QString& name, DateValue recordBirthDate,
                          const std::vector<SpecialDay>& days, const QDateTime& stamp);

QString specialDayUid(const QString& name, DateValue recordBirthDate, QDate date);

} // namespace kv
