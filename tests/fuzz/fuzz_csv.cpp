// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Kvental developers; licensed under the GPL, version 3 or later.
// The file reader (encodings, then the CSV reader) on any bytes; the persons
// it finds, exported and imported again, are the same persons.
#include "exchange/csvreader.h"
#include "exchange/personexport.h"
#include "exchange/personimport.h"
#include "fuzzsupport.h"

#include <QLocale>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    kvfuzz::quiet();
    const QDate today(2026, 1, 1);
    const QLocale locale(QLocale::Russian, QLocale::Russia);
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const kv::ImportResult read = kv::readCsv(QString::fromUtf8(bytes), today, locale);
    if (read.ok()) {
        const kv::ImportResult back =
            kv::readCsv(QString::fromUtf8(kv::personsCsv(read.persons).sliced(3)), today, locale);
        kvfuzz::check(back.ok() || read.persons.empty(), "export read");
        kvfuzz::check(read.persons.empty() || kvfuzz::samePersons(read.persons, back.persons),
                      "persons read back");
    }
    // The whole way a file takes: the encoding guessed, vCard or table.
    (void)kv::readPersons(bytes, today);
    return 0;
}
