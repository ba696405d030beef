// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Kvental developers; licensed under the GPL, version 3 or later.
#pragma once

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QString>
#include <vector>

namespace kv {

// One all-day event of a calendar file.
struct CalendarEvent {
    QString uid; // the same on every export, so a calendar updates the event
    QDate date;
    QString summary;
    QString description; // lines joined by '\n'
};

// An iCalendar file (RFC 5545) of all-day events, written through libical, the
// library of the desktop calendars: each event from its date to the next day,
// stamped with `stamp` (in UTC) and transparent, so that calendars do not show
// the time as busy (the last day of the year 9999 has no end: it lasts its day).
// Dates are the years 1 to 9999. Lines end in CR LF and are folded at 75 octets
// between characters; text is escaped, the calendar's name too (calendarName
// is the name calendar programs show).
QByteArray allDayEventsIcs(const QString& calendarName, const std::vector<CalendarEvent>& events,
                           const QDateTime& stamp);

} // namespace kv
