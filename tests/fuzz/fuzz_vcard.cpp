// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Kvental developers; licensed under the GPL, version 3 or later.
// The vCard reader on any bytes; the persons it finds, exported as the
// program's CSV and imported again, are the same persons.
#include "exchange/csvreader.h"
#include "exchange/personexport.h"
#include "exchange/vcardreader.h"
#include "fuzzsupport.h"

#include <QLocale>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    kvfuzz::quiet();
    const kv::ImportResult read = kv::readVCard(
        QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)));
    if (!read.ok() || read.persons.empty())
        return 0;
    const QByteArray csv = kv::personsCsv(read.persons);
    const kv::ImportResult back = kv::readCsv(QString::fromUtf8(csv.sliced(3)), QDate(2026, 1, 1),
                                              QLocale(QLocale::Russian, QLocale::Russia));
    kvfuzz::check(back.ok() && back.skippedTotal() == 0, "export read without skips");
    kvfuzz::check(kvfuzz::samePersons(read.persons, back.persons), "persons read back");
    return 0;
}
