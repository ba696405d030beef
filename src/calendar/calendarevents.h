// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Kvental developers; licensed under the GPL, version 3 or later.
#pragma once

#include "register/tfio.h"
#include "reminders/reminders.h"

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QTime>
#include <optional>
#include <vector>

namespace kv {

// One all-day event that the register publishes: a person's special day.
struct PublishedEvent {
    QString uid;      // the UID of the iCalendar files (specialDayUid)
    QString personId; // the part of the UID that names the person
    QDate date;
    QString summary;     // «Name — the day's words»
    QString description; // the four values, one a line
};

// The part of a special day's UID that stands for the person (name and birth
// date), so events can be told apart by person without the names.
QString publishedPersonId(const QString& name, DateValue recordBirthDate);
// The person and the day of a UID that this program made; nothing for any
// other UID.
std::optional<QString> personIdOfUid(const QString& uid);
std::optional<QDate> dateOfUid(const QString& uid);

// The events for the persons' special days from `from` to `to` in the chosen
// kinds, person by person, day by day, in the language installed.
std::vector<PublishedEvent> wantedEvents(const std::vector<TFIO>& persons, const Periods& periods,
                                         ReminderKinds kinds, QDate from, QDate to);

// An iCalendar object holding the one event, stamped now, with an alarm on the
// day at a local time when one is given.
QByteArray eventIcs(const PublishedEvent& event, std::optional<QTime> alarm,
                    const QDateTime& stamp);

// What an event on the server says, as far as publishing compares it.
struct EventContent {
    bool valid = false; // an object with a VEVENT that has a UID
    QString uid;
    QDate date;
    QString summary;
    QString description;
    std::optional<QTime> alarm; // the first alarm's time on the day
};
EventContent readEvent(const QByteArray& ics);

// Whether the server's event already says what would be published.
bool sameContent(const EventContent& onServer, const PublishedEvent& wanted,
                 std::optional<QTime> alarm);

} // namespace kv
