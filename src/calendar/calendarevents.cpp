// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Kvental developers; licensed under the GPL, version 3 or later.
#include "calendar/calendarevents.h"

#include "core/daystate.h"
#include "exchange/icallibrary.h"
#include "specialdays/specialdaysfiles.h"

#include <QCoreApplication>
#include <QRegularExpression>

namespace kv {

namespace {

// Group 1 is the day as yyyyMMdd and group 2 is the person part as exactly 16 lowercase hex
// digits. A UID with uppercase hex, another suffix or any extra text does not match, so it is
// treated as not made by this program.
const QRegularExpression OwnUid(QStringLiteral("^(\\d{8})-([0-9a-f]{16})@kvental$"));

// Starting from libical's null date keeps is_date set, so DTSTART and DTEND come out as DATE
// values without a time. readEvent accepts only such values, so what this writes reads back with a
// date.
icaltimetype icalDate(QDate date)
{
    icaltimetype t = ical().icaltime_null_date();
    t.year = date.year();
    t.month = date.month();
    t.day = date.day();
    return t;
}

// libical getters may return null when a property is absent; that becomes an empty QString, so a
// VEVENT without a UID leaves EventContent::valid false.
QString text(const char* value)
{
    return value ? QString::fromUtf8(value) : QString();
}

// Line ends as the server may store them: the comparison is of the words.
QString plain(QString value)
{
    // Only CRLF pairs are folded: "a\r\nb" becomes "a\nb", which compares equal to the
    // line-per-value description. A lone CR is left as it is.
    return value.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

} // namespace

// Only the second group of the UID is kept, so the date passed in does not change the result: the
// same name and birth date always give the same id. The dereference relies on specialDayUid
// producing a UID of the OwnUid form.
QString publishedPersonId(const QString& name, DateValue recordBirthDate)
{
    return *personIdOfUid(specialDayUid(name, recordBirthDate, QDate(2000, 1, 1)));
}

std::optional<QString> personIdOfUid(const QString& uid)
{
    const QRegularExpressionMatch match = OwnUid.match(uid);
    if (!match.hasMatch())
        return std::nullopt;
    return match.captured(2);
}

std::optional<QDate> dateOfUid(const QString& uid)
{
    const QRegularExpressionMatch match = OwnUid.match(uid);
    if (!match.hasMatch())
        return std::nullopt;
    // The pattern accepts any eight digits, so "20230230" matches but yields an invalid QDate, and
    // the result is then nothing.
    const QDate date = QDate::fromString(match.captured(1), QStringLiteral("yyyyMMdd"));
    if (!date.isValid())
        return std::nullopt;
    return date;
}

std::vector<PublishedEvent> wantedEvents(const std::vector<TFIO>& persons, const Periods& periods,
                                         ReminderKinds kinds, QDate from, QDate to)
{
    std::vector<PublishedEvent> events;
    // With no kinds chosen the persons are not looked at, and the list is empty.
    if (!kinds)
        return events;
    for (const TFIO& person : persons) {
        const QString id = publishedPersonId(person.Fio, person.BirthDate);
        const QString shownName = blankControls(person.Fio);
        for (const SpecialDay& found : specialDays(person.BirthDate, from, to, periods)) {
            SpecialDay day = found;
            // Keeps only the day's kinds that the chosen kinds allow for the day's state; a day
            // left with no kinds is skipped.
            day.kinds &= specialKindsFor(kinds, day.reading.state);
            if (!day.kinds)
                continue;
            // The fields are, in order, uid, personId, date, summary and description.
            events.push_back({specialDayUid(person.Fio, person.BirthDate, day.reading.date), id,
                              day.reading.date, specialDayTitle(shownName, day),
                              cycleValuesText(day.reading)});
        }
    }
    return events;
}

QByteArray eventIcs(const PublishedEvent& e, std::optional<QTime> alarm, const QDateTime& stamp)
{
    IcalComponent calendar(ical().icalcomponent_new(ICAL_VCALENDAR_COMPONENT));
    ical().icalcomponent_add_property(calendar.get(), ical().icalproperty_new_version("2.0"));
    ical().icalcomponent_add_property(
        calendar.get(),
        ical().icalproperty_new_prodid("-//Kvental//Kvental " KVENTAL_VERSION "//"));
    ical().icalcomponent_add_property(calendar.get(),
                                      ical().icalproperty_new_calscale("GREGORIAN"));

    icalcomponent* event = ical().icalcomponent_new(ICAL_VEVENT_COMPONENT);
    ical().icalcomponent_add_property(event,
                                      ical().icalproperty_new_uid(e.uid.toUtf8().constData()));
    // DTSTAMP is the given moment in UTC, so it changes on every publication while sameContent
    // ignores it.
    ical().icalcomponent_add_property(event, ical().icalproperty_new_dtstamp(icalUtcTime(stamp)));
    ical().icalcomponent_add_property(event, ical().icalproperty_new_dtstart(icalDate(e.date)));
    // DTEND is exclusive, so the day after makes a one-day event: 2024-03-05 gets DTEND
    // 2024-03-06.
    ical().icalcomponent_add_property(event,
                                      ical().icalproperty_new_dtend(icalDate(e.date.addDays(1))));
    ical().icalcomponent_add_property(
        event, ical().icalproperty_new_summary(e.summary.toUtf8().constData()));
    ical().icalcomponent_add_property(
        event, ical().icalproperty_new_description(e.description.toUtf8().constData()));
    // TRANSPARENT keeps the event from showing the day as busy in free/busy lookups.
    ical().icalcomponent_add_property(event,
                                      ical().icalproperty_new_transp(ICAL_TRANSP_TRANSPARENT));
    if (alarm) {
        // An all-day event starts at the local midnight of its day, so a
        // trigger after the start rings at that local time wherever the phone is.
        icalcomponent* valarm = ical().icalcomponent_new(ICAL_VALARM_COMPONENT);
        ical().icalcomponent_add_property(valarm,
                                          ical().icalproperty_new_action(ICAL_ACTION_DISPLAY));
        ical().icalcomponent_add_property(
            valarm, ical().icalproperty_new_description(e.summary.toUtf8().constData()));
        icaltriggertype trigger{};
        trigger.time = ical().icaltime_null_time();
        // The offset from the start of the day is cut to whole minutes: 08:30:45 is 30645 s, then
        // 30645 / 60 = 510, then 510 * 60 = 30600 s (8 h 30 min). With a null trigger.time the
        // trigger is relative to the start.
        trigger.duration =
            ical().icaldurationtype_from_int(alarm->msecsSinceStartOfDay() / 1000 / 60 * 60);
        ical().icalcomponent_add_property(valarm, ical().icalproperty_new_trigger(trigger));
        ical().icalcomponent_add_component(event, valarm);
    }
    ical().icalcomponent_add_component(calendar.get(), event);

    // The _r variant hands back a buffer the caller owns, so it is copied into the QByteArray
    // before it is freed.
    char* text = ical().icalcomponent_as_ical_string_r(calendar.get());
    const QByteArray bytes(text);
    ical().icalmemory_free_buffer(text);
    return bytes;
}

EventContent readEvent(const QByteArray& ics)
{
    EventContent content;
    IcalComponent calendar(ical().icalparser_parse_string(ics.constData()));
    if (!calendar)
        return content;
    // Either a bare VEVENT or a VCALENDAR is accepted; in a VCALENDAR only the first VEVENT is
    // read.
    icalcomponent* event =
        ical().icalcomponent_isa(calendar.get()) == ICAL_VEVENT_COMPONENT
            ? calendar.get()
            : ical().icalcomponent_get_first_component(calendar.get(), ICAL_VEVENT_COMPONENT);
    if (!event)
        return content;
    content.uid = text(ical().icalcomponent_get_uid(event));
    content.valid = !content.uid.isEmpty();
    if (icalproperty* p = ical().icalcomponent_get_first_property(event, ICAL_DTSTART_PROPERTY)) {
        const icaltimetype start = ical().icalproperty_get_dtstart(p);
        // A timed DTSTART leaves content.date null, so the event never equals a wanted one.
        if (!ical().icaltime_is_null_time(start) && start.is_date)
            content.date = QDate(start.year, start.month, start.day);
    }
    if (icalproperty* p = ical().icalcomponent_get_first_property(event, ICAL_SUMMARY_PROPERTY))
        content.summary = plain(text(ical().icalproperty_get_summary(p)));
    if (icalproperty* p = ical().icalcomponent_get_first_property(event, ICAL_DESCRIPTION_PROPERTY))
        content.description = plain(text(ical().icalproperty_get_description(p)));
    if (icalcomponent* valarm =
            ical().icalcomponent_get_first_component(event, ICAL_VALARM_COMPONENT)) {
        if (icalproperty* p =
                ical().icalcomponent_get_first_property(valarm, ICAL_TRIGGER_PROPERTY)) {
            const icaltriggertype trigger = ical().icalproperty_get_trigger(p);
            const int seconds = ical().icaldurationtype_as_int(trigger.duration);
            // Only a relative trigger from 0 up to, but not including, 24 h counts as a time on
            // the day. Anything else, such as a negative offset or an absolute time, becomes a
            // present but invalid QTime: its hour() is -1, so sameContent never matches it.
            if (ical().icaltime_is_null_time(trigger.time) && seconds >= 0 && seconds < 24 * 3600)
                content.alarm = QTime::fromMSecsSinceStartOfDay(seconds * 1000);
            else
                content.alarm = QTime(); // an alarm of another kind: not ours as it stands
        }
    }
    return content;
}

bool sameContent(const EventContent& onServer, const PublishedEvent& wanted,
                 std::optional<QTime> alarm)
{
    // Alarms are set to the minute.
    const bool sameAlarm =
        alarm.has_value() == onServer.alarm.has_value() &&
        (!alarm || (onServer.alarm->hour() == alarm->hour() &&
                    onServer.alarm->minute() == alarm->minute() && onServer.alarm->second() == 0));
    return onServer.valid && onServer.uid == wanted.uid && onServer.date == wanted.date &&
           onServer.summary == wanted.summary && onServer.description == wanted.description &&
           sameAlarm;
}

} // namespace kv
