// SPDX-License-Identifier: GPL-3.0-or-later
#include "exchange/icalwriter.h"

#include "core/appinfo.h"
#include "register/tfio.h"

#include <QCryptographicHash>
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

QString description(const SpecialDay& day)
{
    static const std::array<const char16_t*, CycleCount> captions{
        u"Физический", u"Эмоциональный", u"Интеллектуальный", u"Интуитивный"};
    QStringList lines;
    for (std::size_t c = 0; c < captions.size(); ++c) {
        lines << QString::fromUtf16(captions[c]) + QStringLiteral(": ") +
                     QString::number(day.reading.values[c]);
    }
    return lines.join(QLatin1Char('\n'));
}

} // namespace

QString specialDayUid(const QString& name, DateValue recordBirthDate, QDate date)
{
    const QByteArray person =
        name.toUtf8() + '\n' + dateOf(recordBirthDate).toString(Qt::ISODate).toLatin1();
    const QByteArray digest =
        QCryptographicHash::hash(person, QCryptographicHash::Sha256).toHex().left(16);
    return date.toString(QStringLiteral("yyyyMMdd")) + QLatin1Char('-') +
           QString::fromLatin1(digest) + QStringLiteral("@kvental");
}

QByteArray specialDaysIcs(const QString& name, DateValue recordBirthDate,
                          const std::vector<SpecialDay>& days, const QDateTime& stamp)
{
    const QString shownName = blankControls(name);
    Component calendar(icalcomponent_new(ICAL_VCALENDAR_COMPONENT));
    icalcomponent_add_property(calendar.get(), icalproperty_new_version("2.0"));
    icalcomponent_add_property(
        calendar.get(), icalproperty_new_prodid("-//Kvental//Kvental " KVENTAL_VERSION "//RU"));
    icalcomponent_add_property(calendar.get(), icalproperty_new_calscale("GREGORIAN"));
    // The calendar's name where the calendar programs show one.
    icalproperty* calendarName =
        icalproperty_new_x((AppTitle + QStringLiteral(": ") + shownName).toUtf8().constData());
    icalproperty_set_x_name(calendarName, "X-WR-CALNAME");
    icalcomponent_add_property(calendar.get(), calendarName);

    const icaltimetype stamped = icalUtc(stamp);
    for (const SpecialDay& day : days) {
        const QDate date = day.reading.date;
        icalcomponent* event = icalcomponent_new(ICAL_VEVENT_COMPONENT);
        icalcomponent_add_property(
            event,
            icalproperty_new_uid(specialDayUid(name, recordBirthDate, date).toUtf8().constData()));
        icalcomponent_add_property(event, icalproperty_new_dtstamp(stamped));
        icalcomponent_add_property(event, icalproperty_new_dtstart(icalDate(date)));
        icalcomponent_add_property(event, icalproperty_new_dtend(icalDate(date.addDays(1))));
        icalcomponent_add_property(
            event, icalproperty_new_summary(specialDayTitle(shownName, day).toUtf8().constData()));
        icalcomponent_add_property(
            event, icalproperty_new_description(description(day).toUtf8().constData()));
        icalcomponent_add_property(event, icalproperty_new_transp(ICAL_TRANSP_TRANSPARENT));
        icalcomponent_add_component(calendar.get(), event);
    }

    char* text = icalcomponent_as_ical_string_r(calendar.get());
    const QByteArray bytes(text);
    icalmemory_free_buffer(text);
    return bytes;
}

} // namespace kv
