// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Kvental developers; licensed under the GPL, version 3 or later.
#include "exchange/icallibrary.h"

#include <QLibrary>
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

} // namespace kv
