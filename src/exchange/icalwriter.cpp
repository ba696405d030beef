// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Kvental developers; licensed under the GPL, version 3 or later.
#include "exchange/icalwriter.h"

#include "core/language.h"
#include "exchange/icallibrary.h"

namespace kv {

namespace {

// A DATE property written as it stands: libical's own times end at the year
// 3000 and would write the days after it as 00000000.
icalproperty* dateProperty(const char* name, QDate date)
{
    const QByteArray value = QStringLiteral("%1%2%3")
                                 .arg(date.year(), 4, 10, QLatin1Char('0'))
                                 .arg(date.month(), 2, 10, QLatin1Char('0'))
                                 .arg(date.day(), 2, 10, QLatin1Char('0'))
                                 .toLatin1();
    icalproperty* property = ical().icalproperty_new_x(value.constData());
    ical().icalproperty_set_x_name(property, name);
    ical().icalproperty_add_parameter(property, ical().icalparameter_new_value(ICAL_VALUE_DATE));
    return property;
}

// A TEXT value (RFC 5545, 3.3.11): libical leaves the commas and semicolons
// of an X- property as they are, and readers cut the name there.
QByteArray escapedText(const QString& text)
{
    QByteArray out;
    for (const char c : text.toUtf8()) {
        if (c == '\\' || c == ';' || c == ',')
            out += '\\';
        if (c == '\n') {
            out += "\\n";
            continue;
        }
        if (c == '\r')
            continue;
        out += c;
    }
    return out;
}

// A content line folded after at most 75 octets, never inside a character.
QByteArray foldedLine(const QByteArray& line)
{
    QByteArray out;
    qsizetype width = 0;
    for (qsizetype i = 0; i < line.size();) {
        qsizetype length = 1;
        while (i + length < line.size() &&
               (static_cast<unsigned char>(line[i + length]) & 0xC0) == 0x80)
            ++length;
        if (width + length > 75) {
            out += "\r\n ";
            width = 1;
        }
        out += line.mid(i, length);
        width += length;
        i += length;
    }
    return out + "\r\n";
}

constexpr char NamePlaceholder[] = "KVENTAL-CALENDAR-NAME";

} // namespace

QByteArray allDayEventsIcs(const QString& calendarName, const std::vector<CalendarEvent>& events,
                           const QDateTime& stamp)
{
    IcalComponent calendar(ical().icalcomponent_new(ICAL_VCALENDAR_COMPONENT));
    ical().icalcomponent_add_property(calendar.get(), ical().icalproperty_new_version("2.0"));
    // The identifier ends in the language of the calendar's texts.
    const QByteArray prodid = QByteArrayLiteral("-//Kvental//Kvental " KVENTAL_VERSION "//") +
                              languageCode(currentLanguage()).toUpper().toLatin1();
    ical().icalcomponent_add_property(calendar.get(),
                                      ical().icalproperty_new_prodid(prodid.constData()));
    ical().icalcomponent_add_property(calendar.get(),
                                      ical().icalproperty_new_calscale("GREGORIAN"));
    icalproperty* name = ical().icalproperty_new_x(NamePlaceholder);
    ical().icalproperty_set_x_name(name, "X-WR-CALNAME");
    ical().icalcomponent_add_property(calendar.get(), name);

    const icaltimetype stamped = icalUtcTime(stamp);
    for (const CalendarEvent& e : events) {
        icalcomponent* event = ical().icalcomponent_new(ICAL_VEVENT_COMPONENT);
        ical().icalcomponent_add_property(event,
                                          ical().icalproperty_new_uid(e.uid.toUtf8().constData()));
        ical().icalcomponent_add_property(event, ical().icalproperty_new_dtstamp(stamped));
        ical().icalcomponent_add_property(event, dateProperty("DTSTART", e.date));
        // Without an end an all-day event lasts its one day, which is how the
        // last day of the year 9999 goes.
        if (e.date.addDays(1).year() <= 9999)
            ical().icalcomponent_add_property(event, dateProperty("DTEND", e.date.addDays(1)));
        ical().icalcomponent_add_property(
            event, ical().icalproperty_new_summary(e.summary.toUtf8().constData()));
        ical().icalcomponent_add_property(
            event, ical().icalproperty_new_description(e.description.toUtf8().constData()));
        ical().icalcomponent_add_property(event,
                                          ical().icalproperty_new_transp(ICAL_TRANSP_TRANSPARENT));
        ical().icalcomponent_add_component(calendar.get(), event);
    }

    char* text = ical().icalcomponent_as_ical_string_r(calendar.get());
    QByteArray bytes(text);
    ical().icalmemory_free_buffer(text);
    const QByteArray placeholderLine =
        QByteArrayLiteral("X-WR-CALNAME:") + NamePlaceholder + QByteArrayLiteral("\r\n");
    bytes.replace(placeholderLine,
                  foldedLine(QByteArrayLiteral("X-WR-CALNAME:") + escapedText(calendarName)));
    return bytes;
}

} // namespace kv
