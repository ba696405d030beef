// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Kvental developers; licensed under the GPL, version 3 or later.
#include "exchange/icalwriter.h"

#include "core/language.h"

#include <QTimeZone>

#include <libical/ical.h>

#include <memory>

namespace kv {

namespace {

struct ComponentFree {
    void operator()(icalcomponent* c) const { icalcomponent_free(c); }
};
using Component = std::unique_ptr<icalcomponent, ComponentFree>;

icaltimetype icalDate(QDate date)
{
    icaltimetype t = icaltime_null_date();
    t.year = date.year();
    t.month = date.month();
    t.day = date.day();
    return t;
}

icaltimetype icalUtc(const QDateTime& moment)
{
    const QDateTime utc = moment.toTimeZone(QTimeZone::utc());
    icaltimetype t = icaltime_null_time();
    t.year = utc.date().year();
    t.month = utc.date().month();
    t.day = utc.date().day();
    t.hour = utc.time().hour();
    t.minute = utc.time().minute();
    t.second = utc.time().second();
    t.zone = icaltimezone_get_utc_timezone();
    return t;
}

} // namespace

QByteArray allDayEventsIcs(const QString& calendarName, const std::vector<CalendarEvent>& events,
                           const QDateTime& stamp)
{
    Component calendar(icalcomponent_new(ICAL_VCALENDAR_COMPONENT));
    icalcomponent_add_property(calendar.get(), icalproperty_new_version("2.0"));
    // The identifier ends in the language of the calendar's texts.
    const QByteArray prodid = QByteArrayLiteral("-//Kvental//Kvental " KVENTAL_VERSION "//") +
                              languageCode(currentLanguage()).toUpper().toLatin1();
    icalcomponent_add_property(calendar.get(), icalproperty_new_prodid(prodid.constData()));
    icalcomponent_add_property(calendar.get(), icalproperty_new_calscale("GREGORIAN"));
    icalproperty* name = icalproperty_new_x(calendarName.toUtf8().constData());
    icalproperty_set_x_name(name, "X-WR-CALNAME");
    icalcomponent_add_property(calendar.get(), name);

    const icaltimetype stamped = icalUtc(stamp);
    for (const CalendarEvent& e : events) {
        icalcomponent* event = icalcomponent_new(ICAL_VEVENT_COMPONENT);
        icalcomponent_add_property(event, icalproperty_new_uid(e.uid.toUtf8().constData()));
        icalcomponent_add_property(event, icalproperty_new_dtstamp(stamped));
        icalcomponent_add_property(event, icalproperty_new_dtstart(icalDate(e.date)));
        icalcomponent_add_property(event, icalproperty_new_dtend(icalDate(e.date.addDays(1))));
        icalcomponent_add_property(event, icalproperty_new_summary(e.summary.toUtf8().constData()));
        icalcomponent_add_property(
            event, icalproperty_new_description(e.description.toUtf8().constData()));
        icalcomponent_add_property(event, icalproperty_new_transp(ICAL_TRANSP_TRANSPARENT));
        icalcomponent_add_component(calendar.get(), event);
    }

    char* text = icalcomponent_as_ical_string_r(calendar.get());
    const QByteArray bytes(text);
    icalmemory_free_buffer(text);
    return bytes;
}

} // namespace kv
