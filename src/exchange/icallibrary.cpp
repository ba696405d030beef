// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Kvental developers; licensed under the GPL, version 3 or later.
#include "exchange/icallibrary.h"

#include <QDateTime>
#include <QLibrary>
#include <QTimeZone>
#include <QtGlobal>

namespace kv {

namespace {

IcalLibrary opened()
{
    // Never unloaded: the table points into it for the rest of the process.
    static QLibrary library(QStringLiteral("ical"), 3);
    if (!library.load())
        qFatal("iCalendar needs libical.so.3: %s", qPrintable(library.errorString()));
    IcalLibrary table;
#define KV_ICAL_RESOLVE(name)                                                                      \
    table.name = reinterpret_cast<decltype(table.name)>(library.resolve(#name));                   \
    if (!table.name)                                                                               \
        qFatal("libical.so.3 lacks %s", #name);
    KV_ICAL_FUNCTIONS(KV_ICAL_RESOLVE)
#undef KV_ICAL_RESOLVE
    return table;
}

} // namespace

const IcalLibrary& ical()
{
    static const IcalLibrary table = opened();
    return table;
}

icaltimetype icalUtcTime(const QDateTime& moment)
{
    const QDateTime utc = moment.toTimeZone(QTimeZone::utc());
    icaltimetype t = ical().icaltime_null_time();
    t.year = utc.date().year();
    t.month = utc.date().month();
    t.day = utc.date().day();
    t.hour = utc.time().hour();
    t.minute = utc.time().minute();
    t.second = utc.time().second();
    t.zone = ical().icaltimezone_get_utc_timezone();
    return t;
}

} // namespace kv
