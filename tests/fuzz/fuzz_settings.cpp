// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Kvental developers; licensed under the GPL, version 3 or later.
// The settings reader on any bytes; what it reads, written and read again,
// gives the same options and persons.
#include "fuzzsupport.h"
#include "register/profilefile.h"
#include "register/settings.h"

#include <QLocale>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    kvfuzz::quiet();
    const QLocale locale(QLocale::Russian, QLocale::Russia);
    kv::ProfileFile ini;
    ini.setBytes(QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)));
    const kv::Settings read = kv::settingsFrom(ini, QStringLiteral("fuzz.ini"), true, locale);
    kvfuzz::check(read.algorithmEasy != read.algorithmHard, "one algorithm flag");
    kvfuzz::check(read.line >= -1 && read.line < static_cast<int>(read.persons.size()),
                  "line in range");

    kv::ProfileFile written;
    kv::writeSettingsInto(written, read, locale);
    kv::ProfileFile again;
    again.setBytes(written.toBytes());
    const kv::Settings back = kv::settingsFrom(again, QStringLiteral("fuzz.ini"), true, locale);
    kvfuzz::check(kvfuzz::samePersons(read.persons, back.persons), "persons read back");
    kvfuzz::check(read.line == back.line && read.algorithmEasy == back.algorithmEasy &&
                      read.showBirthDate == back.showBirthDate && read.window == back.window &&
                      read.daysShown == back.daysShown && read.intuitive == back.intuitive,
                  "options read back");
    return 0;
}
